#pragma once
// The case-insensitive text order of every sorted list: the user locale's collation
// without regard to case. In the C locale (and wherever no collation applies) texts
// compare code point by code point after simple case folding, so ASCII orders as a
// plain case-insensitive comparison (letters as lower case). Two texts are equal only
// when they are equal that way: a collation that cannot tell two different names apart
// (undecodable bytes, ignorable characters) never merges them.

#include <QLocale>
#include <QStringView>

#include <memory>

class QCollator;

namespace kx {

class TextOrder
{
public:
    // The order of QLocale() (the default locale); shared, built once per locale.
    // For the UI thread: the cache behind it is not guarded against other threads.
    static TextOrder userLocale();
    // Case-insensitive code-point order, the same in every locale.
    static TextOrder plain();

    explicit TextOrder(const QLocale &locale);

    // Negative, zero or positive as a sorts before, equal to or after b.
    int compare(QStringView a, QStringView b) const;

    bool usesCollation() const { return m_collator != nullptr; }

private:
    TextOrder() = default;

    std::shared_ptr<const QCollator> m_collator;
};

} // namespace kx
