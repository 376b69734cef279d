#pragma once
// One hive file in Wine's registry text format ("WINE REGISTRY Version 2"), loaded into
// a tree of keys and written back.
//
// The file's bytes are kept: a key or value that was not changed is written back from
// its original text, and lines the loader does not understand stay where they were, so
// saving an unchanged hive reproduces the file byte for byte. Changed keys are written
// in Wine's style (escapes, hex wrapped at 76 columns, new time stamp); new keys and
// values go to their sorted place. Values of a key are read from the text the first
// time they are asked for.

#include "HiveKey.h"
#include "HiveSaver.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

namespace kx::platform {

class HiveFile
{
public:
    // path: the file (empty for a hive kept in memory only). rootComment: the text after
    // ";; All keys relative to " written into a new file, e.g. "REGISTRY\\\\Machine".
    explicit HiveFile(const QString &path, const QByteArray &rootComment = QByteArray());
    ~HiveFile();
    HiveFile(const HiveFile &) = delete;
    HiveFile &operator=(const HiveFile &) = delete;

    QString path() const { return m_path; }

    // Reads the file. True when it was read, or does not exist (an empty hive). False
    // when it is no hive file (first line not "WINE REGISTRY Version 2"), no regular file
    // (a FIFO or a device is refused without waiting for a writer) or cannot be read:
    // the hive is then empty and refuses writes, so the file is never overwritten.
    bool load();
    // Loads from bytes as if read from path() (tests, fuzzing, the bench).
    bool loadBytes(const QByteArray &bytes);
    QString loadError() const { return m_loadError; }
    // True when keys and values may be changed (loaded or missing, and a real hive).
    bool isWritable() const { return m_writable; }

    HiveKey *root() { return &m_root; }

    // Child of parent named name (case-insensitive), or null.
    static HiveKey *findChild(HiveKey *parent, QStringView name);
    // The child, made (in its sorted place, as a new key) when missing. isVolatile: a
    // key for live values that is never saved.
    HiveKey *findOrCreateChild(HiveKey *parent, const QString &name, bool isVolatile = false);

    // Values and kept lines of a key, in order (read from the text on first use).
    const std::vector<HiveItem> &items(HiveKey *key);
    // The value named name (case-insensitive; the last one when a file repeats it).
    const HiveItem *findValue(HiveKey *key, const QString &name);
    // Sets a value, replacing one of the same name; a new one goes to its sorted place.
    // A volatile value never changes an existing (file) value and is never saved.
    void setValue(HiveKey *key, const QString &name, quint32 type, const QByteArray &data,
                  bool isVolatile = false);
    // True when a value of that name existed and was removed.
    bool deleteValue(HiveKey *key, const QString &name);
    QDateTime lastWriteTime(HiveKey *key);

    // True when something changed since the last load or save.
    bool isModified() const { return m_modified; }
    // The file's text as save() would write it.
    QByteArray serialize();
    // Writes serialize() to path() atomically (temporary file beside it, fsync, rename;
    // the file's mode kept). True on success; on failure the old file stays whole and
    // error says why. Refused when the file changed on disk since it was read.
    bool save(QString *error);
    // The same to another file (no change check); does not change path().
    bool saveAs(const QString &path, QString *error);

    // save() in steps, so that several hives are replaced together (Registry::save()):
    // stageSave() writes the new file beside the hive and flushes it (refused as save()
    // refuses); HiveSaver::commit() puts it in place, and saveCommitted() then records
    // that. restoreOnDisk() undoes a commit that was not recorded: the file gets back
    // the bytes it had (or goes, when there was none). Each true on success.
    bool stageSave(HiveSaver::Staged *staged, QString *error);
    void saveCommitted();
    bool restoreOnDisk(QString *error);
    // True when the file on disk is no longer the one read or last saved (another
    // program wrote it); error then says so.
    bool changedOnDisk(QString *error) const;

    // The architecture the header names ("win64" of "#arch=win64"); empty when none.
    QByteArray architecture() const;

private:
    struct PathCache;
    bool parse();
    void addChunk(HiveKey *key, qsizetype start, qsizetype end);
    bool parseSectionLine(qsizetype pos, qsizetype lineEnd, QString *path, qint64 *seconds) const;
    HiveKey *keyForPath(const QString &path, qint64 seconds, PathCache &cache);
    HiveKey *newKey(HiveKey *parent, const QString &name);
    static void insertChild(HiveKey *parent, HiveKey *child, bool sorted);
    void parseItems(HiveKey *key);
    void parseSpanItems(HiveKey *key, HiveSpan span);
    void markChanged(HiveKey *key);
    void placePendingSections();
    bool shouldWriteSection(HiveKey *key);
    QByteArray sectionText(HiveKey *key);
    QByteArray newFileHeader() const;
    bool rememberFileIdentity(int fd);
    void rememberCurrentFile();

    QString m_path;
    QByteArray m_rootComment;
    QByteArray m_text;       // the file as read
    QByteArray m_newline = QByteArrayLiteral("\n"); // of the file's first line
    std::optional<QByteArray> m_stagedBytes; // written beside the file, not yet in place
    std::optional<QByteArray> m_savedBytes;  // what the last save put on disk
    QString m_loadError;
    bool m_writable = true;
    bool m_modified = false;
    bool m_everChanged = false; // something differs from m_text
    HiveKey m_root;
    std::deque<HiveKey> m_keys; // every key but the root; addresses stay valid
    HiveSpan m_headerBody;      // text before the first section, blank lines at its end excluded

    // The text in file order: key sections (key set) and lines the loader could not
    // place (key null), each with the blank lines that followed it.
    struct Section
    {
        HiveKey *key = nullptr;
        HiveSpan body;      // invalid for a key placed since the load
        HiveSpan separator;
        int fileIndex = -1; // position in the file (the header is 0), -1 for a new one
    };
    std::vector<Section> m_sections;
    HiveSpan m_headerSeparator;
    int m_lastFileIndex = 0;
    std::vector<HiveKey *> m_pendingSections;

    // What the file was when read, to notice another writer.
    struct Identity
    {
        bool exists = false;
        quint64 device = 0, inode = 0;
        qint64 size = 0, mtimeNs = 0;
    };
    Identity m_identity;
};

} // namespace kx::platform
