#include "FilePatternExpansion.h"

#include "CommaText.h"
#include "DosMaskSet.h"
#include "DosPathResolver.h"
#include "FilePatternExpander.h"
#include "HostNames.h"
#include "MessageBoxes.h"
#include "UiTextTable.h"
#include "UnattendedMessages.h"

#include <memory>

#include <sys/stat.h>

namespace kx::app {

namespace {

// Adds text unless the very same text is there: names that differ only in case are
// two files on Linux, and both stay.
void addUnlessPresent(SortedStringList &list, const QString &text)
{
    qsizetype index = 0;
    if (list.find(text, &index)) {
        for (; index < list.count() && list.order().compare(list.at(index), text) == 0; ++index) {
            if (list.at(index) == text)
                return;
        }
    }
    list.add(text);
}

// True when the DOS path, resolved as the listed files are, reaches the entry that was
// matched. A name that a DOS path cannot spell (a trailing dot or blank, which DOS
// paths drop) would reach another file or none: such an entry is not listed.
bool reachesEntry(const platform::DosPathResolver &resolver, const QString &dosPath,
                  const platform::FolderEntry &entry)
{
    const std::optional<QString> hostPath = resolver.toHostFile(dosPath);
    struct stat info;
    return hostPath && ::lstat(platform::encodeHostName(*hostPath).constData(), &info) == 0
        && info.st_dev == entry.device && info.st_ino == entry.inode;
}

} // namespace

platform::MaskCompiler dosMaskCompiler()
{
    return [](const QStringList &masks) -> platform::NameMatcher {
        const auto set = std::make_shared<const DosMaskSet>(masks);
        return [set](QStringView name) { return int(set->indexOfFirstMatch(name)); };
    };
}

namespace {

// The file patterns that named nothing for having several case twins.
QStringList expand(SortedStringList &target, const QString &text, const platform::DriveTable &drives,
                   bool exactNamesFirst)
{
    SortedStringList specs(SortedStringList::Duplicates::Accept);
    for (const QString &spec : readCommaText(text))
        addUnlessPresent(specs, spec);
    platform::FilePatternExpander expander(drives, dosMaskCompiler());
    expander.setExactNamesFirst(exactNamesFirst);
    const platform::DosPathResolver resolver(drives);
    QStringList ambiguous;
    for (qsizetype i = 0; i < specs.count(); ++i) {
        const platform::FilePatternMatches matches = expander.expand(specs.at(i));
        if (matches.ambiguous)
            ambiguous << specs.at(i);
        const QStringList paths = matches.hostSpec ? matches.dosPaths() : matches.paths();
        for (qsizetype n = 0; n < paths.size(); ++n) {
            if (reachesEntry(resolver, paths.at(n), matches.entries.at(std::size_t(n))))
                addUnlessPresent(target, paths.at(n));
        }
    }
    return ambiguous;
}

} // namespace

void expandFileSpecs(SortedStringList &target, const QString &text, const platform::DriveTable &drives)
{
    expand(target, text, drives, false);
}

QStringList expandDeleteSpecs(SortedStringList &target, const QString &text, const platform::DriveTable &drives)
{
    return expand(target, text, drives, true);
}

void reportAmbiguousDeleteSpecs(const QStringList &fileSpecs, bool unattended)
{
    if (fileSpecs.isEmpty())
        return;
    const deletion::UnattendedMessages quiet(unattended);
    platform::MessageBoxes::warning(QStringLiteral("Kestrix 99"), settings::uiText(settings::UiTextKey::lng_cmd_casetwins)
                                                                      + QStringLiteral("\n\n") + fileSpecs.join(u'\n'));
}

} // namespace kx::app
