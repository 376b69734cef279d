/*
 * Builds the Registry tab of the Options dialog over an Options object that it holds by reference.
 * The constructor creates and lays out the controls, connects them and then shows the current
 * values. The click handlers write Backup and DeepScan at once. BackupDir is taken from the text
 * box after the folder button, and again, with a trailing separator, by storeBackupDir. applyTexts
 * swaps the design captions for the table's texts where the table has them.
 */
#include "RegistryOptionsTab.h"

#include "OptionTexts.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

using kx::settings::UiTextKey;

RegistryOptionsTab::RegistryOptionsTab(kx::settings::Options &options, QWidget *parent)
    : QWidget(parent), m_options(options)
{
    setObjectName(QStringLiteral("RegistryOptionsTab"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    lblRegistry = new QLabel(QStringLiteral("Registry:"), this);
    lblRegistry->setObjectName(QStringLiteral("lblRegistry"));
    chkRegBackup = new QCheckBox(QStringLiteral("Backup Keys / Values"), this);
    chkRegBackup->setObjectName(QStringLiteral("chkRegBackup"));
    chkRegBackup->setToolTip(QStringLiteral("Backup Keys / Values before deletion."));
    // Help context numbers are kept as a dynamic property; the text box and its folder button
    // share 2602.
    chkRegBackup->setProperty("helpContext", 2601);
    lblRegBack = new QLabel(QStringLiteral("DIR to hold backups:"), this);
    lblRegBack->setObjectName(QStringLiteral("lblRegBack"));
    txtRegBackDir = new QLineEdit(this);
    txtRegBackDir->setObjectName(QStringLiteral("txtRegBackDir"));
    txtRegBackDir->setProperty("helpContext", 2602);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("..."));
    SpeedButton1->setToolTip(QStringLiteral("Select Backup directory for registry keys."));
    SpeedButton1->setProperty("helpContext", 2602);

    // The box has no text of its own: its caption is the separate label, which can wrap where a
    // check box's text cannot.
    chkRegDeepScan = new QCheckBox(this);
    chkRegDeepScan->setObjectName(QStringLiteral("chkRegDeepScan"));
    lblRegDeepScan = new QLabel(QStringLiteral("Deep scan: also paths with blanks, command lines and icon references"), this);
    lblRegDeepScan->setObjectName(QStringLiteral("lblRegDeepScan"));
    lblRegDeepScan->setWordWrap(true);
    lblRegDeepScan->setBuddy(chkRegDeepScan);
    // A buddy only moves keyboard focus, so eventFilter forwards mouse clicks on the label.
    lblRegDeepScan->installEventFilter(this);
    auto *deepRow = new QHBoxLayout;
    // AlignTop keeps the box level with the label's first line when the label wraps; the label's
    // stretch of 1 gives it the spare width.
    deepRow->addWidget(chkRegDeepScan, 0, Qt::AlignTop);
    deepRow->addWidget(lblRegDeepScan, 1);

    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(txtRegBackDir);
    folderRow->addWidget(SpeedButton1);
    column->addWidget(lblRegistry);
    column->addWidget(chkRegBackup);
    column->addSpacing(8);
    column->addWidget(lblRegBack);
    column->addLayout(folderRow);
    column->addSpacing(8);
    column->addLayout(deepRow);
    // These are connected to clicked, not toggled: setChecked in showValues emits no clicked, so
    // showing values never writes them back.
    connect(chkRegBackup, &QCheckBox::clicked, this, &RegistryOptionsTab::chkRegBackupClick);
    connect(chkRegDeepScan, &QCheckBox::clicked, this, &RegistryOptionsTab::chkRegDeepScanClick);
    connect(SpeedButton1, &QToolButton::clicked, this, &RegistryOptionsTab::SpeedButton1Click);
    showValues();
}

void RegistryOptionsTab::applyTexts()
{
    kx::settings::setCaption(lblRegistry, UiTextKey::lng_reg_registry, QStringLiteral(":"));
    kx::settings::setCaption(chkRegBackup, UiTextKey::lng_reg_RegBackup);
    kx::settings::setHint(chkRegBackup, UiTextKey::lng_reg_RegBackupHint);
    kx::settings::setCaption(lblRegBack, UiTextKey::lng_reg_RegBackDir);
    kx::settings::setHint(SpeedButton1, UiTextKey::lng_reg_RegBackDirHint);
    kx::settings::setCaption(lblRegDeepScan, UiTextKey::lng_reg_deepscan);
}

void RegistryOptionsTab::showValues()
{
    chkRegBackup->setChecked(m_options.Backup);
    txtRegBackDir->setText(m_options.BackupDir);
    chkRegDeepScan->setChecked(m_options.DeepScan);
}

bool RegistryOptionsTab::eventFilter(QObject *watched, QEvent *event)
{
    // click() toggles the box and emits clicked, so chkRegDeepScanClick updates DeepScan just as a
    // direct click on the box would; the label still receives the release.
    if (watched == lblRegDeepScan && event->type() == QEvent::MouseButtonRelease)
        chkRegDeepScan->click();
    return QWidget::eventFilter(watched, event);
}

void RegistryOptionsTab::chkRegDeepScanClick()
{
    m_options.DeepScan = chkRegDeepScan->isChecked();
}

void RegistryOptionsTab::chkRegBackupClick()
{
    m_options.Backup = chkRegBackup->isChecked();
}

void RegistryOptionsTab::SpeedButton1Click()
{
    if (m_folderPicker) {
        // An empty result from the picker leaves the box's text unchanged; in either case the
        // box's text is stored next.
        if (const auto chosen = m_folderPicker(txtRegBackDir->text()))
            txtRegBackDir->setText(*chosen);
    }
    // The folder is stored as shown, without the trailing separator that storeBackupDir adds.
    m_options.BackupDir = txtRegBackDir->text();
}

void RegistryOptionsTab::storeBackupDir()
{
    QString folder = txtRegBackDir->text();
    // A host path ("/var/backup") gets its own separator, as the registry cleaner reads it.
    const QChar separator = folder.startsWith(u'/') ? u'/' : u'\\';
    if (!folder.isEmpty() && !folder.endsWith(separator))
        folder += separator;
    m_options.BackupDir = folder;
}
