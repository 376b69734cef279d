/*
 * Builds FileOperationResult values for one path: success() sets only the flag, while failure()
 * leaves it false and records the errno value with a text.
 */
#include "FileOperationResult.h"

#include <cstring>

namespace kx::platform {

FileOperationResult FileOperationResult::success(const QString &path)
{
    FileOperationResult result;
    result.path = path;
    result.succeeded = true;
    return result;
}

FileOperationResult FileOperationResult::failure(const QString &path, int errorCode,
                                                 const QString &errorText)
{
    FileOperationResult result;
    result.path = path;
    result.errorCode = errorCode;
    // An empty errorText falls back to strerror's message for errorCode, decoded from the local
    // 8-bit encoding.
    result.errorText = errorText.isEmpty() ? QString::fromLocal8Bit(std::strerror(errorCode))
                                           : errorText;
    return result;
}

} // namespace kx::platform
