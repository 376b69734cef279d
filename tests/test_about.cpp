// The about box, prepared before each showing, and its companions: the credits that
// scroll in from below again and again, and the bug page's link label.

#include "CreditsScroll.h"
#include "LanguageFiles.h"
#include "ProgramWindows.h"
#include "ScriptedAnswerer.h"
#include "SettingsStore.h"
#include "TUrlLbl.h"
#include "TestEnvironment.h"
#include "TfrmCredits.h"
#include "TfrmMain.h"
#include "UiTextTable.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using kx::platform::DialogAnswer;
using kx::platform::DialogRequest;
using kx::platform::ScriptedAnswerer;

namespace {

struct AboutBoxLooks
{
    QString caption;
    QString version;
    QString credits;
    QString bugs;
};

// Opens the about box from the help menu and notes how it looked.
AboutBoxLooks openAboutBox(TfrmMain &window)
{
    ScriptedAnswerer answers;
    AboutBoxLooks looks;
    answers.queueDialog([&looks](const DialogRequest &request) {
        auto *box = qobject_cast<QWidget *>(request.dialog);
        looks = {box->windowTitle(), box->findChild<QLabel *>(QStringLiteral("Label25"))->text(),
                 box->findChild<QToolButton *>(QStringLiteral("SpeedButton2"))->text(),
                 box->findChild<QToolButton *>(QStringLiteral("SpeedButton3"))->text()};
        return DialogAnswer();
    });
    window.findChild<QMenu *>(QStringLiteral("help_popup"))->findChild<QAction *>(QStringLiteral("About2"))->trigger();
    return looks;
}

void tick(QTimer *timer, int times)
{
    for (int n = 0; n < times; ++n)
        QMetaObject::invokeMethod(timer, "timeout");
}

} // namespace

class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    // With the bundled English file and with no texts at all; the version is set
    // whatever the label held.
    void aboutBoxPreparedEachTime()
    {
        kx::settings::SettingsStore store;
        const kx::app::ProgramWindows windows(store, kx::app::CommandLine());
        TfrmMain &window = windows.mainWindow();

        AboutBoxLooks looks = openAboutBox(window);
        QCOMPARE(looks.caption, QStringLiteral("About.. Kestrix 99.."));
        QCOMPARE(looks.version, QStringLiteral("4.3.0.658"));
        QCOMPARE(looks.credits, QStringLiteral("Credits"));
        QCOMPARE(looks.bugs, QStringLiteral("Bugs && Stuff"));

        kx::settings::UiTextTable::global().clearTexts();
        looks = openAboutBox(window);
        QCOMPARE(looks.caption, QStringLiteral(" Kestrix 99.."));
        QCOMPARE(looks.version, QStringLiteral("4.3.0.658"));
        QCOMPARE(looks.credits, QString());
        QCOMPARE(looks.bugs, QString());
        kx::settings::LoadLanguage(kx::settings::bundledLanguageFile(), kx::settings::UiTextTable::global());
    }

    // One pass is 220 + 641 steps: then the list stands below the frame again.
    void creditsScrollRestartsFromBelow()
    {
        kx::dialogs::CreditsScroll scroll(641);
        int top = scroll.top();
        for (int n = 0; n < 860; ++n)
            top = scroll.step();
        QCOMPARE(top, -640);
        QCOMPARE(scroll.step(), kx::dialogs::CreditsScroll::StartTop);
        QCOMPARE(scroll.step(), kx::dialogs::CreditsScroll::StartTop - 1);
    }

    // Each showing starts the list from below the frame; the timer runs only while shown.
    void creditsStartFromBelowEachShowing()
    {
        TfrmCredits credits;
        auto *timer = credits.findChild<QTimer *>(QStringLiteral("Timer0"));
        auto *memo = credits.findChild<QWidget *>(QStringLiteral("memo"));
        QCOMPARE(timer->interval(), 50);
        for (int showing = 0; showing < 2; ++showing) {
            credits.show();
            QVERIFY(timer->isActive());
            QCOMPARE(memo->y(), 220);
            tick(timer, 300);
            QCOMPARE(memo->y(), -80);
            // Out at the top after 861 steps, and in again from below.
            tick(timer, 561);
            QCOMPARE(memo->y(), 220);
            QVERIFY(timer->isActive());
            credits.hide();
            QVERIFY(!timer->isActive());
        }
    }

    void linkLabel()
    {
        TUrlLbl link(QStringLiteral("https://www.example.org/kestrix99/bugreport"));
        link.resize(300, 20);
        QCOMPARE(link.linkColour(), TUrlLbl::LinkColour);
        QVERIFY(link.font().underline());
        QCOMPARE(link.cursor().shape(), Qt::PointingHandCursor);
        QTest::mousePress(&link, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(link.linkColour(), TUrlLbl::PressedColour);
        // Released outside the label: back to blue, nothing opened.
        QTest::mouseRelease(&link, Qt::LeftButton, {}, QPoint(-5, -5));
        QCOMPARE(link.linkColour(), TUrlLbl::LinkColour);

        const QList<QAction *> entries = link.popupMenu()->actions();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.at(0)->text(), QStringLiteral("Copy"));
        entries.at(0)->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), link.text());
    }

    // Where no program can show the page (no browser, no xdg-open), a message says so.
    void unopenedLinkIsNamed()
    {
        kx::settings::LoadLanguage(kx::settings::bundledLanguageFile(), kx::settings::UiTextTable::global());
        const QTemporaryDir emptyFolder;
        const QByteArray path = qgetenv("PATH");
        const QByteArray browser = qgetenv("BROWSER");
        const auto back = qScopeGuard([&] {
            qputenv("PATH", path);
            if (!browser.isNull())
                qputenv("BROWSER", browser);
        });
        qputenv("PATH", QFile::encodeName(emptyFolder.path()));
        qunsetenv("BROWSER");
        kx::platform::ScriptedAnswerer answerer;
        TUrlLbl link(QStringLiteral("https://www.example.org/kestrix99/bugreport"));
        link.resize(300, 20);
        QTest::mouseClick(&link, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(answerer.messages().size(), 1);
        QCOMPARE(answerer.messages().first().text,
                 kx::settings::uiText(kx::settings::UiTextKey::lng_err_noopen).arg(link.text()));
    }
};

KX_TEST_MAIN(TestAbout)
#include "test_about.moc"
