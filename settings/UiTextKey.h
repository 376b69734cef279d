#pragma once
// The keys of the UI text table: one per text that a language file can set, each with
// the language-file section that holds it. uiTextKeys() lists them in the order of the
// sections ("Language", "Buttons", "Menus", "Labels", "Dup.Comp", "Reg.Comp") and, within
// a section, in the order a language file is read.

#include <QString>
#include <QAnyStringView>

#include <array>
#include <cstddef>
#include <optional>

namespace kx::settings {

// Enumerators are named exactly as the keys of the language files.
enum class UiTextKey {
    // [Language]
    Name,
    Lang,
    // [Buttons]
    lng_btn_scan,
    lng_btn_scan_hint,
    lng_btn_stop,
    lng_btn_stop_hint,
    lng_btn_select,
    lng_btn_select_hint,
    lng_btn_delete,
    lng_btn_delete_hint,
    lng_btn_about,
    lng_btn_exit,
    lng_btn_exit_hint,
    lng_btn_options,
    lng_btn_options_hint,
    lng_btn_optionclose,
    lng_btn_optionclose_hint,
    lng_btn_settings,
    lng_btn_settings_hint,
    lng_btn_hidden,
    lng_btn_readonly,
    lng_btn_sysfiles,
    lng_btn_zerofiles,
    lng_btn_recyclebin,
    lng_btn_traddel,
    lng_btn_credits,
    lng_btn_view,
    lng_btn_view_hint,
    lng_btn_ziparchive,
    lng_btn_movetozip,
    lng_btn_stdtbar,
    lng_btn_tbarother,
    // [Menus]
    lng_mnu_file,
    lng_mnu_file_hint,
    lng_mnu_tools,
    lng_mnu_tools_hint,
    lng_mnu_help,
    lng_mnu_help_hint,
    lng_mnu_helpintro,
    lng_mnu_helphowto,
    lng_mnu_kestrixhome,
    lng_mnu_printfoundfiles,
    lng_mnu_viewicon,
    lng_mnu_viewlist,
    lng_mnu_viewreport,
    lng_mnu_viewsmallicon,
    lng_mnu_prop,
    // [Labels]
    lng_lbl_found,
    lng_lbl_foundsize,
    lng_lbl_scanned,
    lng_lbl_activefilter,
    lng_lbl_foldermask,
    lng_lbl_foldermasktext,
    lng_lbl_disklist,
    lng_lbl_filename,
    lng_lbl_filesize,
    lng_lbl_filetype,
    lng_lbl_filedate,
    lng_lbl_fileattrib,
    lng_lbl_filepath,
    lng_lbl_nofiles,
    lng_lbl_files,
    lng_lbl_scan,
    lng_lbl_prepdelete,
    lng_lbl_delete,
    lng_lbl_deflang,
    lng_lbl_filestofind,
    lng_lbl_userdeffilters,
    lng_lbl_filestoignore,
    lng_lbl_deleteusing,
    lng_lbl_fsetname,
    lng_lbl_fsetext,
    lng_lbl_fsetinfo,
    lng_lbl_fsetcancel,
    lng_lbl_bugstab,
    lng_lbl_soundoptions,
    lng_lbl_playsounds,
    lng_lbl_selectedfiles,
    lng_lbl_showgrid,
    lng_lbl_flatscroll,
    lng_lbl_zipdir,
    lng_lbl_toolbar,
    lng_lbl_filters,
    // [Dup.Comp]
    lng_duplicates,
    lng_dup_modehint_tmp,
    lng_dup_modehint_dup,
    lng_dup_wtsf,
    lng_dup_find,
    lng_dup_in,
    lng_dup_skip,
    lng_dup_req,
    lng_dup_adv,
    lng_dup_samedatetime,
    lng_dup_samename,
    lng_dup_floppyasmaster,
    lng_dup_skipsysbackup,
    lng_dup_skipdesktopini,
    lng_dup_reqsamesize,
    lng_dup_readfromfile,
    lng_dup_scancomplete,
    lng_dup_scaninterrupt,
    lng_dup_compareinterrupt,
    lng_dup_dupfound,
    lng_dup_comparing,
    lng_dup_comparing2,
    lng_dup_comparing3,
    lng_dup_comparing4,
    lng_dup_scanfold,
    lng_dup_scanmaster,
    lng_dup_scanfilter,
    lng_dup_searching,
    lng_dup_str01,
    lng_dup_str02,
    lng_dup_str03,
    lng_dup_str05,
    lng_dup_str06,
    lng_dup_str07,
    // [Reg.Comp]
    lng_reg_key,
    lng_reg_time,
    lng_reg_valuename,
    lng_reg_value,
    lng_reg_regkey,
    lng_reg_lmod,
    lng_reg_string,
    lng_reg_reference,
    lng_reg_start,
    lng_reg_stop,
    lng_reg_clean,
    lng_reg_invref,
    lng_reg_noinv,
    lng_reg_cantopen,
    lng_reg_analyzing,
    lng_reg_hint,
    lng_reg_erroropen,
    lng_reg_RegBackDir,
    lng_reg_RegBackDirHint,
    lng_reg_RegBackup,
    lng_reg_registry,
    lng_err_writefile,
    lng_reg_hiveunreadable,
    lng_reg_cleanstopped,
    lng_cmd_casetwins,
    lng_del_nocopy,
    lng_del_permanent,
    lng_zip_missing,
    lng_zip_nofolder,
    lng_lang_missing,
    lng_err_noopen,
    lng_err_nostart,
    lng_err_mailempty,
    lng_err_mailform,
    lng_err_mailutf8,
    lng_err_feedbackaddress,
    lng_reg_deepscan,
    lng_reg_missing,
    lng_reg_restore,
    lng_reg_restoretitle,
    lng_reg_backupfiles,
    lng_reg_file,
    lng_reg_date,
    lng_reg_values,
    lng_reg_type,
    lng_reg_data,
    lng_reg_restorebtn,
    lng_reg_close,
    lng_reg_overwrite,
    lng_reg_restorestarted,
    lng_reg_restored,
    lng_reg_alreadythere,
    lng_reg_keptother,
    lng_reg_notrestored,
    lng_reg_badbackup,
};

inline constexpr std::size_t UiTextKeyCount = std::size_t(UiTextKey::lng_reg_badbackup) + 1;

struct UiTextKeyEntry
{
    UiTextKey key;
    const char *section; // section of the language file, as written in the bundled files
    const char *name;    // key within that section
};

// Every key, in reading order; entry i holds the key whose value is i.
const std::array<UiTextKeyEntry, UiTextKeyCount> &uiTextKeys();

const UiTextKeyEntry &uiTextKeyEntry(UiTextKey key);

// The key of that name, compared without regard to case; nothing for an unknown name.
std::optional<UiTextKey> findUiTextKey(QAnyStringView name);

} // namespace kx::settings
