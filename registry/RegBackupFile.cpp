#include "RegBackupFile.h"

#include "HiveFormat.h"
#include "RegistryTypes.h"
#include "Windows1252.h"

#include <QStringList>

namespace kx::registry {

namespace RegType = kx::platform::RegType;

namespace {

bool hasControlCharacter(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
    }
    return false;
}

QString hexBytes(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size() * 3);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (i > 0)
            text += u',';
        text += QString::number(static_cast<unsigned char>(bytes.at(i)), 16).rightJustified(2, u'0');
    }
    return text;
}

QString hexType(quint32 type)
{
    return type == RegType::Binary ? QStringLiteral("hex:") : QStringLiteral("hex(%1):").arg(type, 0, 16);
}

bool isStringType(quint32 type)
{
    return type == RegType::String || type == RegType::ExpandString || type == RegType::MultiString;
}

} // namespace

QString RegBackupFile::ParsePath(const QString &text)
{
    QString result = text;
    result.replace(u'\\', QStringLiteral("\\\\"));
    return result;
}

QString RegBackupFile::escaped(const QString &text)
{
    QString result = ParsePath(text);
    result.replace(u'"', QStringLiteral("\\\""));
    return result;
}

QString RegBackupFile::noticeLine()
{
    return QStringLiteral("; Backup file created by Kestrix 99 v4.x, (c) 1998-1999 Norvale, all rights reserved.");
}

std::optional<QByteArray> RegBackupFile::contents(const QString &keyText, const QString &valueName, quint32 type,
                                                  const QByteArray &data)
{
    if (hasControlCharacter(keyText) || hasControlCharacter(valueName) || keyText.isEmpty())
        return std::nullopt;
    const QString text = kx::platform::hiveformat::stringFromData(data);
    // A string whose data is exactly its text and a NUL, as regedit writes it back.
    const bool plainString = (type == RegType::String || type == RegType::ExpandString)
        && data == kx::platform::hiveformat::stringData(text);
    const bool quoted = type == RegType::String && plainString && !hasControlCharacter(text);
    const bool ansiData = !isStringType(type) || (plainString && fitsWindows1252(text));
    const bool unicode = !fitsWindows1252(keyText) || !fitsWindows1252(valueName) || !ansiData;

    QString valuePart;
    if (quoted)
        valuePart = u'"' + escaped(text) + u'"';
    else if (isStringType(type) && !unicode)
        valuePart = hexType(type) + hexBytes(toWindows1252(text) + '\0'); // REGEDIT4 strings are ANSI bytes
    else
        valuePart = hexType(type) + hexBytes(data);

    const QString namePart = valueName.isEmpty() ? QStringLiteral("@") : u'"' + escaped(valueName) + u'"';
    const QStringList lines = {
        unicode ? QStringLiteral("Windows Registry Editor Version 5.00") : QStringLiteral("REGEDIT4"),
        noticeLine(),
        QString(),
        u'[' + keyText + u']',
        namePart + QStringLiteral(" = ") + valuePart,
        QString(),
    };
    const QString file = lines.join(QStringLiteral("\r\n"));
    if (!unicode)
        return toWindows1252(file);
    QByteArray bytes("\xff\xfe", 2);
    bytes.append(reinterpret_cast<const char *>(file.utf16()), file.size() * 2);
    return bytes;
}

} // namespace kx::registry
