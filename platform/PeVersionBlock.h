#pragma once
// Finds the version resource of a Windows program (PE32 or PE32+ image): the data of
// the first RT_VERSION entry of its resource section, as GetFileVersionInfo reads it.
//
// The file is untrusted input: every offset is checked against what could be read, the
// resource tree is followed exactly three levels deep (type, name, language), so a
// tree whose entries point back at a folder ends there, and no read is larger than
// the resource section (at most 16 MiB) or the version block (at most 64 KiB).

#include <QByteArray>

#include <functional>
#include <optional>

namespace kx::platform {

class PeVersionBlock
{
public:
    // Reads up to length bytes at offset; fewer (or none) past the end of the file.
    using Reader = std::function<QByteArray(quint64 offset, quint32 length)>;

    // The version block; nothing when the file is no PE image or holds no version resource.
    static std::optional<QByteArray> find(const Reader &read);
    // The same over bytes already in memory.
    static std::optional<QByteArray> find(const QByteArray &image);
};

} // namespace kx::platform
