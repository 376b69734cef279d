/*
 * Builds the miscellaneous and sound check boxes in one column and keeps each in step with its
 * Options field. Box creation goes through addOptionBox with help context 2301; the handlers store
 * the checked state, and the two list-appearance boxes also emit listLooksChanged.
 */
#include "ExtrasOptionsTab.h"

#include "OptionBox.h"
#include "OptionTexts.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

using kx::settings::UiTextKey;

ExtrasOptionsTab::ExtrasOptionsTab(kx::settings::Options &options, QWidget *parent)
    : QWidget(parent), m_options(options)
{
    setObjectName(QStringLiteral("ExtrasOptionsTab"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // addLabel and addBox append to the column in call order, so these calls set the on-screen
    // order.
    Label5 = addLabel("Label5", QStringLiteral("Misc:"));
    filelist_grid = addBox("filelist_grid", QStringLiteral("Gridlines in Filelist"),
                           &ExtrasOptionsTab::filelist_gridClick);
    flat_scrollbars = addBox("flat_scrollbars", QStringLiteral("Flat Scrollbars"),
                             &ExtrasOptionsTab::flat_scrollbarsClick);
    column->addSpacing(8);
    Label6 = addLabel("Label6", QStringLiteral("Sound:"));
    chk_sound = addBox("chk_sound", QStringLiteral("Play sounds"), &ExtrasOptionsTab::chk_soundClick);
    // Runs after all boxes exist, since it uses each pointer.
    showValues();
}

QLabel *ExtrasOptionsTab::addLabel(const char *name, const QString &caption)
{
    auto *label = new QLabel(caption, this);
    label->setObjectName(QLatin1String(name));
    layout()->addWidget(label);
    return label;
}

QCheckBox *ExtrasOptionsTab::addBox(const char *name, const QString &caption, void (ExtrasOptionsTab::*handler)())
{
    return kx::settings::addOptionBox(this, this, name, caption, 2301, handler);
}

void ExtrasOptionsTab::applyTexts()
{
    kx::settings::setCaption(Label5, UiTextKey::lng_opt_misc);
    kx::settings::setCaption(filelist_grid, UiTextKey::lng_lbl_showgrid);
    kx::settings::setCaption(flat_scrollbars, UiTextKey::lng_lbl_flatscroll);
    kx::settings::setCaption(Label6, UiTextKey::lng_lbl_soundoptions);
    kx::settings::setCaption(chk_sound, UiTextKey::lng_lbl_playsounds);
}

void ExtrasOptionsTab::showValues()
{
    filelist_grid->setChecked(m_options.GridLines);
    flat_scrollbars->setChecked(m_options.FlatScroll);
    chk_sound->setChecked(m_options.PlaySounds);
}

void ExtrasOptionsTab::filelist_gridClick()
{
    m_options.GridLines = filelist_grid->isChecked();
    // Emitted after the option is stored, so a receiver reading GridLines sees the new value.
    emit listLooksChanged();
}

void ExtrasOptionsTab::flat_scrollbarsClick()
{
    m_options.FlatScroll = flat_scrollbars->isChecked();
    emit listLooksChanged();
}

void ExtrasOptionsTab::chk_soundClick()
{
    // No signal here; the option is only stored.
    m_options.PlaySounds = chk_sound->isChecked();
}
