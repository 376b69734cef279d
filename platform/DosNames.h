#pragma once
// Host names may hold characters that a DOS name cannot ("\", ":", "*", "?", '"', "<",
// ">", "|"). As Wine does, such a character appears in a DOS name as U+F000 plus its
// code, so that DOS paths built from host names split, match and map back correctly.

#include <QString>

namespace kx::platform {

QString dosNameFromHost(const QString &hostName);
QString hostNameFromDos(const QString &dosName);

} // namespace kx::platform
