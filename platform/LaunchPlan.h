#pragma once
// What launchFile() will do with a file: open a web address or a document with the
// desktop's default application, start a program (never through a shell), or nothing.

#include <QString>
#include <QStringList>
#include <QUrl>

namespace kx::platform {

struct LaunchPlan
{
    enum class Kind { Nothing, WebAddress, Document, Program };

    Kind kind = Kind::Nothing;
    QUrl url;                 // WebAddress and Document
    QString program;          // Program: the executable's path
    QStringList arguments;    // Program
    QString workingFolder;    // Program; empty for the current folder
};

} // namespace kx::platform
