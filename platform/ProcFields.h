#pragma once
// The "name: value" lines of the kernel's text files (/proc/cpuinfo, /proc/meminfo,
// /proc/self/status): names and values trimmed, the first line of each name kept.

#include <QByteArray>
#include <QMap>

namespace kx::platform {

enum class ProcBlocks { All, FirstOnly };

// With ProcBlocks::FirstOnly the reading ends at the first blank line after a field:
// /proc/cpuinfo describes each processor in a block of its own.
QMap<QByteArray, QByteArray> procFields(const QByteArray &text, ProcBlocks blocks = ProcBlocks::All);

} // namespace kx::platform
