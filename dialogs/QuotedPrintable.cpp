#include "QuotedPrintable.h"

namespace kx::dialogs {

namespace {

bool isLiteral(char c)
{
    return (c >= 33 && c <= 126 && c != '=') || c == ' ' || c == '\t';
}

QByteArray escaped(char c)
{
    static const char hex[] = "0123456789ABCDEF";
    const auto byte = static_cast<unsigned char>(c);
    const char bytes[] = {'=', hex[byte >> 4], hex[byte & 0xF]};
    return QByteArray(bytes, sizeof bytes);
}

} // namespace

QByteArrayList QuotedPrintable::encodeLine(const QByteArray &line)
{
    QByteArrayList encoded;
    QByteArray current;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char c = line.at(i);
        const bool last = i + 1 == line.size();
        // A blank at the end of a line would be taken away on the way: it is escaped.
        const QByteArray piece = isLiteral(c) && !(last && (c == ' ' || c == '\t')) ? QByteArray(1, c) : escaped(c);
        // Room is kept for the soft line break, unless this piece ends the line.
        const int room = last ? MaxLineLength : MaxLineLength - 1;
        if (current.size() + piece.size() > room) {
            encoded.append(current + '=');
            current.clear();
        }
        current += piece;
    }
    encoded.append(current);
    return encoded;
}

} // namespace kx::dialogs
