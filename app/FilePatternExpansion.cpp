#include "FilePatternExpansion.h"

#include "CommaText.h"
#include "DosMaskSet.h"
#include "FilePatternExpander.h"
#include "MessageBoxes.h"
#include "UiTextTable.h"
#include "UnattendedMessages.h"

#include <memory>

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
    QStringList ambiguous;
    for (qsizetype i = 0; i < specs.count(); ++i) {
        const platform::FilePatternMatches matches = expander.expand(specs.at(i));
        if (matches.ambiguous)
            ambiguous << specs.at(i);
        for (const QString &path : matches.hostSpec ? matches.dosPaths() : matches.paths())
            addUnlessPresent(target, path);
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
