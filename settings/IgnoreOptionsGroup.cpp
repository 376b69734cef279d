/*
 * Builds the "Files to Ignore:" column: a caption label and four check boxes, then fills the boxes
 * from the options. A click on any box goes through take, which either writes the box into its
 * Ignore... option or, while the scan callback reports a running scan, puts the option back on the
 * box. applyTexts replaces the built-in English captions with texts from the text table, and
 * showValues can be called again to bring the boxes back in line with the options.
 */
#include "IgnoreOptionsGroup.h"

#include "OptionBox.h"
#include "OptionTexts.h"
#include "UiTextTable.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

using kx::settings::UiTextKey;

IgnoreOptionsGroup::IgnoreOptionsGroup(kx::settings::Options &options, std::function<bool()> isScanRunning,
                                       QWidget *parent)
    : QWidget(parent), m_options(options), m_isScanRunning(std::move(isScanRunning))
{
    setObjectName(QStringLiteral("IgnoreOptionsGroup"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    grpIgnore = new QLabel(QStringLiteral("Files to Ignore:"), this);
    grpIgnore->setObjectName(QStringLiteral("grpIgnore"));
    column->addWidget(grpIgnore);
    chkHidden = addBox("chkHidden", QStringLiteral("Hidden files"), &IgnoreOptionsGroup::chkHiddenClick);
    chkReadOnly = addBox("chkReadOnly", QStringLiteral("Read-only files"), &IgnoreOptionsGroup::chkReadOnlyClick);
    chkSystem = addBox("chkSystem", QStringLiteral("System files"), &IgnoreOptionsGroup::chkSystemClick);
    chkZeroLength =
        addBox("chkZeroLength", QStringLiteral("Zero length files"), &IgnoreOptionsGroup::chkZeroLengthClick);
    // Called last because it sets every box, so all four pointers must exist first.
    showValues();
}

QCheckBox *IgnoreOptionsGroup::addBox(const char *name, const QString &caption,
                                      void (IgnoreOptionsGroup::*handler)())
{
    // The four boxes differ only in object name, caption and handler; every other argument is the
    // same for each.
    return kx::settings::addOptionBox(this, this, name, caption, 2201, handler);
}

void IgnoreOptionsGroup::applyTexts()
{
    kx::settings::setCaption(grpIgnore, UiTextKey::lng_lbl_filestoignore);
    kx::settings::setCaption(chkHidden, UiTextKey::lng_btn_hidden);
    kx::settings::setCaption(chkReadOnly, UiTextKey::lng_btn_readonly);
    kx::settings::setCaption(chkSystem, UiTextKey::lng_btn_sysfiles);
    kx::settings::setCaption(chkZeroLength, UiTextKey::lng_btn_zerofiles);
}

void IgnoreOptionsGroup::showValues()
{
    chkHidden->setChecked(m_options.IgnoreHiddenFiles);
    chkReadOnly->setChecked(m_options.IgnoreReadOnlyFiles);
    chkSystem->setChecked(m_options.IgnoreSystemFiles);
    chkZeroLength->setChecked(m_options.IgnoreZeroLengthFiles);
}

void IgnoreOptionsGroup::chkHiddenClick()
{
    take(chkHidden, m_options.IgnoreHiddenFiles);
}

void IgnoreOptionsGroup::chkReadOnlyClick()
{
    take(chkReadOnly, m_options.IgnoreReadOnlyFiles);
}

void IgnoreOptionsGroup::chkSystemClick()
{
    take(chkSystem, m_options.IgnoreSystemFiles);
}

void IgnoreOptionsGroup::chkZeroLengthClick()
{
    take(chkZeroLength, m_options.IgnoreZeroLengthFiles);
}

void IgnoreOptionsGroup::take(QCheckBox *box, bool &option)
{
    // An empty callback counts as no scan running, so every change is taken. Example: during a
    // scan the user unticks "Hidden files" while IgnoreHiddenFiles is true; the box is ticked
    // again and the option stays true.
    if (m_isScanRunning && m_isScanRunning())
        box->setChecked(option);
    else
        option = box->isChecked();
}
