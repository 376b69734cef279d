#pragma once
// The report look of the found-files list: one line per entry with its columns, whole
// rows selected, optional grid lines. Built for a million rows (uniform row heights,
// selecting all is one range).

#include <QTreeView>

namespace kx::scan {

class FileReportView : public QTreeView
{
    Q_OBJECT
public:
    explicit FileReportView(QWidget *parent = nullptr);

    void setGridLines(bool on);
    bool gridLines() const { return m_gridLines; }

    // Selects every row as one range.
    void selectAll() override;

signals:
    // A mouse button was released over the list, after the list handled it.
    void released();

protected:
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_gridLines = false;
};

} // namespace kx::scan
