#pragma once
// The application-wide error handler: an error nobody caught is shown in a message
// window, then in the error report window, and the program ends without writing its
// settings back (what was loaded or changed may be incomplete, and saving it would
// overwrite the stored values). A further error while its windows are open is shown
// and added to the report being written; the open report window stays as it is.
// Nobody answers windows during an unattended run: the message goes to stderr.

#include <QString>

#include <functional>

class TfrmRuntimeError;

namespace kx::app {

class AppErrorHandler
{
public:
    struct Hooks
    {
        // Closes the splash at once: it stays on top of every window.
        std::function<void()> dismissSplash;
        // True means nobody can answer a window (an "-autodel" run).
        std::function<bool()> runsUnattended;
    };

    explicit AppErrorHandler(Hooks hooks);
    // Becomes the application's handler (KestrixApplication), until destroyed.
    void install();
    ~AppErrorHandler();

    // The error report window, once it is created.
    void attachRuntimeError(TfrmRuntimeError &runtimeError) { m_runtimeError = &runtimeError; }

    void handle(const QString &message);
    // True once an error ends the program: the settings are not written back.
    bool endingWithoutSaving() const { return m_endingWithoutSaving; }

private:
    static void showMessage(const QString &message);
    // Stops a running message loop at once; an error during the window's creation ends
    // the loop as soon as it starts.
    static void endProgram();

    Hooks m_hooks;
    TfrmRuntimeError *m_runtimeError = nullptr;
    bool m_endingWithoutSaving = false;
    bool m_reporting = false; // the handler's windows are open
};

} // namespace kx::app
