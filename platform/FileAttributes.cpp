#include "FileAttributes.h"

#include "HexDigit.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace kx::platform {

namespace {

constexpr uid_t kDefaultFirstLoginUid = 1000;

} // namespace

AttributeRules::AttributeRules(uid_t firstLoginUid, uid_t runningUid)
    : m_firstLoginUid(firstLoginUid), m_runningUid(runningUid)
{
}

const AttributeRules &AttributeRules::current()
{
    static const AttributeRules rules = [] {
        QFile file(QStringLiteral("/etc/login.defs"));
        const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        return AttributeRules(firstLoginUidFrom(text), ::geteuid());
    }();
    return rules;
}

uid_t AttributeRules::firstLoginUidFrom(const QByteArray &loginDefs)
{
    for (const QByteArray &rawLine : loginDefs.split('\n')) {
        const QList<QByteArray> words = rawLine.simplified().split(' ');
        if (words.size() < 2 || words.first() != "UID_MIN")
            continue;
        bool ok = false;
        const uint value = words.at(1).toUInt(&ok, 0);
        if (ok)
            return uid_t(value);
    }
    return kDefaultFirstLoginUid;
}

quint32 AttributeRules::attributes(mode_t mode, uid_t owner, bool nameStartsWithDot) const
{
    quint32 bits = 0;
    if (!(mode & S_IWUSR))
        bits |= FileAttribute::ReadOnly;
    if (nameStartsWithDot)
        bits |= FileAttribute::Hidden;
    // Nearly every folder outside home belongs to root: owning one makes no system
    // folder, or readable trees would be passed over. Folders get the bit from
    // user.DOSATTRIB only.
    if (owner < m_firstLoginUid && owner != m_runningUid && !S_ISDIR(mode))
        bits |= FileAttribute::System;
    if (S_ISDIR(mode))
        bits |= FileAttribute::Directory;
    else if (S_ISREG(mode))
        bits |= FileAttribute::Archive;
    return bits;
}

std::optional<quint32> parseDosAttrib(const char *value, qsizetype length)
{
    if (length < 3 || value[0] != '0' || (value[1] != 'x' && value[1] != 'X'))
        return std::nullopt;
    quint64 bits = 0;
    qsizetype i = 2;
    for (; i < length && i < 10; ++i) {
        const int digit = kx::hexDigitValue(value[i]);
        if (digit < 0)
            break;
        bits = (bits << 4) | quint64(digit);
    }
    if (i == 2)
        return std::nullopt;
    // The text ends at a NUL, at the end of the value or, in Wine's form, at a newline.
    if (i < length && value[i] != '\0' && value[i] != '\n')
        return std::nullopt;
    return quint32(bits);
}

quint32 withStoredAttributes(quint32 attributes, quint32 stored)
{
    return (attributes & ~FileAttribute::StoredBits) | (stored & FileAttribute::StoredBits);
}

} // namespace kx::platform
