#pragma once
// A link label: blue underlined text with a hand cursor, purple while the left mouse
// button is held on it; a click opens its text as a web address, and its context menu
// copies the text to the clipboard.

#include <QLabel>

class QMenu;

class TUrlLbl : public QLabel
{
    Q_OBJECT
public:
    static const QColor LinkColour;
    static const QColor PressedColour;

    explicit TUrlLbl(const QString &address, QWidget *parent = nullptr);

    QMenu *popupMenu() const { return m_popup; }
    // The colour the text is drawn in now.
    QColor linkColour() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Handlers
    void CopyClick(); // Copy of the context menu

    void setLinkColour(const QColor &colour);

    QMenu *m_popup = nullptr;
};
