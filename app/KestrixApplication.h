#pragma once
// The program's application object: every event goes through notify(), so an exception
// that escapes an event handler ends up here and goes to the installed error handler
// instead of ending the process on the spot.

#include <QApplication>

#include <functional>

namespace kx::app {

class KestrixApplication : public QApplication
{
public:
    using ErrorHandler = std::function<void(const QString &message)>;

    KestrixApplication(int &argc, char **argv);

    // The application object of this process when it is a KestrixApplication, else null.
    static KestrixApplication *instance();

    // Empty for none: the error is then written to standard error and the program ends.
    void setErrorHandler(ErrorHandler handler);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    void handleError(const QString &message);

    ErrorHandler m_errorHandler;
};

} // namespace kx::app
