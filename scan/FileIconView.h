#pragma once
// The icon, small-icon and list looks of the found-files list: the entries' names and
// icons laid out in rows or columns. Every look uses the list's static layout with
// uniform item sizes, so a million entries stay responsive; the icon look puts the
// 32 x 32 icon above the name in cells of one size.

#include "ViewStyle.h"

#include <QListView>

namespace kx::scan {

class FileIconView : public QListView
{
    Q_OBJECT
public:
    explicit FileIconView(QWidget *parent = nullptr);

    // Report is not a look of this view; it is ignored.
    void setLook(ViewStyle style);
    ViewStyle look() const { return m_look; }

signals:
    // A mouse button was released over the list, after the list handled it.
    void released();

protected:
    void initViewItemOption(QStyleOptionViewItem *option) const override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QSize smallCell() const;

    ViewStyle m_look = ViewStyle::List;
};

} // namespace kx::scan
