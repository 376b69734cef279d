/*
 * Routes every error message the application object reports into handle(), which either prints it
 * to stderr and ends the program during an unattended run, or shows a message box and the error
 * report window before ending. The m_reporting flag keeps an error raised while those windows are
 * open from restarting the report: that error is shown and appended instead. Each hook is checked
 * for being set before it is called.
 */
#include "AppErrorHandler.h"

#include "KestrixApplication.h"
#include "MessageBoxes.h"
#include "ModalDialog.h"
#include "TfrmRuntimeError.h"
#include "UiTextTable.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTextStream>

namespace kx::app {

AppErrorHandler::AppErrorHandler(Hooks hooks) : m_hooks(std::move(hooks)) {}

void AppErrorHandler::install()
{
    // The lambda captures this, which is why the destructor clears the handler again.
    if (auto *application = KestrixApplication::instance())
        application->setErrorHandler([this](const QString &message) { handle(message); });
}

AppErrorHandler::~AppErrorHandler()
{
    if (auto *application = KestrixApplication::instance())
        application->setErrorHandler({});
}

void AppErrorHandler::handle(const QString &message)
{
    // Set first, so the unattended path also reports that the settings are not written back.
    m_endingWithoutSaving = true;
    if (m_hooks.dismissSplash)
        m_hooks.dismissSplash();
    const QDateTime now = QDateTime::currentDateTime();
    if (m_hooks.runsUnattended && m_hooks.runsUnattended()) {
        QTextStream(stderr) << "Error: " << message << '\n';
        endProgram();
        return;
    }
    // A nested error arrives while the modal report below is running; returning here leaves the
    // outer call to end the program.
    if (m_reporting) {
        showMessage(message);
        if (m_runtimeError)
            m_runtimeError->appendError(message, now);
        return;
    }
    m_reporting = true;
    // Closing and clearing first makes the report hold only this error and any that follow it.
    if (m_runtimeError) {
        m_runtimeError->close();
        m_runtimeError->clearReport();
        m_runtimeError->appendError(message, now);
    }
    showMessage(message);
    if (m_runtimeError)
        kx::dialogs::runModal(*m_runtimeError);
    m_reporting = false;
    endProgram();
}

void AppErrorHandler::showMessage(const QString &message)
{
    kx::platform::MessageBoxes::error(kx::settings::uiText(kx::settings::UiTextKey::lng_err_title), message);
}

void AppErrorHandler::endProgram()
{
    QCoreApplication::exit(1);
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(1); },
                              Qt::QueuedConnection);
}

} // namespace kx::app
