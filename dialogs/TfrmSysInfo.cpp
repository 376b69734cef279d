/*
 * A modal, fixed-size dialog that shows operating system, memory, processor and display facts in
 * two columns. Both constructors first call build(), which lays out the placeholder value labels
 * and registers every caption with m_texts. They then call FormCreate(), which reads SystemFacts
 * once from a registry and TSysInfoComp's total physical memory and puts each fact in its label.
 * showEvent re-applies the registered captions each time the dialog opens, and facts() hands the
 * label texts back in display order.
 */
#include "TfrmSysInfo.h"

#include "Registry.h"
#include "SystemFacts.h"
#include "TSysInfoComp.h"

#include <QShowEvent>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using kx::settings::UiTextKey;

namespace {

// A value label shows dots until FormCreate fills it, and it can be selected with the mouse so the
// user can copy the fact.
QLabel *valueLabel(const char *name)
{
    auto *label = new QLabel(QStringLiteral(".............."));
    label->setObjectName(QLatin1String(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

TfrmSysInfo::TfrmSysInfo(QWidget *parent)
    : QDialog(parent)
{
    build();
    // Opened read-only: the keys are only looked up, and the registry is never saved.
    kx::platform::Registry registry(kx::platform::RegistryLocation::cleanerTarget());
    // The default TSysInfoComp describes the running machine; the second constructor lets a caller
    // pass its own registry and records instead.
    const TSysInfoComp info;
    FormCreate(registry, info);
}

TfrmSysInfo::TfrmSysInfo(kx::platform::Registry &registry, const TSysInfoComp &info, QWidget *parent)
    : QDialog(parent)
{
    build();
    FormCreate(registry, info);
}

// A bold grey band with a bottom rule heads each group. Its caption is registered with m_texts, so
// it follows the language on every apply().
QWidget *TfrmSysInfo::groupHeading(kx::settings::UiTextKey key)
{
    auto *band = new QLabel;
    m_texts.caption(band, key);
    QFont bold = band->font();
    bold.setBold(true);
    band->setFont(bold);
    band->setAutoFillBackground(true);
    band->setStyleSheet(QStringLiteral("background-color: #E6E6E6; border-bottom: 1px solid gray; padding: 2px;"));
    return band;
}

void TfrmSysInfo::build()
{
    setObjectName(QStringLiteral("frmSysInfo"));
    m_texts.windowTitle(this, UiTextKey::lng_sys_caption);
    // The system menu and close button without a resize border; the layout below sizes the dialog
    // from its start size of 563 by 289.
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    resize(563, 289);

    Label1 = valueLabel("Label1");
    Label2 = valueLabel("Label2");
    Label12 = valueLabel("Label12");
    Label6 = valueLabel("Label6");
    Label7 = valueLabel("Label7");
    Label8 = valueLabel("Label8");
    Label9 = valueLabel("Label9");
    Label14 = valueLabel("Label14");
    Label15 = valueLabel("Label15");

    auto *left = new QVBoxLayout;
    left->addWidget(groupHeading(UiTextKey::lng_sys_os));
    left->addWidget(Label1);
    left->addWidget(Label2);
    auto *productId = new QLabel;
    m_texts.caption(productId, UiTextKey::lng_sys_productid);
    left->addWidget(productId);
    left->addWidget(Label12);
    left->addWidget(groupHeading(UiTextKey::lng_sys_memory));
    left->addWidget(Label6);
    left->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(groupHeading(UiTextKey::lng_sys_cpu));
    right->addWidget(Label7);
    right->addWidget(Label8);
    right->addWidget(Label9);
    right->addWidget(groupHeading(UiTextKey::lng_sys_display));
    right->addWidget(Label14);
    right->addWidget(Label15);
    auto *more = new QLabel;
    m_texts.caption(more, UiTextKey::lng_sys_more);
    right->addWidget(more);
    right->addStretch();

    btnExit = new QPushButton;
    m_texts.caption(btnExit, UiTextKey::lng_btn_close);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    connect(btnExit, &QPushButton::clicked, this, &TfrmSysInfo::btnExitClick);

    auto *columns = new QHBoxLayout;
    // Equal stretch factors give the two columns half the width each.
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnExit);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
}

void TfrmSysInfo::FormCreate(kx::platform::Registry &registry, const TSysInfoComp &info)
{
    // The facts arrive already formatted as text, and the labels take them as they are.
    const kx::dialogs::SystemFacts facts = kx::dialogs::SystemFacts::read(registry, info.msTotalPhys());
    Label1->setText(facts.productName);
    Label2->setText(facts.version);
    Label12->setText(facts.productId);
    Label6->setText(facts.memory);
    Label7->setText(facts.vendor);
    Label8->setText(facts.identifier);
    Label9->setText(facts.mmx);
    Label14->setText(facts.resolution);
    Label15->setText(facts.bitsPerPixel);
}

// The captions here are fixed English words, not UI texts. They name each label's line in the same
// order as the columns show them.
QList<QPair<QString, QString>> TfrmSysInfo::facts() const
{
    return {
        {QStringLiteral("OS"), Label1->text()},
        {QStringLiteral("Version"), Label2->text()},
        {QStringLiteral("Product ID"), Label12->text()},
        {QStringLiteral("Memory"), Label6->text()},
        {QStringLiteral("CPU"), Label7->text()},
        {QStringLiteral("CPU identifier"), Label8->text()},
        {QStringLiteral("CPU extension"), Label9->text()},
        {QStringLiteral("Resolution"), Label14->text()},
        {QStringLiteral("Bits per pixel"), Label15->text()},
    };
}

void TfrmSysInfo::btnExitClick()
{
    accept();
}

void TfrmSysInfo::showEvent(QShowEvent *event)
{
    // Captions are set again before the dialog appears, so a dialog built before the user picked a
    // language shows that language.
    m_texts.apply();
    QDialog::showEvent(event);
}
