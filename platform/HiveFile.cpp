/*
 * Holds one Wine registry hive in memory as the file's bytes plus a tree of HiveKey objects whose
 * sections and value lines are spans into those bytes. parse only finds section lines and builds
 * keys; a key's value lines are parsed on first use. Changes mark keys dirty and queue keys
 * without a section for placement. serialize then copies untouched chunks byte for byte and
 * rewrites only dirty sections. Saving is staged and committed through HiveSaver and is refused
 * when the file's identity, size or modification time moved since it was read.
 */
#include "HiveFile.h"

#include "PlatformTexts.h"
#include "HiveFormat.h"
#include "HiveSaver.h"
#include "HostNames.h"
#include "RegistryTypes.h"

#include <QStringTokenizer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kx::platform {

namespace {

constexpr char kSignature[] = "WINE REGISTRY Version 2";
constexpr qint64 kFiletimeOfUnixEpoch = 116444736000000000LL; // 100 ns units from 1601
// Above these counts, a key searches its subkeys or values through a case-folded hash instead of
// one by one.
constexpr size_t kIndexedChildren = 16;
constexpr size_t kIndexedValues = 16;

qint64 nowSeconds() { return QDateTime::currentSecsSinceEpoch(); }
// Milliseconds times 10000 give 100 ns units, which are then shifted by the epoch offset.
quint64 nowFiletime() { return quint64(QDateTime::currentMSecsSinceEpoch() * 10000 + kFiletimeOfUnixEpoch); }

// '\r' counts as a blank, so the ending of a CRLF line is trimmed along with its spaces.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// One line of the text: [start, end) without its newline; next is the following line.
struct Line
{
    qsizetype start, end, next;
};

Line lineAt(const char *text, qsizetype limit, qsizetype start)
{
    const void *newline = std::memchr(text + start, '\n', size_t(limit - start));
    const qsizetype end = newline ? static_cast<const char *>(newline) - text : limit;
    // With no newline left, the line runs to limit and next equals limit, which ends the callers'
    // loops.
    return {start, end, newline ? end + 1 : limit};
}

qsizetype skipBlanks(const char *text, qsizetype pos, qsizetype end)
{
    while (pos < end && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
    return pos;
}

bool startsWith(const char *text, qsizetype pos, qsizetype end, const char *prefix)
{
    const qsizetype length = qsizetype(std::strlen(prefix));
    // The length check comes first, so memcmp never reads past end.
    return end - pos >= length && std::memcmp(text + pos, prefix, size_t(length)) == 0;
}

// Where the blank lines at the end of [start, end) begin.
qsizetype endOfBody(const char *text, qsizetype start, qsizetype end)
{
    qsizetype body = end;
    // Walks back one line at a time and stops at the first line that is not blank. For "a\n\n" it
    // returns 2: the body is "a\n" and the single blank line is left for the separator.
    while (body > start) {
        const qsizetype lineEnd = text[body - 1] == '\n' ? body - 1 : body;
        qsizetype lineStart = lineEnd;
        while (lineStart > start && text[lineStart - 1] != '\n')
            --lineStart;
        for (qsizetype i = lineStart; i < lineEnd; ++i) {
            if (!isSpace(text[i]))
                return body;
        }
        body = lineStart;
    }
    return body;
}

// True when the text's last line ends in a backslash (blanks aside).
bool endsWithContinuation(QByteArrayView text)
{
    qsizetype end = text.size();
    while (end > 0 && (isSpace(text[end - 1]) || text[end - 1] == '\n'))
        --end;
    // Trailing blanks and newlines are skipped first, so a backslash followed by blank lines still
    // counts.
    return end > 0 && text[end - 1] == '\\';
}

int compareNames(QStringView a, QStringView b)
{
    // Registry names compare without regard to case; this decides both equality and sort order for
    // subkeys and values.
    return a.compare(b, Qt::CaseInsensitive);
}

void chainOf(const HiveKey *key, std::vector<const HiveKey *> &chain)
{
    chain.clear();
    // The root has no parent and is left out, so a top-level key's chain holds one key.
    for (; key && key->parent; key = key->parent)
        chain.push_back(key);
    std::reverse(chain.begin(), chain.end());
}

// Depth-first order: a parent before its subkeys, siblings by name.
int compareKeyOrder(const std::vector<const HiveKey *> &a, const std::vector<const HiveKey *> &b)
{
    const size_t common = std::min(a.size(), b.size());
    // Ancestors shared by pointer are skipped, and the first different pair decides by name. If
    // one chain is a prefix of the other, the shorter one, the parent, sorts first: [A] before [A,
    // B].
    for (size_t i = 0; i < common; ++i) {
        if (a[i] == b[i])
            continue;
        if (const int order = compareNames(a[i]->name, b[i]->name))
            return order;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

QDateTime timeFromFiletime(qint64 filetime)
{
    // Integer division drops units finer than a millisecond.
    return QDateTime::fromMSecsSinceEpoch((filetime - kFiletimeOfUnixEpoch) / 10000, Qt::UTC);
}

} // namespace

// The keys of the previous section line, to find the next one's parents quickly.
struct HiveFile::PathCache
{
    QString path;
    // parts[i] and keys[i] are the i-th path part of the previous section line and the key it
    // reached.
    std::vector<QStringView> parts;
    std::vector<HiveKey *> keys;
};

HiveFile::HiveFile(const QString &path, const QByteArray &rootComment)
    : m_path(path), m_rootComment(rootComment)
{
    m_root.hive = this;
    // The root has no section of its own to parse.
    m_root.itemsParsed = true;
}

HiveFile::~HiveFile() = default;

bool HiveFile::load()
{
    // A hive without a path starts empty and reads nothing.
    if (m_path.isEmpty())
        return true;
    const QByteArray name = encodeHostName(m_path);
    // O_NONBLOCK: a FIFO or device in the hive's place must not hold up the open; it is
    // refused below as no regular file.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        // A missing file is not an error: the hive starts empty, and m_identity records that no
        // file existed.
        if (errno == ENOENT)
            return true;
        m_loadError = platformText(PlatformText::CannotRead).arg(m_path, QString::fromLocal8Bit(std::strerror(errno)));
        // After any load failure m_writable is false, so save and stageSave report the load error
        // instead of overwriting a file that was not understood.
        m_writable = false;
        return false;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        m_loadError = QStringLiteral("%1 is not a regular file.").arg(m_path);
        m_writable = false;
        ::close(fd);
        return false;
    }
    QByteArray text(qsizetype(info.st_size), Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        // The buffer starts at the stat size and grows by 64 KiB whenever it is full, so a file
        // that grew after fstat is still read to its end; the resize below drops the unused room.
        if (filled == text.size())
            text.resize(text.size() + 65536);
        const ssize_t count = ::read(fd, text.data() + filled, size_t(text.size() - filled));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            m_loadError = platformText(PlatformText::CannotRead).arg(m_path, QString::fromLocal8Bit(std::strerror(errno)));
            m_writable = false;
            ::close(fd);
            return false;
        }
        if (count == 0)
            break;
        filled += count;
    }
    text.resize(filled);
    // The identity comes from the same descriptor that was read, so changedOnDisk compares against
    // the bytes actually loaded.
    rememberFileIdentity(fd);
    ::close(fd);
    return loadBytes(text);
}

bool HiveFile::loadBytes(const QByteArray &bytes)
{
    m_text = bytes;
    if (m_text.isEmpty()) // an empty file holds nothing that could be lost
        return true;
    if (!parse()) {
        m_writable = false;
        return false;
    }
    return true;
}

bool HiveFile::parse()
{
    const char *text = m_text.constData();
    const qsizetype size = m_text.size();
    const Line first = lineAt(text, size, 0);
    qsizetype signatureEnd = first.end;
    if (signatureEnd > 0 && text[signatureEnd - 1] == '\r') {
        --signatureEnd;
        m_newline = QByteArrayLiteral("\r\n"); // lines written anew end as the file's do
    }
    // The first line must equal the signature exactly, apart from a trailing '\r'.
    if (QByteArrayView(text, signatureEnd) != QByteArrayView(kSignature)) {
        m_loadError = platformText(PlatformText::NotARegistryFile)
                          .arg(m_path.isEmpty() ? platformText(PlatformText::TheHive) : m_path, QLatin1StringView(kSignature));
        return false;
    }

    const qint64 loadSeconds = nowSeconds();
    PathCache cache;
    qsizetype chunkStart = 0;
    HiveKey *chunkKey = nullptr;
    // Section lines are the lines whose first non-blank character is '['.
    for (qsizetype pos = first.next; pos < size;) {
        // memchr jumps from one '[' to the next. A bracket starts a section only when nothing but
        // spaces or tabs lies between it and the start of its line; otherwise the search goes on
        // one byte later, which passes over a '[' inside a value.
        const void *bracket = std::memchr(text + pos, '[', size_t(size - pos));
        if (!bracket)
            break;
        const qsizetype p = static_cast<const char *>(bracket) - text;
        qsizetype lineStart = p;
        while (lineStart > first.next && (text[lineStart - 1] == ' ' || text[lineStart - 1] == '\t'))
            --lineStart;
        const Line line = lineAt(text, size, p);
        if (lineStart == first.next || text[lineStart - 1] == '\n') {
            QString path;
            qint64 seconds = -1;
            const bool isSection = parseSectionLine(p, line.end, &path, &seconds);
            // Each section line closes the chunk before it, and the new chunk starts at the line's
            // start, leading blanks included. A line that starts with '[' but fails to parse still
            // starts a chunk, with a null key, so its text is kept but belongs to no key.
            addChunk(chunkKey, chunkStart, lineStart);
            chunkStart = lineStart;
            // A section line without a time takes the time of this load.
            chunkKey = isSection ? keyForPath(path, seconds >= 0 ? seconds : loadSeconds, cache) : nullptr;
            pos = line.next;
        } else {
            pos = p + 1;
        }
    }
    addChunk(chunkKey, chunkStart, size);
    return true;
}

void HiveFile::addChunk(HiveKey *key, qsizetype start, qsizetype end)
{
    // The chunk's trailing blank lines become its separator, so serialize can reproduce them
    // whatever happens to the body; the chunk at 0, before the first section line, is the header.
    const qsizetype bodyEnd = endOfBody(m_text.constData(), start, end);
    const HiveSpan body{start, bodyEnd - start};
    const HiveSpan separator{bodyEnd, end - bodyEnd};
    if (start == 0) {
        m_headerBody = body;
        m_headerSeparator = separator;
        return;
    }
    // Sections are numbered from 1 in file order; serialize uses consecutive numbers to tell that
    // two sections were neighbours in the file.
    m_lastFileIndex = int(m_sections.size()) + 1;
    m_sections.push_back({key, body, separator, m_lastFileIndex});
    if (!key)
        return;
    // A key whose path heads more than one section keeps the first span in section and the others
    // in moreSections; all of them are parsed into one item list.
    if (!key->section.isValid()) {
        key->section = body;
    } else {
        if (!key->moreSections)
            key->moreSections = std::make_unique<std::vector<HiveSpan>>();
        key->moreSections->push_back(body);
    }
    key->placed = true;
    // Items are parsed from the spans on first use; this also clears the itemsParsed that
    // keyForPath set when it created the key.
    key->itemsParsed = false;
}

bool HiveFile::parseSectionLine(qsizetype pos, qsizetype lineEnd, QString *path, qint64 *seconds) const
{
    const char *text = m_text.constData();
    ++pos; // '['
    if (!hiveformat::readEscaped(text, lineEnd, pos, ']', path))
        return false;
    pos = skipBlanks(text, pos, lineEnd);
    qint64 number = 0;
    int digits = 0;
    // At most 18 digits are read, so number stays below 10^18 and cannot overflow; further digits
    // are ignored. "] 123" gives 123, and no digits give -1.
    for (; pos < lineEnd && text[pos] >= '0' && text[pos] <= '9' && digits < 18; ++pos, ++digits)
        number = number * 10 + (text[pos] - '0');
    *seconds = digits ? number : -1;
    return true;
}

HiveKey *HiveFile::keyForPath(const QString &path, qint64 seconds, PathCache &cache)
{
    // Wine writes subkeys right after their parent: most parts are those of the line before.
    HiveKey *key = &m_root;
    size_t level = 0;
    bool sameAsBefore = true;
    for (const QStringView part : QStringTokenizer(path, u'\\', Qt::SkipEmptyParts)) {
        HiveKey *child = nullptr;
        // While every part so far equals the previous path's part at the same level, the previous
        // line's key is reused without a look-up. From the first difference on, keys are found or
        // created under the current key. After "A\B\C", the path "A\B\D" takes A and B from the
        // cache and looks up only D.
        if (sameAsBefore && level < cache.parts.size() && cache.parts[level] == part) {
            child = cache.keys[level];
        } else {
            sameAsBefore = false;
            child = findChild(key, part);
            if (!child) {
                child = newKey(key, part.toString());
                child->seconds = seconds; // made by this section, so written then
                // A key created on the way to a section's key has no section and no items yet; if
                // this is its own section line, addChunk gives it a span and clears this flag.
                child->itemsParsed = true;
                // Keys read from the file are appended, which keeps the file's order of subkeys.
                insertChild(key, child, false);
            }
        }
        if (level < cache.parts.size()) {
            cache.parts[level] = part;
            cache.keys[level] = child;
        } else {
            cache.parts.push_back(part);
            cache.keys.push_back(child);
        }
        key = child;
        ++level;
    }
    cache.parts.resize(level);
    cache.keys.resize(level);
    cache.path = path; // the parts point into it
    // The key of a section line takes that line's time, also when the key was found from an
    // earlier line.
    key->seconds = seconds;
    return key;
}

HiveKey *HiveFile::newKey(HiveKey *parent, const QString &name)
{
    // Keys are owned by m_keys; parents, sections and the path cache hold the returned pointer.
    HiveKey &key = m_keys.emplace_back();
    key.name = name;
    key.parent = parent;
    key.hive = this;
    return &key;
}

HiveKey *HiveFile::findChild(HiveKey *parent, QStringView name)
{
    // With a childIndex the case-folded hash answers; otherwise children are scanned in order.
    // Either way, the first of two names that differ only in case is found.
    if (parent->childIndex)
        return parent->childIndex->value(name.toString().toCaseFolded(), nullptr);
    for (HiveKey *child : parent->children) {
        if (compareNames(child->name, name) == 0)
            return child;
    }
    return nullptr;
}

void HiveFile::insertChild(HiveKey *parent, HiveKey *child, bool sorted)
{
    auto &children = parent->children;
    // Keys added by the program go in name order before the first sibling that sorts after them;
    // keys from the file keep the file's order.
    if (sorted) {
        const auto place = std::find_if(children.begin(), children.end(), [child](const HiveKey *other) {
            return compareNames(child->name, other->name) < 0;
        });
        children.insert(place, child);
    } else {
        children.push_back(child);
    }
    // The first of two names that differ in case only is the one found.
    const auto index = [parent](HiveKey *key) {
        const QString folded = key->name.toCaseFolded();
        if (!parent->childIndex->contains(folded))
            parent->childIndex->insert(folded, key);
    };
    if (parent->childIndex) {
        index(child);
    } else if (children.size() > kIndexedChildren) {
        parent->childIndex = std::make_unique<QHash<QString, HiveKey *>>();
        parent->childIndex->reserve(qsizetype(children.size() * 2));
        for (HiveKey *each : children)
            index(each);
    }
}

HiveKey *HiveFile::findOrCreateChild(HiveKey *parent, const QString &name, bool isVolatile)
{
    if (HiveKey *child = findChild(parent, name))
        return child;
    HiveKey *child = newKey(parent, name);
    child->itemsParsed = true;
    child->seconds = nowSeconds();
    child->filetime = nowFiletime();
    insertChild(parent, child, true);
    // A volatile key is never marked changed, so it is neither dirty nor queued for a section.
    if (isVolatile)
        child->isVolatile = true;
    else
        markChanged(child);
    return child;
}

const std::vector<HiveItem> &HiveFile::items(HiveKey *key)
{
    parseItems(key);
    return key->items;
}

void HiveFile::parseItems(HiveKey *key)
{
    if (key->itemsParsed)
        return;
    key->itemsParsed = true;
    // items and the value index are cleared first, so parsing again after addChunk reset
    // itemsParsed never duplicates items.
    key->items.clear();
    key->valueIndex.reset();
    if (key->section.isValid())
        parseSpanItems(key, key->section);
    if (key->moreSections) {
        for (const HiveSpan &span : *key->moreSections)
            parseSpanItems(key, span);
    }
}

void HiveFile::parseSpanItems(HiveKey *key, HiveSpan span)
{
    const char *text = m_text.constData();
    const qsizetype end = span.start + span.length;
    // A span's first line is its section line, so items start on the line after it.
    const Line sectionLine = lineAt(text, end, span.start);
    for (qsizetype pos = sectionLine.next; pos < end;) {
        Line line = lineAt(text, end, pos);
        HiveItem item;
        // Every line becomes an item with its raw span, comments, blank and unknown lines
        // included, so lines left alone can be written back as they were.
        item.raw = {pos, line.next - pos};
        qsizetype p = skipBlanks(text, pos, line.end);
        const char first = p < line.end ? text[p] : '\0';
        if (first == '"' || first == '@') {
            QString name;
            bool named = true;
            // '@' is the default value, whose name stays empty.
            if (first == '@')
                ++p;
            else
                named = hiveformat::readEscaped(text, line.end, ++p, '"', &name);
            p = skipBlanks(text, p, line.end);
            // A line with a name but no '=' is kept only as raw text, not as a value.
            if (named && p < line.end && text[p] == '=') {
                const qsizetype dataStart = p + 1;
                const qsizetype dataType = skipBlanks(text, dataStart, line.end);
                if (startsWith(text, dataType, line.end, "hex")) {
                    // A backslash at the end of a line continues the bytes on the next one.
                    for (;;) {
                        qsizetype last = line.end;
                        while (last > line.start && isSpace(text[last - 1]))
                            --last;
                        // The loop stops at a line that does not end in a backslash or at the end
                        // of the span, so a continued value never runs into the next section.
                        if (last == line.start || text[last - 1] != '\\' || line.next >= end)
                            break;
                        line = lineAt(text, end, line.next);
                    }
                }
                item.kind = HiveItem::Value;
                item.name = name;
                // The item's raw span grows to cover every continuation line.
                item.raw.length = line.next - pos;
                // Wine writes no raw NUL byte: a line holding one is damaged, not data.
                const bool hasNul = std::memchr(text + pos, '\0', size_t(item.raw.length)) != nullptr;
                if (hasNul
                    || !hiveformat::readValueData(text + dataStart, line.next - dataStart, &item.type, &item.data)) {
                    // A value line that cannot be read stays a value, marked malformed and holding
                    // no type or data. Look-ups still find it by name, and its raw text is written
                    // back.
                    item.malformed = true;
                    item.type = RegType::None;
                    item.data.clear();
                }
            }
        } else if (first == '#') {
            if (startsWith(text, p, line.end, "#time=")) {
                // A time line we cannot read stays as it is; ours replaces a good one.
                const QByteArrayView digits = QByteArrayView(text + p + 6, line.end - p - 6).trimmed();
                // A quint64 holds at most 16 hex digits. Longer text or other characters leave the
                // line an ordinary item and the key's filetime unchanged.
                bool ok = digits.size() <= 16;
                const quint64 filetime = ok ? digits.toULongLong(&ok, 16) : 0;
                if (ok) {
                    // sectionText skips TimeLine items and writes a fresh #time line instead.
                    item.kind = HiveItem::TimeLine;
                    key->filetime = filetime;
                }
            } else if (startsWith(text, p, line.end, "#link")) {
                // #link and #class only set flags; shouldWriteSection keeps a section for such a
                // key even when it has subkeys and no values.
                key->isLink = true;
            } else if (startsWith(text, p, line.end, "#class")) {
                key->hasClass = true;
            }
        }
        key->items.push_back(std::move(item));
        pos = line.next;
    }
}

const HiveItem *HiveFile::findValue(HiveKey *key, const QString &name)
{
    parseItems(key);
    // A key of many values is searched by name, not value after value.
    if (key->items.size() > kIndexedValues) {
        if (!key->valueIndex) {
            key->valueIndex = std::make_unique<QHash<QString, size_t>>();
            key->valueIndex->reserve(qsizetype(key->items.size()));
            for (size_t i = 0; i < key->items.size(); ++i) {
                if (key->items[i].kind == HiveItem::Value)
                    key->valueIndex->insert(key->items[i].name.toCaseFolded(), i); // the last one counts
            }
        }
        const auto found = key->valueIndex->constFind(name.toCaseFolded());
        return found == key->valueIndex->cend() ? nullptr : &key->items[*found];
    }
    for (auto it = key->items.rbegin(); it != key->items.rend(); ++it) {
        if (it->kind == HiveItem::Value && compareNames(it->name, name) == 0)
            return &*it;
    }
    return nullptr;
}

void HiveFile::setValue(HiveKey *key, const QString &name, quint32 type, const QByteArray &data, bool isVolatile)
{
    parseItems(key);
    // The index is dropped because item positions change below.
    key->valueIndex.reset();
    auto &items = key->items;
    qsizetype found = -1;
    for (qsizetype i = qsizetype(items.size()) - 1; i >= 0; --i) {
        if (items[i].kind == HiveItem::Value && compareNames(items[i].name, name) == 0) {
            found = i;
            break;
        }
    }
    if (isVolatile && found >= 0)
        return; // the file's value wins

    if (found >= 0) {
        // A file may repeat a value; the last one counts, the others go.
        for (qsizetype i = found - 1; i >= 0; --i) {
            if (items[i].kind == HiveItem::Value && compareNames(items[i].name, name) == 0) {
                items.erase(items.begin() + i);
                --found;
            }
        }
        HiveItem &item = items[found];
        item.type = type;
        item.data = data;
        item.changed = true;
        item.malformed = false;
        // Setting a saved value clears its volatile flag, so it is written.
        item.isVolatile = false;
    } else {
        HiveItem item;
        item.kind = HiveItem::Value;
        item.name = name;
        item.type = type;
        item.data = data;
        item.changed = true;
        item.isVolatile = isVolatile;
        // A new value goes before the first value that sorts after it. If none does, it goes right
        // after the last value, so trailing comments stay last; with no values at all, it goes at
        // the end. Values "a" and "c" take a new "b" between them.
        size_t place = items.size();
        qsizetype lastValue = -1;
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i].kind != HiveItem::Value)
                continue;
            if (compareNames(name, items[i].name) < 0) {
                place = i;
                break;
            }
            lastValue = qsizetype(i);
        }
        if (place == items.size() && lastValue >= 0)
            place = size_t(lastValue + 1);
        items.insert(items.begin() + qsizetype(place), std::move(item));
    }
    if (isVolatile)
        return;
    // Writing a saved value into a volatile key makes the key saved.
    key->isVolatile = false;
    markChanged(key);
}

