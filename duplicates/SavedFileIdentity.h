#pragma once
// What identifies the file of a saved found-list entry exactly: its host path as bytes
// and the size, modification time, device and inode the file had when the list was
// saved. Saved.kdl carries it as one more field after the described ones:
//
//   file:///home/u/Report.doc?size=1234&mtime=1700000000123456789&dev=2049&ino=1234567
//
// The path is percent-encoded byte by byte, so any name survives (bytes that are not
// UTF-8, trailing dots and blanks, case) and the field stays one comma-text item that
// needs no quotes. A field with the path alone says the file was gone, or no longer
// as it was listed, when the list was saved: such an entry is never offered again.

#include "FolderEntry.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace kx::duplicates {

class SavedFileIdentity
{
public:
    struct Stamp
    {
        std::int64_t size = 0;
        std::int64_t modifiedNs = 0;
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        bool operator==(const Stamp &) const = default;
    };

    SavedFileIdentity() = default;
    SavedFileIdentity(const QByteArray &hostPath, const std::optional<Stamp> &stamp)
        : m_hostPath(hostPath), m_stamp(stamp)
    {
    }

    // The file at hostPath as it is now; without a stamp when it is gone or a folder.
    static SavedFileIdentity ofFile(const QByteArray &hostPath);
    // Reads a field written by field(); nothing when the text is no such field.
    static std::optional<SavedFileIdentity> fromField(const QString &text);

    QString field() const;
    const QByteArray &hostPath() const { return m_hostPath; }
    const std::optional<Stamp> &stamp() const { return m_stamp; }
    // Forgets the stamp: the file is not the one that was listed.
    void dropStamp() { m_stamp.reset(); }

    // The file's entry (reached without passing a symlinked folder) when it is still
    // there with the saved stamp; nothing when it is gone, changed or was not stamped.
    std::optional<platform::FolderEntry> unchangedEntry() const;

private:
    static std::optional<platform::FolderEntry> entryAt(const QByteArray &hostPath);

    QByteArray m_hostPath;
    std::optional<Stamp> m_stamp;
};

} // namespace kx::duplicates
