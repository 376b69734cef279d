#include "FilePatternExpansion.h"

#include "CommaText.h"
#include "DosMaskSet.h"
#include "FilePatternExpander.h"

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

void expandFileSpecs(SortedStringList &target, const QString &text, const platform::DriveTable &drives)
{
    SortedStringList specs(SortedStringList::Duplicates::Accept);
    for (const QString &spec : readCommaText(text))
        addUnlessPresent(specs, spec);
    const platform::FilePatternExpander expander(drives, dosMaskCompiler());
    for (qsizetype i = 0; i < specs.count(); ++i) {
        const platform::FilePatternMatches matches = expander.expand(specs.at(i));
        for (const QString &path : matches.hostSpec ? matches.dosPaths() : matches.paths())
            addUnlessPresent(target, path);
    }
}

} // namespace kx::app
