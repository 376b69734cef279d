/*
 * Formats dates and times as the program's fixed texts and parses date-and-time text back.
 * parseDateTime splits at the first blank and reads the date and the optional time through
 * readNumbers. QDate and QTime then reject out-of-range values such as month 13 or hour 25.
 */
#include "DateTimeText.h"

namespace kx {

namespace {

// Splits text at separator into numbers; false when a part is empty or not decimal.
bool readNumbers(QStringView text, QChar separator, QList<int> &numbers)
{
    for (QStringView part : text.split(separator)) {
        // Parts longer than four characters are refused, so each value fits an int easily.
        if (part.isEmpty() || part.size() > 4)
            return false;
        bool ok = false;
        const int value = part.toInt(&ok);
        // The digit test on the first character rejects a leading sign such as "-5", which toInt
        // alone would accept.
        if (!ok || !part.front().isDigit())
            return false;
        numbers += value;
    }
    return true;
}

} // namespace

QString formatShortDate(QDate date)
{
    if (!date.isValid())
        return QString();
    return QString::asprintf("%04d/%02d/%02d", date.year(), date.month(), date.day());
}

QString formatShortTime(QTime time)
{
    if (!time.isValid())
        return QString();
    return QString::asprintf("%02d:%02d", time.hour(), time.minute());
}

QString formatDateTime(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return QString();
    // The value is converted first, so a UTC value prints as the local clock shows it.
    const QDateTime local = dateTime.toLocalTime();
    const QString date = formatShortDate(local.date());
    // Only exact midnight, milliseconds included, drops the time. 00:00:00.001 still prints as
    // "1999/09/16 00:00".
    if (local.time() == QTime(0, 0))
        return date;
    return date + u' ' + formatShortTime(local.time());
}

QDateTime parseDateTime(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    const qsizetype blank = trimmed.indexOf(u' ');
    const QStringView datePart = blank < 0 ? trimmed : trimmed.first(blank);
    const QStringView timePart = blank < 0 ? QStringView() : trimmed.sliced(blank + 1).trimmed();

    QList<int> dateNumbers;
    if (!readNumbers(datePart, u'/', dateNumbers) || dateNumbers.size() != 3)
        return QDateTime();
    const QDate date(dateNumbers[0], dateNumbers[1], dateNumbers[2]);

    QList<int> timeNumbers;
    if (!timePart.isEmpty()
        && (!readNumbers(timePart, u':', timeNumbers) || timeNumbers.size() < 2 || timeNumbers.size() > 3))
        return QDateTime();
    // Missing parts become 0. "1999/9/16" with no time gives 00:00:00, and "14:03" gives 14:03:00.
    timeNumbers.resize(3);
    const QTime time(timeNumbers[0], timeNumbers[1], timeNumbers[2]);

    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::LocalTime);
}

} // namespace kx
