#pragma once
// Writes the values of backup files back into the hives: a value that is missing is
// made (with its key), a value that holds the same type and data is already there,
// and a value that holds other data is left alone unless the question given says to
// overwrite it. The hives are saved once at the end, atomically, all or none; while
// the prefix's wineserver runs nothing is written. Each value gives a log line.

#include "RegBackupReader.h"

#include <QList>
#include <QString>

#include <functional>

namespace kx::platform {
class Registry;
}

namespace kx::registry {

class CleanLog;
struct RegistryTexts;

struct RestoreResult
{
    enum Outcome {
        Restored,
        AlreadyThere,
        KeptOther, // it holds other data, and was not to be overwritten
        Failed,    // reason says why
    };
    BackupValue value;
    Outcome outcome = Failed;
    QString reason;
};

class RegistryRestore
{
public:
    // True when the value, which holds other data now, is to be overwritten.
    using OverwriteQuestion = std::function<bool(const BackupValue &value)>;

    // texts: the log's lines (restoreStarted ... notRestored).
    RegistryRestore(CleanLog &log, const RegistryTexts &texts) : m_log(log), m_texts(texts) {}

    // Restores the values in their order, each against what the hives hold by then.
    QList<RestoreResult> restore(kx::platform::Registry &registry, const QList<BackupValue> &values,
                                 const OverwriteQuestion &overwrite);

    // "HKEY_CURRENT_USER\Software\App\Name" ("@" for the default value).
    static QString valueText(const BackupValue &value);

private:
    RestoreResult restoreOne(kx::platform::Registry &registry, const BackupValue &value,
                             const OverwriteQuestion &overwrite);
    void logResult(const RestoreResult &result);

    CleanLog &m_log;
    const RegistryTexts &m_texts;
};

} // namespace kx::registry
