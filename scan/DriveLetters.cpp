/*
 * Reads drive letters out of drive-list captions and turns letters into numbers and a window
 * title. The caption search runs backwards, so the last " (X:)" group wins.
 */
#include "DriveLetters.h"

namespace kx::scan {

namespace {

bool isAsciiLetter(QChar c)
{
    const char16_t u = c.toUpper().unicode();
    return u >= u'A' && u <= u'Z';
}

// Position of the last " (X:)" group, -1 when there is none.
qsizetype lastLetterGroup(const QString &caption)
{
    // Starts at the last position that leaves room for the five characters " (X:)"; a caption
    // shorter than five starts below 0 and finds nothing.
    for (qsizetype at = caption.size() - 5; at >= 0; --at) {
        if (caption.at(at) == u' ' && caption.at(at + 1) == u'(' && isAsciiLetter(caption.at(at + 2))
            && caption.at(at + 3) == u':' && caption.at(at + 4) == u')')
            return at;
    }
    return -1;
}

} // namespace

QString driveLetterFromCaption(const QString &caption)
{
    const qsizetype group = lastLetterGroup(caption);
    if (group >= 0)
        return caption.at(group + 2).toUpper();
    const qsizetype open = caption.indexOf(QLatin1String(" ("));
    // The fallback needs one character after " (" to read; it does not check that this character
    // is a letter.
    if (open < 0 || !caption.contains(QLatin1String(":)")) || open + 2 >= caption.size())
        return QString();
    return caption.at(open + 2).toUpper();
}

int driveLetterToNumber(QChar letter)
{
    const char16_t u = letter.toUpper().unicode();
    if (u < u'A' || u > u'Z')
        return 0;
    return u - u'A' + 1;
}

QString selectedDrivesCaption(const QString &driveLetters)
{
    QString caption = QStringLiteral("Kestrix 99 - ");
    for (const QChar letter : driveLetters)
        caption += letter + QStringLiteral(": ");
    return caption;
}

} // namespace kx::scan
