#pragma once
// The normalisation of the Dup panel's root and skip fields: each item lower case,
// trimmed, with a backslash at both ends; empty items dropped. Roots that lie inside
// another root are removed, each with a message for the user.

#include <QString>
#include <QStringList>

namespace kx::duplicates {

class DupFieldRules
{
public:
    // "Temp" -> "\temp\"; "" stays "" (dropped by the callers).
    static QString normaliseFolder(const QString &item);

    struct Roots
    {
        QStringList roots;       // sorted, no repeats, none inside another
        QStringList messages;    // one per removed root
        QString fieldText;       // the roots as comma text, for the field
    };
    // The roots of the In field; "\" when nothing remains.
    static Roots roots(const QString &fieldText);

    struct Fragments
    {
        QStringList fragments;   // sorted, no repeats, 3 characters or more
        QString fieldText;
    };
    static Fragments skipFragments(const QString &fieldText);

    // The message for a root removed because it lies in another.
    static QString overlapMessage(const QString &removed, const QString &kept);
};

} // namespace kx::duplicates