bool HiveFile::deleteValue(HiveKey *key, const QString &name)
{
    parseItems(key);
    key->valueIndex.reset();
    bool removed = false;
    bool removedSaved = false;
    auto &items = key->items;
    for (qsizetype i = qsizetype(items.size()) - 1; i >= 0; --i) {
        if (items[i].kind == HiveItem::Value && compareNames(items[i].name, name) == 0) {
            // Only removing a saved value marks the key changed; removing volatile values leaves
            // the file as it is.
            removedSaved = removedSaved || !items[i].isVolatile;
            items.erase(items.begin() + i);
            removed = true;
        }
    }
    if (removedSaved)
        markChanged(key);
    return removed;
}

QDateTime HiveFile::lastWriteTime(HiveKey *key)
{
    parseItems(key);
    // The #time line's filetime, when set, is finer than the section line's seconds and is
    // preferred.
    if (key->filetime != 0)
        return timeFromFiletime(qint64(key->filetime));
    return QDateTime::fromSecsSinceEpoch(key->seconds, Qt::UTC);
}

void HiveFile::markChanged(HiveKey *key)
{
    key->dirty = true;
    key->seconds = nowSeconds();
    key->filetime = nowFiletime();
    m_modified = true;
    m_everChanged = true;
    // A key that owns no section in the file is queued once; placePendingSections gives it one
    // when the hive is serialized.
    if (!key->placed && !key->pendingSection) {
        key->pendingSection = true;
        m_pendingSections.push_back(key);
    }
}

