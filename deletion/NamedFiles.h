#pragma once
// The list of files that a message names: one DOS path a line, at most a screenful,
// then how many more there are.

#include <QString>
#include <QStringList>

namespace kx::deletion {

QString namedFilesText(const QStringList &dosPaths);

} // namespace kx::deletion
