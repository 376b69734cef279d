#pragma once
// The type names of the found-files list, one per file extension, each kept once.
//
// A type comes from the MIME database by the file's extension alone (the file is never
// read): the type's comment. A name whose extension the database does not know gets the
// extension in upper case followed by " file" ("TMP file"); a name without one, "file".

#include <QHash>
#include <QList>
#include <QMimeDatabase>
#include <QString>
#include <QStringView>

namespace kx::scan {

class FileTypeTable
{
public:
    // The type index for a file name (either case).
    quint32 typeOf(QStringView fileName);

    const QString &name(quint32 index) const { return m_types.at(index).name; }
    // The MIME type's icon names; empty for a type the database does not know.
    const QString &iconName(quint32 index) const { return m_types.at(index).iconName; }
    const QString &genericIconName(quint32 index) const { return m_types.at(index).genericIconName; }
    qsizetype size() const { return m_types.size(); }

    // The text after the last dot, lower case; empty without a dot.
    static QString extensionOf(QStringView fileName);

private:
    struct Type
    {
        QString name;
        QString iconName;
        QString genericIconName;
    };

    quint32 lookUp(const QString &extension);
    quint32 intern(const Type &type);

    QMimeDatabase m_mimeDatabase;
    QList<Type> m_types;
    QHash<QString, quint32> m_typeByExtension;
    QHash<QString, quint32> m_typeByName;
    QString m_lastExtension;
    qsizetype m_lastType = -1;
};

} // namespace kx::scan
