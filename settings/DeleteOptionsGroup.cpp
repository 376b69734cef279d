/*
 * Shows and edits how files are deleted: three method radio buttons in a group box, a ZIP folder
 * box with a browse button, and a "delete when zipped" box, stacked in one column. The radio
 * buttons write no option themselves; a click calls DeleteMethodState::choose, and the code checks
 * a button only in showMethod, which runs on methodChosen and from showValues. The ZIP controls
 * write ZipDir and MoveToZIP into the shared Options directly, and their enabled state follows
 * DelToZip. The method group must be built before the ZIP controls, and values shown only after
 * both exist.
 */
#include "DeleteOptionsGroup.h"

#include "DoubleClickSignal.h"
#include "DeleteMethodState.h"
#include "UiTextTable.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

using kx::settings::UiTextKey;
using kx::settings::uiText;

namespace {

// Needs parent to have a layout already; buildMethodGroup installs the group box's layout before
// the first call.
QRadioButton *makeRadioButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = new QRadioButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    parent->layout()->addWidget(button);
    return button;
}

} // namespace

using kx::settings::DeleteMethod;

DeleteOptionsGroup::DeleteOptionsGroup(kx::settings::Options &options, QWidget *parent)
    : DeleteOptionsGroup(options, *new kx::settings::DeleteMethodState(options), parent)
{
    // The state made by the delegating call has no parent until here; parenting it to this widget
    // makes Qt delete it with the widget.
    m_deleteMethod.setParent(this);
}

DeleteOptionsGroup::DeleteOptionsGroup(kx::settings::Options &options, kx::settings::DeleteMethodState &deleteMethod,
                                       QWidget *parent)
    : QWidget(parent), m_options(options), m_deleteMethod(deleteMethod)
{
    setObjectName(QStringLiteral("DeleteOptionsGroup"));
    // Creating the layout with this as parent installs it, so the build methods reach it through
    // layout().
    new QVBoxLayout(this);
    layout()->setContentsMargins(0, 0, 0, 0);
    buildMethodGroup();
    buildZipControls();
    showValues();
    // Connected after showValues: the first display is set directly, and later choices, from these
    // buttons or from chooseDeleteMethod, arrive through this signal.
    connect(&m_deleteMethod, &kx::settings::DeleteMethodState::methodChosen, this, &DeleteOptionsGroup::showMethod);
}

