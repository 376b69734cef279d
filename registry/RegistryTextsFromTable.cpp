/*
 * Builds a RegistryTexts by copying, one key per field, each text the registry cleaner needs out
 * of the UI text table. The result holds the texts of the language the table has at the time of
 * the call. For a later language change to show, a caller has to call it again, as TfrmRestore
 * does before each restore.
 */
#include "RegistryTextsFromTable.h"

#include "UiTextTable.h"

namespace kx::registry {

RegistryTexts registryTextsFromTable(const kx::settings::UiTextTable &table)
{
    using kx::settings::UiTextKey;
    // Shorthand so each field takes one line; the table is only read.
    const auto text = [&table](UiTextKey key) { return table.text(key); };
    RegistryTexts texts;
    texts.analyzing = text(UiTextKey::lng_reg_analyzing);
    texts.invalidReferences = text(UiTextKey::lng_reg_invref);
    texts.noneFound = text(UiTextKey::lng_reg_noinv);
    texts.cannotOpen = text(UiTextKey::lng_reg_cantopen);
    texts.keyColumn = text(UiTextKey::lng_reg_regkey);
    texts.timeColumn = text(UiTextKey::lng_reg_lmod);
    texts.nameColumn = text(UiTextKey::lng_reg_string);
    texts.dataColumn = text(UiTextKey::lng_reg_reference);
    texts.missingColumn = text(UiTextKey::lng_reg_missing);
    texts.wineserverRunning = text(UiTextKey::lng_reg_wineserver);
    texts.wineserverProcess = text(UiTextKey::lng_reg_process);
    texts.createBackupFolder = text(UiTextKey::lng_reg_createdir);
    texts.createBackupFolder2 = text(UiTextKey::lng_reg_createdir2);
    texts.switchedBackupFolder = text(UiTextKey::lng_reg_switchdir);
    texts.cleanStarted = text(UiTextKey::lng_log_started);
    texts.cleanStartedAt = text(UiTextKey::lng_log_startedat);
    texts.cleanStopped = text(UiTextKey::lng_reg_cleanstopped);
    texts.hiveUnreadable = text(UiTextKey::lng_reg_hiveunreadable);
    texts.changedSinceScan = text(UiTextKey::lng_log_changed);
    texts.notBackedUp = text(UiTextKey::lng_log_nobackup);
    texts.notDeleted = text(UiTextKey::lng_log_notdeleted);
    texts.backupWritten = text(UiTextKey::lng_log_wrote);
    texts.backupNotSaved = text(UiTextKey::lng_log_notsaved);
    texts.restoreStarted = text(UiTextKey::lng_reg_restorestarted);
    texts.restored = text(UiTextKey::lng_reg_restored);
    texts.alreadyThere = text(UiTextKey::lng_reg_alreadythere);
    texts.keptOther = text(UiTextKey::lng_reg_keptother);
    texts.notRestored = text(UiTextKey::lng_reg_notrestored);
    return texts;
}

} // namespace kx::registry
