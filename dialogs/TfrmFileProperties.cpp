#include "TfrmFileProperties.h"

#include "DosPathResolver.h"
#include "DriveTable.h"
#include "FileFacts.h"
#include "FileTypeIcons.h"
#include "FileTypeTable.h"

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

namespace {

template <typename Control>
Control *named(Control *control, const char *name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

QLabel *valueLabel(const char *name)
{
    QLabel *label = named(new QLabel, name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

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
    PageControl1->addTab(tabGeneral, QStringLiteral("General"));
    PageControl1->addTab(tabVersion, QStringLiteral("Version"));
    PageControl1->hide();

    pnlError = named(new QLabel, "pnlError");
    pnlError->setWordWrap(true);
    pnlError->setAlignment(Qt::AlignCenter);
    pnlError->hide();

    btnOK = named(new QPushButton(QStringLiteral("OK")), "btnOK");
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

QWidget *TfrmFileProperties::buildGeneralPage()
{
    auto *page = named(new QWidget, "tabGeneral");
    Image1 = named(new QLabel, "Image1");
    Image1->setFixedSize(32, 32);
    lblName = valueLabel("lblName");
    lblType = valueLabel("lblType");
    lblLocation = valueLabel("lblLocation");
    lblSize = valueLabel("lblSize");
    lblCompressedSizeCaption = named(new QLabel(QStringLiteral("Compressed Size: ")), "lblCompressedSizeCaption");
    lblCompressedSize = valueLabel("lblCompressedSize");
    lblDOSName = valueLabel("lblDOSName");
    lblCreated = valueLabel("lblCreated");
    lblModified = valueLabel("lblModified");
    lblAccessed = valueLabel("lblAccessed");

    chkReadOnly = named(new QCheckBox(QStringLiteral("Read-only")), "chkReadOnly");
    chkArchive = named(new QCheckBox(QStringLiteral("Archive")), "chkArchive");
    chkHidden = named(new QCheckBox(QStringLiteral("Hidden")), "chkHidden");
    chkSystem = named(new QCheckBox(QStringLiteral("System")), "chkSystem");
    chkCompressed = named(new QCheckBox(QStringLiteral("Compressed")), "chkCompressed");
    auto *attributes = new QHBoxLayout;
    for (QCheckBox *box : {chkReadOnly, chkArchive, chkHidden, chkSystem, chkCompressed}) {
        attributes->addWidget(box);
        connect(box, &QCheckBox::clicked, this, &TfrmFileProperties::attributeBoxClick);
    }
    attributes->addStretch();

    auto *heading = new QHBoxLayout;
    heading->addWidget(Image1);
    heading->addWidget(lblName, 1);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Type:"), lblType);
    form->addRow(QStringLiteral("Location:"), lblLocation);
    form->addRow(QStringLiteral("Size:"), lblSize);
    form->addRow(lblCompressedSizeCaption, lblCompressedSize);
    form->addRow(QStringLiteral("MS-DOS name:"), lblDOSName);
    form->addRow(QStringLiteral("Created:"), lblCreated);
    form->addRow(QStringLiteral("Modified:"), lblModified);
    form->addRow(QStringLiteral("Accessed:"), lblAccessed);
    form->addRow(QStringLiteral("Attributes:"), attributes);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(heading);
    layout->addLayout(form);
    layout->addStretch();
    return page;
}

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
    form->addRow(QStringLiteral("File version:"), lblFileVersion);
    form->addRow(QStringLiteral("Description:"), lblFileDescription);
    form->addRow(QStringLiteral("Copyright:"), lblLegalCopyright);
    auto *other = named(new QGroupBox(QStringLiteral(" Other version information ")), "grpOther");
    auto *otherLayout = new QFormLayout(other);
    otherLayout->addRow(QStringLiteral("Item name:"), lbxNames);
    otherLayout->addRow(QStringLiteral("Value:"), memValues);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addWidget(other, 1);
    return page;
}

bool TfrmFileProperties::fileExists(const QString &hostPath)
{
    return kx::platform::FileFacts::lookUp(hostPath).has_value();
}

bool TfrmFileProperties::showFor(const QString &hostPath)
{
    if (!fileExists(hostPath))
        return false;
    setFileName(hostPath);
    exec();
    return true;
}

void TfrmFileProperties::loadFile()
{
    m_versionValues.clear();
    lbxNames->clear();
    memValues->clear();
    PageControl1->setTabVisible(PageControl1->indexOf(tabVersion), false);
    PageControl1->setCurrentWidget(tabGeneral);

    const kx::platform::DosPathResolver drives(kx::platform::DriveTable::fromEnvironment());
    m_shown = FileProperties::read(m_fileName, drives);
    if (!m_shown) {
        showError();
        return;
    }
    PageControl1->show();
    pnlError->hide();
    if (m_shown->version)
        showVersion(*m_shown->version);
    showGeneral(*m_shown);
}

void TfrmFileProperties::showError()
{
    PageControl1->hide();
    setWindowTitle(QStringLiteral("Error - can't find this file"));
    pnlError->setText(m_fileName);
    pnlError->show();
}

void TfrmFileProperties::showGeneral(const FileProperties &properties)
{
    kx::scan::FileTypeTable types;
    kx::scan::FileTypeIcons icons;
    Image1->setPixmap(icons.icon(types.typeOf(properties.name), types).pixmap(32, 32));
    lblType->setText(properties.type);
    lblLocation->setText(properties.location);
    lblLocation->setToolTip(properties.location);
    lblName->setText(properties.name);
    lblDOSName->setText(properties.dosName);
    setWindowTitle(properties.caption);
    lblSize->setText(properties.size);
    lblModified->setText(properties.modified);
    lblCreated->setText(properties.created);
    lblAccessed->setText(properties.accessed);
    restoreAttributeBoxes();
    chkCompressed->setVisible(properties.compressed);
    lblCompressedSize->setText(properties.compressedSize.value_or(QString()));
    lblCompressedSize->setVisible(properties.compressedSize.has_value());
    lblCompressedSizeCaption->setVisible(properties.compressedSize.has_value());
}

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

void TfrmFileProperties::restoreAttributeBoxes()
{
    const bool found = m_shown.has_value();
    chkReadOnly->setChecked(found && m_shown->readOnly);
    chkArchive->setChecked(found && m_shown->archive);
    chkHidden->setChecked(found && m_shown->hidden);
    chkSystem->setChecked(found && m_shown->system);
    chkCompressed->setChecked(found && m_shown->compressed);
}

void TfrmFileProperties::showEvent(QShowEvent *event)
{
    loadFile();
    QDialog::showEvent(event);
}

void TfrmFileProperties::hideEvent(QHideEvent *event)
{
    m_versionValues.clear();
    QDialog::hideEvent(event);
}

void TfrmFileProperties::lbxNamesClick(int row)
{
    memValues->setPlainText(m_versionValues.value(row));
}

void TfrmFileProperties::attributeBoxClick()
{
    restoreAttributeBoxes();
}

void TfrmFileProperties::btnOKClick()
{
    accept();
}