bool HiveFile::shouldWriteSection(HiveKey *key)
{
    // A key that is not dirty is written only if the file had a section for it. A dirty root needs
    // one only for saved values. Any other dirty key needs one when it has saved values, has no
    // saved subkeys (so an empty key survives), or carries #link or #class.
    if (key->isVolatile)
        return false;
    if (!key->dirty)
        return key->section.isValid();
    parseItems(key);
    const bool hasValues = std::any_of(key->items.begin(), key->items.end(), [](const HiveItem &item) {
        return item.kind == HiveItem::Value && !item.isVolatile;
    });
    const bool hasSubkeys = std::any_of(key->children.begin(), key->children.end(),
                                        [](const HiveKey *child) { return !child->isVolatile; });
    if (key == &m_root)
        return hasValues;
    return hasValues || !hasSubkeys || key->isLink || key->hasClass;
}

// New sections go before the first section that sorts after them.
void HiveFile::placePendingSections()
{
    std::vector<HiveKey *> waiting;
    std::vector<HiveKey *> placing;
    for (HiveKey *key : m_pendingSections) {
        // Keys placed since they were queued are dropped from the queue.
        if (key->placed)
            continue;
        (shouldWriteSection(key) ? placing : waiting).push_back(key);
    }
    // Keys that need no section yet stay queued, since a later change may give them values.
    m_pendingSections = std::move(waiting);
    std::vector<const HiveKey *> chain;
    std::vector<const HiveKey *> other;
    for (HiveKey *key : placing) {
        chainOf(key, chain);
        // A new section goes before the first keyed section that sorts after it by
        // compareKeyOrder, so it follows its parent. Empty spans and index -1 mark it as written
        // anew.
        auto place = m_sections.begin();
        for (; place != m_sections.end(); ++place) {
            if (!place->key)
                continue;
            chainOf(place->key, other);
            if (compareKeyOrder(other, chain) > 0)
                break;
        }
        m_sections.insert(place, Section{key, HiveSpan{}, HiveSpan{}, -1});
        key->placed = true;
        key->pendingSection = false;
    }
}

