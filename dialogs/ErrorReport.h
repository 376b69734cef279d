#pragma once
// The texts of the error report: the two lines that describe an error, and the body of
// the mail (a fixed Swedish-worded layout that the feedback mailbox reads).

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace kx::platform {
class Registry;
}

namespace kx::dialogs {

struct ErrorReport
{
    QDateTime sentAt;
    QString email;
    QString productName;     // the operating system's ProductName
    QStringList errorLines;  // linesOfError() of each error
    QStringList commentLines;

    static const QString Subject;

    // "Fel: " + message, then "Felet uppstod " + date + " - " + time.
    static QStringList linesOfError(const QString &message, const QDateTime &at);
    // ProductName of the live key ...\Windows\CurrentVersion, "Unknown" when missing.
    static QString productNameOf(platform::Registry &registry);

    QStringList bodyLines() const;
};

} // namespace kx::dialogs
