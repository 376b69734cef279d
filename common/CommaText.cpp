/*
 * Reads and writes comma text as the header describes. readCommaText walks the string once with a
 * shared position, picks the quoted or plain reader by the item's first character, and skips
 * separators and one comma between items. writeCommaText joins the items, quoting only those that
 * a read would not give back unchanged.
 */
#include "CommaText.h"

namespace kx {

namespace {

constexpr char16_t Quote = u'"';
constexpr char16_t Comma = u',';

// Blanks and control characters separate items; NUL counts as a control character.
bool isSeparatorSpace(QChar c)
{
    // Every code unit up to U+0020 counts, so tab, CR and LF separate items just as a blank does.
    return c.unicode() <= u' ';
}

bool needsQuotes(const QString &item)
{
    for (const QChar c : item) {
        if (isSeparatorSpace(c) || c == Quote || c == Comma)
            return true;
    }
    return false;
}

QString quoted(const QString &item)
{
    QString result;
    result.reserve(item.size() + 2);
    result += Quote;
    for (const QChar c : item) {
        // Each inner quote is written twice: a"b becomes "a""b".
        if (c == Quote)
            result += Quote;
        result += c;
    }
    result += Quote;
    return result;
}

// Reads text from the opening quote at pos; leaves pos after the closing quote.
QString readQuotedItem(QStringView text, qsizetype &pos)
{
    QString item;
    ++pos;
    while (pos < text.size()) {
        const QChar c = text[pos];
        if (c == Quote) {
            // A doubled quote stands for one literal quote, and a single quote closes the item.
            // Without a closing quote the loop runs to the end of the text.
            if (pos + 1 < text.size() && text[pos + 1] == Quote) {
                item += Quote;
                pos += 2;
                continue;
            }
            ++pos;
            break;
        }
        item += c;
        ++pos;
    }
    return item;
}

QString readPlainItem(QStringView text, qsizetype &pos)
{
    const qsizetype start = pos;
    // When pos already stands on a comma, this returns an empty item without moving. That is how
    // "a,,b" yields "a", "", "b".
    while (pos < text.size() && !isSeparatorSpace(text[pos]) && text[pos] != Comma)
        ++pos;
    return text.sliced(start, pos - start).toString();
}

void skipSpace(QStringView text, qsizetype &pos)
{
    while (pos < text.size() && isSeparatorSpace(text[pos]))
        ++pos;
}

} // namespace

QStringList readCommaText(const QString &text)
{
    QStringList items;
    qsizetype pos = 0;
    skipSpace(text, pos);
    while (pos < text.size()) {
        items += text[pos] == Quote ? readQuotedItem(text, pos) : readPlainItem(text, pos);
        skipSpace(text, pos);
        if (pos < text.size() && text[pos] == Comma) {
            ++pos;
            skipSpace(text, pos);
        }
    }
    return items;
}

QString writeCommaText(const QStringList &items)
{
    QString result;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString &item = items[i];
        if (i > 0)
            result += Comma;
        // An empty last item must be quoted: written bare, "a," would read back as one item, since
        // a trailing comma adds none. An empty item elsewhere stays bare because the comma after
        // it keeps it.
        const bool emptyLast = item.isEmpty() && i == items.size() - 1;
        result += (emptyLast || needsQuotes(item)) ? quoted(item) : item;
    }
    return result;
}

} // namespace kx
