/*
 * A dialog that lists the backup files of the backup folder, shows the values of the selected
 * files and writes them back through RegistryRestore. reload fills lstFiles and m_fileValues row
 * by row, so row n of the list and entry n of m_fileValues are the same file. A change of
 * selection shows the chosen values. Restore hands them to RegistryRestore with a Yes/No question
 * for each value that holds other data. The dialog's own CleanLog feeds txtLog, which is emptied
 * each time a restore opens the log.
 */
#include "TfrmRestore.h"

#include "BackupFileList.h"
#include "BackupFolder.h"
#include "HiveFormat.h"
#include "MessageBoxes.h"
#include "Options.h"
#include "Registry.h"
#include "RegistryRestore.h"
#include "RegistryTextsFromTable.h"
#include "RegistryTypes.h"
#include "UiTextTable.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

using kx::registry::BackupValue;
using kx::settings::UiTextKey;
using kx::settings::uiText;
namespace RegType = kx::platform::RegType;

namespace {

// The usual REG_ name of a type number; any other type shows as "hex(" followed by its number in
// base 16 without padding.
QString typeName(quint32 type)
{
    switch (type) {
    case RegType::String: return QStringLiteral("REG_SZ");
    case RegType::ExpandString: return QStringLiteral("REG_EXPAND_SZ");
    case RegType::Binary: return QStringLiteral("REG_BINARY");
    case RegType::Dword: return QStringLiteral("REG_DWORD");
    case RegType::MultiString: return QStringLiteral("REG_MULTI_SZ");
    case RegType::Qword: return QStringLiteral("REG_QWORD");
    }
    return QStringLiteral("hex(%1)").arg(type, 0, 16);
}

QString dataText(const BackupValue &value)
{
    if (value.type == RegType::String || value.type == RegType::ExpandString)
        return kx::platform::hiveformat::stringFromData(value.data);
    // A four-byte DWORD is read little-endian: bytes 01 02 00 00 give "0x00000201 (513)". A DWORD
    // of any other size falls through to hex bytes.
    if (value.type == RegType::Dword && value.data.size() == 4) {
        const quint32 number = quint32(quint8(value.data[0])) | quint32(quint8(value.data[1])) << 8
            | quint32(quint8(value.data[2])) << 16 | quint32(quint8(value.data[3])) << 24;
        return QStringLiteral("0x%1 (%2)").arg(number, 8, 16, QLatin1Char('0')).arg(number);
    }
    // Any other data shows as comma-separated hex bytes, e.g. "0a,ff".
    return QString::fromLatin1(value.data.toHex(','));
}

// A flat list with no expand decorations and uniform row heights.
QTreeWidget *makeList(QWidget *parent, const char *name, int columns)
{
    auto *list = new QTreeWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setColumnCount(columns);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    return list;
}

} // namespace

TfrmRestore::TfrmRestore(kx::settings::Options &options, QWidget *parent)
    : QDialog(parent), m_options(options), m_location(kx::platform::RegistryLocation::cleanerTarget())
{
    setObjectName(QStringLiteral("frmRestore"));
    resize(620, 460);
    lblFiles = new QLabel(this);
    lstFiles = makeList(this, "lstFiles", 3);
    lstFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstFiles->setColumnWidth(0, 260);
    lstFiles->setColumnWidth(1, 160);
    lstValues = makeList(this, "lstValues", 4);
    // The values list only displays; nothing in it can be selected.
    lstValues->setSelectionMode(QAbstractItemView::NoSelection);
    lstValues->setColumnWidth(0, 240);
    txtLog = new QPlainTextEdit(this);
    txtLog->setObjectName(QStringLiteral("txtLog"));
    txtLog->setReadOnly(true);

    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(lstFiles);
    splitter->addWidget(lstValues);
    splitter->addWidget(txtLog);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblFiles);
    layout->addWidget(splitter, 1);
    layout->addWidget(buildButtonStrip());

    connect(lstFiles, &QTreeWidget::itemSelectionChanged, this, &TfrmRestore::lstFilesSelect);
    // A restore opens the log, which empties txtLog before the restore's lines arrive.
    connect(&m_log, &kx::registry::CleanLog::opened, txtLog, &QPlainTextEdit::clear);
    connect(&m_log, &kx::registry::CleanLog::lineAppended, txtLog, &QPlainTextEdit::appendPlainText);
    // Texts are set once every widget exists, and calling applyTexts again sets them anew.
    applyTexts();
}

