#pragma once
// The version resource of a Windows program (a VS_VERSIONINFO block): its translation
// table and its string tables, looked up as Windows' VerQueryValue does.
//
// The block is untrusted input: every length is checked against the node that holds
// it, a node shorter than its own header ends the list it is in, and the nesting is
// fixed (root, StringFileInfo or VarFileInfo, table, string), so parsing always ends.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

namespace kx::platform {

class VersionResource
{
public:
    // Nothing when block holds no VS_VERSION_INFO root node.
    static std::optional<VersionResource> parse(const QByteArray &block);

    // The entries of \VarFileInfo\Translation, in order: language in the low 16 bits,
    // code page in the high 16 bits. Empty without a translation table.
    const QList<quint32> &translations() const { return m_translations; }
    // The names of the string tables present ("040904E4"), in order.
    QStringList tableNames() const;
    // The string table's name for a translation: "040904E4".
    static QString tableName(quint32 translation);
    // The text at \StringFileInfo\table\item (names compared case-insensitively);
    // nothing when there is none.
    std::optional<QString> value(const QString &table, const QString &item) const;

private:
    struct StringTable
    {
        QString name;
        QList<QPair<QString, QString>> strings;
    };

    void readStringFileInfo(const QByteArray &block, int begin, int end);
    void readVarFileInfo(const QByteArray &block, int begin, int end);

    QList<quint32> m_translations;
    QList<StringTable> m_tables;
};

} // namespace kx::platform
