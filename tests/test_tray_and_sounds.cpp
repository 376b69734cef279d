// The main window's tray icon and minimising to the tray, the header's scan indicator
// animation, the sounds and the user's header picture.

#include "AppFolders.h"
#include "CommandLine.h"
#include "HeaderAnimation.h"
#include "MinimiseToTray.h"
#include "NamedControl.h"
#include "ProgramWindows.h"
#include "Registry.h"
#include "SettingsStore.h"
#include "SoundPlayer.h"
#include "TestEnvironment.h"
#include "TfrmAbout.h"
#include "TfrmMain.h"
#include "TrayIcon.h"
#include "TrayMenu.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using kx::app::HeaderAnimation;
using kx::app::MinimiseToTray;
using kx::app::SoundPlayer;
using kx::app::TrayIcon;
using kx::app::TrayMenu;

namespace {

const QString MainKey = QStringLiteral("Software\\Norvale\\Kestrix 99");

// Starts from a settings hive holding the header picture choice only.
void storeHeaderPicture(bool useStandard, const QString &file)
{
    QFile::remove(kx::platform::userConfigFolder() + QStringLiteral("/user.reg"));
    kx::platform::Registry registry(kx::platform::RegistryLocation::program(), false);
    kx::platform::RegistryKey key = registry.openKey(kx::platform::RegistryRoot::CurrentUser, MainKey, true);
    QVERIFY(key.writeString(QStringLiteral("ToolIntUse"), useStandard ? QStringLiteral("1") : QStringLiteral("0")));
    QVERIFY(key.writeString(QStringLiteral("ToolExtPic"), file));
    QVERIFY(registry.save());
}

// JPEG may change a colour channel by one or two.
bool nearly(const QColor &actual, const QColor &expected)
{
    return qAbs(actual.red() - expected.red()) <= 2 && qAbs(actual.green() - expected.green()) <= 2
           && qAbs(actual.blue() - expected.blue()) <= 2;
}

struct MainWindowUnderTest
{
    MainWindowUnderTest() : window(store, kx::app::CommandLine(QStringList())) {}

    template <typename Control>
    Control *control(const char *name)
    {
        return kx::test::namedControl<Control>(window, QLatin1String(name));
    }

    kx::settings::SettingsStore store;
    TfrmMain window;
};

} // namespace

