/*
 * Builds the duplicate-search options as seven check boxes in two group boxes, each box tied to
 * one Options field. addBox creates a box, gives it a hint and a help context chosen by its group,
 * and connects its toggled signal to a handler that copies the box state into Options. Because
 * toggled also fires on programmatic changes, showValues runs the handler of every box it changes,
 * and each writes back the value it just read. applyTexts replaces a caption only when the text
 * table gives a non-empty entry, so the design captions stay while no language is loaded.
 */
#include "DuplicatesOptionsTab.h"

#include "UiTextTable.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

using kx::settings::UiTextKey;
using kx::settings::uiText;

namespace {

// A caption from the UI text table; the design caption while no language is loaded.
void setCaption(QAbstractButton *box, UiTextKey key)
{
    const QString text = uiText(key);
    if (!text.isEmpty())
        box->setText(text);
}

} // namespace

DuplicatesOptionsTab::DuplicatesOptionsTab(kx::settings::Options &options, QWidget *parent)
    : QWidget(parent), m_options(options)
{
    setObjectName(QStringLiteral("DuplicatesOptionsTab"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Label22 = new QLabel(QStringLiteral("Duplicates:"), this);
    Label22->setObjectName(QStringLiteral("Label22"));
    layout->addWidget(Label22);
    grpRequire = new QGroupBox(QStringLiteral(" Require: "), this);
    grpRequire->setObjectName(QStringLiteral("grpRequire"));
    // Both groups get their layouts here because addBox adds each box through group->layout().
    new QVBoxLayout(grpRequire);
    grpAdvanced = new QGroupBox(QStringLiteral(" Advanced: "), this);
    grpAdvanced->setObjectName(QStringLiteral("grpAdvanced"));
    new QVBoxLayout(grpAdvanced);
    layout->addWidget(grpRequire);
    layout->addWidget(grpAdvanced);

    // grpRequire is assigned before the first addBox, which compares against it to pick the help
    // context. The doubled ampersand shows as one "&", since a single one would mark a keyboard
    // shortcut.
    chkCheckFileTimestamp = addBox(grpRequire, "chkCheckFileTimestamp", QStringLiteral("Same date && time"),
                                   QStringLiteral("Uncheck for slower but more accurate searches"),
                                   &DuplicatesOptionsTab::chkCheckFileTimestampClick);
    chkCheckFilename = addBox(grpRequire, "chkCheckFilename", QStringLiteral("Same name"),
                              QStringLiteral("Check to only match files of the same name"),
                              &DuplicatesOptionsTab::chkCheckFilenameClick);
    chkCheckFilesize = addBox(grpRequire, "chkCheckFilesize", QStringLiteral("Require same size"),
                              QStringLiteral("Uncheck if file contents do not matter"),
                              &DuplicatesOptionsTab::chkCheckFilesizeClick);
    chkFloppyIsMaster = addBox(grpAdvanced, "chkFloppyIsMaster", QStringLiteral("Treat floppy as master"),
                               QStringLiteral("Uncheck to treat floppy as a normal disk drive"),
                               &DuplicatesOptionsTab::chkFloppyIsMasterClick);
    chkSkipSysbckup = addBox(grpAdvanced, "chkSkipSysbckup", QStringLiteral("Skip SYSBCKUP folder"),
                             QStringLiteral("Uncheck to include Windows 95 protected folder"),
                             &DuplicatesOptionsTab::chkSkipSysbckupClick);
    chkSkipDesktopFolders = addBox(grpAdvanced, "chkSkipDesktopFolders", QStringLiteral("Skip Desktop.ini folders"),
                                   QStringLiteral("Uncheck to scan more folders"),
                                   &DuplicatesOptionsTab::chkSkipDesktopFoldersClick);
    // An empty hint leaves this box without a tooltip; applyTexts has no hint key for it either.
    chkSkipEmptyFiles = addBox(grpAdvanced, "chkSkipEmptyFiles", QStringLiteral("Skip zero-length files"), QString(),
                               &DuplicatesOptionsTab::chkSkipEmptyFilesClick);
    layout->addStretch();
    // The boxes start unchecked, so each option that is true toggles its box here and its handler
    // stores the same true value back.
    showValues();
}

QCheckBox *DuplicatesOptionsTab::addBox(QGroupBox *group, const char *name, const QString &caption,
                                        const QString &hint, void (DuplicatesOptionsTab::*handler)())
{
    auto *box = new QCheckBox(caption, group);
    box->setObjectName(QLatin1String(name));
    box->setToolTip(hint);
    // Boxes in the Require group get help context 2501, all others 2502; chkFloppyIsMaster, for
    // example, gets 2502.
    box->setProperty("helpContext", group == grpRequire ? 2501 : 2502);
    group->layout()->addWidget(box);
    // toggled rather than clicked, so a handler also runs when setChecked changes its box.
    connect(box, &QCheckBox::toggled, this, handler);
    return box;
}

void DuplicatesOptionsTab::applyTexts()
{
    const QString duplicates = uiText(UiTextKey::lng_duplicates);
    if (!duplicates.isEmpty())
        Label22->setText(duplicates + QLatin1Char(':'));
    const QString require = uiText(UiTextKey::lng_dup_req);
    if (!require.isEmpty())
        grpRequire->setTitle(require);
    const QString advanced = uiText(UiTextKey::lng_dup_adv);
    if (!advanced.isEmpty())
        grpAdvanced->setTitle(advanced);
    setCaption(chkCheckFileTimestamp, UiTextKey::lng_dup_samedatetime);
    setCaption(chkCheckFilename, UiTextKey::lng_dup_samename);
    setCaption(chkCheckFilesize, UiTextKey::lng_dup_reqsamesize);
    setCaption(chkFloppyIsMaster, UiTextKey::lng_dup_floppyasmaster);
    setCaption(chkSkipSysbckup, UiTextKey::lng_dup_skipsysbackup);
    setCaption(chkSkipDesktopFolders, UiTextKey::lng_dup_skipdesktopini);
    // Hints are set even when the table entry is empty, which removes the tooltip, unlike the
    // captions above.
    chkCheckFileTimestamp->setToolTip(uiText(UiTextKey::lng_dup_samedatetime_hint));
    chkCheckFilename->setToolTip(uiText(UiTextKey::lng_dup_samename_hint));
    chkCheckFilesize->setToolTip(uiText(UiTextKey::lng_dup_reqsamesize_hint));
    chkFloppyIsMaster->setToolTip(uiText(UiTextKey::lng_dup_floppyasmaster_hint));
    chkSkipSysbckup->setToolTip(uiText(UiTextKey::lng_dup_skipsysbackup_hint));
    chkSkipDesktopFolders->setToolTip(uiText(UiTextKey::lng_dup_skipdesktopini_hint));
    const QString skip = uiText(UiTextKey::lng_dup_skip);
    const QString zeroLength = uiText(UiTextKey::lng_btn_zerofiles);
    // The caption is built from two entries, e.g. "Skip" and "zero-length files" give "Skip
    // zero-length files"; if either is empty the design caption stays.
    if (!skip.isEmpty() && !zeroLength.isEmpty())
        chkSkipEmptyFiles->setText(skip + QLatin1Char(' ') + zeroLength);
}

void DuplicatesOptionsTab::showValues()
{
    // Field prefixes do not follow the groups: the size box in Require writes ADV_ReqSameSize, and
    // the zero-length box in Advanced writes REQ_SkipZero.
    chkCheckFileTimestamp->setChecked(m_options.REQ_SameDateTime);
    chkCheckFilename->setChecked(m_options.REQ_SameName);
    chkCheckFilesize->setChecked(m_options.ADV_ReqSameSize);
    chkFloppyIsMaster->setChecked(m_options.ADV_FloppyAsMaster);
    chkSkipSysbckup->setChecked(m_options.ADV_SkipSysBackup);
    chkSkipDesktopFolders->setChecked(m_options.ADV_SkipDesktopINI);
    chkSkipEmptyFiles->setChecked(m_options.REQ_SkipZero);
}

// Each handler copies one box's checked state into its option field, with no other check or
// signal.
void DuplicatesOptionsTab::chkCheckFileTimestampClick() { m_options.REQ_SameDateTime = chkCheckFileTimestamp->isChecked(); }
void DuplicatesOptionsTab::chkCheckFilenameClick() { m_options.REQ_SameName = chkCheckFilename->isChecked(); }
void DuplicatesOptionsTab::chkCheckFilesizeClick() { m_options.ADV_ReqSameSize = chkCheckFilesize->isChecked(); }
void DuplicatesOptionsTab::chkFloppyIsMasterClick() { m_options.ADV_FloppyAsMaster = chkFloppyIsMaster->isChecked(); }
void DuplicatesOptionsTab::chkSkipSysbckupClick() { m_options.ADV_SkipSysBackup = chkSkipSysbckup->isChecked(); }
void DuplicatesOptionsTab::chkSkipDesktopFoldersClick() { m_options.ADV_SkipDesktopINI = chkSkipDesktopFolders->isChecked(); }
void DuplicatesOptionsTab::chkSkipEmptyFilesClick() { m_options.REQ_SkipZero = chkSkipEmptyFiles->isChecked(); }
