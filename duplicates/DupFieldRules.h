#pragma once
// The normalisation of the Dup panel's root and skip fields: each item trimmed, with a
// backslash at both ends; empty items dropped. Skip fragments are lower case (they are
// found in lower-cased paths); roots are spelt as on the disk, since a folder "Data"
// and its twin "data" are two folders here. Roots that lie inside another root are
// removed, each with a message for the user.

#include "DuplicateTexts.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace kx::duplicates {

class DupFieldRules
{
public:
    // "Temp" -> "\temp\"; "" stays "" (dropped by the callers).
    static QString normaliseFolder(const QString &item);

    // "Temp" -> "\Temp\"; "" stays "".
    static QString normaliseRoot(const QString &item);

    // A root ("\data\") as the disk spells it ("\Data\").
    using Spelling = std::function<QString(const QString &root)>;

    struct Roots
    {
        QStringList roots;       // sorted, no repeats, none inside another
        QStringList messages;    // one per removed root
        QString fieldText;       // the roots as comma text, for the field
    };
    // The roots of the In field, each spelt by spelling (as typed without one), in
    // case-insensitive order; roots equal to the letter count once. "\" when nothing
    // remains. The messages are made of texts.
    static Roots roots(const QString &fieldText, const DuplicateTexts &texts, const Spelling &spelling = {});

    struct Fragments
    {
        QStringList fragments;   // sorted, no repeats, 3 characters or more
        QString fieldText;
    };
    static Fragments skipFragments(const QString &fieldText);

    // The message for a root removed because it lies in another.
    static QString overlapMessage(const QString &removed, const QString &kept, const DuplicateTexts &texts);
};

} // namespace kx::duplicates
