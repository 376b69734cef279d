/*
 * Turns the comma texts of the In and Skip fields into normalised item lists and the text to write
 * back into each field. roots() normalises each item, spells it through the optional callback,
 * sorts and deduplicates, and falls back to "\" when nothing is left. It then drops every root
 * that lies inside another and adds one message for each root removed. skipFragments() lower-cases
 * the items and drops those shorter than three characters. The fragments are then re-read from the
 * comma text it writes.
 */
#include "DupFieldRules.h"

#include "CommaText.h"
#include "SortedStringList.h"
#include "TextOrder.h"

#include <algorithm>

namespace kx::duplicates {

namespace {

// The items of a comma text, normalised, empty ones dropped, sorted without repeats.
SortedStringList normalisedItems(const QString &text)
{
    SortedStringList items(SortedStringList::Duplicates::Ignore);
    for (const QString &item : readCommaText(text)) {
        const QString folder = DupFieldRules::normaliseFolder(item);
        if (!folder.isEmpty())
            items.add(folder);
    }
    return items;
}

} // namespace

QString DupFieldRules::normaliseFolder(const QString &item)
{
    return normaliseRoot(item.toLower());
}

QString DupFieldRules::normaliseRoot(const QString &item)
{
    QString folder = item.trimmed();
    if (folder.isEmpty())
        return folder;
    // Adding the backslashes only where missing means that normalising a second time changes
    // nothing: "Temp" becomes "\Temp\", and "\Temp\" stays as it is.
    if (!folder.startsWith(u'\\'))
        folder.prepend(u'\\');
    if (!folder.endsWith(u'\\'))
        folder.append(u'\\');
    return folder;
}

QString DupFieldRules::overlapMessage(const QString &removed, const QString &kept, const DuplicateTexts &texts)
{
    return texts.rootAlreadyIncluded.arg(removed.toUpper()) + u'\n' + texts.rootRemoved.arg(kept.toUpper());
}

DupFieldRules::Roots DupFieldRules::roots(const QString &fieldText, const DuplicateTexts &texts,
                                          const Spelling &spelling)
{
    QStringList roots;
    for (const QString &item : readCommaText(fieldText)) {
        const QString root = normaliseRoot(item);
        if (!root.isEmpty())
            roots << (spelling ? spelling(root) : root);
    }
    // Twins that differ only in case stay apart, in a fixed order.
    const TextOrder order = TextOrder::userLocale();
    std::sort(roots.begin(), roots.end(), [&order](const QString &a, const QString &b) {
        const int byText = order.compare(a, b);
        return byText != 0 ? byText < 0 : a < b;
    });
    // std::unique only removes adjacent repeats. The code-point tie-break makes exact repeats
    // adjacent, while "\Data\" and "\data\" both stay.
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    if (roots.isEmpty())
        roots << QStringLiteral("\\");

    Roots result;
    for (qsizetype a = 0; a < roots.size(); ++a) {
        for (qsizetype b = a + 1; b < roots.size();) {
            // Every root ends in a backslash, so "\data\" is a prefix of "\data\old\" but not of
            // "\database\".
            if (roots.at(b).startsWith(roots.at(a))) {
                result.messages << overlapMessage(roots.at(b), roots.at(a), texts);
                roots.removeAt(b);
            } else if (roots.at(a).startsWith(roots.at(b))) {
                // Only where the order of the locale puts a root before its parent.
                result.messages << overlapMessage(roots.at(a), roots.at(b), texts);
                roots.removeAt(a);
                // Another root now sits at a, so it has to be checked again against every root
                // after it.
                b = a + 1;
            } else {
                ++b;
            }
        }
    }
    result.fieldText = writeCommaText(roots);
    result.roots = roots;
    return result;
}

DupFieldRules::Fragments DupFieldRules::skipFragments(const QString &fieldText)
{
    QStringList kept;
    const SortedStringList items = normalisedItems(fieldText);
    for (qsizetype i = 0; i < items.count(); ++i) {
        // The length includes both backslashes: "a" becomes "\a\" (3) and is kept. Items that
        // normalise to "\" or "\\" are dropped.
        if (items.at(i).size() >= 3)
            kept << items.at(i);
    }
    Fragments result;
    result.fieldText = kept.isEmpty() ? QString() : writeCommaText(kept);
    SortedStringList reread(SortedStringList::Duplicates::Ignore);
    // Re-reading the written text makes the fragments match exactly what the field will show.
    reread.fromCommaText(result.fieldText);
    result.fragments = reread.toStringList();
    return result;
}

} // namespace kx::duplicates
