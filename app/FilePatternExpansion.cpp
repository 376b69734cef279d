#include "FilePatternExpansion.h"

#include "CommaText.h"
#include "DosMaskSet.h"
#include "FilePatternExpander.h"

#include <memory>

namespace kx::app {

platform::MaskCompiler dosMaskCompiler()
{
    return [](const QStringList &masks) -> platform::NameMatcher {
        const auto set = std::make_shared<const DosMaskSet>(masks);
        return [set](QStringView name) { return int(set->indexOfFirstMatch(name)); };
    };
}

void expandFileSpecs(SortedStringList &target, const QString &text, const platform::DriveTable &drives)
{
    SortedStringList specs(SortedStringList::Duplicates::Ignore);
    specs.addAll(readCommaText(text));
    const platform::FilePatternExpander expander(drives, dosMaskCompiler());
    for (qsizetype i = 0; i < specs.count(); ++i) {
        const platform::FilePatternMatches matches = expander.expand(specs.at(i));
        target.addAll(matches.hostSpec ? matches.dosPaths() : matches.paths());
    }
}

} // namespace kx::app