QByteArray HiveFile::sectionText(HiveKey *key)
{
    parseItems(key);
    std::vector<const HiveKey *> chain;
    chainOf(key, chain);
    QByteArray out = "[";
    for (size_t i = 0; i < chain.size(); ++i) {
        if (i)
            out += "\\\\";
        hiveformat::appendEscaped(out, chain[i]->name, true);
    }
    // The section line and a fresh #time line carry the key's current seconds and its filetime in
    // hex; the old #time item is skipped below.
    out += "] " + QByteArray::number(key->seconds) + m_newline + "#time=" + QByteArray::number(key->filetime, 16)
           + m_newline;
    bool continues = false;
    for (const HiveItem &item : key->items) {
        if (item.kind == HiveItem::TimeLine || item.isVolatile)
            continue;
        // A value cut after a continuation backslash would take in the next line: a
        // blank line ends it.
        if (continues)
            out += m_newline;
        // Changed values and values without raw text are formatted anew; every other item is
        // copied from the original bytes.
        if (item.kind == HiveItem::Value && (item.changed || !item.raw.isValid())) {
            QByteArray value = hiveformat::valueText(item.name, item.type, item.data);
            // Formatted values end in "\n" and are converted, so a CRLF file stays CRLF.
            if (m_newline != "\n")
                value.replace('\n', m_newline);
            out += value;
            continues = false;
        } else {
            const QByteArrayView raw(m_text.constData() + item.raw.start, item.raw.length);
            out += raw;
            if (!out.endsWith('\n'))
                out += m_newline;
            continues = item.kind == HiveItem::Value && endsWithContinuation(raw);
        }
    }
    return out;
}

