#pragma once
// One key of a loaded hive: its name, its place in the tree, where its section lies in
// the file's bytes and, once asked for, its values and other lines in file order.
// Owned by its HiveFile; plain data, the logic lives in HiveFile.

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>
#include <vector>

namespace kx::platform {

class HiveFile;

// A byte range of the hive file's text.
struct HiveSpan
{
    qsizetype start = -1;
    qsizetype length = 0;
    bool isValid() const { return start >= 0; }
};

// One line (or a value's lines) inside a key section.
struct HiveItem
{
    enum Kind : quint8 {
        Value,     // "name"=data or @=data
        TimeLine,  // #time=<FILETIME hex>
        Kept,      // anything else (#class, #link, comments, unknown lines): kept as is
    };
    Kind kind = Kept;
    bool changed = false;    // data replaced: written anew, not from raw
    bool isVolatile = false; // a live value: never saved
    bool malformed = false;  // a value line whose data could not be read (bad syntax, a
                             // missing closing quote, a raw NUL byte): kept as is
    HiveSpan raw;            // the original text, when it came from the file
    QString name;            // value name ("" for the default value)
    quint32 type = 0;        // value type (RegType)
    QByteArray data;         // value data as Windows stores it
};

class HiveKey
{
public:
    QString name;
    HiveKey *parent = nullptr;
    HiveFile *hive = nullptr;
    std::vector<HiveKey *> children; // registry order; owned by the hive

    // Sections of this key in the file (more than one only when a file repeats a key).
    HiveSpan section;                            // from '[' to the last non-blank line
    std::unique_ptr<std::vector<HiveSpan>> moreSections;

    qint64 seconds = 0;     // last write, Unix seconds (from the section line)
    quint64 filetime = 0;   // last write, 100 ns since 1601 (from #time), 0 when unknown

    bool itemsParsed = false;
    bool dirty = false;          // differs from the file: written anew on save
    bool isVolatile = false;     // exists for live values only: never saved
    bool isLink = false;         // #link
    bool hasClass = false;       // #class
    bool placed = false;         // has its place in the file's order of sections
    bool pendingSection = false; // waits for a place of its own on the next save
    std::vector<HiveItem> items; // in file order, valid when itemsParsed

    // Case-folded child names, made once a key has many children.
    std::unique_ptr<QHash<QString, HiveKey *>> childIndex;
    // Case-folded value names -> index in items, made when a key of many values is
    // searched; dropped when items change.
    std::unique_ptr<QHash<QString, size_t>> valueIndex;
};

} // namespace kx::platform
