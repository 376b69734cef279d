/*
 * Builds the user filter dialog by hand at fixed pixel positions and runs it to edit the five user
 * filters' names and masks. The constructor lays out a header, one numbered row of name and mask
 * edits per filter, and two buttons below the last row. edit() then fills the rows from
 * FilterState, puts on the current language's texts and runs the dialog modally through
 * MessageBoxes::runDialog. It writes the rows back only on confirmation. m_okPressed is set by the
 * OK slot and cleared before each showing, and it carries the answer out of exec().
 */
#include "Tfilter_settings.h"

#include "FilterState.h"
#include "MessageBoxes.h"
#include "UiTextTable.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

using kx::settings::UiTextKey;
using kx::settings::uiText;

namespace {

// The format line and its example sit on two lines: the German line fills the width.
constexpr QSize DialogSize(392, 282);
// Row n's top is RowsTop + n * RowHeight: the first row at 106, the fifth at 210. The column
// headings sit 20 pixels above the first row, at 86.
constexpr int RowsTop = 106;
constexpr int RowHeight = 26;
constexpr int NameLeft = 34;
constexpr int NameWidth = 120;
constexpr int MasksLeft = 160;
constexpr int MasksWidth = 220;

// The label is owned by parent through Qt's object tree and is deleted with it; the helpers keep
// no pointer of their own.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &bounds)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(bounds);
    return label;
}

QLineEdit *makeEdit(QWidget *parent, const QString &name, const QRect &bounds)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(bounds);
    return edit;
}

} // namespace

Tfilter_settings::Tfilter_settings(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("filter_settings"));
    setWindowTitle(QStringLiteral("Filter Settings.."));
    setFixedSize(DialogSize);
    buildHeader();
    buildRows();
    buildButtons();
}

void Tfilter_settings::buildHeader()
{
    auto *picture = makeLabel(this, QStringLiteral("Image1"), QString(), QRect(8, 8, 32, 32));
    // A standard style icon, rendered at 32 by 32 to fill the label's bounds.
    picture->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(32, 32));
    Label3 = makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Filter Settings:"),
                               QRect(48, 8, 300, 32));
    QFont bold = Label3->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    Label3->setFont(bold);
    Label8 = makeLabel(this, QStringLiteral("Label8"), QStringLiteral("The extensions got to have a special format:"),
                       QRect(8, 46, DialogSize.width() - 16, 16));
    Label9 = makeLabel(this, QStringLiteral("Label9"), QStringLiteral("ex: *.jpg, *.gif"),
              QRect(8, 62, DialogSize.width() - 16, 16));
}

void Tfilter_settings::buildRows()
{
    Label1 = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Name:"),
                       QRect(NameLeft, RowsTop - 20, NameWidth, 16));
    Label2 = makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Extensions:"),
                       QRect(MasksLeft, RowsTop - 20, MasksWidth, 16));
    // The loop count comes from the array size, giving object names filter1 to filter5 and
    // filter1_ext to filter5_ext.
    for (int n = 0; n < int(m_names.size()); ++n) {
        const int top = RowsTop + n * RowHeight;
        const QString number = QString::number(n + 1);
        makeLabel(this, QStringLiteral("lblRow") + number, QStringLiteral("#") + number, QRect(8, top + 2, 24, 18));
        m_names[n] = makeEdit(this, QStringLiteral("filter") + number, QRect(NameLeft, top, NameWidth, 22));
        m_masks[n] = makeEdit(this, QStringLiteral("filter") + number + QStringLiteral("_ext"),
                              QRect(MasksLeft, top, MasksWidth, 22));
    }
}

void Tfilter_settings::buildButtons()
{
    // The buttons sit 10 pixels below the last row: 106 + 5 * 26 + 10 = 246. At height 26 they end
    // at 272, inside the 282-pixel dialog.
    const int top = RowsTop + int(m_names.size()) * RowHeight + 10;
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral(" OK"));
    // OK's right edge is 392 - 196 + 90 = 286 and Cancel starts at 292, leaving a 6-pixel gap.
    // Cancel ends 10 pixels from the right edge.
    SpeedButton1->setGeometry(DialogSize.width() - 196, top, 90, 26);
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("Cancel"));
    SpeedButton2->setGeometry(DialogSize.width() - 100, top, 90, 26);
    connect(SpeedButton1, &QToolButton::clicked, this, &Tfilter_settings::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &Tfilter_settings::SpeedButton2Click);
}

bool Tfilter_settings::edit(kx::settings::FilterState &filters)
{
    // fill and applyTexts both run before every showing, so the dialog shows the current values
    // and language each time.
    fill(filters);
    applyTexts();
    // On cancel, take is skipped, so the FilterState is left as it was.
    if (!runModal())
        return false;
    take(filters);
    return true;
}

void Tfilter_settings::fill(const kx::settings::FilterState &filters)
{
    const kx::settings::Options &options = filters.options();
    for (int n = 0; n < int(m_names.size()); ++n) {
        m_names[n]->setText(options.UserFilterName[n]);
        m_masks[n]->setText(options.UserMaskList[n].toCommaText());
    }
}

void Tfilter_settings::applyTexts()
{
    setWindowTitle(uiText(UiTextKey::lng_btn_settings));
    Label8->setText(uiText(UiTextKey::lng_lbl_fsetinfo));
    Label1->setText(uiText(UiTextKey::lng_lbl_fsetname));
    Label2->setText(uiText(UiTextKey::lng_lbl_fsetext));
    SpeedButton2->setText(uiText(UiTextKey::lng_lbl_fsetcancel));
    Label3->setText(uiText(UiTextKey::lng_fset_header));
    Label9->setText(uiText(UiTextKey::lng_fset_example));
    // The leading space keeps the OK caption in the form it was built with.
    SpeedButton1->setText(QLatin1Char(' ') + uiText(UiTextKey::lng_btn_ok));
}

// True when confirmed. Only " OK" pressed in this showing confirms: the flag is cleared
// before every showing, so the close box after an earlier OK still counts as cancelled.
bool Tfilter_settings::runModal()
{
    m_okPressed = false;
    const kx::platform::DialogRequest request{objectName(), windowTitle(), this};
    // The lambda centres the dialog on the primary screen's available area when there is one, runs
    // it, and reports m_okPressed as the answer.
    const kx::platform::DialogAnswer answer = kx::platform::MessageBoxes::runDialog(request, [this] {
        if (const QScreen *screen = QApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
        exec();
        return kx::platform::DialogAnswer{m_okPressed, {}};
    });
    return answer.accepted;
}

void Tfilter_settings::take(kx::settings::FilterState &filters) const
{
    // Every row is passed back as typed, even unchanged ones. How the comma text becomes masks is
    // up to FilterState::setUserFilter.
    for (int n = 0; n < int(m_names.size()); ++n)
        filters.setUserFilter(n, m_names[n]->text(), m_masks[n]->text());
}

void Tfilter_settings::SpeedButton1Click()
{
    // Set before accept(), so the flag is already true when exec() returns inside runModal's
    // lambda.
    m_okPressed = true;
    accept();
}

void Tfilter_settings::SpeedButton2Click()
{
    reject();
}