void DeleteOptionsGroup::buildMethodGroup()
{
    GroupBox1 = new QGroupBox(QStringLiteral(" Delete using "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    new QVBoxLayout(GroupBox1);
    btnUseRecycleBin = makeRadioButton(GroupBox1, "btnUseRecycleBin", QStringLiteral("Recycle bin"));
    btnTraditionalDelete = makeRadioButton(GroupBox1, "btnTraditionalDelete", QStringLiteral("Traditional delete"));
    btnUseZIP = makeRadioButton(GroupBox1, "btnUseZIP", QStringLiteral("Zip Archive"));
    layout()->addWidget(GroupBox1);
    connect(btnUseRecycleBin, &QRadioButton::clicked, this, &DeleteOptionsGroup::btnUseRecycleBinClick);
    connect(btnTraditionalDelete, &QRadioButton::clicked, this, &DeleteOptionsGroup::btnTraditionalDeleteClick);
    connect(btnUseZIP, &QRadioButton::clicked, this, &DeleteOptionsGroup::btnUseZIPClick);
}

void DeleteOptionsGroup::buildZipControls()
{
    Label21 = new QLabel(QStringLiteral("ZIP Backup dir:"), this);
    Label21->setObjectName(QStringLiteral("Label21"));
    auto *folderRow = new QHBoxLayout;
    txtZIPdir = new QLineEdit(this);
    txtZIPdir->setObjectName(QStringLiteral("txtZIPdir"));
    // The helper is parented to the line edit and goes with it. Typing alone stores nothing;
    // ZipDir takes the box's text on a double-click or after the browse button.
    connect(new kx::settings::DoubleClickSignal(txtZIPdir), &kx::settings::DoubleClickSignal::doubleClicked, this,
            &DeleteOptionsGroup::txtZIPdirDblClick);
    SpeedButton6 = new QToolButton(this);
    SpeedButton6->setObjectName(QStringLiteral("SpeedButton6"));
    SpeedButton6->setText(QStringLiteral("..."));
    SpeedButton6->setToolTip(QStringLiteral("Select ZIP directory"));
    folderRow->addWidget(txtZIPdir);
    folderRow->addWidget(SpeedButton6);
    btnMoveToZIP = new QCheckBox(QStringLiteral("Delete files when zipped"), this);
    btnMoveToZIP->setObjectName(QStringLiteral("btnMoveToZIP"));

    // The cast relies on the constructor having installed a QVBoxLayout.
    auto *column = static_cast<QVBoxLayout *>(layout());
    column->addWidget(Label21);
    column->addLayout(folderRow);
    column->addWidget(btnMoveToZIP);
    // Tags the radio buttons as well, so buildMethodGroup must have run first.
    for (QWidget *control : std::initializer_list<QWidget *>{btnUseRecycleBin, btnTraditionalDelete, btnUseZIP,
                                                             txtZIPdir, SpeedButton6, btnMoveToZIP})
        control->setProperty("helpContext", 2202);
    connect(SpeedButton6, &QToolButton::clicked, this, &DeleteOptionsGroup::SpeedButton6Click);
    connect(btnMoveToZIP, &QCheckBox::clicked, this, &DeleteOptionsGroup::btnMoveToZIPClick);
}

void DeleteOptionsGroup::applyTexts()
{
    GroupBox1->setTitle(uiText(UiTextKey::lng_lbl_deleteusing));
    btnUseRecycleBin->setText(uiText(UiTextKey::lng_btn_recyclebin));
    btnTraditionalDelete->setText(uiText(UiTextKey::lng_btn_traddel));
    btnUseZIP->setText(uiText(UiTextKey::lng_btn_ziparchive));
    btnMoveToZIP->setText(uiText(UiTextKey::lng_btn_movetozip));
    Label21->setText(uiText(UiTextKey::lng_lbl_zipdir));
    SpeedButton6->setToolTip(uiText(UiTextKey::lng_opt_selectzip));
}

// Only the controls change: with UseRecycleBin and DelToZip both set, choosing the
// method here would clear DelToZip.
void DeleteOptionsGroup::showValues()
{
    btnMoveToZIP->setChecked(m_options.MoveToZIP);
    txtZIPdir->setText(m_options.ZipDir);
    // The checked button comes from the shared delete-method state, not from an option field.
    showMethod(m_deleteMethod.method());
}

void DeleteOptionsGroup::chooseDeleteMethod(int index)
{
    m_deleteMethod.chooseItem(index);
}

void DeleteOptionsGroup::showMethod(DeleteMethod method)
{
    methodButton(method)->setChecked(true);
    enableZipControls();
}

QRadioButton *DeleteOptionsGroup::methodButton(DeleteMethod method) const
{
    // RecycleBin, and any value outside the three enumerators, fall through to the Recycle bin
    // button.
    switch (method) {
    case DeleteMethod::Plain:
        return btnTraditionalDelete;
    case DeleteMethod::ZipBackup:
        return btnUseZIP;
    case DeleteMethod::RecycleBin:
        break;
    }
    return btnUseRecycleBin;
}

void DeleteOptionsGroup::btnUseRecycleBinClick()
{
    // Only the state is told; the button check and the ZIP enabling are redone in showMethod.
    m_deleteMethod.choose(DeleteMethod::RecycleBin);
}

void DeleteOptionsGroup::btnTraditionalDeleteClick()
{
    m_deleteMethod.choose(DeleteMethod::Plain);
}

void DeleteOptionsGroup::btnUseZIPClick()
{
    m_deleteMethod.choose(DeleteMethod::ZipBackup);
}

void DeleteOptionsGroup::enableZipControls()
{
    // Enabled from the DelToZip option, not from the method passed to showMethod.
    for (QWidget *zipControl : std::initializer_list<QWidget *>{txtZIPdir, SpeedButton6, btnMoveToZIP})
        zipControl->setEnabled(m_options.DelToZip);
}

void DeleteOptionsGroup::btnMoveToZIPClick()
{
    m_options.MoveToZIP = btnMoveToZIP->isChecked();
}

void DeleteOptionsGroup::txtZIPdirDblClick()
{
    m_options.ZipDir = txtZIPdir->text();
}

void DeleteOptionsGroup::SpeedButton6Click()
{
    // Without a picker the click only stores the box's text. A picker answer of nothing leaves the
    // box as it is; a picker returning "D:\Zips\" puts that in the box, and ZipDir then becomes
    // "D:\Zips\".
    if (m_folderPicker) {
        if (const auto chosen = m_folderPicker(txtZIPdir->text()))
            txtZIPdir->setText(*chosen);
    }
    m_options.ZipDir = txtZIPdir->text();
}

