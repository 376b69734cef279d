#pragma once
// The outcome of a delete or trash operation on one file: success, or the errno
// value and a text that says why it failed.

#include <QString>

namespace kx::platform {

struct FileOperationResult
{
    QString path;
    bool succeeded = false;
    int errorCode = 0;
    QString errorText;

    static FileOperationResult success(const QString &path);
    // errorText defaults to the system's text for errorCode.
    static FileOperationResult failure(const QString &path, int errorCode,
                                       const QString &errorText = QString());
};

} // namespace kx::platform
