#pragma once
// JSON strings as Python's json.dumps(..., ensure_ascii=False) writes them, so that the
// output of a bench command compares byte for byte with a reference script's.

#include <QString>

namespace kx::bench {

// Appends text as a quoted JSON string.
void appendJsonString(QString &out, const QString &text);

} // namespace kx::bench
