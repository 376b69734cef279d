/*
 * Builds the toolbar picture and language controls of the general options and writes each choice
 * into Options as it is made. A picture path runs through CheckToolbar, which loads the named file
 * and emits headerPictureChanged with it, or falls back to the standard picture when the file
 * cannot be read. The language list is filled from the *.nkl files of a folder fixed at
 * construction; LanguageListReady keeps the fill from counting as a user choice.
 */
#include "GeneralOptionsTab.h"

#include "DoubleClickSignal.h"
#include "FlatScrollBars.h"
#include "HeaderPictureFile.h"
#include "LanguageFiles.h"
#include "MessageBoxes.h"
#include "OptionTexts.h"
#include "UiTextTable.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

using kx::settings::UiTextKey;

// The languages folder is read once here; fillLanguageList and lang_listChange both use this copy.
GeneralOptionsTab::GeneralOptionsTab(kx::settings::Options &options, QWidget *parent)
    : QWidget(parent), m_options(options), m_languagesFolder(kx::settings::languagesFolder())
{
    setObjectName(QStringLiteral("GeneralOptionsTab"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    buildToolbarControls();
    column->addSpacing(8);
    buildLanguageControls();
    showValues();
}

void GeneralOptionsTab::buildToolbarControls()
{
    Label19 = new QLabel(QStringLiteral("Toolbar:"), this);
    Label19->setObjectName(QStringLiteral("Label19"));
    tback_int = new QRadioButton(QStringLiteral("Use standard background"), this);
    tback_int->setObjectName(QStringLiteral("tback_int"));
    tback_other = new QRadioButton(QStringLiteral("Other"), this);
    tback_other->setObjectName(QStringLiteral("tback_other"));
    Label20 = new QLabel(QStringLiteral("Filename:"), this);
    Label20->setObjectName(QStringLiteral("Label20"));
    txtTback = new QLineEdit(this);
    txtTback->setObjectName(QStringLiteral("txtTback"));
    txtTback->setToolTip(QStringLiteral("Please double-click to use\nthe entered picture."));
    // Owned by the line edit; the double-click commits the typed path and loads it.
    connect(new kx::settings::DoubleClickSignal(txtTback), &kx::settings::DoubleClickSignal::doubleClicked, this,
            &GeneralOptionsTab::txtTbackDblClick);
    SpeedButton5 = new QToolButton(this);
    SpeedButton5->setObjectName(QStringLiteral("SpeedButton5"));
    SpeedButton5->setText(QStringLiteral("..."));
    SpeedButton5->setToolTip(QStringLiteral("Select Picture"));
    for (QWidget *control : std::initializer_list<QWidget *>{tback_int, tback_other, txtTback, SpeedButton5})
        control->setProperty("helpContext", 2401);

    auto *pictureRow = new QHBoxLayout;
    pictureRow->addWidget(Label20);
    // Stretch factor 1 gives the edit box the row's spare width.
    pictureRow->addWidget(txtTback, 1);
    pictureRow->addWidget(SpeedButton5);
    auto *column = static_cast<QVBoxLayout *>(layout());
    column->addWidget(Label19);
    column->addWidget(tback_int);
    column->addWidget(tback_other);
    column->addLayout(pictureRow);
    connect(tback_int, &QRadioButton::clicked, this, &GeneralOptionsTab::tback_intClick);
    connect(tback_other, &QRadioButton::clicked, this, &GeneralOptionsTab::tback_otherClick);
    connect(SpeedButton5, &QToolButton::clicked, this, &GeneralOptionsTab::SpeedButton5Click);
}

void GeneralOptionsTab::buildLanguageControls()
{
    Label1 = new QLabel(QStringLiteral("Default Language:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    lang_list = new QListWidget(this);
    lang_list->setObjectName(QStringLiteral("lang_list"));
    lang_list->setProperty("helpContext", 2402);
    lang_list->setMinimumHeight(60);
    Label9 = new QLabel(QStringLiteral("English"), this);
    Label9->setObjectName(QStringLiteral("Label9"));
    auto *column = static_cast<QVBoxLayout *>(layout());
    column->addWidget(Label1);
    column->addWidget(lang_list, 1);
    column->addWidget(Label9);
    // currentItemChanged also fires while the list is cleared or filled, which is why the handler
    // checks LanguageListReady.
    connect(lang_list, &QListWidget::currentItemChanged, this, &GeneralOptionsTab::lang_listChange);
}

void GeneralOptionsTab::applyTexts()
{
    kx::settings::setCaption(Label19, UiTextKey::lng_lbl_toolbar);
    kx::settings::setCaption(tback_int, UiTextKey::lng_btn_stdtbar);
    kx::settings::setCaption(tback_other, UiTextKey::lng_btn_tbarother);
    kx::settings::setCaption(Label20, UiTextKey::lng_lbl_filename, QStringLiteral(":"));
    kx::settings::setCaption(Label1, UiTextKey::lng_lbl_deflang);
    // Set unconditionally, so an empty Name entry blanks the label.
    Label9->setText(kx::settings::uiText(UiTextKey::Name));
    kx::settings::setHint(txtTback, UiTextKey::lng_opt_pichint);
    kx::settings::setHint(SpeedButton5, UiTextKey::lng_opt_selectpic);
}

void GeneralOptionsTab::showValues()
{
    // The box keeps ToolExtPic even while the standard picture is chosen and the box is disabled.
    txtTback->setText(m_options.ToolExtPic);
    (m_options.ToolIntUse ? tback_int : tback_other)->setChecked(true);
    enablePictureControls();
}

void GeneralOptionsTab::setFlatScrollBars(bool flat)
{
    kx::scan::FlatScrollBars::apply(lang_list, flat);
}

void GeneralOptionsTab::enablePictureControls()
{
    txtTback->setEnabled(tback_other->isChecked());
    SpeedButton5->setEnabled(tback_other->isChecked());
}

// ---------------------------------------------------------------------------------
// Header picture

void GeneralOptionsTab::tback_intClick()
{
    enablePictureControls();
    m_options.ToolIntUse = true;
    // The same empty pixmap that useStandardPicture sends.
    emit headerPictureChanged(QPixmap());
}

// The picture changes only when one is entered or chosen.
void GeneralOptionsTab::tback_otherClick()
{
    enablePictureControls();
    m_options.ToolIntUse = false;
}

void GeneralOptionsTab::txtTbackDblClick()
{
    // Whatever the box holds is stored, then loaded by CheckToolbar.
    m_options.ToolExtPic = txtTback->text();
    CheckToolbar();
}

void GeneralOptionsTab::SpeedButton5Click()
{
    const QString chosen = askForPicture();
    // A cancelled dialog gives an empty string, and nothing changes.
    if (chosen.isEmpty())
        return;
    txtTback->setText(chosen);
    m_options.ToolExtPic = chosen;
    CheckToolbar();
}

void GeneralOptionsTab::CheckToolbar()
{
    // With the standard picture chosen only the controls are brought in line; nothing is loaded or
    // emitted.
    if (m_options.ToolIntUse) {
        tback_int->setChecked(true);
        enablePictureControls();
        return;
    }
    tback_other->setChecked(true);
    enablePictureControls();
    const QImage picture = kx::settings::readHeaderPicture(m_options.ToolExtPic);
    if (!picture.isNull()) {
        emit headerPictureChanged(QPixmap::fromImage(picture));
        return;
    }
    // An unreadable file switches back to the standard picture and sets ToolIntUse to true.
    useStandardPicture();
    // ToolExtPic keeps the path; only the box shows the missing-picture text followed by it, e.g.
    // that text and then "C:\pics\bar.jpg".
    txtTback->setText(kx::settings::uiText(UiTextKey::lng_opt_picmissing) + m_options.ToolExtPic);
}

void GeneralOptionsTab::useStandardPicture()
{
    m_options.ToolIntUse = true;
    tback_int->setChecked(true);
    enablePictureControls();
    emit headerPictureChanged(QPixmap());
}

QString GeneralOptionsTab::askForPicture() const
{
    using kx::settings::uiText;
    // The dialog opens in the folder of the stored picture after mapping it to a host path;
    // const_cast only lets this const method give the dialog a parent.
    QFileDialog OpenPic(const_cast<GeneralOptionsTab *>(this), uiText(UiTextKey::lng_opt_locatepic),
                        QFileInfo(kx::settings::languageFileHostPath(m_options.ToolExtPic)).absolutePath());
    OpenPic.setObjectName(QStringLiteral("OpenPic"));
    OpenPic.setFileMode(QFileDialog::ExistingFile);
    const QString jpeg = uiText(UiTextKey::lng_opt_picjpeg);
    OpenPic.setNameFilters({uiText(UiTextKey::lng_opt_picall) + QStringLiteral(" (*.jpg *.jpeg *.bmp)"),
                            jpeg + QStringLiteral(" (*.jpg)"), jpeg + QStringLiteral(" (*.jpeg)"),
                            uiText(UiTextKey::lng_opt_picbmp) + QStringLiteral(" (*.bmp)")});
    const kx::platform::DialogRequest request{OpenPic.objectName(), OpenPic.windowTitle(), &OpenPic};
    const auto answer = kx::platform::MessageBoxes::runDialog(request, [&OpenPic] {
        // A rejected dialog, or one with no file, gives a default-constructed answer; only an
        // accepted answer's first file is returned.
        if (OpenPic.exec() != QDialog::Accepted || OpenPic.selectedFiles().isEmpty())
            return kx::platform::DialogAnswer{};
        return kx::platform::DialogAnswer{true, OpenPic.selectedFiles().constFirst()};
    });
    return answer.accepted ? answer.value : QString();
}

// ---------------------------------------------------------------------------------
// Language

void GeneralOptionsTab::fillLanguageList()
{
    // Cleared first so that the clear and setCurrentRow below are not taken by lang_listChange as
    // choices.
    LanguageListReady = false;
    lang_list->clear();
    const QDir folder(m_languagesFolder);
    // Only file names are compared, so the entry named like the startup language file is selected;
    // if none matches, no row is current.
    const QString inUse = QFileInfo(kx::settings::startupLanguageFile(m_options.DefLanguage)).fileName();
    // Only files matching *.nkl, sorted by name.
    const QStringList names = folder.entryList({QStringLiteral("*.nkl")}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        lang_list->addItem(name);
        if (name == inUse)
            lang_list->setCurrentRow(lang_list->count() - 1);
    }
    LanguageListReady = true;
}

void GeneralOptionsTab::lang_listChange(QListWidgetItem *current)
{
    // current is null when the list has been cleared.
    if (!LanguageListReady || !current)
        return;
    const QString file = QDir(m_languagesFolder).filePath(current->text());
    // The option gets the stored name of the file, while receivers get its full path.
    m_options.DefLanguage = kx::settings::storedLanguageName(file);
    emit languageChosen(file);
}
