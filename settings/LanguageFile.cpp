/*
 * Parses language-file text into sections keyed by blank-trimmed, case-folded names. fromText
 * splits the text into lines and hands each to addLine, which tracks the section taking key lines
 * through a pointer into the section hash. fromBytes decodes bytes before parsing, and read parses
 * a regular file's bytes. Lookups fold the requested section and key names the same way before
 * searching. Each section keeps its key names in file order beside a hash of values by folded key.
 */
#include "LanguageFile.h"

#include "HostNames.h"
#include "OwnedDescriptor.h"
#include "ProfileText.h"
#include "ReadToEnd.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kx::settings {

namespace {

bool isBlank(QChar c)
{
    // Only these ASCII blanks are trimmed; other Unicode spaces stay part of names and values.
    // Line breaks never reach here because lines are split first.
    return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f' || c == u'\r';
}

QStringView trimmedBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

QString folded(QAnyStringView name)
{
    const QString text = name.toString();
    // Trimming before folding makes "[ Language ]" and "[LANGUAGE]" the same section.
    return trimmedBlanks(text).toString().toCaseFolded();
}

// Removes one matching pair of enclosing quotes, then cuts to the maximum length.
QString profileValue(QStringView raw)
{
    // Example: 'x' with surrounding blanks inside single quotes keeps those blanks; "abc' keeps
    // both quotes because they differ; a lone quote is shorter than two characters and stays.
    if (raw.size() >= 2 && (raw.front() == u'"' || raw.front() == u'\'') && raw.back() == raw.front())
        raw = raw.sliced(1, raw.size() - 2);
    // The cut comes after unquoting, so the quotes do not count toward the limit.
    return raw.left(LanguageFile::MaxValueLength).toString();
}

std::optional<QByteArray> readRegularFile(const QString &hostPath)
{
    if (hostPath.isEmpty())
        return std::nullopt;
    // O_NONBLOCK keeps a FIFO given as the path from blocking the open.
    const platform::OwnedDescriptor fd(::open(platform::encodeHostName(hostPath).constData(),
                                              O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat info {};
    // fstat checks the descriptor that was opened, so the file tested is the one read; a FIFO or
    // device opens without blocking and is then refused here.
    if (!fd.isValid() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return platform::readToEnd(fd.get());
}

} // namespace

LanguageFile LanguageFile::fromText(const QString &text)
{
    LanguageFile file;
    Section *current = nullptr;
    const QStringView all(text);
    qsizetype start = 0;
    while (start < all.size()) {
        qsizetype end = start;
        // LF, CR and CRLF each end one line. A trailing break adds no extra line, and an empty
        // line between two breaks is passed on and ignored by addLine.
        while (end < all.size() && all[end] != u'\n' && all[end] != u'\r')
            ++end;
        file.addLine(all.sliced(start, end - start), current);
        // Takes a CRLF pair as one break; "a\r\nb" gives two lines, not three.
        if (end + 1 < all.size() && all[end] == u'\r' && all[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return file;
}

LanguageFile LanguageFile::fromBytes(const QByteArray &bytes)
{
    return fromText(decodeProfileText(bytes));
}

LanguageFile LanguageFile::read(const QString &hostPath)
{
    const std::optional<QByteArray> bytes = readRegularFile(hostPath);
    return bytes ? fromBytes(*bytes) : LanguageFile();
}

// current is the section that takes key lines: null before the first section and in a
// section that repeats an earlier one. It points into m_sectionsByFoldedName, which
// changes only when the next section starts, and then current is set anew.
void LanguageFile::addLine(QStringView rawLine, Section *&current)
{
    const QStringView line = trimmedBlanks(rawLine);
    if (line.isEmpty() || line.front() == u';')
        return;
    if (line.front() == u'[') {
        // The last ']' closes the name, so "[a]b]" names "a]b" and text after it is ignored. A
        // line without ']' is skipped and leaves current as it was, so the key lines after it
        // still go to the section before.
        const qsizetype close = line.lastIndexOf(u']');
        if (close < 0)
            return;
        // "[]" gives an empty name, which is kept as a section like any other.
        const QString name = folded(line.sliced(1, close - 1));
        // A repeated section makes current null, so its keys are dropped; operator[] creates the
        // entry for a new name.
        current = m_sectionsByFoldedName.contains(name) ? nullptr : &m_sectionsByFoldedName[name];
        return;
    }
    const qsizetype equals = line.indexOf(u'=');
    if (!current || equals < 0)
        return;
    // The key ends at the first '=', so "a=b=c" gives key "a" with value "b=c".
    const QStringView keyName = trimmedBlanks(line.first(equals));
    const QString key = keyName.toString().toCaseFolded();
    // A line such as "=x" has an empty key and is dropped; a repeated key keeps its first value.
    if (key.isEmpty() || current->valuesByFoldedKey.contains(key))
        return;
    current->keyNames.append(keyName.toString());
    // The value is trimmed before its quotes are removed, so blanks outside the quotes go and
    // blanks inside stay.
    current->valuesByFoldedKey.insert(key, profileValue(trimmedBlanks(line.sliced(equals + 1))));
}

const LanguageFile::Section *LanguageFile::findSection(QAnyStringView name) const
{
    const auto found = m_sectionsByFoldedName.constFind(folded(name));
    // The pointer stays valid while the file object is unchanged.
    return found == m_sectionsByFoldedName.cend() ? nullptr : &found.value();
}

std::optional<QString> LanguageFile::value(QAnyStringView section, QAnyStringView key) const
{
    const Section *found = findSection(section);
    if (!found)
        return std::nullopt;
    const auto entry = found->valuesByFoldedKey.constFind(folded(key));
    if (entry == found->valuesByFoldedKey.cend())
        return std::nullopt;
    return entry.value();
}

QString LanguageFile::readString(QAnyStringView section, QAnyStringView key, const QString &fallback) const
{
    return value(section, key).value_or(fallback);
}

QStringList LanguageFile::keys(QAnyStringView section) const
{
    const Section *found = findSection(section);
    // A missing section gives an empty list, the same as a section without keys.
    return found ? found->keyNames : QStringList();
}

} // namespace kx::settings
