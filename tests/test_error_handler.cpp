// The application-wide error handler: an exception that escapes an event handler shows
// the message window and the error report window, and the program ends without writing
// its settings back; a further error while the report window is open keeps that window.
// An error during the start shows no box under the splash.

#include "AppFolders.h"
#include "CommandLine.h"
#include "KestrixApplication.h"
#include "MessageBoxes.h"
#include "Options.h"
#include "ProgramWindows.h"
#include "Registry.h"
#include "ScriptedAnswerer.h"
#include "SettingsStore.h"
#include "TestEnvironment.h"
#include "TfrmMain.h"
#include "TfrmSplash.h"
#include "TfrmRuntimeError.h"

#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QScopeGuard>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

using kx::platform::DialogAnswer;
using kx::platform::DialogRequest;
using kx::platform::MessageKind;
using kx::platform::ScriptedAnswerer;

namespace {

QByteArray settingsFile()
{
    QFile file(kx::platform::userConfigFolder() + QStringLiteral("/user.reg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A button of the main window whose click handler throws.
QPushButton *throwingButton(TfrmMain &window, const char *message)
{
    auto *button = new QPushButton(&window);
    QObject::connect(button, &QPushButton::clicked, button, [message] { throw std::runtime_error(message); });
    return button;
}

// Answers every box with its default button and notes whether the splash was still
// on the screen when the box came.
class SplashWatcher : public kx::platform::DialogPresenter
{
public:
    explicit SplashWatcher(const QPointer<TfrmSplash> &splash)
        : m_splash(splash), m_previous(kx::platform::MessageBoxes::install(this))
    {
    }
    ~SplashWatcher() override { kx::platform::MessageBoxes::install(m_previous); }

    kx::platform::DialogButton showMessage(const kx::platform::MessageRequest &request) override
    {
        splashShownUnderBoxes |= m_splash && m_splash->isVisible();
        ++boxes;
        return request.effectiveDefault();
    }
    DialogAnswer runDialog(const DialogRequest &, const std::function<DialogAnswer()> &) override
    {
        splashShownUnderBoxes |= m_splash && m_splash->isVisible();
        return DialogAnswer();
    }

    int boxes = 0;
    bool splashShownUnderBoxes = false;

private:
    QPointer<TfrmSplash> m_splash;
    kx::platform::DialogPresenter *m_previous;
};

} // namespace

class TestErrorHandler : public QObject
{
    Q_OBJECT

private slots:
    // A start that fails (a mask list stored with the wrong type) takes the always-on-top
    // splash away before its error box opens.
    void failedStartClosesTheSplashFirst()
    {
        const QString settingsPath = kx::platform::userConfigFolder() + QStringLiteral("/user.reg");
        const QByteArray storedBefore = settingsFile();
        const auto restoreSettings = qScopeGuard([&] {
            QFile::remove(settingsPath);
            QFile file(settingsPath);
            if (!storedBefore.isEmpty() && file.open(QIODevice::WriteOnly))
                file.write(storedBefore);
        });
        {
            kx::platform::Registry registry(kx::platform::RegistryLocation::program(), false);
            kx::platform::RegistryKey key = registry.openKey(
                kx::platform::RegistryRoot::CurrentUser, QStringLiteral("Software\\Norvale\\Kestrix 99"), true);
            QVERIFY(key.writeDword(QStringLiteral("FilesToFind"), 1));
            QVERIFY(registry.save());
        }
        QPointer<TfrmSplash> splash = new TfrmSplash;
        splash->showAndPaint();
        SplashWatcher watcher(splash);
        {
            kx::settings::SettingsStore store;
            TfrmMain window(store, kx::app::CommandLine(), splash);
            QVERIFY(!window.state().StartupComplete);
            // The end is on its way: the post-start steps (a command line's scan and
            // deletion) never start meanwhile.
            QVERIFY(!window.findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
        }
        QCOMPARE(watcher.boxes, 1);
        QVERIFY(!watcher.splashShownUnderBoxes);
        QVERIFY(!splash || !splash->isVisible());
        delete splash;
    }

    void errorFromHandlerReportsAndEndsWithoutSaving()
    {
        kx::settings::SettingsStore store;
        kx::app::ProgramWindows windows(store, kx::app::CommandLine());
        TfrmMain &window = windows.mainWindow();
        const QByteArray storedBefore = settingsFile();
        QVERIFY(!storedBefore.isEmpty());
        store.options().PlaySounds = !store.options().PlaySounds;

        ScriptedAnswerer answers;
        QStringList reportedLines;
        answers.queueDialog([&](const DialogRequest &request) {
            auto *report = qobject_cast<TfrmRuntimeError *>(request.dialog);
            // A second error while the report window is open.
            if (report)
                QTest::mouseClick(throwingButton(window, "Second fault"), Qt::LeftButton);
            reportedLines = report ? report->errorLines() : QStringList();
            return DialogAnswer();
        });
        QTest::mouseClick(throwingButton(window, "Disk on fire"), Qt::LeftButton);

        QCOMPARE(answers.messages().size(), 2);
        for (const auto &[message, text] : {std::pair{0, "Disk on fire"}, std::pair{1, "Second fault"}}) {
            QCOMPARE(answers.messages().at(message).title, QStringLiteral("Error"));
            QCOMPARE(answers.messages().at(message).kind, MessageKind::Error);
            QCOMPARE(answers.messages().at(message).text, QLatin1String(text));
        }
        QCOMPARE(answers.dialogs().size(), 1);
        QCOMPARE(answers.dialogs().at(0).name, QStringLiteral("frmRuntimeError"));
        QCOMPARE(reportedLines.size(), 4);
        QCOMPARE(reportedLines.at(0), QStringLiteral("Fel: Disk on fire"));
        QVERIFY(reportedLines.at(1).startsWith(QStringLiteral("Felet uppstod ")));
        QCOMPARE(reportedLines.at(2), QStringLiteral("Fel: Second fault"));

        window.close();
        QCOMPARE(settingsFile(), storedBefore);
    }
};

int main(int argc, char *argv[])
{
    kx::test::TestEnvironment environment;
    kx::app::KestrixApplication app(argc, argv);
    TestErrorHandler testObject;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&testObject, argc, argv);
}

#include "test_error_handler.moc"
