#include "FileTypeTable.h"

#include <QMimeType>

namespace kx::scan {

namespace {

QStringView extensionView(QStringView fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? QStringView() : fileName.sliced(dot + 1);
}

} // namespace

QString FileTypeTable::extensionOf(QStringView fileName)
{
    return extensionView(fileName).toString().toLower();
}

quint32 FileTypeTable::typeOf(QStringView fileName)
{
    // Files of one folder often share their extension: no text is made for a repeat.
    const QStringView view = extensionView(fileName);
    if (m_lastType >= 0 && view.compare(m_lastExtension, Qt::CaseInsensitive) == 0)
        return quint32(m_lastType);
    const QString extension = view.toString().toLower();
    auto found = m_typeByExtension.constFind(extension);
    if (found == m_typeByExtension.cend())
        found = m_typeByExtension.insert(extension, lookUp(extension));
    m_lastExtension = extension;
    m_lastType = *found;
    return *found;
}

// Asks the database about a stand-in name with the extension only, so that a type is a
// function of the extension and nothing else.
quint32 FileTypeTable::lookUp(const QString &extension)
{
    Type type;
    if (!extension.isEmpty()) {
        const QMimeType mime =
            m_mimeDatabase.mimeTypeForFile(QStringLiteral("x.") + extension, QMimeDatabase::MatchExtension);
        if (mime.isValid() && !mime.isDefault()) {
            type.name = mime.comment().trimmed();
            type.iconName = mime.iconName();
            type.genericIconName = mime.genericIconName();
        }
    }
    if (type.name.isEmpty())
        type.name = (extension.toUpper() + QStringLiteral(" file")).trimmed();
    return intern(type);
}

quint32 FileTypeTable::intern(const Type &type)
{
    const QString key = type.name + QChar(u'\0') + type.iconName;
    auto found = m_typeByName.constFind(key);
    if (found == m_typeByName.cend()) {
        found = m_typeByName.insert(key, quint32(m_types.size()));
        m_types.append(type);
    }
    return *found;
}

} // namespace kx::scan
