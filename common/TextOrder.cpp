#include "TextOrder.h"

#include "FoldedName.h"

#include <QCollator>

#include <algorithm>

namespace kx {

namespace {

// The code point that starts at i (a lone surrogate stands for itself); advances i.
char32_t nextCodePoint(QStringView text, qsizetype &i)
{
    const char16_t unit = text[i++].unicode();
    if (QChar::isHighSurrogate(unit) && i < text.size() && text[i].isLowSurrogate())
        return QChar::surrogateToUcs4(unit, text[i++].unicode());
    return unit;
}

// Case-insensitive comparison by simple-case-folded code points. Identical leading
// code units are skipped first: paths in one list share long prefixes.
int comparePlain(QStringView a, QStringView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < common && a[i] == b[i])
        ++i;
    if (i > 0 && a[i - 1].isHighSurrogate())
        --i; // the pair that differs in its low half is compared whole
    qsizetype j = i;
    while (i < a.size() && j < b.size()) {
        const char32_t ca = foldCase(nextCodePoint(a, i));
        const char32_t cb = foldCase(nextCodePoint(b, j));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (i < a.size())
        return 1;
    return j < b.size() ? -1 : 0;
}

} // namespace

TextOrder TextOrder::userLocale()
{
    static QLocale cachedLocale(QLocale::c());
    static TextOrder cached = plain();
    const QLocale current;
    if (current != cachedLocale) {
        cachedLocale = current;
        cached = TextOrder(current);
    }
    return cached;
}

TextOrder TextOrder::plain()
{
    return TextOrder();
}

TextOrder::TextOrder(const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return;
    auto collator = std::make_shared<QCollator>(locale);
    collator->setCaseSensitivity(Qt::CaseInsensitive);
    m_collator = std::move(collator);
}

int TextOrder::compare(QStringView a, QStringView b) const
{
    if (m_collator) {
        const int collated = m_collator->compare(a, b);
        if (collated != 0)
            return collated;
    }
    return comparePlain(a, b);
}

} // namespace kx
