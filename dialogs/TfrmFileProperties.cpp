/*
 * Builds a two-page properties dialog and fills it again each time it is shown. showEvent applies
 * the window texts, then loadFile reads the file's properties with FileProperties::read, using a
 * DOS path resolver built over the drive table. A failed read hides the pages and shows only the
 * path in an error label. A successful read fills the General page, and also reveals and fills the
 * Version page when a version resource is present. Version item names go into the list while their
 * values are kept in the same order in m_versionValues, so a list row finds its value by index.
 * The attribute boxes only display: any click puts back the values kept in m_shown.
 */
#include "TfrmFileProperties.h"

#include "DosPathResolver.h"
#include "DriveTable.h"
#include "FileFacts.h"
#include "FileTypeIcons.h"
#include "FileTypeTable.h"
#include "UiTextTable.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using kx::dialogs::FileProperties;
using kx::dialogs::VersionItems;
using kx::settings::UiTextKey;
using kx::settings::uiText;

namespace {

// Sets the object name and returns the same pointer, so a control can be created, named and stored
// in a member in one expression.
template <typename Control>
Control *named(Control *control, const char *name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

// Value labels let the user select their text with the mouse, so shown values such as the location
// can be copied; they stay read-only.
QLabel *valueLabel(const char *name)
{
    QLabel *label = named(new QLabel, name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

// Both pages are built before they are added as tabs, because the tab text helpers need the page
// widgets. The tab widget and the error label both start hidden; loadFile shows exactly one of
// them once it has tried to read a file.
TfrmFileProperties::TfrmFileProperties(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFileProperties"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setModal(true);

    PageControl1 = named(new QTabWidget, "PageControl1");
    PageControl1->setDocumentMode(true);
    tabGeneral = buildGeneralPage();
    tabVersion = buildVersionPage();
    PageControl1->addTab(tabGeneral, QString());
    PageControl1->addTab(tabVersion, QString());
    // Tab titles start empty in addTab and are set through m_texts instead, so m_texts.apply() can
    // refresh them on every show.
    m_texts.tab(PageControl1, tabGeneral, UiTextKey::lng_prop_general);
    m_texts.tab(PageControl1, tabVersion, UiTextKey::lng_prop_version);
    PageControl1->hide();

    pnlError = named(new QLabel, "pnlError");
    pnlError->setWordWrap(true);
    pnlError->setAlignment(Qt::AlignCenter);
    pnlError->hide();

    btnOK = named(new QPushButton, "btnOK");
    m_texts.caption(btnOK, UiTextKey::lng_btn_ok);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &TfrmFileProperties::btnOKClick);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addWidget(pnlError);
    layout->addLayout(buttons);
}

// Creates every General-page control and stores it in a member. Unlike the other row captions, the
// compressed-size caption is kept as a member, because showGeneral hides it together with its
// value.
QWidget *TfrmFileProperties::buildGeneralPage()
{
    auto *page = named(new QWidget, "tabGeneral");
    Image1 = named(new QLabel, "Image1");
    Image1->setFixedSize(32, 32);
    lblName = valueLabel("lblName");
    lblType = valueLabel("lblType");
    lblLocation = valueLabel("lblLocation");
    lblSize = valueLabel("lblSize");
    lblCompressedSizeCaption = named(new QLabel, "lblCompressedSizeCaption");
    m_texts.caption(lblCompressedSizeCaption, UiTextKey::lng_prop_compressedsize);
    lblCompressedSize = valueLabel("lblCompressedSize");
    lblDOSName = valueLabel("lblDOSName");
    lblCreated = valueLabel("lblCreated");
    lblModified = valueLabel("lblModified");
    lblAccessed = valueLabel("lblAccessed");

    chkReadOnly = named(new QCheckBox, "chkReadOnly");
    m_texts.caption(chkReadOnly, UiTextKey::lng_prop_readonly);
    chkArchive = named(new QCheckBox, "chkArchive");
    m_texts.caption(chkArchive, UiTextKey::lng_prop_archive);
    chkHidden = named(new QCheckBox, "chkHidden");
    m_texts.caption(chkHidden, UiTextKey::lng_prop_hidden);
    chkSystem = named(new QCheckBox, "chkSystem");
    m_texts.caption(chkSystem, UiTextKey::lng_prop_system);
    chkCompressed = named(new QCheckBox, "chkCompressed");
    m_texts.caption(chkCompressed, UiTextKey::lng_prop_compressed);
    auto *attributes = new QHBoxLayout;
    // All five boxes share one handler, and that handler resets every box from m_shown, so a click
    // never leaves a box changed.
    for (QCheckBox *box : {chkReadOnly, chkArchive, chkHidden, chkSystem, chkCompressed}) {
        attributes->addWidget(box);
        connect(box, &QCheckBox::clicked, this, &TfrmFileProperties::attributeBoxClick);
    }
    attributes->addStretch();

    auto *heading = new QHBoxLayout;
    heading->addWidget(Image1);
    heading->addWidget(lblName, 1);
    auto *form = new QFormLayout;
    form->addRow(rowCaption(UiTextKey::lng_prop_type), lblType);
    form->addRow(rowCaption(UiTextKey::lng_prop_location), lblLocation);
    form->addRow(rowCaption(UiTextKey::lng_prop_size), lblSize);
    form->addRow(lblCompressedSizeCaption, lblCompressedSize);
    form->addRow(rowCaption(UiTextKey::lng_prop_dosname), lblDOSName);
    form->addRow(rowCaption(UiTextKey::lng_prop_created), lblCreated);
    form->addRow(rowCaption(UiTextKey::lng_prop_modified), lblModified);
    form->addRow(rowCaption(UiTextKey::lng_prop_accessed), lblAccessed);
    form->addRow(rowCaption(UiTextKey::lng_prop_attributes), attributes);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(heading);
    layout->addLayout(form);
    layout->addStretch();
    return page;
}

// The Version page pairs a name list with a read-only text box: changing the current row shows
// that row's value, taken from m_versionValues by the same index.
QWidget *TfrmFileProperties::buildVersionPage()
{
    auto *page = named(new QWidget, "tabVersion");
    lblFileVersion = valueLabel("lblFileVersion");
    lblFileDescription = valueLabel("lblFileDescription");
    lblLegalCopyright = valueLabel("lblLegalCopyright");
    lbxNames = named(new QListWidget, "lbxNames");
    memValues = named(new QPlainTextEdit, "memValues");
    memValues->setReadOnly(true);
    connect(lbxNames, &QListWidget::currentRowChanged, this, &TfrmFileProperties::lbxNamesClick);

    auto *form = new QFormLayout;
    form->addRow(rowCaption(UiTextKey::lng_prop_fileversion), lblFileVersion);
    form->addRow(rowCaption(UiTextKey::lng_prop_description), lblFileDescription);
    form->addRow(rowCaption(UiTextKey::lng_prop_copyright), lblLegalCopyright);
    auto *other = named(new QGroupBox, "grpOther");
    m_texts.title(other, UiTextKey::lng_prop_otherversion);
    auto *otherLayout = new QFormLayout(other);
    otherLayout->addRow(rowCaption(UiTextKey::lng_prop_itemname), lbxNames);
    otherLayout->addRow(rowCaption(UiTextKey::lng_prop_value), memValues);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addWidget(other, 1);
    return page;
}

// The caption is registered with m_texts so its text follows the current interface language on
// each show. The label has no parent until the form layout adopts it.
QLabel *TfrmFileProperties::rowCaption(UiTextKey key)
{
    auto *label = new QLabel;
    m_texts.caption(label, key);
    return label;
}

// A path counts as existing whenever FileFacts can look it up, whatever kind of entry it is.
bool TfrmFileProperties::fileExists(const QString &hostPath)
{
    return kx::platform::FileFacts::lookUp(hostPath).has_value();
}

// Existence is checked first, so a vanished file returns false and opens nothing. Otherwise exec()
// blocks until the dialog closes; the controls are filled in showEvent, not here.
bool TfrmFileProperties::showFor(const QString &hostPath)
{
    if (!fileExists(hostPath))
        return false;
    setFileName(hostPath);
    exec();
    return true;
}

// Resets the version state first so nothing from a previous file survives: the values, the list
// and the text box are emptied, and the Version tab stays hidden until showVersion finds a version
// resource.
void TfrmFileProperties::loadFile()
{
    m_versionValues.clear();
    lbxNames->clear();
    memValues->clear();
    PageControl1->setTabVisible(PageControl1->indexOf(tabVersion), false);
    PageControl1->setCurrentWidget(tabGeneral);

    // The drive table is read again on each load, so DOS names are resolved against the drives as
    // they are at this moment.
    const kx::platform::DosPathResolver drives(kx::platform::DriveTable::fromEnvironment());
    m_shown = FileProperties::read(m_fileName, drives);
    // An empty result means the file could not be read. m_shown then stays empty, which also makes
    // restoreAttributeBoxes clear every box.
    if (!m_shown) {
        showError();
        return;
    }
    PageControl1->show();
    pnlError->hide();
    if (m_shown->version)
        showVersion(*m_shown->version);
    // showGeneral also sets the window title, which replaces a not-found title left behind by an
    // earlier failed load.
    showGeneral(*m_shown);
}

// Shows only the path, centred and wrapped, under a not-found title. The pages are hidden so that
// no values from an earlier file stay visible.
void TfrmFileProperties::showError()
{
    PageControl1->hide();
    setWindowTitle(uiText(UiTextKey::lng_prop_notfound));
    pnlError->setText(m_fileName);
    pnlError->show();
}

// The icon is chosen by the file type judged from the file's name, looked up in newly made type
// and icon tables, and drawn at 32 by 32 to fit Image1.
void TfrmFileProperties::showGeneral(const FileProperties &properties)
{
    kx::scan::FileTypeTable types;
    kx::scan::FileTypeIcons icons;
    Image1->setPixmap(icons.icon(types.typeOf(properties.name), types).pixmap(32, 32));
    lblType->setText(properties.type);
    lblLocation->setText(properties.location);
    // The location also goes into the tooltip, so a path too long for the label can still be read
    // in full.
    lblLocation->setToolTip(properties.location);
    lblName->setText(properties.name);
    lblDOSName->setText(properties.dosName);
    setWindowTitle(properties.caption);
    lblSize->setText(properties.size);
    lblModified->setText(properties.modified);
    lblCreated->setText(properties.created);
    lblAccessed->setText(properties.accessed);
    restoreAttributeBoxes();
    // The compressed box appears only for compressed files. The compressed-size row, caption and
    // value together, appears only when a compressed size was given; without one, the value label
    // is set to empty text and hidden.
    chkCompressed->setVisible(properties.compressed);
    lblCompressedSize->setText(properties.compressedSize.value_or(QString()));
    lblCompressedSize->setVisible(properties.compressedSize.has_value());
    lblCompressedSizeCaption->setVisible(properties.compressedSize.has_value());
}

// Reveals the Version tab. Each other item's name is appended to the list and its value to
// m_versionValues in the same order, so row n of lbxNames matches entry n of the values.
void TfrmFileProperties::showVersion(const VersionItems &items)
{
    PageControl1->setTabVisible(PageControl1->indexOf(tabVersion), true);
    lblLegalCopyright->setText(items.legalCopyright);
    lblFileDescription->setText(items.fileDescription);
    lblFileVersion->setText(items.fileVersion);
    for (const auto &[name, value] : items.others) {
        lbxNames->addItem(name);
        m_versionValues.append(value);
    }
}

// A box is checked only when a file was found and its attribute is set; with nothing shown, every
// box is cleared.
void TfrmFileProperties::restoreAttributeBoxes()
{
    const bool found = m_shown.has_value();
    chkReadOnly->setChecked(found && m_shown->readOnly);
    chkArchive->setChecked(found && m_shown->archive);
    chkHidden->setChecked(found && m_shown->hidden);
    chkSystem->setChecked(found && m_shown->system);
    chkCompressed->setChecked(found && m_shown->compressed);
}

// Texts are applied before loading so captions are current. Loading runs on every show, so
// reopening the dialog reads the file again.
void TfrmFileProperties::showEvent(QShowEvent *event)
{
    m_texts.apply();
    loadFile();
    QDialog::showEvent(event);
}

// Only the kept values are dropped here; the names in the list remain until the next load clears
// them.
void TfrmFileProperties::hideEvent(QHideEvent *event)
{
    m_versionValues.clear();
    QDialog::hideEvent(event);
}

// QStringList::value returns an empty string for a row outside the list, including -1 when the
// list is emptied, so the text box is then cleared.
void TfrmFileProperties::lbxNamesClick(int row)
{
    memValues->setPlainText(m_versionValues.value(row));
}

// Undoes the click by resetting every box from m_shown; the dialog never changes a file's
// attributes.
void TfrmFileProperties::attributeBoxClick()
{
    restoreAttributeBoxes();
}

void TfrmFileProperties::btnOKClick()
{
    accept();
}
