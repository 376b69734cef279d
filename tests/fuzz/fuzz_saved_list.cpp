// libFuzzer entry for the duplicate finder's list files. The input is a Saved.kdl or
// Skip.kdl as it lies on disk; "{id0}".."{ida}" stand for the identity field of the
// sandbox's files and "{time}" for their modification time as the list shows it, so
// that inputs can name them although inodes differ from run to run.
//
// Every list reads, is written and reads back as the same lines; every line's fields
// and identity field are written back as they were read; an entry that the lookup
// offers again is a file of that size and never a folder; the Skip.kdl lookup finds
// every line and agrees with a plain search.

#include "FuzzSandbox.h"
#include "MemoryFile.h"

#include "HostNames.h"
#include "LocalMinutes.h"
#include "SavedDuplicateList.h"
#include "SavedEntryResolver.h"
#include "SavedFileIdentity.h"
#include "SortedStringList.h"

#include <QLocale>

#include <algorithm>

#include <cstdint>
#include <cstdlib>
#include <sys/stat.h>

using kx::duplicates::SavedDuplicateList;
using kx::duplicates::SavedEntryResolver;
using kx::duplicates::SavedFileIdentity;
using kx::fuzz::FuzzSandbox;

namespace {

// Lines looked at closely per input; the lookup reads folders and is slow.
constexpr qsizetype LinesChecked = 32;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

QByteArray withPlaceholdersFilled(QByteArray text)
{
    if (text.contains("{time}")) {
        kx::scan::LocalMinutes minutes;
        bool secondsPast = false;
        const std::int32_t time = minutes.fromUtcNs(FuzzSandbox::FixedTime * 1000000000LL, &secondsPast);
        text.replace("{time}", kx::scan::LocalMinutes::text(time, secondsPast).toUtf8());
    }
    const QList<QByteArray> &files = FuzzSandbox::instance().files();
    for (qsizetype i = 0; i < files.size() && i < 36; ++i) {
        const QByteArray key = "{id" + QByteArray::number(i, 36) + '}';
        if (text.contains(key))
            text.replace(key, SavedFileIdentity::ofFile(files.at(i)).field().toLatin1());
    }
    return text;
}

void checkWriteBack(const QStringList &lines)
{
    const QString copy = FuzzSandbox::instance().scratch() + QStringLiteral("/Saved.kdl");
    check(SavedDuplicateList::writeLines(copy, lines));
    check(SavedDuplicateList::readLines(copy) == lines);
}

// The caption and sub-items as written again, with an identity field after them (an
// empty last sub-item is written as nothing and needs a field behind it).
void checkFields(const QStringList &fields)
{
    if (fields.isEmpty())
        return;
    const QString line = SavedDuplicateList::lineOf(fields.first(), fields.mid(1)) + QStringLiteral(",x");
    check(SavedDuplicateList::fieldsOf(line) == fields + QStringList{QStringLiteral("x")});
}

void checkIdentity(const QString &field)
{
    const std::optional<SavedFileIdentity> identity = SavedFileIdentity::fromField(field.trimmed());
    if (!identity)
        return;
    const std::optional<SavedFileIdentity> again = SavedFileIdentity::fromField(identity->field());
    check(again && again->hostPath() == identity->hostPath() && again->stamp() == identity->stamp());
}

void checkOffered(const std::optional<kx::scan::FoundFile> &file)
{
    if (!file)
        return;
    const QByteArray path = kx::platform::encodeHostName(file->hostFolder + u'/' + file->name);
    struct stat info;
    check(::lstat(path.constData(), &info) == 0);
    check(!S_ISDIR(info.st_mode) && info.st_size == file->size);
}

void checkSkipLookup(const QStringList &lines, const kx::TextOrder &order)
{
    kx::SortedStringList skip(kx::SortedStringList::Duplicates::Ignore, order);
    skip.addAll(lines);
    const QStringList kept = skip.toStringList();
    for (qsizetype i = 0; i < lines.size() && i < LinesChecked; ++i) {
        check(skip.contains(lines.at(i)));
        const QString probe = lines.at(i).toUpper() + (i % 2 ? QString() : QStringLiteral("x"));
        const bool present = std::any_of(kept.cbegin(), kept.cend(),
                                         [&](const QString &text) { return order.compare(text, probe) == 0; });
        check(skip.contains(probe) == present);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const FuzzSandbox &sandbox = FuzzSandbox::instance();
    const kx::fuzz::MemoryFile input(withPlaceholdersFilled(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size))));
    const std::optional<QStringList> lines = SavedDuplicateList::readLines(input.path());
    check(lines.has_value());
    checkWriteBack(*lines);

    SavedEntryResolver resolver(sandbox.drives());
    for (qsizetype i = 0; i < lines->size() && i < LinesChecked; ++i) {
        const QStringList fields = SavedDuplicateList::fieldsOf(lines->at(i));
        checkFields(fields);
        for (const QString &field : fields)
            checkIdentity(field);
        checkOffered(resolver.resolve(fields));
    }

    checkSkipLookup(*lines, kx::TextOrder::plain());
    static const kx::TextOrder german{QLocale(QLocale::German, QLocale::Germany)};
    checkSkipLookup(*lines, german);
    return 0;
}