QByteArray HiveFile::newFileHeader() const
{
    // A hive with no text gets the signature, a root comment line and an arch line, ending in
    // "\n".
    return QByteArray(kSignature) + "\n;; All keys relative to " + m_rootComment + "\n\n#arch=win64\n";
}

QByteArray HiveFile::serialize()
{
    // A hive that was never changed is returned exactly as loaded.
    if (!m_everChanged)
        return m_text;
    placePendingSections();

    const char *text = m_text.constData();
    QByteArray out;
    out.reserve(m_text.size() + 4096);
    HiveSpan previousSeparator;
    // -2 matches no chunk, and -1 marks the new-file header and new sections, so neither counts as
    // a file neighbour.
    int previousIndex = -2;
    bool first = true;
    // Blank lines between sections are kept as they were; a section that had none
    // before (a new one, or one after a dropped one) gets one blank line, as Wine writes.
    const auto put = [&](QByteArrayView body, HiveSpan separator, int fileIndex) {
        if (!first) {
            if (!out.endsWith('\n'))
                out += m_newline;
            // Sections 3 and 4 that had no blank line between them stay that way; if section 3 is
            // dropped, section 4 follows section 2 and gets one blank line.
            if (previousSeparator.length > 0)
                out.append(text + previousSeparator.start, previousSeparator.length);
            else if (!(previousIndex >= 0 && fileIndex == previousIndex + 1))
                out += m_newline;
            if (!out.endsWith('\n')) // blanks at the very end of the file, without a newline
                out += m_newline;
        }
        out += body;
        previousSeparator = separator;
        previousIndex = fileIndex;
        first = false;
    };
    const auto raw = [text](HiveSpan span) { return QByteArrayView(text + span.start, span.length); };

    if (m_text.isEmpty())
        put(newFileHeader(), HiveSpan{}, -1);
    else
        put(raw(m_headerBody), m_headerSeparator, 0);
    for (const Section &section : m_sections) {
        HiveKey *key = section.key;
        // Untouched sections and chunks without a key are copied raw. A dirty key is written only
        // at the section whose body starts where its first span does, so a key spread over several
        // sections comes out as one, or not at all when shouldWriteSection refuses.
        if (!key || !key->dirty) {
            put(raw(section.body), section.separator, section.fileIndex);
        } else if (section.body.start == key->section.start && shouldWriteSection(key)) {
            put(sectionText(key), section.separator, section.fileIndex);
        }
    }
    // The blank lines at the file's end are kept only when the file's last chunk was also the last
    // one written.
    if (previousIndex == m_lastFileIndex && previousSeparator.length > 0)
        out.append(text + previousSeparator.start, previousSeparator.length);
    return out;
}

