// The main window's application-wide error handler: the message window, the error
// report window, and the end of the program without writing the settings back.

#include "TfrmMain.h"

#include "KestrixApplication.h"
#include "MessageBoxes.h"
#include "ModalDialog.h"
#include "TfrmRuntimeError.h"
#include "UiTextTable.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTextStream>

#include <algorithm>

void TfrmMain::installErrorHandler()
{
    if (auto *application = kx::app::KestrixApplication::instance())
        application->setErrorHandler([this](const QString &message) { AppException(message); });
}

void TfrmMain::removeErrorHandler()
{
    if (auto *application = kx::app::KestrixApplication::instance())
        application->setErrorHandler({});
}

void TfrmMain::attachRuntimeError(TfrmRuntimeError &runtimeError)
{
    m_runtimeError = &runtimeError;
}

// The settings are not written back at the end: what was loaded or changed may be
// incomplete, and saving it would overwrite the stored values. A further error while
// the handler's windows are open is shown and added to the report being written; the
// open report window stays as it is.
void TfrmMain::AppException(const QString &message)
{
    m_endingWithoutSaving = true;
    // The splash stays on top of every window: an error during the start would open
    // its boxes under it.
    dismissSplash();
    const QDateTime now = QDateTime::currentDateTime();
    if (runsUnattended()) {
        QTextStream(stderr) << "Error: " << message << '\n';
        endProgram();
        return;
    }
    if (m_reportingError) {
        showErrorMessage(message);
        if (m_runtimeError)
            m_runtimeError->appendError(message, now);
        return;
    }
    m_reportingError = true;
    if (m_runtimeError) {
        m_runtimeError->close();
        m_runtimeError->clearReport();
        m_runtimeError->appendError(message, now);
    }
    showErrorMessage(message);
    if (m_runtimeError)
        kx::dialogs::runModal(*m_runtimeError);
    m_reportingError = false;
    endProgram();
}

void TfrmMain::showErrorMessage(const QString &message)
{
    kx::platform::MessageBoxes::error(kx::settings::uiText(kx::settings::UiTextKey::lng_err_title), message);
}

// Nobody answers windows during an "-autodel" run.
bool TfrmMain::runsUnattended() const
{
    const auto &options = m_commandLine.options();
    return m_state.AutoDelete || std::any_of(options.begin(), options.end(), [](const auto &option) {
               return option.kind == kx::app::CommandLineOption::Kind::AutoDelete;
           });
}

// Stops a running message loop at once; an error during the window's creation ends the
// loop as soon as it starts.
void TfrmMain::endProgram()
{
    QCoreApplication::exit(1);
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(1); },
                              Qt::QueuedConnection);
}
