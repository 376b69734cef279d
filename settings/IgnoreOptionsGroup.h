#pragma once
// The "Files to Ignore:" part of the Options dialog's Files tab: "Hidden files",
// "Read-only files", "System files" and "Zero length files", each mirroring its
// Ignore... option. While a junk-file scan runs a change is not taken, and the box
// goes back to the value the scan uses, so it never shows a state that is not in force.

#include "Options.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;

class IgnoreOptionsGroup : public QWidget
{
    Q_OBJECT
public:
    // isScanRunning answers whether a junk-file scan runs at the moment.
    IgnoreOptionsGroup(kx::settings::Options &options, std::function<bool()> isScanRunning,
                       QWidget *parent = nullptr);

public slots:
    void applyTexts();
    void showValues();

    // Handlers: chkHidden, chkReadOnly, chkSystem, chkZeroLength.
    void chkHiddenClick();
    void chkReadOnlyClick();
    void chkSystemClick();
    void chkZeroLengthClick();

private:
    QCheckBox *addBox(const char *name, const QString &caption, void (IgnoreOptionsGroup::*handler)());
    void take(QCheckBox *box, bool &option);

    kx::settings::Options &m_options;
    std::function<bool()> m_isScanRunning;
    QLabel *grpIgnore = nullptr;
    QCheckBox *chkHidden = nullptr;
    QCheckBox *chkReadOnly = nullptr;
    QCheckBox *chkSystem = nullptr;
    QCheckBox *chkZeroLength = nullptr;
};
