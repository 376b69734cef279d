/*
 * Builds a fixed-size about-box window with one raised panel on reporting bugs and a flat OK
 * button beneath it. Every widget sits at an absolute position. Captions are registered with
 * m_texts and refreshed on each show. The bug-report address is handed to a link label on the
 * panel.
 */
#include "TfrmInfo.h"

#include "DialogArt.h"
#include "TUrlLbl.h"

#include <QShowEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

using kx::settings::UiTextKey;

// Shared by every instance; the link label receives it when the panel is built.
const QString TfrmInfo::BugReportAddress = QStringLiteral("https://www.example.org/kestrix99/bugreport");

namespace {

// Creates a child label of parent at a fixed position. Callers set the text afterwards through
// m_texts, so they pass empty text.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    return label;
}

} // namespace

TfrmInfo::TfrmInfo(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInfo"));
    m_texts.windowTitle(this, UiTextKey::lng_info_caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(400, 413);
    buildBugPage();
    btnOk = new QPushButton(this);
    m_texts.caption(btnOk, UiTextKey::lng_btn_ok);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    // Centres the 305-pixel button in the 400-pixel window: (400 - 305) / 2 gives x = 47.
    btnOk->setGeometry((width() - 305) / 2, 380, 305, 26);
    btnOk->setFlat(true);
    btnOk->setCursor(Qt::PointingHandCursor);
    connect(btnOk, &QPushButton::clicked, this, &TfrmInfo::btnOkClick);
}

void TfrmInfo::buildBugPage()
{
    panel_bug = new QFrame(this);
    panel_bug->setObjectName(QStringLiteral("panel_bug"));
    panel_bug->setGeometry(4, 4, 392, 368);
    panel_bug->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Image1 = makeLabel(panel_bug, "Image1", QString(), QRect(10, 10, 32, 32));
    Image1->setPixmap(kx::dialogs::art::productIcon());
    Label4 = makeLabel(panel_bug, "Label4", QString(), QRect(50, 10, 332, 28));
    m_texts.caption(Label4, UiTextKey::lng_info_bugs);
    Label4->setStyleSheet(QStringLiteral("background: #E6E6E6; font-weight: bold; padding-left: 6px;"));
    auto *rule = new QFrame(panel_bug);
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    rule->setGeometry(10, 46, 372, 2);
    // The text wraps and is top-aligned, so a long paragraph fills its 90-pixel-high box from the
    // top down.
    Label17 = makeLabel(panel_bug, "Label17", QString(), QRect(10, 58, 372, 90));
    m_texts.caption(Label17, UiTextKey::lng_info_text);
    Label17->setWordWrap(true);
    Label17->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label18 = makeLabel(panel_bug, "Label18", QString(), QRect(10, 160, 372, 18));
    // Label19 starts 10 pixels right of Label18, indenting the answer under its heading; the link
    // below is indented the same way.
    Label19 = makeLabel(panel_bug, "Label19", QString(), QRect(20, 180, 362, 18));
    Label20 = makeLabel(panel_bug, "Label20", QString(), QRect(10, 214, 372, 18));
    m_texts.caption(Label18, UiTextKey::lng_info_knownbugs);
    m_texts.caption(Label19, UiTextKey::lng_info_none);
    m_texts.caption(Label20, UiTextKey::lng_info_bugreport);
    UrlLbl1 = new TUrlLbl(BugReportAddress, panel_bug);
    UrlLbl1->setObjectName(QStringLiteral("UrlLbl1"));
    UrlLbl1->setGeometry(20, 234, 362, 18);
}

// The panel is the only page and is visible from construction, so this only makes sure it is
// shown.
void TfrmInfo::showBugPage()
{
    panel_bug->setVisible(true);
}

void TfrmInfo::btnOkClick()
{
    accept();
}

// Captions are applied again on every show so they follow the current language.
void TfrmInfo::showEvent(QShowEvent *event)
{
    m_texts.apply();
    QDialog::showEvent(event);
}