QWidget *TfrmRestore::buildButtonStrip()
{
    auto *strip = new QWidget(this);
    btnRestore = new QPushButton(strip);
    btnRestore->setObjectName(QStringLiteral("btnRestore"));
    btnClose = new QPushButton(strip);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    auto *layout = new QHBoxLayout(strip);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(btnRestore);
    layout->addWidget(btnClose);
    connect(btnRestore, &QPushButton::clicked, this, &TfrmRestore::btnRestoreClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    return strip;
}

void TfrmRestore::applyTexts()
{
    setWindowTitle(uiText(UiTextKey::lng_reg_restoretitle));
    lblFiles->setText(uiText(UiTextKey::lng_reg_backupfiles));
    lstFiles->setHeaderLabels({uiText(UiTextKey::lng_reg_file), uiText(UiTextKey::lng_reg_date),
                               uiText(UiTextKey::lng_reg_values)});
    lstValues->setHeaderLabels({uiText(UiTextKey::lng_reg_regkey), uiText(UiTextKey::lng_reg_string),
                                uiText(UiTextKey::lng_reg_type), uiText(UiTextKey::lng_reg_data)});
    btnRestore->setText(uiText(UiTextKey::lng_reg_restorebtn));
    btnClose->setText(uiText(UiTextKey::lng_reg_close));
}

void TfrmRestore::reload()
{
    lstFiles->clear();
    lstValues->clear();
    m_fileValues.clear();
    m_unreadableFiles.clear();
    kx::registry::CleanLog unused;
    const kx::registry::RegistryTexts noTexts; // nothing is asked or logged here
    const std::optional<QString> folder =
        kx::registry::BackupFolder(m_options.BackupDir, unused, noTexts).existingHostFolder();
    // Without an existing folder both lists stay empty.
    if (!folder)
        return;
    // Rows are appended in the order BackupFileList::read gives them, and m_fileValues gets one
    // entry per row, even for a file that was not recognised, so the indexes stay in step.
    for (const kx::registry::BackupFileInfo &file : kx::registry::BackupFileList::read(*folder)) {
        auto *item = new QTreeWidgetItem(lstFiles);
        item->setText(0, file.name);
        item->setText(1, file.modified.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        item->setText(2, QString::number(file.contents.values.size()));
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        m_fileValues.append(file.contents.values);
        if (!file.contents.recognised)
            m_unreadableFiles.append(file.name);
    }
    // Making the first row current selects it, which fires itemSelectionChanged and so fills
    // lstValues.
    if (lstFiles->topLevelItemCount() > 0)
        lstFiles->setCurrentItem(lstFiles->topLevelItem(0));
}

void TfrmRestore::lstFilesSelect()
{
    showValues(chosenValues());
    // Each selected file that was not recognised gets a row under the values, made of
    // lng_reg_badbackup's text and the file name; files are matched by name.
    for (const QTreeWidgetItem *item : lstFiles->selectedItems()) {
        if (m_unreadableFiles.contains(item->text(0)))
            (new QTreeWidgetItem(lstValues))->setText(0, uiText(UiTextKey::lng_reg_badbackup) + u' ' + item->text(0));
    }
}

void TfrmRestore::btnRestoreClick()
{
    restoreChosenFiles();
}

QList<BackupValue> TfrmRestore::chosenValues() const
{
    // Oldest file first, so that a value saved twice ends as it was last.
    QList<BackupValue> values;
    // Rows are walked from the bottom up, so the values of a lower row come first and the values
    // of a higher row come later in the list.
    for (int row = lstFiles->topLevelItemCount() - 1; row >= 0; --row) {
        if (lstFiles->topLevelItem(row)->isSelected())
            values += m_fileValues.at(row);
    }
    return values;
}

void TfrmRestore::showValues(const QList<BackupValue> &values)
{
    lstValues->clear();
    for (const BackupValue &value : values) {
        auto *item = new QTreeWidgetItem(lstValues);
        item->setText(0, value.keyText);
        item->setText(1, value.valueName);
        item->setText(2, typeName(value.type));
        item->setText(3, dataText(value));
    }
}

bool TfrmRestore::askOverwrite(const BackupValue &value) const
{
    // lng_reg_overwrite's %1 gets the value's key and name, e.g.
    // "HKEY_CURRENT_USER\Software\App\@" for a default value; only Yes overwrites.
    const QString text = uiText(UiTextKey::lng_reg_overwrite).arg(kx::registry::RegistryRestore::valueText(value));
    return kx::platform::MessageBoxes::question(windowTitle(), text) == kx::platform::DialogButton::Yes;
}

void TfrmRestore::restoreChosenFiles()
{
    const QList<BackupValue> values = chosenValues();
    // When nothing is selected, or the selected files hold no values, nothing happens and no log
    // is opened.
    if (values.isEmpty())
        return;
    // A new Registry over m_location is made for each restore.
    kx::platform::Registry registry(m_location, false);
    // The texts are taken from the global table at each click, so the log uses the language in use
    // at that moment.
    const kx::registry::RegistryTexts texts = kx::registry::registryTextsFromTable(kx::settings::UiTextTable::global());
    kx::registry::RegistryRestore(m_log, texts).restore(registry, values,
                                                         [this](const BackupValue &value) { return askOverwrite(value); });
}
