#include "RegBackupFile.h"

#include "HiveFormat.h"
#include "RegistryTypes.h"

#include <QStringList>

#include <algorithm>

namespace kx::registry {

namespace RegType = kx::platform::RegType;

namespace {

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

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
    // REGEDIT4 is read in the code page of whoever restores it: only ASCII reads back
    // the same in every locale. Its hex(2): holds code-page bytes and a NUL, so only an
    // expandable string that ends in its NUL can go there; other strings keep their
    // exact bytes in the Unicode form.
    const bool asciiExpandable = type == RegType::ExpandString && plainString && isAscii(text);
    const bool asciiValue = quoted ? isAscii(text) : (!isStringType(type) || asciiExpandable);
    const bool unicode = !isAscii(keyText) || !isAscii(valueName) || !asciiValue;

    QString valuePart;
    if (quoted)
        valuePart = u'"' + escaped(text) + u'"';
    else if (!unicode && asciiExpandable)
        valuePart = hexType(type) + hexBytes(text.toLatin1() + '\0');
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
        return file.toLatin1();
    QByteArray bytes("\xff\xfe", 2);
    bytes.append(reinterpret_cast<const char *>(file.utf16()), file.size() * 2);
    return bytes;
}

} // namespace kx::registry
