#pragma once
// Replaces a file as a whole or not at all. The new bytes go to a temporary file beside
// the target; every write is checked, the temporary is flushed to disk and only then
// renamed over the target. On any failure the target keeps what it held, the temporary
// is removed, and failure() names the step and the system's error.
//
// The old file's mode (and, where allowed, owner) is kept; a symlink at the target is
// left in place and its target replaced. Temporaries that earlier, interrupted saves of
// the same file left behind are removed (HiveTemporaryFiles). Unless the rules allow
// it, an existing target that counts as read-only (ReadOnlyRule) is refused for every
// user, root included, as the system refuses it to everybody else, and so is one that
// is no regular file (a device, a FIFO): it is never replaced by a file.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace kx::platform {

// What a replace may overwrite besides a writable regular file.
struct AtomicWriteRules
{
    bool replaceReadOnly = false;
    bool replaceSpecialFile = false; // a FIFO, a device or a socket; never a folder
};

class AtomicFileWriter
{
public:
    enum class Step { Resolve, Check, Create, Write, Mode, Flush, Close, Rename };
    struct Failure
    {
        Step step = Step::Resolve;
        int code = 0;  // errno
        QString path;  // the file the step acted on: the target or the temporary
    };
    using Rules = AtomicWriteRules;

    explicit AtomicFileWriter(const QString &target, Rules rules = Rules());
    // Removes a temporary that was not committed.
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter &) = delete;
    AtomicFileWriter &operator=(const AtomicFileWriter &) = delete;

    // Creates the temporary file. True means writes may follow.
    bool open();
    // True means every byte reached the temporary file.
    bool write(QByteArrayView bytes);
    // Gives the temporary the old file's mode and flushes it to disk: everything but the
    // rename. True means commit() only has to put it in place. commit() does it when
    // it was not called.
    bool finish();
    // Flushes the temporary to disk and renames it over the target. True means the
    // target now holds exactly what was written.
    bool commit();
    // Gives up: the temporary goes, the target stays as it was.
    void discard();

    // The temporary file while open (host path), for a writer that only takes a name.
    QString temporaryPath() const;
    const Failure &failure() const { return m_failure; }
    // The system's words for the failure ("No space left on device").
    QString reason() const;

    // open(), write() and commit() in one; failure (when given) says why it failed.
    static bool replace(const QString &target, QByteArrayView bytes, Rules rules = Rules(),
                        Failure *failure = nullptr);

private:
    bool fail(Step step, int code, const QByteArray &path);
    bool checkExistingTarget();

    QString m_target;
    Rules m_rules;
    QByteArray m_path;       // the file that is replaced (a symlink's target)
    QByteArray m_temporary;
    int m_fd = -1;
    bool m_finished = false;
    bool m_exists = false;
    quint32 m_oldMode = 0;
    quint32 m_oldOwner = 0;
    quint32 m_oldGroup = 0;
    Failure m_failure;
};

} // namespace kx::platform
