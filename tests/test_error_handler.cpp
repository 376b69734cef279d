// The application-wide error handler: an exception that escapes an event handler shows
// the message window and the error report window, and the program ends without writing
// its settings back; a further error while the report window is open keeps that window.

#include "AppFolders.h"
#include "CommandLine.h"
#include "KestrixApplication.h"
#include "Options.h"
#include "ProgramWindows.h"
#include "ScriptedAnswerer.h"
#include "SettingsStore.h"
#include "TestEnvironment.h"
#include "TfrmMain.h"
#include "TfrmRuntimeError.h"

#include <QFile>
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

} // namespace

class TestErrorHandler : public QObject
{
    Q_OBJECT

private slots:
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
