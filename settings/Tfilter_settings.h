#pragma once
// The filter settings dialog: the names and masks of the five user filters, edited
// together and taken only when the dialog is confirmed with " OK" in that showing.

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QToolButton;

namespace kx::settings {
class FilterState;
}

class Tfilter_settings : public QDialog
{
    Q_OBJECT
public:
    explicit Tfilter_settings(QWidget *parent = nullptr);

    // Shows the user filters' names and masks, runs the dialog modally and, when it was
    // confirmed with " OK", gives every user filter its typed name and masks. True when
    // confirmed; false when cancelled or closed, and then nothing changed.
    bool edit(kx::settings::FilterState &filters);

    // Puts the texts of the language in use on the dialog (edit() does so each time).
    void applyTexts();

    // True when " OK" was pressed since the dialog was last shown.
    bool okPressed() const { return m_okPressed; }

public slots:
    // " OK": closes the dialog as confirmed.
    void SpeedButton1Click();
    // "Cancel": closes it as cancelled.
    void SpeedButton2Click();

private:
    void buildHeader();
    void buildRows();
    void buildButtons();
    void fill(const kx::settings::FilterState &filters);
    bool runModal();
    void take(kx::settings::FilterState &filters) const;

    bool m_okPressed = false;
    std::array<QLineEdit *, 5> m_names{};
    std::array<QLineEdit *, 5> m_masks{};
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr; // the header "Filter Settings:"
    QLabel *Label8 = nullptr;
    QLabel *Label9 = nullptr; // the example under Label8
    QToolButton *SpeedButton1 = nullptr;
    QToolButton *SpeedButton2 = nullptr;
};
