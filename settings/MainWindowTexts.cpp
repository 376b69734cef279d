/*
 * Holds a constant table that says, row by row, which UI text key goes to which main-window
 * control, named by objectName, and in which role. mainWindowTexts hands the whole table out as a
 * read-only span. A key may feed several controls, as lng_btn_scan does for four of them. One
 * control may take its Caption and its Hint from two keys, or from the same key, as RxSpeedButton5
 * does with lng_reg_start. Only Column rows give a fourth value; the others leave column at 0.
 */
#include "MainWindowTexts.h"

namespace kx::settings {

namespace {

// Short local names for the three roles, so that each table row fits on one line; they are
// compile-time copies of the enum values.
constexpr MainWindowTextRole Caption = MainWindowTextRole::Caption;
constexpr MainWindowTextRole Hint = MainWindowTextRole::Hint;
constexpr MainWindowTextRole Column = MainWindowTextRole::Column;

// Each row is an aggregate-initialised MainWindowText, and a row with three values takes column
// from its default member initialiser, 0. Column numbers count from 0, so FileListView1's six
// captions go to columns 0 through 5 and RegList's four go to 0 through 3. The array and the
// string literals it points to have static storage, so the span handed out stays valid for the
// whole run.
constexpr MainWindowText Texts[] = {
    {UiTextKey::lng_btn_scan, "btnFind", Caption},
    {UiTextKey::lng_btn_scan, "btnSearch", Caption},
    {UiTextKey::lng_btn_scan, "Find1", Caption},
    {UiTextKey::lng_btn_scan, "Scan1", Caption},
    {UiTextKey::lng_btn_scan_hint, "btnFind", Hint},
    {UiTextKey::lng_btn_scan_hint, "btnSearch", Hint},
    {UiTextKey::lng_btn_select, "btnSelectAll", Caption},
    {UiTextKey::lng_btn_select, "mnu_SelectAll", Caption},
    {UiTextKey::lng_btn_select_hint, "btnSelectAll", Hint},
    {UiTextKey::lng_btn_delete, "btnDelete", Caption},
    {UiTextKey::lng_btn_delete, "mnu_Delete", Caption},
    {UiTextKey::lng_btn_delete_hint, "btnDelete", Hint},
    {UiTextKey::lng_btn_about, "About1", Caption},
    {UiTextKey::lng_btn_about, "About2", Caption},
    {UiTextKey::lng_btn_exit, "btnExit", Caption},
    {UiTextKey::lng_btn_exit, "Exit2", Caption},
    {UiTextKey::lng_btn_exit, "Exit1", Caption},
    {UiTextKey::lng_btn_exit_hint, "btnExit", Hint},
    {UiTextKey::lng_btn_options, "Label10", Caption},
    {UiTextKey::lng_btn_options, "Options1", Caption},
    {UiTextKey::lng_btn_options, "Options2", Caption},
    {UiTextKey::lng_btn_options, "Settings1", Caption},
    {UiTextKey::lng_btn_options_hint, "Label10", Hint},
    {UiTextKey::lng_btn_view, "Speedbutton4", Caption},
    {UiTextKey::lng_btn_view_hint, "Speedbutton4", Hint},
    {UiTextKey::lng_mnu_file, "Label11", Caption},
    {UiTextKey::lng_mnu_file_hint, "Label11", Hint},
    {UiTextKey::lng_mnu_tools, "Label12", Caption},
    {UiTextKey::lng_mnu_tools_hint, "Label12", Hint},
    {UiTextKey::lng_mnu_help, "btn_About", Caption},
    {UiTextKey::lng_mnu_help_hint, "btn_About", Hint},
    {UiTextKey::lng_mnu_helpintro, "IntroUsage1", Caption},
    {UiTextKey::lng_mnu_helphowto, "Howtousehelp1", Caption},
    {UiTextKey::lng_mnu_kestrixhome, "mnu_Kestrixhome", Caption},
    {UiTextKey::lng_mnu_printfoundfiles, "Printfoundfiles1", Caption},
    {UiTextKey::lng_mnu_viewicon, "mnu_icon", Caption},
    {UiTextKey::lng_mnu_viewlist, "mnu_list", Caption},
    {UiTextKey::lng_mnu_viewreport, "mnu_report", Caption},
    {UiTextKey::lng_mnu_viewsmallicon, "mnu_smallicon", Caption},
    {UiTextKey::lng_mnu_prop, "mnu_Prop", Caption},
    {UiTextKey::lng_lbl_found, "Label_6", Caption},
    {UiTextKey::lng_lbl_foundsize, "Label7", Caption},
    {UiTextKey::lng_lbl_scanned, "Label8", Caption},
    {UiTextKey::lng_lbl_activefilter, "Label5", Caption},
    {UiTextKey::lng_lbl_foldermask, "Label3", Caption},
    {UiTextKey::lng_lbl_foldermasktext, "Label2", Caption},
    {UiTextKey::lng_lbl_disklist, "DiskListView1", Column, 0},
    {UiTextKey::lng_lbl_filename, "FileListView1", Column, 0},
    {UiTextKey::lng_lbl_filesize, "FileListView1", Column, 1},
    {UiTextKey::lng_lbl_filetype, "FileListView1", Column, 2},
    {UiTextKey::lng_lbl_filedate, "FileListView1", Column, 3},
    {UiTextKey::lng_lbl_fileattrib, "FileListView1", Column, 4},
    {UiTextKey::lng_lbl_filepath, "FileListView1", Column, 5},
    {UiTextKey::lng_lbl_deleteusing, "Label18", Caption},
    {UiTextKey::lng_dup_modehint_tmp, "RxSpeedButton2", Hint},
    {UiTextKey::lng_dup_modehint_dup, "RxSpeedButton3", Hint},
    {UiTextKey::lng_dup_wtsf, "Label25", Caption},
    {UiTextKey::lng_dup_find, "Label26", Caption},
    {UiTextKey::lng_dup_in, "Label27", Caption},
    {UiTextKey::lng_reg_key, "Label1", Caption},
    {UiTextKey::lng_reg_time, "Label4", Caption},
    {UiTextKey::lng_reg_valuename, "Label6", Caption},
    {UiTextKey::lng_reg_value, "Label9", Caption},
    {UiTextKey::lng_reg_regkey, "RegList", Column, 0},
    {UiTextKey::lng_reg_lmod, "RegList", Column, 1},
    {UiTextKey::lng_reg_string, "RegList", Column, 2},
    {UiTextKey::lng_reg_reference, "RegList", Column, 3},
    {UiTextKey::lng_reg_start, "RxSpeedButton5", Caption},
    {UiTextKey::lng_reg_start, "RxSpeedButton5", Hint},
    {UiTextKey::lng_reg_stop, "RxSpeedButton6", Caption},
    {UiTextKey::lng_reg_stop, "RxSpeedButton6", Hint},
    {UiTextKey::lng_reg_clean, "RxSpeedButton7", Caption},
    {UiTextKey::lng_reg_clean, "RxSpeedButton7", Hint},
    {UiTextKey::lng_reg_hint, "RxSpeedButton4", Hint},
    {UiTextKey::lng_reg_restore, "mnu_RegRestore", Caption},
};

} // namespace

// The span's length is deduced from the array, so a row added to Texts is handed out with no other
// change, and callers see the rows in table order.
std::span<const MainWindowText> mainWindowTexts()
{
    // The array converts implicitly to a span of const elements, so callers cannot change the
    // table through it.
    return Texts;
}

} // namespace kx::settings
