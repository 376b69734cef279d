#pragma once
// The found-files list: one entry per file a scan found, with name, size, type,
// modified, attributes and path, sorted by one column at a time.
//
// One FileListModel holds the entries; a report view (FileReportView) and a view for
// the icon, small-icon and list looks (FileIconView) show it and share one selection
// model, so the selection survives a change of look. The list carries its popup menu
// ("&Select All" Ctrl+A, "&Delete" Del, "&Properties" Alt+Enter) and the view-style
// menu; the window that hosts the list binds Delete and Properties.

#include "FileListModel.h"
#include "ViewStyle.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>

class QAction;
class QAbstractItemView;
class QItemSelectionModel;
class QListView;
class QMenu;
class QStackedLayout;
class QTreeView;

namespace kx::scan {
class FileIconView;
class FileReportView;
class HotTracking;
}

class TFileListView : public QWidget
{
    Q_OBJECT
public:
    explicit TFileListView(QWidget *parent = nullptr);

    kx::scan::FileListModel *model() const { return m_model; }
    QTreeView *reportView() const;
    QListView *iconView() const;
    QItemSelectionModel *selectionModel() const;
    // The view of the current look.
    QAbstractItemView *currentView() const;

    // --- entries -----------------------------------------------------------------------

    // Adds an entry for a file the enumeration described; returns its size in bytes.
    std::int64_t AddFile(const kx::scan::FoundFile &file);
    // Adds an entry for the file at hostPath, shown under the folder of dosPath; nothing
    // (and no entry) when the file does not exist or is a folder, else its size in bytes.
    std::optional<std::int64_t> AddFile(const QString &dosPath, const QString &hostPath);
    void clear();
    int count() const { return m_model->count(); }
    void removeEntries(const QList<int> &rows);

    // --- sorting -----------------------------------------------------------------------

    int SortColumn() const { return m_model->sortColumn(); }
    bool SortAscending() const { return m_model->sortAscending(); }
    // A click on a column header (also bound to the report view's header).
    void ColumnClicked(int column);
    // One sort pass by SortColumn and SortAscending.
    void sortPass();
    int CompareItems(int rowA, int rowB) const { return m_model->compareItems(rowA, rowB); }

    // --- selection -----------------------------------------------------------------------

    // Selects every entry as one range, with repainting suspended meanwhile.
    void selectAll();
    void setRowSelected(int row, bool selected);
    int selectedCount() const;
    // Selected rows in ascending order.
    QList<int> selectedRows() const;
    QList<kx::scan::RowSpan> selectedSpans() const;
    // The first selected row in list order; -1 when nothing is selected.
    int firstSelectedRow() const;
    // The caption of the first selected entry, blanks trimmed (the list's hint); empty
    // when nothing is selected.
    QString firstSelectedCaption() const;
    kx::scan::SelectionSummary selectionSummary() const;
    // "N Kb in M " + selectedFilesText (the lng_lbl_selectedfiles text).
    QString selectionSummaryText(const QString &selectedFilesText) const;

    // --- looks -------------------------------------------------------------------------------

    // Captions of the six columns Name, Size, Type, Modified, Attr, Path.
    void setColumnCaptions(const QStringList &captions);
    void setViewStyle(kx::scan::ViewStyle style);
    kx::scan::ViewStyle viewStyle() const { return m_viewStyle; }
    void setGridLines(bool on);
    bool gridLines() const;
    void setFlatScrollBars(bool on);
    bool flatScrollBars() const;
    // Underlined row and hand pointer under the mouse.
    void setHotTracking(bool on);

    // --- menus ---------------------------------------------------------------------------

    // "list_pop": mnu_SelectAll, mnu_Delete, a separator, mnu_Prop. Their shortcuts work
    // while the list has the focus. mnu_SelectAll selects all entries; the host binds
    // its command state to it, and binds what the other two do.
    QMenu *popupMenu() const { return m_popupMenu; }
    QAction *selectAllAction() const { return m_selectAllAction; }
    QAction *deleteAction() const { return m_deleteAction; }
    QAction *propertiesAction() const { return m_propertiesAction; }
    // "pop_view": mnu_icon, mnu_list, mnu_report, mnu_smallicon. Each sets this list's
    // look, then emits viewStyleChosen.
    QMenu *viewStyleMenu() const { return m_viewStyleMenu; }
    QAction *viewStyleAction(kx::scan::ViewStyle style) const;

signals:
    // The selection changed (once per change, however many entries it touched), also
    // when clearing or removing entries dropped it.
    void selectionChanged();
    // A click in the list, after the selection followed it.
    void clicked();
    // A double click on an entry.
    void doubleClicked();
    // An entry of the view-style menu was chosen; the list already shows that look.
    void viewStyleChosen(kx::scan::ViewStyle style);

private:
    void buildViews();
    void buildPopupMenu();
    void buildViewStyleMenu();
    void connectViews();
    void showPopupMenu(QAbstractItemView *view, const QPoint &at);

    kx::scan::FileListModel *m_model;
    kx::scan::FileReportView *m_reportView = nullptr;
    kx::scan::FileIconView *m_iconView = nullptr;
    QStackedLayout *m_stack = nullptr;
    std::array<kx::scan::HotTracking *, 2> m_hotTracking{};
    kx::scan::ViewStyle m_viewStyle = kx::scan::ViewStyle::Report;

    QMenu *m_popupMenu = nullptr;
    QAction *m_selectAllAction = nullptr;
    QAction *m_deleteAction = nullptr;
    QAction *m_propertiesAction = nullptr;
    QMenu *m_viewStyleMenu = nullptr;
    std::array<QAction *, 4> m_viewStyleActions{};
};
