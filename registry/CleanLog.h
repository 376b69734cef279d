#pragma once
// The text of the Registry Deletion Log: the lines one Clean wrote. The log window
// (TfrmLog) shows it; the log is not stored anywhere.

#include <QObject>
#include <QStringList>

namespace kx::registry {

class CleanLog : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Empties the log and asks for the log window to be shown.
    void open();
    void append(const QString &line);
    const QStringList &lines() const { return m_lines; }

signals:
    void opened();
    void lineAppended(const QString &line);

private:
    QStringList m_lines;
};

} // namespace kx::registry
