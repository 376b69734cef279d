/*
 * Shows one drive's used, free and capacity figures with a gauge, and buttons that start
 * counterparts of the disk checker and the defragmenter. setFields stores the DriveInfoFields and
 * fills the widgets. showEvent rebuilds the title and drive label from the stored m_fields after
 * applying texts. updateTools enables each tool button only when m_programs.counterpart finds that
 * program. The drive argument for the tools travels in grp1's tooltip, and runTool reads it back
 * from there.
 */
#include "TfrmDriveInfo.h"

#include "GradientGauge.h"
#include "StartFailure.h"
#include "UiTextTable.h"

#include <QShowEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>

using kx::settings::UiTextKey;
using kx::settings::uiText;

namespace {

// Program names looked up through m_programs.counterpart, in updateTools to decide the buttons'
// state and in runTool to start them.
const QString kDiskChecker = QStringLiteral("Scandskw.exe");
const QString kDefragmenter = QStringLiteral("defrag.exe");

// Returns the same pointer, so it can wrap a new expression directly.
template <typename Control>
Control *named(Control *control, const char *name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

QLabel *figure(const char *name)
{
    // Placeholder text shown until setFields fills in the real figure.
    QLabel *label = named(new QLabel(QStringLiteral("xxxxxxxxxxxxx")), name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// A small square of the gauge's colours: its legend.
QLabel *legendSquare(const QColor &colour)
{
    auto *square = new QLabel;
    square->setFixedSize(10, 10);
    // colour.name() gives "#rrggbb", which the style sheet accepts.
    square->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;").arg(colour.name()));
    return square;
}

bool startDetached(const kx::platform::ProgramStart &start)
{
    // An empty working directory leaves the started program in the current directory.
    return QProcess::startDetached(start.program, start.arguments, QString());
}

} // namespace

TfrmDriveInfo::TfrmDriveInfo(QWidget *parent, kx::platform::MaintenancePrograms programs)
    : QDialog(parent)
    , m_programs(std::move(programs))
    , m_starter(startDetached)
{
    setObjectName(QStringLiteral("frmDriveInfo"));
    setWindowTitle(uiText(UiTextKey::lng_drv_title));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setModal(true);
    // Order matters: buildFigures installs the QVBoxLayout on this, and buildTools fetches it
    // through layout().
    buildFigures();
    buildTools();
    // Sets the buttons' state before any fields arrive.
    updateTools();
}

void TfrmDriveInfo::buildFigures()
{
    uSpace = figure("uSpace");
    fSpace = figure("fSpace");
    capa = figure("capa");
    pie_prog = named(new GradientGauge, "pie_prog");
    Label5 = named(new QLabel, "Label5");
    Label5->setAlignment(Qt::AlignCenter);

    const auto caption = [this](UiTextKey key) {
        auto *label = new QLabel;
        m_texts.caption(label, key);
        return label;
    };
    auto *figures = new QGridLayout;
    figures->addWidget(legendSquare(Qt::blue), 0, 0);
    figures->addWidget(caption(UiTextKey::lng_drv_used), 0, 1);
    figures->addWidget(uSpace, 0, 2);
    figures->addWidget(legendSquare(Qt::magenta), 1, 0);
    figures->addWidget(caption(UiTextKey::lng_drv_free), 1, 1);
    figures->addWidget(fSpace, 1, 2);
    figures->addWidget(caption(UiTextKey::lng_drv_capacity), 2, 1);
    figures->addWidget(capa, 2, 2);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(figures);
    layout->addWidget(pie_prog);
    layout->addWidget(Label5);
}

void TfrmDriveInfo::buildTools()
{
    grp1 = named(new QGroupBox, "grp1");
    RxSpeedButton1 = named(new QPushButton, "RxSpeedButton1");
    RxSpeedButton2 = named(new QPushButton, "RxSpeedButton2");
    m_texts.title(grp1, UiTextKey::lng_drv_tools);
    m_texts.caption(RxSpeedButton1, UiTextKey::lng_drv_scandisk);
    m_texts.caption(RxSpeedButton2, UiTextKey::lng_drv_defrag);
    auto *tools = new QHBoxLayout(grp1);
    tools->addWidget(RxSpeedButton1);
    tools->addWidget(RxSpeedButton2);
    connect(RxSpeedButton1, &QPushButton::clicked, this, &TfrmDriveInfo::RxSpeedButton1Click);
    connect(RxSpeedButton2, &QPushButton::clicked, this, &TfrmDriveInfo::RxSpeedButton2Click);

    lblVersion = named(new QLabel(QStringLiteral("Version 1.02")), "lblVersion");
    SpeedButton1 = named(new QPushButton, "SpeedButton1");
    m_texts.caption(SpeedButton1, UiTextKey::lng_btn_ok);
    m_texts.hint(SpeedButton1, UiTextKey::lng_drv_close_hint);
    connect(SpeedButton1, &QPushButton::clicked, this, &TfrmDriveInfo::SpeedButton1Click);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(lblVersion);
    bottom->addStretch();
    bottom->addWidget(SpeedButton1);
    // The static_cast relies on buildFigures having run first.
    auto *layout = static_cast<QVBoxLayout *>(this->layout());
    layout->addWidget(grp1);
    layout->addLayout(bottom);
}

void TfrmDriveInfo::setFields(const kx::scan::DriveInfoFields &fields)
{
    m_fields = fields;
    // arg() fills the lowest-numbered placeholder in the table text with the row caption.
    setWindowTitle(uiText(UiTextKey::lng_drv_caption).arg(fields.rowCaption));
    uSpace->setText(fields.usedText);
    fSpace->setText(fields.freeText);
    capa->setText(fields.capacityText);
    pie_prog->setRange(fields.gaugePosition, fields.gaugeMaximum);
    // A null letter gives an empty string. Any other letter becomes a one-character string.
    Label5->setText(uiText(UiTextKey::lng_drv_drive).arg(fields.letter.isNull() ? QString() : QString(fields.letter)));
    // The tooltip stores the argument that runTool later passes to the tool.
    grp1->setToolTip(fields.toolsArgument);
    updateTools();
}

void TfrmDriveInfo::updateTools()
{
    // Whether a counterpart is installed does not depend on the drive.
    const bool checker = m_programs.counterpart(kDiskChecker).has_value();
    RxSpeedButton1->setEnabled(checker);
    RxSpeedButton1->setToolTip(uiText(checker ? UiTextKey::lng_drv_scandisk_hint : UiTextKey::lng_drv_nochecker));
    const bool defragmenter = m_programs.counterpart(kDefragmenter).has_value();
    RxSpeedButton2->setEnabled(defragmenter);
    RxSpeedButton2->setToolTip(uiText(defragmenter ? UiTextKey::lng_drv_defrag_hint : UiTextKey::lng_drv_nodefrag));
}

void TfrmDriveInfo::runTool(const QString &windowsName)
{
    // The tooltip is passed as a one-element argument list. When no counterpart exists, nothing is
    // started.
    if (const auto start = m_programs.counterpart(windowsName, {grp1->toolTip()}))
        kx::dialogs::reportUnstartedProgram(m_starter(*start), start->program);
}

void TfrmDriveInfo::SpeedButton1Click()
{
    accept();
}

void TfrmDriveInfo::RxSpeedButton1Click()
{
    runTool(kDiskChecker);
}

void TfrmDriveInfo::RxSpeedButton2Click()
{
    runTool(kDefragmenter);
}

void TfrmDriveInfo::showEvent(QShowEvent *event)
{
    m_texts.apply();
    // Rebuilt from m_fields after m_texts.apply() on every showing, so the title and drive label
    // use the current text table.
    setWindowTitle(uiText(UiTextKey::lng_drv_caption).arg(m_fields.rowCaption));
    Label5->setText(uiText(UiTextKey::lng_drv_drive).arg(m_fields.letter.isNull() ? QString() : QString(m_fields.letter)));
    updateTools();
    QDialog::showEvent(event);
}
