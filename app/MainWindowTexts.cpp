/*
 * Puts the language's texts on the window's controls in four region passes, then composes the
 * language label and rebuilds the delete-method combo. Each pass only reads the table and writes
 * controls that no other pass reads, so their order does not matter and the whole run can be
 * repeated on every language change. Every control pointer it touches must already be set.
 */
#include "MainWindowTexts.h"

#include "DeleteMethodState.h"
#include "MainWindowControls.h"
#include "TDiskListView.h"
#include "TFileListView.h"
#include "UiTextTable.h"
#include "WidgetHints.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>

namespace kx::app {

namespace {

using settings::UiTextKey;

// The caption is set directly, the hint goes through setHint like every other hint in this file.
void setCaptionAndHint(QToolButton *button, const QString &caption, const QString &hint)
{
    button->setText(caption);
    setHint(button, hint);
}

void applyHeaderTexts(const MainWindowControls &c, const settings::UiTextTable &table)
{
    // Shortens the many table lookups in this pass to text(key).
    const auto text = [&table](UiTextKey key) { return table.text(key); };
    setHint(c.btn_About, text(UiTextKey::lng_mnu_help_hint));
    c.btn_About->setText(text(UiTextKey::lng_mnu_help));
    c.Label29->setText(text(UiTextKey::lng_main_mode));
    setHint(c.Label29, text(UiTextKey::lng_main_mode_hint));
    setHint(c.RxSpeedButton2, text(UiTextKey::lng_dup_modehint_tmp));
    setHint(c.RxSpeedButton3, text(UiTextKey::lng_dup_modehint_dup));
    setHint(c.RxSpeedButton4, text(UiTextKey::lng_reg_hint));
    c.Label18->setText(text(UiTextKey::lng_lbl_deleteusing));
    setHint(c.del_combo, text(UiTextKey::lng_main_delcombo_hint));
    // Both scan buttons get the same caption and hint.
    for (QToolButton *scan : {c.btnFind, c.btnSearch})
        setCaptionAndHint(scan, text(UiTextKey::lng_btn_scan), text(UiTextKey::lng_btn_scan_hint));
    setCaptionAndHint(c.btnSelectAll, text(UiTextKey::lng_btn_select), text(UiTextKey::lng_btn_select_hint));
    setCaptionAndHint(c.btnDelete, text(UiTextKey::lng_btn_delete), text(UiTextKey::lng_btn_delete_hint));
    setCaptionAndHint(c.Label12, text(UiTextKey::lng_mnu_tools), text(UiTextKey::lng_mnu_tools_hint));
    setCaptionAndHint(c.btnExit, text(UiTextKey::lng_btn_exit), text(UiTextKey::lng_btn_exit_hint));
    // The three Reg mode buttons use their caption as their hint.
    setCaptionAndHint(c.RxSpeedButton5, text(UiTextKey::lng_reg_start), text(UiTextKey::lng_reg_start));
    setCaptionAndHint(c.RxSpeedButton6, text(UiTextKey::lng_reg_stop), text(UiTextKey::lng_reg_stop));
    setCaptionAndHint(c.RxSpeedButton7, text(UiTextKey::lng_reg_clean), text(UiTextKey::lng_reg_clean));
    // The hidden file and options links still get their texts, like the visible controls.
    c.Label11->setText(text(UiTextKey::lng_mnu_file));
    setHint(c.Label11, text(UiTextKey::lng_mnu_file_hint));
    c.Label10->setText(text(UiTextKey::lng_btn_options));
    setHint(c.Label10, text(UiTextKey::lng_btn_options_hint));
    // The hidden file menu reuses the scan and exit captions.
    c.Find1->setText(text(UiTextKey::lng_btn_scan));
    c.Exit2->setText(text(UiTextKey::lng_btn_exit));
}

void applyInputStripTexts(const MainWindowControls &c, const settings::UiTextTable &table)
{
    const auto text = [&table](UiTextKey key) { return table.text(key); };
    // Without a header item the disk list's caption is skipped.
    if (QTreeWidgetItem *header = c.DiskListView1->headerItem())
        header->setText(0, text(UiTextKey::lng_lbl_disklist));
    c.Label3->setText(text(UiTextKey::lng_lbl_foldermask));
    c.Label2->setText(text(UiTextKey::lng_lbl_foldermasktext));
    c.Label25->setText(text(UiTextKey::lng_dup_wtsf));
    c.Label26->setText(text(UiTextKey::lng_dup_find));
    c.Label27->setText(text(UiTextKey::lng_dup_in));
    // The colon is appended here; the Find and In captions are taken from the table as they are.
    c.Label28->setText(text(UiTextKey::lng_dup_skip) + QLatin1Char(':'));
    c.Label16->setText(text(UiTextKey::lng_main_status));
    c.Label7->setText(text(UiTextKey::lng_lbl_foundsize));
    c.Label_6->setText(text(UiTextKey::lng_lbl_found));
    c.Label8->setText(text(UiTextKey::lng_lbl_scanned));
    c.Label5->setText(text(UiTextKey::lng_lbl_activefilter));
    setCaptionAndHint(c.ToolbarButton971, text(UiTextKey::lng_main_normal), text(UiTextKey::lng_mnu_normalsearch));
    setCaptionAndHint(c.ToolbarButton972, text(UiTextKey::lng_main_extra), text(UiTextKey::lng_filter_extra));
    setHint(c.ToolbarButton973, text(UiTextKey::lng_lbl_filters));
}

void applyRegistryPanelTexts(const MainWindowControls &c, const settings::UiTextTable &table)
{
    const auto text = [&table](UiTextKey key) { return table.text(key); };
    c.RegPanelTitle->setText(text(UiTextKey::lng_reg_title));
    c.Label1->setText(text(UiTextKey::lng_reg_key));
    c.Label4->setText(text(UiTextKey::lng_reg_time));
    c.lblTimeDisabled->setText(text(UiTextKey::lng_reg_timedisabled));
    c.Label6->setText(text(UiTextKey::lng_reg_valuename));
    c.Label9->setText(text(UiTextKey::lng_reg_value));
}

void applyListTexts(const MainWindowControls &c, const settings::UiTextTable &table)
{
    const auto text = [&table](UiTextKey key) { return table.text(key); };
    TFileListView *list = c.FileListView1;
    // Six captions in column order: name, size, type, date, attributes, path.
    list->setColumnCaptions({text(UiTextKey::lng_lbl_filename), text(UiTextKey::lng_lbl_filesize),
                             text(UiTextKey::lng_lbl_filetype), text(UiTextKey::lng_lbl_filedate),
                             text(UiTextKey::lng_lbl_fileattrib), text(UiTextKey::lng_lbl_filepath)});
    list->selectAllAction()->setText(text(UiTextKey::lng_btn_select));
    list->deleteAction()->setText(text(UiTextKey::lng_btn_delete));
    list->propertiesAction()->setText(text(UiTextKey::lng_mnu_prop));
    // One menu entry for each of the four view styles.
    list->viewStyleAction(scan::ViewStyle::Icon)->setText(text(UiTextKey::lng_mnu_viewicon));
    list->viewStyleAction(scan::ViewStyle::SmallIcon)->setText(text(UiTextKey::lng_mnu_viewsmallicon));
    list->viewStyleAction(scan::ViewStyle::List)->setText(text(UiTextKey::lng_mnu_viewlist));
    list->viewStyleAction(scan::ViewStyle::Report)->setText(text(UiTextKey::lng_mnu_viewreport));
    c.DiskListView1->diskInformationAction()->setText(text(UiTextKey::lng_mnu_diskinfo));
    setCaptionAndHint(c.Speedbutton4, text(UiTextKey::lng_btn_view), text(UiTextKey::lng_btn_view_hint));
    // These two side-bar buttons get only hints, no caption.
    setHint(c.RxSpeedButton1, text(UiTextKey::lng_main_tools_hint));
    setHint(c.ToolbarButton975, text(UiTextKey::lng_main_sysinfo_hint));
}

// Rebuilt without change signals: the combo only shows the delete method here.
void fillDeleteMethodCombo(QComboBox *combo, const settings::UiTextTable &table, const settings::Options &options)
{
    // The blocker lasts to the end of the function, so clear, addItem and setCurrentIndex send no
    // change signals that handlers could take for a user's choice.
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItem(table.text(UiTextKey::lng_btn_recyclebin));
    combo->addItem(table.text(UiTextKey::lng_btn_traddel));
    combo->addItem(table.text(UiTextKey::lng_btn_ziparchive));
    // The index follows the order of the three addItem calls: 0 recycle bin, 1 traditional delete,
    // 2 zip archive; deleteMethodOf's values must keep that order.
    combo->setCurrentIndex(int(settings::deleteMethodOf(options)));
}

} // namespace

void applyMainWindowTexts(const MainWindowControls &controls, const settings::UiTextTable &table,
                          const settings::Options &options)
{
    applyHeaderTexts(controls, table);
    applyInputStripTexts(controls, table);
    applyRegistryPanelTexts(controls, table);
    applyListTexts(controls, table);
    // A Lang text of "Language" and a Name text of "English" give "Language English".
    controls.lbl_lang->setText(table.text(UiTextKey::Lang) + QLatin1Char(' ') + table.text(UiTextKey::Name));
    fillDeleteMethodCombo(controls.del_combo, table, options);
}

} // namespace kx::app
