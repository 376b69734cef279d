#pragma once
// The Extras tab of the Options dialog: under "Misc:" "Gridlines in Filelist" and "Flat
// Scrollbars", under "Sound:" "Play sounds". Each box mirrors its option value; the
// lists that show grid lines or flat scroll bars follow listLooksChanged.

#include "Options.h"

#include <QWidget>

class QCheckBox;
class QLabel;

class ExtrasOptionsTab : public QWidget
{
    Q_OBJECT
public:
    explicit ExtrasOptionsTab(kx::settings::Options &options, QWidget *parent = nullptr);

public slots:
    void applyTexts();
    void showValues();

    // Handlers: filelist_grid, flat_scrollbars, chk_sound.
    void filelist_gridClick();
    void flat_scrollbarsClick();
    void chk_soundClick();

signals:
    // GridLines or FlatScroll changed.
    void listLooksChanged();

private:
    QLabel *addLabel(const char *name, const QString &caption);
    QCheckBox *addBox(const char *name, const QString &caption, void (ExtrasOptionsTab::*handler)());

    kx::settings::Options &m_options;
    QLabel *Label5 = nullptr;
    QCheckBox *filelist_grid = nullptr;
    QCheckBox *flat_scrollbars = nullptr;
    QLabel *Label6 = nullptr;
    QCheckBox *chk_sound = nullptr;
};