bool HiveFile::save(QString *error)
{
    if (!m_writable) {
        *error = m_loadError;
        return false;
    }
    // This is checked after m_writable, so a failed load still reports its error even when nothing
    // changed.
    if (!m_modified || m_path.isEmpty())
        return true;
    // Saving is stage then commit; saveCommitted records the new bytes and identity only after the
    // commit succeeded.
    HiveSaver::Staged staged;
    if (!stageSave(&staged, error))
        return false;
    if (!HiveSaver::commit(staged, error))
        return false;
    saveCommitted();
    return true;
}

bool HiveFile::stageSave(HiveSaver::Staged *staged, QString *error)
{
    if (!m_writable) {
        *error = m_loadError;
        return false;
    }
    if (changedOnDisk(error))
        return false;
    QByteArray bytes = serialize();
    if (!HiveSaver::stage(m_path, bytes, staged, error))
        return false;
    // The staged bytes are held until saveCommitted makes them the saved bytes or restoreOnDisk
    // drops them.
    m_stagedBytes = std::move(bytes);
    return true;
}

void HiveFile::saveCommitted()
{
    m_savedBytes = std::move(m_stagedBytes);
    m_stagedBytes.reset();
    // The file is reopened for its new identity, so the next changedOnDisk compares against the
    // file just written.
    rememberCurrentFile();
    m_modified = false;
}

