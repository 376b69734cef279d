/*
 * Turns a QLabel into a clickable link. The WindowText palette entry holds the link's colour: a
 * left press sets PressedColour, and the release sets LinkColour again. A release inside the label
 * passes the text to openWebAddress and reports any failure. A custom context menu, built once in
 * the constructor, copies the text to the clipboard.
 */
#include "TUrlLbl.h"

#include "LaunchFile.h"
#include "StartFailure.h"
#include "UiTextTable.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>

const QColor TUrlLbl::LinkColour = Qt::blue;
const QColor TUrlLbl::PressedColour = QColor(0x80, 0x00, 0x80);

TUrlLbl::TUrlLbl(const QString &address, QWidget *parent) : QLabel(address, parent)
{
    // Plain text keeps an address containing "<" or "&" from being read as rich text.
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    // The colour lives in the palette, so linkColour() reads it back from there.
    setLinkColour(LinkColour);
    m_popup = new QMenu(this);
    QAction *copy = m_popup->addAction(kx::settings::uiText(kx::settings::UiTextKey::lng_url_copy));
    copy->setObjectName(QStringLiteral("Copy1"));
    connect(copy, &QAction::triggered, this, &TUrlLbl::CopyClick);
    // With CustomContextMenu the signal carries a widget-local point, which is mapped to global
    // coordinates for popup().
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_popup->popup(mapToGlobal(at)); });
}

QColor TUrlLbl::linkColour() const
{
    return palette().color(QPalette::WindowText);
}

void TUrlLbl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        setLinkColour(PressedColour);
    QLabel::mousePressEvent(event);
}

// Only http and https addresses are opened.
void TUrlLbl::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        setLinkColour(LinkColour);
        // Releasing outside the label restores the colour but opens nothing. This lets the user
        // cancel a press by dragging away.
        if (rect().contains(event->position().toPoint()))
            kx::dialogs::reportUnopenedPage(kx::platform::openWebAddress(text()), text());
    }
    QLabel::mouseReleaseEvent(event);
}

void TUrlLbl::CopyClick()
{
    QGuiApplication::clipboard()->setText(text());
}

void TUrlLbl::setLinkColour(const QColor &colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colour);
    setPalette(colours);
}
