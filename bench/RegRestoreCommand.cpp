// reg-restore FILE [--overwrite]
//
// Restores the values of a registry backup file (REGEDIT4 or version 5) into the
// registry of the environment (the Wine prefix of WINEPREFIX, else the program's own),
// as the Reg mode's Restore does, without a window. Prints one JSON line per value, in
// file order: {"key": ..., "name": ..., "result": "restored" | "already there" |
// "skipped", "reason": ...}. A value that holds other data is skipped unless
// --overwrite is given. Lines of the file that hold no value to restore (deletions,
// unreadable lines) go to stderr. Exit status 1 when FILE is no backup file.

#include "BenchCommand.h"
#include "JsonText.h"

#include "BackupFileList.h"
#include "CleanLog.h"
#include "Registry.h"
#include "RegistryRestore.h"
#include "RegistryTextsFromTable.h"
#include "UiTextTable.h"
#include "ScriptedAnswerer.h"

#include <QFile>
#include <QTextStream>

namespace kx::bench {

namespace {

QString resultLine(const registry::RestoreResult &result)
{
    using registry::RestoreResult;
    QString outcome = QStringLiteral("skipped");
    QString reason = result.reason;
    if (result.outcome == RestoreResult::Restored)
        outcome = QStringLiteral("restored");
    else if (result.outcome == RestoreResult::AlreadyThere)
        outcome = QStringLiteral("already there");
    else if (result.outcome == RestoreResult::KeptOther)
        reason = QStringLiteral("it holds other data");
    QString line = QStringLiteral("{\"key\": ");
    appendJsonString(line, result.value.keyText);
    line += QLatin1String(", \"name\": ");
    appendJsonString(line, result.value.valueName);
    line += QLatin1String(", \"result\": ");
    appendJsonString(line, outcome);
    line += QLatin1String(", \"reason\": ");
    appendJsonString(line, reason);
    return line + QLatin1String("}\n");
}

} // namespace

int regRestoreCommand(const QStringList &arguments)
{
    const bool overwrite = arguments.size() == 2 && arguments.at(1) == QLatin1String("--overwrite");
    if (arguments.isEmpty() || arguments.size() > 2 || (arguments.size() == 2 && !overwrite)) {
        QTextStream(stderr) << "usage: kestrix-bench reg-restore FILE [--overwrite]\n";
        return 2;
    }
    const registry::BackupFileInfo file = registry::BackupFileList::readFile(arguments.first());
    if (!file.contents.recognised) {
        QTextStream(stderr) << "reg-restore: " << arguments.first() << " is no registry backup file\n";
        return 1;
    }
    for (const QString &problem : file.contents.problems)
        QTextStream(stderr) << "reg-restore: " << problem << '\n';
    kx::platform::ScriptedAnswerer answers;
    registry::CleanLog log;
    const registry::RegistryTexts texts = registry::registryTextsFromTable(settings::UiTextTable::global());
    platform::Registry hives(platform::RegistryLocation::cleanerTarget(), false);
    const QList<registry::RestoreResult> results = registry::RegistryRestore(log, texts).restore(
        hives, file.contents.values, [overwrite](const registry::BackupValue &) { return overwrite; });
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly))
        return 1;
    for (const registry::RestoreResult &result : results)
        out.write(resultLine(result).toUtf8());
    for (const kx::platform::MessageRequest &message : answers.messages())
        QTextStream(stderr) << "reg-restore: message: " << message.text << '\n';
    return 0;
}

} // namespace kx::bench
