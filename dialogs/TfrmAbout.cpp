/*
 * Builds the frameless, fixed-size about box, with every child placed at an absolute position. The
 * background picture fills the whole dialog, and the icon, labels and tool buttons lie on top of
 * it. Callers wire in the windows the buttons open with attachCompanions and set the per-showing
 * texts with prepare. A button whose companion is null does nothing. Captions tied to text keys
 * are registered with m_texts and applied in showEvent before each showing.
 */
#include "TfrmAbout.h"

#include "DialogArt.h"
#include "ModalDialog.h"
#include "TfrmCredits.h"
#include "TfrmInfo.h"
#include "UiTextTable.h"

#include <QShowEvent>
#include <QLabel>
#include <QToolButton>

#include <exception>

namespace {

using kx::dialogs::art::Glyph;
using kx::settings::UiTextKey;

// Gives every button the same look: a glyph beside white text, flat until hovered, with a hand
// cursor.
QToolButton *makeButton(QWidget *parent, const char *name, const QString &caption, kx::dialogs::art::Glyph picture,
                        const QRect &geometry)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setIcon(QIcon(kx::dialogs::art::glyph(picture)));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setGeometry(geometry);
    button->setStyleSheet(QStringLiteral("QToolButton { color: white; }"));
    return button;
}

} // namespace

TfrmAbout::TfrmAbout(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(410, 250);
    // Stored as a dynamic property, so it can be read with property("helpContext").
    setProperty("helpContext", HelpContext);
    QPalette silver = palette();
    silver.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(silver);
    // Image1 is created before the other children, and Qt stacks later siblings above earlier
    // ones, so the background stays behind them.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // rect() is read after setFixedSize, so the picture covers the full 410 by 250 area.
    Image1->setGeometry(rect());
    Image1->setScaledContents(true);
    Image1->setPixmap(kx::dialogs::art::backgroundPicture());
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(12, 24, 32, 32);
    Image2->setPixmap(kx::dialogs::art::productIcon());
    Label25 = new QLabel(this);
    Label25->setObjectName(QStringLiteral("Label25"));
    Label25->setGeometry(4, 2, 120, 14);
    QFont small = Label25->font();
    small.setPointSize(7);
    Label25->setFont(small);
    Label25->setStyleSheet(QStringLiteral("color: white;"));
    Label3 = new QLabel(this);
    m_texts.caption(Label3, UiTextKey::lng_about_version);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(0, 140, 410, 18);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setStyleSheet(QStringLiteral("color: white;"));
    buildButtons();
}

void TfrmAbout::buildButtons()
{
    SpeedButton1 = makeButton(this, "SpeedButton1", QString(), Glyph::Ok,
                              QRect(330, 6, 74, 24));
    SpeedButton2 = makeButton(this, "SpeedButton2", QStringLiteral("Credits"), Glyph::Credits,
                              QRect(80, 166, 120, 24));
    // In a button text "&&" shows as a single "&" rather than marking a mnemonic.
    SpeedButton3 = makeButton(this, "SpeedButton3", QStringLiteral("Bugs && Stuff"), Glyph::Bug,
                              QRect(210, 166, 120, 24));
    SpeedButton5 = makeButton(this, "SpeedButton5", QString(), Glyph::Computer,
                              QRect(80, 194, 120, 24));
    // Only the OK and system information captions come from the text table. The Credits and Bugs
    // captions are fixed until prepare replaces them.
    m_texts.caption(SpeedButton1, UiTextKey::lng_btn_ok);
    m_texts.caption(SpeedButton5, UiTextKey::lng_about_sysinfo);
    connect(SpeedButton1, &QToolButton::clicked, this, &TfrmAbout::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TfrmAbout::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TfrmAbout::SpeedButton3Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &TfrmAbout::SpeedButton5Click);
}

void TfrmAbout::attachCompanions(TfrmCredits &credits, TfrmInfo &info, QDialog *sysInfo)
{
    m_credits = &credits;
    m_info = &info;
    // The companions are kept as plain pointers and are not owned, so they must outlive this
    // dialog or be attached again.
    m_sysInfo = sysInfo;
}

void TfrmAbout::prepare(const QString &caption, const QString &version, const QString &bugsCaption,
                        const QString &creditsCaption)
{
    setWindowTitle(caption);
    Label25->setText(version);
    SpeedButton3->setText(bugsCaption);
    SpeedButton2->setText(creditsCaption);
}

void TfrmAbout::SpeedButton1Click()
{
    accept();
}

void TfrmAbout::SpeedButton2Click()
{
    if (m_credits)
        kx::dialogs::runModal(*m_credits);
}

void TfrmAbout::SpeedButton3Click()
{
    if (!m_info)
        return;
    // The bug page is selected before the window is run, so it opens on that page.
    m_info->showBugPage();
    kx::dialogs::runModal(*m_info);
}

// An error while showing the system information leaves the about box as it was.
void TfrmAbout::SpeedButton5Click()
{
    if (!m_sysInfo)
        return;
    try {
        // Only std::exception is caught. Any other exception type still propagates out of the
        // handler.
        kx::dialogs::runModal(*m_sysInfo);
    } catch (const std::exception &) {
    }
}

void TfrmAbout::showEvent(QShowEvent *event)
{
    // Texts are applied before the base class shows the window, so it never appears with stale
    // captions.
    m_texts.apply();
    QDialog::showEvent(event);
}
