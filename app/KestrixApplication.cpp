/*
 * Wraps QApplication::notify in try/catch so that an exception from any event handler becomes a
 * message for the error handler. The event then counts as not handled, and false is returned.
 */
#include "KestrixApplication.h"

#include "UiTextTable.h"

#include <QTextStream>

#include <exception>

namespace kx::app {

KestrixApplication::KestrixApplication(int &argc, char **argv) : QApplication(argc, argv)
{
}

KestrixApplication *KestrixApplication::instance()
{
    return dynamic_cast<KestrixApplication *>(QCoreApplication::instance());
}

void KestrixApplication::setErrorHandler(ErrorHandler handler)
{
    m_errorHandler = std::move(handler);
}

bool KestrixApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        handleError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        handleError(kx::settings::uiText(kx::settings::UiTextKey::lng_err_unknown));
    }
    return false;
}

void KestrixApplication::handleError(const QString &message)
{
    if (m_errorHandler) {
        // The handler may run modal windows, where a further error comes back here.
        const ErrorHandler handler = m_errorHandler;
        handler(message);
        return;
    }
    // Without a handler, the message goes to standard error, and exit(1) tells the event loop to
    // end with status 1.
    QTextStream(stderr) << "Error: " << message << '\n';
    QCoreApplication::exit(1);
}

} // namespace kx::app