class TestTrayAndSounds : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // Each kind plays its own frames from the first one on.
    void headerAnimationKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("frames");
        QTest::newRow("idle") << 1 << 1;
        QTest::newRow("searching") << 2 << 6;
        QTest::newRow("archiving") << 3 << 16;
    }
    void headerAnimationKinds()
    {
        QFETCH(int, kind);
        QFETCH(int, frames);
        HeaderAnimation header;
        QVERIFY(header.play(2));
        header.animation().advance();
        QSignalSpy shown(&header, &HeaderAnimation::frameChanged);
        QVERIFY(header.play(kind));
        QCOMPARE(header.kind(), kind);
        QCOMPARE(header.animation().frameCount(), frames);
        QCOMPARE(header.animation().currentIndex(), 0);
        QVERIFY(header.animation().isRunning());
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().first().value<QPixmap>().size(), QSize(48, 48));
    }

    void unknownAnimationKindChangesNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("0") << 0;
        QTest::newRow("4") << 4;
        QTest::newRow("-1") << -1;
    }
    void unknownAnimationKindChangesNothing()
    {
        QFETCH(int, kind);
        HeaderAnimation header;
        QVERIFY(header.play(3));
        kx::app::FrameAnimation &animation = header.animation();
        animation.advance();
        animation.advance();
        QSignalSpy shown(&header, &HeaderAnimation::frameChanged);
        QVERIFY(!header.play(kind));
        QCOMPARE(header.kind(), 3);
        QCOMPARE(animation.frameCount(), 16);
        QCOMPARE(animation.currentIndex(), 2);
        QVERIFY(animation.isRunning());
        QCOMPARE(shown.size(), 0);
    }

    // The taskbar entry is given up only for a tray icon that is really there.
    void minimiseAndRestore_data()
    {
        QTest::addColumn<bool>("trayIconShown");
        QTest::newRow("tray") << true;
        QTest::newRow("no tray") << false;
    }
    void minimiseAndRestore()
    {
        QFETCH(bool, trayIconShown);
        MinimiseToTray tray(trayIconShown);
        QVERIFY(!tray.isMinimised());
        QVERIFY(tray.keepsTaskbarEntry());
        tray.minimised();
        QVERIFY(tray.isMinimised());
        QCOMPARE(tray.keepsTaskbarEntry(), !trayIconShown);
        tray.restored();
        QVERIFY(!tray.isMinimised());
        QVERIFY(tray.keepsTaskbarEntry());
    }

    // Without a tray there is no icon and not a word about it; the rest goes on.
    void trayIconWithoutTray()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QMenu menu;
        TrayIcon icon(&menu, false);
        QVERIFY(!icon.isShown());
        icon.setToolTip(QStringLiteral("Kestrix 99 - C: "));
        icon.setAnimated(true);
        QVERIFY(icon.isAnimated());
        icon.setAnimated(false);
        QVERIFY(!icon.isAnimated());
        QCOMPARE(icon.toolTip(), QStringLiteral("Kestrix 99 - C: "));
    }

    // The margin runs from pure blue down to dark blue at its left; the entries start
    // beside it, not under it.
    void trayMenuMargin()
    {
        TrayMenu menu;
        for (const char *caption : {"Show Kestrix..", "&Options", "System &Information..", "&About..", "E&xit"}) {
            menu.addAction(QString::fromLatin1(caption));
            menu.addSeparator();
        }
        menu.resize(menu.sizeHint());
        const QImage picture = menu.grab().toImage();
        const QRect margin = menu.marginRect();
        QCOMPARE(margin.width(), TrayMenu::MarginWidth);
        QCOMPARE(picture.pixelColor(margin.left() + 1, margin.top()), QColor(0, 0, 255));
        QCOMPARE(picture.pixelColor(margin.left() + 1, margin.bottom()), QColor(0, 0, 63));
        for (QAction *action : menu.actions()) {
            if (!action->isSeparator())
                QVERIFY(menu.actionGeometry(action).left() > margin.right());
        }
    }

    // No tray exists on the offscreen platform: the window stays reachable, and "Show
    // Kestrix.." follows the minimised state all the same.
    void minimisedWindowWithoutTray()
    {
        storeHeaderPicture(true, QString());
        MainWindowUnderTest t;
        auto *showKestrix = t.control<QAction>("ShowKestrix1");
        auto *tray = t.control<TrayIcon>("Main_tray");
        QVERIFY(!tray->isShown());
        t.window.showSelectedDrives(QStringLiteral("CD"));
        QCOMPARE(tray->toolTip(), t.window.windowTitle());
        t.window.show();
        QVERIFY(!showKestrix->isEnabled());
        t.window.showMinimized();
        QCoreApplication::processEvents();
        QVERIFY(showKestrix->isEnabled());
        QVERIFY(t.window.isVisible());
        showKestrix->trigger();
        QVERIFY(!showKestrix->isEnabled());
        QVERIFY(!(t.window.windowState() & Qt::WindowMinimized));
        QVERIFY(t.window.isVisible());
        t.window.showMinimized();
        t.window.showNormal();
        QVERIFY(!showKestrix->isEnabled());
    }

    // With the main window hidden in the tray, a window opened from the tray menu is the
    // only one shown; closing it leaves the program running. Closing the main window
    // then ends it, with the settings written back.
    void onlyTheMainWindowEndsTheProgram()
    {
        QApplication::setQuitOnLastWindowClosed(true); // Qt's own rule, as a program starts
        const auto back = qScopeGuard([] { QApplication::setQuitOnLastWindowClosed(false); });
        const QString settingsFile = kx::platform::userConfigFolder() + QStringLiteral("/user.reg");
        storeHeaderPicture(true, QString());
        kx::settings::SettingsStore store;
        kx::app::ProgramWindows windows(store, kx::app::CommandLine(QStringList()));
        windows.endProgramWithMainWindow();
        TfrmMain &mainWindow = windows.mainWindow();
        QWidget *about = nullptr;
        for (QWidget *window : windows.windows())
            about = qobject_cast<TfrmAbout *>(window) ? window : about;
        QVERIFY(about);

        bool runningAfterTrayWindow = false;
        QTimer closeTrayWindow;
        QTimer closeMainWindow;
        QTimer giveUp; // ends a loop that nothing ends, so the failure shows
        for (QTimer *timer : {&closeTrayWindow, &closeMainWindow, &giveUp})
            timer->setSingleShot(true);
        connect(&closeTrayWindow, &QTimer::timeout, about, [&] {
            about->show();
            about->close();
            closeMainWindow.start(0);
        });
        connect(&closeMainWindow, &QTimer::timeout, &mainWindow, [&] {
            runningAfterTrayWindow = true;
            QVERIFY(QFile::remove(settingsFile));
            mainWindow.close();
        });
        connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(3); });
        closeTrayWindow.start(0);
        giveUp.start(60000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(runningAfterTrayWindow);
        QVERIFY(QFile::exists(settingsFile));
    }

    // Nothing to play is no error: not a word on the console either.
    void missingSoundIsSilent_data()
    {
        QTest::addColumn<QString>("instPath");
        QTest::newRow("folder without sounds") << QStringLiteral("C:\\Kestrix");
        QTest::newRow("unknown drive") << QStringLiteral("Q:\\Kestrix");
    }
    void missingSoundIsSilent()
    {
        QFETCH(QString, instPath);
        kx::test::TestEnvironment::current().makeFolder(QStringLiteral("drive_c/Kestrix"));
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        SoundPlayer sounds;
        QVERIFY(!sounds.play(instPath, QStringLiteral("Reminder.wav")));
        QVERIFY(sounds.source().isEmpty());
    }

    // Each call looks up the file it names. Without an InstPath (no drive of the
    // prefix holds the program's folder) the program's own sounds are played, not a
    // folder of drive C:.
    void soundFile_data()
    {
        QTest::addColumn<QString>("instPath");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        const QString drive = kx::test::TestEnvironment::current().drivePath(u'C');
        QTest::newRow("first") << "C:\\Sounding" << "first.wav" << drive + "/Sounding/sounds/first.wav";
        QTest::newRow("second") << "C:\\Sounding" << "second.wav" << drive + "/Sounding/sounds/second.wav";
        QTest::newRow("no drive holds the program")
            << "" << "Reminder.wav" << kx::platform::resourceFolder() + "/sounds/Reminder.wav";
    }
    void soundFile()
    {
        QFETCH(QString, instPath);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(SoundPlayer::soundFile(instPath, name), expected);
    }

    // The picture is recognised by its content, as the Options dialog does; one the
    // header cannot show leaves the standard one, and the standard one is chosen from
    // then on.
    void headerPicture_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("savedAs");
        QTest::addColumn<bool>("shown");
        QTest::newRow("JPEG") << QStringLiteral("drive_c/Pictures/top.jpg") << QByteArray("jpeg") << true;
        QTest::newRow("JPEG, .jpeg") << QStringLiteral("drive_c/Pictures/top.JPEG") << QByteArray("jpeg") << true;
        QTest::newRow("PNG") << QStringLiteral("drive_c/Pictures/top.png") << QByteArray("png") << true;
        QTest::newRow("bitmap") << QStringLiteral("drive_c/Pictures/top.bmp") << QByteArray("bmp") << true;
        QTest::newRow("DOS path") << QStringLiteral("C:\\Pictures\\top.bmp") << QByteArray("bmp") << true;
        QTest::newRow("missing") << QStringLiteral("drive_c/Pictures/none.bmp") << QByteArray() << false;
        QTest::newRow("PNG named .jpg") << QStringLiteral("drive_c/Pictures/png.jpg") << QByteArray("png") << true;
        QTest::newRow("other extension") << QStringLiteral("drive_c/Pictures/top.gif") << QByteArray("png") << true;
        QTest::newRow("no picture") << QStringLiteral("drive_c/Pictures/text.jpg") << QByteArray("text") << false;
        QTest::newRow("no file named") << QString() << QByteArray() << false;
    }
    void headerPicture()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, savedAs);
        QFETCH(bool, shown);
        auto &environment = kx::test::TestEnvironment::current();
        const bool dosPath = file.startsWith(QLatin1String("C:\\"));
        const QString hostFile = dosPath ? environment.drivePath(u'C') + u'/' + file.mid(3).replace(u'\\', u'/')
                                 : file.isEmpty() ? QString()
                                                  : environment.root() + u'/' + file;
        const QColor colour(0x20, 0xa0, 0x40);
        if (savedAs == "text") {
            environment.makeFile(file, "not a picture");
        } else if (!savedAs.isEmpty()) {
            QVERIFY(QDir().mkpath(QFileInfo(hostFile).path()));
            QImage picture(632, 62, QImage::Format_RGB32);
            picture.fill(colour);
            QVERIFY(picture.save(hostFile, savedAs.constData()));
        }
        storeHeaderPicture(false, dosPath ? file : hostFile);

        MainWindowUnderTest t;
        const QImage header = t.control<QLabel>("Image2")->pixmap().toImage();
        QCOMPARE(t.store.options().ToolIntUse, !shown);
        if (shown)
            QVERIFY(nearly(header.pixelColor(300, 30), colour));
        else
            QCOMPARE(header, t.control<QLabel>("back_pic")->pixmap().toImage());
    }
};

KX_TEST_MAIN(TestTrayAndSounds)
#include "test_tray_and_sounds.moc"
