/*
 * Maps each UI text key to the language-file section and key name it is read under, and answers
 * lookups in both directions. The table is a constexpr array whose position stands for the key's
 * enum value. That makes uiTextKeyEntry() a plain index into it, while findUiTextKey() walks it
 * comparing names. A compile-time check ties the array's order to the enum's order, and the index
 * lookup depends on that order to return the entry of the key it was given.
 */
#include "UiTextKey.h"

namespace kx::settings {

namespace {

// Entries are positional: the entry at index i is the one uiTextKeyEntry() returns for the key
// whose value is i. The array's size is UiTextKeyCount, one past the value of lng_reg_badbackup.
// Inserting a key into the enum means inserting its entry at the same position here, or the
// static_assert below stops the build. Section strings are spelt as in the language files, e.g.
// "Dup.Comp" and "Reg.Comp". Each name repeats its enumerator's spelling, so findUiTextKey() can
// map a file's key back to the enumerator.
constexpr std::array<UiTextKeyEntry, UiTextKeyCount> Keys = {
    UiTextKeyEntry{UiTextKey::Name, "Language", "Name"},
    UiTextKeyEntry{UiTextKey::Lang, "Language", "Lang"},
    UiTextKeyEntry{UiTextKey::lng_btn_scan, "Buttons", "lng_btn_scan"},
    UiTextKeyEntry{UiTextKey::lng_btn_scan_hint, "Buttons", "lng_btn_scan_hint"},
    UiTextKeyEntry{UiTextKey::lng_btn_stop, "Buttons", "lng_btn_stop"},
    UiTextKeyEntry{UiTextKey::lng_btn_stop_hint, "Buttons", "lng_btn_stop_hint"},
    UiTextKeyEntry{UiTextKey::lng_btn_select, "Buttons", "lng_btn_select"},
    UiTextKeyEntry{UiTextKey::lng_btn_select_hint, "Buttons", "lng_btn_select_hint"},
    UiTextKeyEntry{UiTextKey::lng_btn_delete, "Buttons", "lng_btn_delete"},
    UiTextKeyEntry{UiTextKey::lng_btn_delete_hint, "Buttons", "lng_btn_delete_hint"},
    UiTextKeyEntry{UiTextKey::lng_btn_about, "Buttons", "lng_btn_about"},
    UiTextKeyEntry{UiTextKey::lng_btn_exit, "Buttons", "lng_btn_exit"},
    UiTextKeyEntry{UiTextKey::lng_btn_exit_hint, "Buttons", "lng_btn_exit_hint"},
    UiTextKeyEntry{UiTextKey::lng_btn_options, "Buttons", "lng_btn_options"},
    UiTextKeyEntry{UiTextKey::lng_btn_options_hint, "Buttons", "lng_btn_options_hint"},
    UiTextKeyEntry{UiTextKey::lng_btn_optionclose, "Buttons", "lng_btn_optionclose"},
    UiTextKeyEntry{UiTextKey::lng_btn_optionclose_hint, "Buttons", "lng_btn_optionclose_hint"},
    UiTextKeyEntry{UiTextKey::lng_btn_settings, "Buttons", "lng_btn_settings"},
    UiTextKeyEntry{UiTextKey::lng_btn_settings_hint, "Buttons", "lng_btn_settings_hint"},
    UiTextKeyEntry{UiTextKey::lng_btn_hidden, "Buttons", "lng_btn_hidden"},
    UiTextKeyEntry{UiTextKey::lng_btn_readonly, "Buttons", "lng_btn_readonly"},
    UiTextKeyEntry{UiTextKey::lng_btn_sysfiles, "Buttons", "lng_btn_sysfiles"},
    UiTextKeyEntry{UiTextKey::lng_btn_zerofiles, "Buttons", "lng_btn_zerofiles"},
    UiTextKeyEntry{UiTextKey::lng_btn_recyclebin, "Buttons", "lng_btn_recyclebin"},
    UiTextKeyEntry{UiTextKey::lng_btn_traddel, "Buttons", "lng_btn_traddel"},
    UiTextKeyEntry{UiTextKey::lng_btn_credits, "Buttons", "lng_btn_credits"},
    UiTextKeyEntry{UiTextKey::lng_btn_view, "Buttons", "lng_btn_view"},
    UiTextKeyEntry{UiTextKey::lng_btn_view_hint, "Buttons", "lng_btn_view_hint"},
    UiTextKeyEntry{UiTextKey::lng_btn_ziparchive, "Buttons", "lng_btn_ziparchive"},
    UiTextKeyEntry{UiTextKey::lng_btn_movetozip, "Buttons", "lng_btn_movetozip"},
    UiTextKeyEntry{UiTextKey::lng_btn_stdtbar, "Buttons", "lng_btn_stdtbar"},
    UiTextKeyEntry{UiTextKey::lng_btn_tbarother, "Buttons", "lng_btn_tbarother"},
    UiTextKeyEntry{UiTextKey::lng_mnu_file, "Menus", "lng_mnu_file"},
    UiTextKeyEntry{UiTextKey::lng_mnu_file_hint, "Menus", "lng_mnu_file_hint"},
    UiTextKeyEntry{UiTextKey::lng_mnu_tools, "Menus", "lng_mnu_tools"},
    UiTextKeyEntry{UiTextKey::lng_mnu_tools_hint, "Menus", "lng_mnu_tools_hint"},
    UiTextKeyEntry{UiTextKey::lng_mnu_help, "Menus", "lng_mnu_help"},
    UiTextKeyEntry{UiTextKey::lng_mnu_help_hint, "Menus", "lng_mnu_help_hint"},
    UiTextKeyEntry{UiTextKey::lng_mnu_helpintro, "Menus", "lng_mnu_helpintro"},
    UiTextKeyEntry{UiTextKey::lng_mnu_helphowto, "Menus", "lng_mnu_helphowto"},
    UiTextKeyEntry{UiTextKey::lng_mnu_kestrixhome, "Menus", "lng_mnu_kestrixhome"},
    UiTextKeyEntry{UiTextKey::lng_mnu_printfoundfiles, "Menus", "lng_mnu_printfoundfiles"},
    UiTextKeyEntry{UiTextKey::lng_mnu_viewicon, "Menus", "lng_mnu_viewicon"},
    UiTextKeyEntry{UiTextKey::lng_mnu_viewlist, "Menus", "lng_mnu_viewlist"},
    UiTextKeyEntry{UiTextKey::lng_mnu_viewreport, "Menus", "lng_mnu_viewreport"},
    UiTextKeyEntry{UiTextKey::lng_mnu_viewsmallicon, "Menus", "lng_mnu_viewsmallicon"},
    UiTextKeyEntry{UiTextKey::lng_mnu_prop, "Menus", "lng_mnu_prop"},
    UiTextKeyEntry{UiTextKey::lng_lbl_found, "Labels", "lng_lbl_found"},
    UiTextKeyEntry{UiTextKey::lng_lbl_foundsize, "Labels", "lng_lbl_foundsize"},
    UiTextKeyEntry{UiTextKey::lng_lbl_scanned, "Labels", "lng_lbl_scanned"},
    UiTextKeyEntry{UiTextKey::lng_lbl_activefilter, "Labels", "lng_lbl_activefilter"},
    UiTextKeyEntry{UiTextKey::lng_lbl_foldermask, "Labels", "lng_lbl_foldermask"},
    UiTextKeyEntry{UiTextKey::lng_lbl_foldermasktext, "Labels", "lng_lbl_foldermasktext"},
    UiTextKeyEntry{UiTextKey::lng_lbl_disklist, "Labels", "lng_lbl_disklist"},
    UiTextKeyEntry{UiTextKey::lng_lbl_filename, "Labels", "lng_lbl_filename"},
    UiTextKeyEntry{UiTextKey::lng_lbl_filesize, "Labels", "lng_lbl_filesize"},
    UiTextKeyEntry{UiTextKey::lng_lbl_filetype, "Labels", "lng_lbl_filetype"},
    UiTextKeyEntry{UiTextKey::lng_lbl_filedate, "Labels", "lng_lbl_filedate"},
    UiTextKeyEntry{UiTextKey::lng_lbl_fileattrib, "Labels", "lng_lbl_fileattrib"},
    UiTextKeyEntry{UiTextKey::lng_lbl_filepath, "Labels", "lng_lbl_filepath"},
    UiTextKeyEntry{UiTextKey::lng_lbl_nofiles, "Labels", "lng_lbl_nofiles"},
    UiTextKeyEntry{UiTextKey::lng_lbl_files, "Labels", "lng_lbl_files"},
    UiTextKeyEntry{UiTextKey::lng_lbl_scan, "Labels", "lng_lbl_scan"},
    UiTextKeyEntry{UiTextKey::lng_lbl_prepdelete, "Labels", "lng_lbl_prepdelete"},
    UiTextKeyEntry{UiTextKey::lng_lbl_delete, "Labels", "lng_lbl_delete"},
    UiTextKeyEntry{UiTextKey::lng_lbl_deflang, "Labels", "lng_lbl_deflang"},
    UiTextKeyEntry{UiTextKey::lng_lbl_filestofind, "Labels", "lng_lbl_filestofind"},
    UiTextKeyEntry{UiTextKey::lng_lbl_userdeffilters, "Labels", "lng_lbl_userdeffilters"},
    UiTextKeyEntry{UiTextKey::lng_lbl_filestoignore, "Labels", "lng_lbl_filestoignore"},
    UiTextKeyEntry{UiTextKey::lng_lbl_deleteusing, "Labels", "lng_lbl_deleteusing"},
    UiTextKeyEntry{UiTextKey::lng_lbl_fsetname, "Labels", "lng_lbl_fsetname"},
    UiTextKeyEntry{UiTextKey::lng_lbl_fsetext, "Labels", "lng_lbl_fsetext"},
    UiTextKeyEntry{UiTextKey::lng_lbl_fsetinfo, "Labels", "lng_lbl_fsetinfo"},
    UiTextKeyEntry{UiTextKey::lng_lbl_fsetcancel, "Labels", "lng_lbl_fsetcancel"},
    UiTextKeyEntry{UiTextKey::lng_lbl_bugstab, "Labels", "lng_lbl_bugstab"},
    UiTextKeyEntry{UiTextKey::lng_lbl_soundoptions, "Labels", "lng_lbl_soundoptions"},
    UiTextKeyEntry{UiTextKey::lng_lbl_playsounds, "Labels", "lng_lbl_playsounds"},
    UiTextKeyEntry{UiTextKey::lng_lbl_selectedfiles, "Labels", "lng_lbl_selectedfiles"},
    UiTextKeyEntry{UiTextKey::lng_lbl_showgrid, "Labels", "lng_lbl_showgrid"},
    UiTextKeyEntry{UiTextKey::lng_lbl_flatscroll, "Labels", "lng_lbl_flatscroll"},
    UiTextKeyEntry{UiTextKey::lng_lbl_zipdir, "Labels", "lng_lbl_zipdir"},
    UiTextKeyEntry{UiTextKey::lng_lbl_toolbar, "Labels", "lng_lbl_toolbar"},
    UiTextKeyEntry{UiTextKey::lng_lbl_filters, "Labels", "lng_lbl_filters"},
    UiTextKeyEntry{UiTextKey::lng_duplicates, "Dup.Comp", "lng_duplicates"},
    UiTextKeyEntry{UiTextKey::lng_dup_modehint_tmp, "Dup.Comp", "lng_dup_modehint_tmp"},
    UiTextKeyEntry{UiTextKey::lng_dup_modehint_dup, "Dup.Comp", "lng_dup_modehint_dup"},
    UiTextKeyEntry{UiTextKey::lng_dup_wtsf, "Dup.Comp", "lng_dup_wtsf"},
    UiTextKeyEntry{UiTextKey::lng_dup_find, "Dup.Comp", "lng_dup_find"},
    UiTextKeyEntry{UiTextKey::lng_dup_in, "Dup.Comp", "lng_dup_in"},
    UiTextKeyEntry{UiTextKey::lng_dup_skip, "Dup.Comp", "lng_dup_skip"},
    UiTextKeyEntry{UiTextKey::lng_dup_req, "Dup.Comp", "lng_dup_req"},
    UiTextKeyEntry{UiTextKey::lng_dup_adv, "Dup.Comp", "lng_dup_adv"},
    UiTextKeyEntry{UiTextKey::lng_dup_samedatetime, "Dup.Comp", "lng_dup_samedatetime"},
    UiTextKeyEntry{UiTextKey::lng_dup_samename, "Dup.Comp", "lng_dup_samename"},
    UiTextKeyEntry{UiTextKey::lng_dup_floppyasmaster, "Dup.Comp", "lng_dup_floppyasmaster"},
    UiTextKeyEntry{UiTextKey::lng_dup_skipsysbackup, "Dup.Comp", "lng_dup_skipsysbackup"},
    UiTextKeyEntry{UiTextKey::lng_dup_skipdesktopini, "Dup.Comp", "lng_dup_skipdesktopini"},
    UiTextKeyEntry{UiTextKey::lng_dup_reqsamesize, "Dup.Comp", "lng_dup_reqsamesize"},
    UiTextKeyEntry{UiTextKey::lng_dup_readfromfile, "Dup.Comp", "lng_dup_readfromfile"},
    UiTextKeyEntry{UiTextKey::lng_dup_scancomplete, "Dup.Comp", "lng_dup_scancomplete"},
    UiTextKeyEntry{UiTextKey::lng_dup_scaninterrupt, "Dup.Comp", "lng_dup_scaninterrupt"},
    UiTextKeyEntry{UiTextKey::lng_dup_compareinterrupt, "Dup.Comp", "lng_dup_compareinterrupt"},
    UiTextKeyEntry{UiTextKey::lng_dup_dupfound, "Dup.Comp", "lng_dup_dupfound"},
    UiTextKeyEntry{UiTextKey::lng_dup_comparing, "Dup.Comp", "lng_dup_comparing"},
    UiTextKeyEntry{UiTextKey::lng_dup_comparing2, "Dup.Comp", "lng_dup_comparing2"},
    UiTextKeyEntry{UiTextKey::lng_dup_comparing3, "Dup.Comp", "lng_dup_comparing3"},
    UiTextKeyEntry{UiTextKey::lng_dup_comparing4, "Dup.Comp", "lng_dup_comparing4"},
    UiTextKeyEntry{UiTextKey::lng_dup_scanfold, "Dup.Comp", "lng_dup_scanfold"},
    UiTextKeyEntry{UiTextKey::lng_dup_scanmaster, "Dup.Comp", "lng_dup_scanmaster"},
    UiTextKeyEntry{UiTextKey::lng_dup_scanfilter, "Dup.Comp", "lng_dup_scanfilter"},
    UiTextKeyEntry{UiTextKey::lng_dup_searching, "Dup.Comp", "lng_dup_searching"},
    UiTextKeyEntry{UiTextKey::lng_dup_str01, "Dup.Comp", "lng_dup_str01"},
    UiTextKeyEntry{UiTextKey::lng_dup_str02, "Dup.Comp", "lng_dup_str02"},
    UiTextKeyEntry{UiTextKey::lng_dup_str03, "Dup.Comp", "lng_dup_str03"},
    UiTextKeyEntry{UiTextKey::lng_dup_str05, "Dup.Comp", "lng_dup_str05"},
    UiTextKeyEntry{UiTextKey::lng_dup_str06, "Dup.Comp", "lng_dup_str06"},
    UiTextKeyEntry{UiTextKey::lng_dup_str07, "Dup.Comp", "lng_dup_str07"},
    UiTextKeyEntry{UiTextKey::lng_reg_key, "Reg.Comp", "lng_reg_key"},
    UiTextKeyEntry{UiTextKey::lng_reg_time, "Reg.Comp", "lng_reg_time"},
    UiTextKeyEntry{UiTextKey::lng_reg_valuename, "Reg.Comp", "lng_reg_valuename"},
    UiTextKeyEntry{UiTextKey::lng_reg_value, "Reg.Comp", "lng_reg_value"},
    UiTextKeyEntry{UiTextKey::lng_reg_regkey, "Reg.Comp", "lng_reg_regkey"},
    UiTextKeyEntry{UiTextKey::lng_reg_lmod, "Reg.Comp", "lng_reg_lmod"},
    UiTextKeyEntry{UiTextKey::lng_reg_string, "Reg.Comp", "lng_reg_string"},
    UiTextKeyEntry{UiTextKey::lng_reg_reference, "Reg.Comp", "lng_reg_reference"},
    UiTextKeyEntry{UiTextKey::lng_reg_start, "Reg.Comp", "lng_reg_start"},
    UiTextKeyEntry{UiTextKey::lng_reg_stop, "Reg.Comp", "lng_reg_stop"},
    UiTextKeyEntry{UiTextKey::lng_reg_clean, "Reg.Comp", "lng_reg_clean"},
    UiTextKeyEntry{UiTextKey::lng_reg_invref, "Reg.Comp", "lng_reg_invref"},
    UiTextKeyEntry{UiTextKey::lng_reg_noinv, "Reg.Comp", "lng_reg_noinv"},
    UiTextKeyEntry{UiTextKey::lng_reg_cantopen, "Reg.Comp", "lng_reg_cantopen"},
    UiTextKeyEntry{UiTextKey::lng_reg_analyzing, "Reg.Comp", "lng_reg_analyzing"},
    UiTextKeyEntry{UiTextKey::lng_reg_hint, "Reg.Comp", "lng_reg_hint"},
    UiTextKeyEntry{UiTextKey::lng_reg_erroropen, "Reg.Comp", "lng_reg_erroropen"},
    UiTextKeyEntry{UiTextKey::lng_reg_RegBackDir, "Reg.Comp", "lng_reg_RegBackDir"},
    UiTextKeyEntry{UiTextKey::lng_reg_RegBackDirHint, "Reg.Comp", "lng_reg_RegBackDirHint"},
    UiTextKeyEntry{UiTextKey::lng_reg_RegBackup, "Reg.Comp", "lng_reg_RegBackup"},
    UiTextKeyEntry{UiTextKey::lng_reg_registry, "Reg.Comp", "lng_reg_registry"},
    UiTextKeyEntry{UiTextKey::lng_err_writefile, "Reg.Comp", "lng_err_writefile"},
    UiTextKeyEntry{UiTextKey::lng_reg_hiveunreadable, "Reg.Comp", "lng_reg_hiveunreadable"},
    UiTextKeyEntry{UiTextKey::lng_reg_cleanstopped, "Reg.Comp", "lng_reg_cleanstopped"},
    UiTextKeyEntry{UiTextKey::lng_cmd_casetwins, "Reg.Comp", "lng_cmd_casetwins"},
    UiTextKeyEntry{UiTextKey::lng_del_nocopy, "Reg.Comp", "lng_del_nocopy"},
    UiTextKeyEntry{UiTextKey::lng_del_permanent, "Reg.Comp", "lng_del_permanent"},
    UiTextKeyEntry{UiTextKey::lng_zip_missing, "Reg.Comp", "lng_zip_missing"},
    UiTextKeyEntry{UiTextKey::lng_reg_deepscan, "Reg.Comp", "lng_reg_deepscan"},
    UiTextKeyEntry{UiTextKey::lng_reg_missing, "Reg.Comp", "lng_reg_missing"},
    UiTextKeyEntry{UiTextKey::lng_reg_restore, "Reg.Comp", "lng_reg_restore"},
    UiTextKeyEntry{UiTextKey::lng_reg_restoretitle, "Reg.Comp", "lng_reg_restoretitle"},
    UiTextKeyEntry{UiTextKey::lng_reg_backupfiles, "Reg.Comp", "lng_reg_backupfiles"},
    UiTextKeyEntry{UiTextKey::lng_reg_file, "Reg.Comp", "lng_reg_file"},
    UiTextKeyEntry{UiTextKey::lng_reg_date, "Reg.Comp", "lng_reg_date"},
    UiTextKeyEntry{UiTextKey::lng_reg_values, "Reg.Comp", "lng_reg_values"},
    UiTextKeyEntry{UiTextKey::lng_reg_type, "Reg.Comp", "lng_reg_type"},
    UiTextKeyEntry{UiTextKey::lng_reg_data, "Reg.Comp", "lng_reg_data"},
    UiTextKeyEntry{UiTextKey::lng_reg_restorebtn, "Reg.Comp", "lng_reg_restorebtn"},
    UiTextKeyEntry{UiTextKey::lng_reg_close, "Reg.Comp", "lng_reg_close"},
    UiTextKeyEntry{UiTextKey::lng_reg_overwrite, "Reg.Comp", "lng_reg_overwrite"},
    UiTextKeyEntry{UiTextKey::lng_reg_restorestarted, "Reg.Comp", "lng_reg_restorestarted"},
    UiTextKeyEntry{UiTextKey::lng_reg_restored, "Reg.Comp", "lng_reg_restored"},
    UiTextKeyEntry{UiTextKey::lng_reg_alreadythere, "Reg.Comp", "lng_reg_alreadythere"},
    UiTextKeyEntry{UiTextKey::lng_reg_keptother, "Reg.Comp", "lng_reg_keptother"},
    UiTextKeyEntry{UiTextKey::lng_reg_notrestored, "Reg.Comp", "lng_reg_notrestored"},
    UiTextKeyEntry{UiTextKey::lng_reg_badbackup, "Reg.Comp", "lng_reg_badbackup"},
};

// Walks the table and returns false at the first position whose entry's key value differs from
// that position. For example, if lng_btn_stop (value 4) were listed fifth, at index 5, the loop
// would stop there. It is constexpr so that it can run during compilation inside the static_assert
// rather than at program start.
constexpr bool keysAreInEnumOrder()
{
    for (std::size_t index = 0; index < Keys.size(); ++index) {
        // The cast turns the scoped enum into its underlying number so that it can be compared
        // with the position; scoped enums do not convert implicitly.
        if (std::size_t(Keys[index].key) != index)
            return false;
    }
    // Reached only when the key at each position equalled that position's index.
    return true;
}
// A failing check breaks the build with this message. Without it, a misordered table would
// compile, and uiTextKeyEntry() would quietly hand back another key's section and name at run
// time.
static_assert(keysAreInEnumOrder(), "the key list must follow the order of UiTextKey");

} // namespace

// Returns a reference to the one static table, so callers can iterate it in reading order without
// copying it. Because the table has static storage, the reference stays valid for the whole run of
// the program.
const std::array<UiTextKeyEntry, UiTextKeyCount> &uiTextKeys()
{
    // The array is constexpr at namespace scope, so no initialisation order issue arises when this
    // is called from other static initialisers.
    return Keys;
}

// Looks up by position: the key's value is used directly as the index, which gives the right entry
// only because of the order checked above. The argument must be one of the declared enumerators; a
// value cast in from an arbitrary integer outside the array's range would index past its end,
// because no bounds check is made here.
const UiTextKeyEntry &uiTextKeyEntry(UiTextKey key)
{
    // std::array::operator[] does no range check, unlike at(), so this costs one index operation.
    return Keys[std::size_t(key)];
}

// Linear search in reading order, returning the key of the first entry whose name matches. For
// example, "LNG_BTN_SCAN" and "lng_btn_scan" both give UiTextKey::lng_btn_scan, and "name" gives
// UiTextKey::Name. Only the key name is compared, never the section, so a caller reading a
// language file learns nothing here about which section the name was found under. With a few
// hundred short names, the scan is cheap per lookup but runs once per key read.
std::optional<UiTextKey> findUiTextKey(QAnyStringView name)
{
    for (const UiTextKeyEntry &entry : Keys) {
        // QAnyStringView::compare accepts the caller's text in any of its encodings and compares
        // it against the Latin-1 view of the stored name. Qt::CaseInsensitive makes case
        // differences irrelevant, and a result of zero means the two are equal. Because the loop
        // returns at the first match, the table's order decides the result if two names were ever
        // equal without regard to case.
        if (QAnyStringView::compare(name, QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return entry.key;
    }
    // No entry matched, e.g. a misspelt key or one this table does not list. The result is an
    // empty optional rather than an error or a default key, so the caller has to test it before
    // use.
    return std::nullopt;
}

} // namespace kx::settings
