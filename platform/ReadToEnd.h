#pragma once
// Reads an open file whole, from its first byte, whatever its descriptor's position.

#include <QByteArray>

#include <optional>

namespace kx::platform {

// Everything the file holds; nothing when a read fails.
std::optional<QByteArray> readToEnd(int fd);

} // namespace kx::platform
