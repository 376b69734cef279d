#pragma once
// Hot tracking for an item view: while switched on, the row under the mouse is drawn
// underlined and the mouse pointer becomes a hand over a row. Installed as the view's
// item delegate; switched off, it draws as the default delegate does.

#include <QStyledItemDelegate>

class QAbstractItemView;

namespace kx::scan {

class HotTracking : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // Installs a hot tracking delegate on view (switched off) and returns it.
    static HotTracking *install(QAbstractItemView *view);

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit HotTracking(QAbstractItemView *view);

    QAbstractItemView *m_view;
    bool m_enabled = false;
};

} // namespace kx::scan
