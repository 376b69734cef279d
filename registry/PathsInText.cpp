#include "PathsInText.h"

namespace kx::registry {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// True when text[at] begins "X:\" with a letter X.
bool isDrivePathAt(QStringView text, qsizetype at)
{
    if (at + 2 >= text.size())
        return false;
    const char16_t letter = QChar(text[at]).toUpper().unicode();
    return letter >= u'A' && letter <= u'Z' && text[at + 1] == u':' && text[at + 2] == u'\\';
}

// True when a token may start at text[at]: the text's start, after a resource
// reference's "@", or after a blank or a comma.
bool isTokenStart(QStringView text, qsizetype at)
{
    if (at == 0)
        return true;
    const QChar before = text[at - 1];
    return isBlank(before) || before == u',' || (at == 1 && before == u'@');
}

// True when no part of a path holds a character a file name cannot hold, a wildcard,
// or a "%" left over from a variable that could not be expanded.
bool isPlainPath(QStringView path)
{
    for (qsizetype i = 2; i < path.size(); ++i) {
        const QChar c = path[i];
        if (c.unicode() < 0x20 || c == u'*' || c == u'?' || c == u'"' || c == u'<' || c == u'>' || c == u'|'
            || c == u'%' || c == u':')
            return false;
    }
    return true;
}

bool isListOutsideQuotes(QStringView text)
{
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        else if (c == u';' && !quoted)
            return true;
    }
    return false;
}

// The end of an unquoted path starting at start: the end of the text, or a blank or a
// comma after a part with an extension; -1 at a quote that ends no such part.
qsizetype unquotedEnd(QStringView text, qsizetype start, QList<qsizetype> *blankEnds)
{
    qsizetype partStart = start + 3;
    for (qsizetype i = start + 3; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\') {
            partStart = i + 1;
            continue;
        }
        const bool ends = isBlank(c) || c == u',' || c == u'"';
        if (!ends)
            continue;
        if (PathsInText::hasExtension(text.sliced(partStart, i - partStart)))
            return i;
        if (c == u'"')
            return -1;
        if (isBlank(c))
            blankEnds->append(i - start);
    }
    return text.size();
}

} // namespace

bool PathsInText::hasExtension(QStringView path)
{
    const qsizetype point = path.lastIndexOf(u'.');
    if (point < 0 || path.lastIndexOf(u'\\') > point)
        return false;
    const QStringView extension = path.sliced(point + 1);
    if (extension.isEmpty() || extension.size() > 8)
        return false;
    for (const QChar c : extension) {
        if (!c.isLetterOrNumber())
            return false;
    }
    return true;
}

bool PathsInText::isAddress(QStringView text)
{
    qsizetype at = 0;
    while (at < text.size() && (isBlank(text[at]) || text[at] == u'"'))
        ++at;
    qsizetype scheme = 0;
    while (at + scheme < text.size()) {
        const QChar c = text[at + scheme];
        const bool schemeCharacter = c.isLetter() || (scheme > 0 && (c.isDigit() || c == u'+' || c == u'-' || c == u'.'));
        if (!schemeCharacter || c.unicode() > 0x7f)
            break;
        ++scheme;
    }
    return scheme >= 2 && at + scheme < text.size() && text[at + scheme] == u':';
}

QList<NamedPath> PathsInText::find(const QString &text)
{
    QList<NamedPath> paths;
    if (isListOutsideQuotes(text) || isAddress(text))
        return paths;
    const QStringView view(text);
    qsizetype firstToken = 0;
    while (firstToken < view.size() && isBlank(view[firstToken]))
        ++firstToken;
    if (firstToken < view.size() && view[firstToken] == u'@')
        ++firstToken;
    qsizetype at = 0;
    while (at < view.size()) {
        const bool quoted = view[at] == u'"' && isDrivePathAt(view, at + 1);
        if (!(quoted || isDrivePathAt(view, at)) || !isTokenStart(view, at)) {
            ++at;
            continue;
        }
        NamedPath named;
        named.command = at == firstToken;
        named.quoted = quoted;
        qsizetype end = 0;
        if (quoted) {
            end = view.indexOf(u'"', at + 1);
            if (end < 0)
                break;
            named.path = view.sliced(at + 1, end - at - 1).toString();
            ++end;
        } else {
            end = unquotedEnd(view, at, &named.blankEnds);
            if (end < 0) {
                at += 3;
                continue;
            }
            named.path = view.sliced(at, end - at).toString();
        }
        if (isPlainPath(named.path))
            paths.append(named);
        at = end;
    }
    return paths;
}

} // namespace kx::registry
