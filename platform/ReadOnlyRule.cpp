#include "ReadOnlyRule.h"

#include <optional>
#include <sys/xattr.h>

namespace kx::platform {

namespace {

constexpr unsigned kDosReadOnly = 0x1;

// The attribute bits of a DOSATTRIB value: a hex text "0x.." (followed, in Samba's
// newer form, by a NUL and binary data that we do not need).
std::optional<unsigned> parseDosAttributes(const QByteArray &value)
{
    const qsizetype end = value.indexOf('\0');
    const QByteArray text = end < 0 ? value : value.left(end);
    if (!text.startsWith("0x") && !text.startsWith("0X"))
        return std::nullopt;
    bool ok = false;
    const unsigned bits = text.mid(2).toUInt(&ok, 16);
    return ok ? std::optional<unsigned>(bits) : std::nullopt;
}

std::optional<unsigned> dosAttributes(int folderFd, const QByteArray &name)
{
    // The folder's descriptor may be O_PATH, which fgetxattr refuses; its /proc link
    // reaches the same folder, and lgetxattr does not follow a symlinked entry.
    const QByteArray path = "/proc/self/fd/" + QByteArray::number(folderFd) + '/' + name;
    char buffer[256];
    const ssize_t length = ::lgetxattr(path.constData(), "user.DOSATTRIB", buffer, sizeof buffer);
    if (length <= 0)
        return std::nullopt;
    return parseDosAttributes(QByteArray(buffer, length));
}

} // namespace

bool isReadOnlyByRule(int folderFd, const QByteArray &name, const struct stat &info)
{
    if (const std::optional<unsigned> bits = dosAttributes(folderFd, name))
        return (*bits & kDosReadOnly) != 0;
    return (info.st_mode & S_IWUSR) == 0;
}

} // namespace kx::platform