bool HiveFile::restoreOnDisk(QString *error)
{
    m_stagedBytes.reset();
    // When no file was recorded as existing, restoring removes the one written; a file that is
    // already missing counts as restored.
    if (!m_identity.exists) {
        if (::unlink(encodeHostName(m_path).constData()) != 0 && errno != ENOENT) {
            *error = platformText(PlatformText::CannotRemove).arg(m_path, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        return true;
    }
    // The last saved bytes are written back when there are some, otherwise the bytes first loaded.
    if (!HiveSaver::replaceFile(m_path, m_savedBytes ? *m_savedBytes : m_text, error))
        return false;
    rememberCurrentFile();
    return true;
}

void HiveFile::rememberCurrentFile()
{
    const int fd = ::open(encodeHostName(m_path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        rememberFileIdentity(fd);
        ::close(fd);
    }
}

QByteArray HiveFile::architecture() const
{
    // std::max keeps the start at 0 or above when the header span was never set; such a header is
    // empty and yields an empty result.
    const QByteArrayView header(m_text.constData() + std::max<qsizetype>(m_headerBody.start, 0),
                                m_headerBody.isValid() ? m_headerBody.length : 0);
    for (const QByteArray &line : header.toByteArray().split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith("#arch="))
            return trimmed.mid(6);
    }
    return QByteArray();
}

bool HiveFile::saveAs(const QString &path, QString *error)
{
    // Writes the current text to another path without touching the recorded identity or the
    // modified flag.
    return HiveSaver::replaceFile(path, serialize(), error);
}

bool HiveFile::rememberFileIdentity(int fd)
{
    struct stat info;
    if (::fstat(fd, &info) != 0)
        return false;
    m_identity.exists = true;
    m_identity.device = info.st_dev;
    m_identity.inode = info.st_ino;
    m_identity.size = info.st_size;
    // The modification time is kept in nanoseconds, so a rewrite within the same second is still
    // noticed.
    m_identity.mtimeNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return true;
}

bool HiveFile::changedOnDisk(QString *error) const
{
    struct stat info;
    const bool exists = ::stat(encodeHostName(m_path).constData(), &info) == 0;
    // The file counts as unchanged only when its existence matches and, if it exists, device,
    // inode, size and modification time all equal what was recorded; a file replaced under the
    // same name with a new inode is caught even when size and time agree.
    const bool same = exists == m_identity.exists
                      && (!exists
                          || (info.st_dev == m_identity.device && info.st_ino == m_identity.inode
                              && info.st_size == m_identity.size
                              && qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec == m_identity.mtimeNs));
    if (same)
        return false;
    *error = QStringLiteral("%1 was changed by another program since it was read; it was not overwritten, "
                            "so that change is kept.")
                 .arg(m_path);
    return true;
}

} // namespace kx::platform
