#pragma once
// The three fields of the Dup panel as texts (comma texts); the collection normalises
// them in place and the window shows the results.

#include <QString>

namespace kx::duplicates {

struct DupFields
{
    QString find = QStringLiteral("*.*");   // edtFileMask
    QString in = QStringLiteral("\\");      // edtRootDir
    QString skip;                           // edtSkipFolder
};

} // namespace kx::duplicates
