/*
 * Builds the credits dialog. The memo frame holds a two-column grid of role and who labels and is
 * a child of the black Panel2, which clips it. A QTimer firing every ScrollMs milliseconds moves
 * memo to the top returned by m_scroll.step(). showEvent applies the texts and then calls
 * FormActivate, which restarts m_scroll, places memo at its start and starts the timer. hideEvent
 * stops the timer, so memo does not move while the window is hidden.
 */
#include "TfrmCredits.h"

#include "UiTextTable.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

using kx::settings::UiTextKey;

namespace {

// Together with memo's x of 8 this gives a right edge of 377, inside Panel2's width of 385.
constexpr int ListWidth = 369;
// Much taller than Panel2's 217, so the list is only revealed by scrolling. The height is also
// given to m_scroll.
constexpr int ListHeight = 641;

// The roles of the product team and who did the work: the team's groups, so no names
// of people. Texts from the text table; the groups' names are names.
struct Credit
{
    // Text key shown in the bold, right-aligned left column.
    UiTextKey role;
    UiTextKey whoText; // used when who is null
    // Fixed text for the right column. When it is null, the text for whoText is used instead.
    const char *who;
};
// Table order is row order: rows 1 and on, below the heading in row 0.
const Credit Roles[] = {
    {UiTextKey::lng_cred_role_design, UiTextKey::lng_cred_who_team, nullptr},
    {UiTextKey::lng_cred_role_programming, UiTextKey::lng_cred_who_team, nullptr},
    {UiTextKey::lng_cred_role_dupfinder, UiTextKey::lng_cred_who_team, nullptr},
    {UiTextKey::lng_cred_role_regcleaner, UiTextKey::lng_cred_who_team, nullptr},
    {UiTextKey::lng_cred_role_ui, UiTextKey::lng_cred_who_team, "Norvale design group"},
    {UiTextKey::lng_cred_role_pictures, UiTextKey::lng_cred_who_team, "Norvale design group"},
    {UiTextKey::lng_cred_role_sounds, UiTextKey::lng_cred_who_team, "Norvale design group"},
    {UiTextKey::lng_cred_role_help, UiTextKey::lng_cred_who_team, "Norvale documentation"},
    {UiTextKey::lng_cred_role_translations, UiTextKey::lng_cred_who_team, "Norvale documentation"},
    {UiTextKey::lng_cred_role_qa, UiTextKey::lng_cred_who_team, "Norvale test group"},
    {UiTextKey::lng_cred_role_beta, UiTextKey::lng_cred_who_users, nullptr},
    {UiTextKey::lng_cred_role_feedback, UiTextKey::lng_cred_who_team, "Norvale test group"},
    {UiTextKey::lng_cred_role_web, UiTextKey::lng_cred_who_team, "Norvale online"},
    {UiTextKey::lng_cred_role_support, UiTextKey::lng_cred_who_team, "Norvale online"},
    {UiTextKey::lng_cred_role_producer, UiTextKey::lng_cred_who_team, "Norvale"},
};

QLabel *whiteLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: white;"));
    return label;
}

} // namespace

TfrmCredits::TfrmCredits(QWidget *parent) : QDialog(parent), m_scroll(ListHeight)
{
    setObjectName(QStringLiteral("frmCredits"));
    m_texts.windowTitle(this, UiTextKey::lng_btn_credits);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(399, 297);
    Label1 = new QLabel(this);
    m_texts.caption(Label1, UiTextKey::lng_cred_intro);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 6, 383, 32);
    Label1->setWordWrap(true);
    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(7, 40, 385, 217);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The #Panel2 selector keeps the black background from applying to child frames, and QLabel is
    // itself a QFrame.
    Panel2->setStyleSheet(QStringLiteral("QFrame#Panel2 { background: black; }"));
    // Must run after Panel2 exists, because memo is created as its child.
    buildList();
    auto *rule = new QFrame(this);
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    rule->setGeometry(7, 263, 385, 2);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    m_texts.caption(SpeedButton1, UiTextKey::lng_btn_close);
    m_texts.hint(SpeedButton1, UiTextKey::lng_btn_close);
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    SpeedButton1->setGeometry(312, 268, 80, 24);
    Timer0 = new QTimer(this);
    Timer0->setObjectName(QStringLiteral("Timer0"));
    // Only the interval is set here. The timer first starts in FormActivate.
    Timer0->setInterval(ScrollMs);
    connect(Timer0, &QTimer::timeout, this, &TfrmCredits::Timer0Timer);
    connect(SpeedButton1, &QToolButton::clicked, this, &TfrmCredits::SpeedButton1Click);
}

void TfrmCredits::buildList()
{
    memo = new QFrame(Panel2);
    memo->setObjectName(QStringLiteral("memo"));
    memo->setGeometry(8, kx::dialogs::CreditsScroll::StartTop, ListWidth, ListHeight);
    memo->setStyleSheet(QStringLiteral("QFrame#memo { background: black; }"));
    auto *layout = new QGridLayout(memo);
    layout->setHorizontalSpacing(12);
    QLabel *heading = whiteLabel(QString(), memo);
    m_texts.caption(heading, UiTextKey::lng_cred_team);
    QFont large = heading->font();
    large.setBold(true);
    // The heading is 4 points larger than the default font and bold.
    large.setPointSize(large.pointSize() + 4);
    heading->setFont(large);
    heading->setAlignment(Qt::AlignCenter);
    // The heading spans both columns.
    layout->addWidget(heading, 0, 0, 1, 2);
    int row = 1;
    for (const Credit &credit : Roles) {
        QLabel *roleLabel = whiteLabel(QString(), memo);
        m_texts.caption(roleLabel, credit.role);
        QFont bold = roleLabel->font();
        bold.setBold(true);
        roleLabel->setFont(bold);
        roleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        layout->addWidget(roleLabel, row, 0);
        // A null who gives an empty label, which m_texts fills from whoText when the texts are
        // applied.
        QLabel *whoLabel = whiteLabel(credit.who ? QString::fromLatin1(credit.who) : QString(), memo);
        if (!credit.who)
            m_texts.caption(whoLabel, credit.whoText);
        layout->addWidget(whoLabel, row, 1);
        ++row;
    }
    // A stretch row after the last credit takes any spare height, so the credit rows stay packed
    // at the top.
    layout->setRowStretch(row, 1);
}

void TfrmCredits::showEvent(QShowEvent *event)
{
    m_texts.apply();
    QDialog::showEvent(event);
    // Runs after the base class's showEvent, so each showing restarts the scroll.
    FormActivate();
}

void TfrmCredits::hideEvent(QHideEvent *event)
{
    // Without this the timer would keep moving the list while the window is hidden.
    Timer0->stop();
    QDialog::hideEvent(event);
}

// Each showing starts the list from just below the frame.
void TfrmCredits::FormActivate()
{
    m_scroll.restart();
    // Places memo at the restart position before the first tick, keeping its x.
    memo->move(memo->x(), m_scroll.top());
    Timer0->start();
}

void TfrmCredits::Timer0Timer()
{
    // step() gives the next top, and only the vertical position changes.
    memo->move(memo->x(), m_scroll.step());
}

void TfrmCredits::SpeedButton1Click()
{
    accept();
}
