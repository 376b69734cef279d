/*
 * Assembles the found-files list from one FileListModel, two views in a stacked layout (only the
 * current look is visible) and two menus. Entry, sorting and summary calls forward to the model.
 * Selection queries read the report view's selection model, which the icon view shares, as merged
 * row spans rather than per-index lists. The constructor's order matters: the model exists before
 * buildViews sets it on the views, and the views and the Select All action exist before
 * connectViews wires them.
 */
#include "TFileListView.h"

#include "FileIconView.h"
#include "FileReportView.h"
#include "FlatScrollBars.h"
#include "HotTracking.h"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QStackedLayout>

using namespace kx::scan;

// The model is created in the initializer list because buildViews hands it to both views.
TFileListView::TFileListView(QWidget *parent) : QWidget(parent), m_model(new FileListModel(this))
{
    buildViews();
    buildPopupMenu();
    buildViewStyleMenu();
    connectViews();
}

void TFileListView::buildViews()
{
    m_reportView = new FileReportView(this);
    m_reportView->setObjectName(QStringLiteral("reportView"));
    m_reportView->setModel(m_model);
    for (int column = 0; column < FileListModel::ColumnCount; ++column)
        m_reportView->setColumnWidth(column, FileListModel::defaultColumnWidth(column));

    m_iconView = new FileIconView(this);
    m_iconView->setObjectName(QStringLiteral("iconView"));
    m_iconView->setModel(m_model);
    QItemSelectionModel *own = m_iconView->selectionModel();
    m_iconView->setSelectionModel(m_reportView->selectionModel());
    // setSelectionModel does not delete the replaced model, so the icon view's own one is deleted
    // here; from now on both views select through the report view's model.
    delete own;

    // One tracker per view, so setHotTracking can switch both looks together.
    m_hotTracking = {HotTracking::install(m_reportView), HotTracking::install(m_iconView)};

    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(m_reportView);
    m_stack->addWidget(m_iconView);
    m_stack->setCurrentWidget(m_reportView);
    // Matches the start look Report; setViewStyle moves the proxy to whichever view is shown.
    setFocusProxy(m_reportView);
}

void TFileListView::buildPopupMenu()
{
    m_popupMenu = new QMenu(this);
    m_popupMenu->setObjectName(QStringLiteral("list_pop"));
    const auto addEntry = [this](const char *name, const QString &caption, const QKeySequence &shortcut) {
        QAction *action = m_popupMenu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        // Focus sits in one of the child views, not in this widget, so the shortcut context must
        // include children.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action); // the shortcut works while the list has the focus
        return action;
    };
    m_selectAllAction = addEntry("mnu_SelectAll", QStringLiteral("&Select All"), QKeySequence(Qt::CTRL | Qt::Key_A));
    m_deleteAction = addEntry("mnu_Delete", QStringLiteral("&Delete"), QKeySequence(Qt::Key_Delete));
    m_popupMenu->addSeparator();
    m_propertiesAction = addEntry("mnu_Prop", QStringLiteral("&Properties"), QKeySequence(Qt::ALT | Qt::Key_Return));
}

void TFileListView::buildViewStyleMenu()
{
    m_viewStyleMenu = new QMenu(this);
    m_viewStyleMenu->setObjectName(QStringLiteral("pop_view"));
    const auto addEntry = [this](const char *name, const QString &caption, ViewStyle style) {
        QAction *action = m_viewStyleMenu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        // The array is indexed by the enum value, one slot for each of the four looks;
        // viewStyleAction reads it the same way.
        m_viewStyleActions[std::size_t(style)] = action;
        connect(action, &QAction::triggered, this, [this, style] {
            // The look is switched before viewStyleChosen goes out, so receivers find it already
            // shown.
            setViewStyle(style);
            emit viewStyleChosen(style);
        });
    };
    addEntry("mnu_icon", QStringLiteral("Icon"), ViewStyle::Icon);
    addEntry("mnu_list", QStringLiteral("List"), ViewStyle::List);
    addEntry("mnu_report", QStringLiteral("Report"), ViewStyle::Report);
    addEntry("mnu_smallicon", QStringLiteral("Small Icon"), ViewStyle::SmallIcon);
}

void TFileListView::connectViews()
{
    connect(m_reportView->header(), &QHeaderView::sectionClicked, this, &TFileListView::ColumnClicked);
    // This is the shared selection model, so a change made in either view reaches selectionChanged
    // once.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &TFileListView::selectionChanged);
    // A reset (clearing, removing many entries at once) drops the selection silently.
    connect(m_model, &QAbstractItemModel::modelReset, this, &TFileListView::selectionChanged);
    connect(m_selectAllAction, &QAction::triggered, this, &TFileListView::selectAll);
    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(m_reportView),
                                    static_cast<QAbstractItemView *>(m_iconView)}) {
        // A custom policy makes the view emit customContextMenuRequested, and the lambda shows the
        // one popup menu for whichever view asked.
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this,
                [this, view](const QPoint &at) { showPopupMenu(view, at); });
        connect(view, &QAbstractItemView::doubleClicked, this, &TFileListView::doubleClicked);
    }
    // Each view's released signal is forwarded unchanged as this list's clicked.
    connect(m_reportView, &FileReportView::released, this, &TFileListView::clicked);
    connect(m_iconView, &FileIconView::released, this, &TFileListView::clicked);
}

void TFileListView::showPopupMenu(QAbstractItemView *view, const QPoint &at)
{
    // The position arrives in viewport coordinates, so it is mapped to the screen from the
    // viewport rather than from the view.
    m_popupMenu->popup(view->viewport()->mapToGlobal(at));
}

QTreeView *TFileListView::reportView() const
{
    return m_reportView;
}

QListView *TFileListView::iconView() const
{
    return m_iconView;
}

QItemSelectionModel *TFileListView::selectionModel() const
{
    return m_reportView->selectionModel();
}

QAbstractItemView *TFileListView::currentView() const
{
    // Icon, SmallIcon and List all use the icon view; only Report uses the report view.
    if (m_viewStyle == ViewStyle::Report)
        return m_reportView;
    return m_iconView;
}

// --- entries -------------------------------------------------------------------------------

std::int64_t TFileListView::AddFile(const FoundFile &file)
{
    return m_model->addFile(file);
}

std::optional<std::int64_t> TFileListView::AddFile(const QString &dosPath, const QString &hostPath)
{
    return m_model->addFile(dosPath, hostPath);
}

void TFileListView::clear()
{
    m_model->clear();
}

void TFileListView::removeEntries(const QList<int> &rows)
{
    m_model->removeEntries(rows);
}

// --- sorting -------------------------------------------------------------------------------

void TFileListView::ColumnClicked(int column)
{
    m_model->columnClicked(column);
}

void TFileListView::sortPass()
{
    m_model->sortPass();
}

// --- selection -------------------------------------------------------------------------------

void TFileListView::selectAll()
{
    // The model's pending work is flushed first, so rowCount and the indexes built below match
    // what the model holds.
    m_model->flushPending();
    const int rows = m_model->rowCount();
    // With no entries nothing is selected or cleared, and no selection signal is sent.
    if (rows == 0)
        return;
    setUpdatesEnabled(false);
    // One range spanning every row and column, so the change is a single selectionChanged and
    // RowSpans reads it as one span; with 3 rows it runs from (0, 0) to (2, ColumnCount - 1).
    selectionModel()->select(QItemSelection(m_model->index(0, 0),
                                            m_model->index(rows - 1, FileListModel::ColumnCount - 1)),
                             QItemSelectionModel::ClearAndSelect);
    setUpdatesEnabled(true);
}

void TFileListView::setRowSelected(int row, bool selected)
{
    m_model->flushPending();
    // A row outside 0 to rowCount - 1 is ignored without notice.
    if (row < 0 || row >= m_model->rowCount())
        return;
    // The Rows flag widens the single index to its whole row, keeping the selection row-shaped for
    // RowSpans.
    const auto command = (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect)
        | QItemSelectionModel::Rows;
    selectionModel()->select(m_model->index(row, 0), command);
}

QList<RowSpan> TFileListView::selectedSpans() const
{
    return RowSpans::of(selectionModel()->selection());
}

int TFileListView::selectedCount() const
{
    return RowSpans::rowCount(selectedSpans());
}

QList<int> TFileListView::selectedRows() const
{
    const QList<RowSpan> spans = selectedSpans();
    QList<int> rows;
    // Spans expand in order; for instance, spans 2–4 and 7–7 give rows 2, 3, 4, 7, and the reserve
    // matches that count of 4.
    rows.reserve(RowSpans::rowCount(spans));
    for (const RowSpan &span : spans) {
        for (int row = span.first; row <= span.last; ++row)
            rows.append(row);
    }
    return rows;
}

int TFileListView::firstSelectedRow() const
{
    const QList<RowSpan> spans = selectedSpans();
    // Spans are sorted, so the first span's first row is the lowest selected row.
    return spans.isEmpty() ? -1 : spans.first().first;
}

QString TFileListView::firstSelectedCaption() const
{
    const int row = firstSelectedRow();
    return row < 0 ? QString() : m_model->caption(row).trimmed();
}

SelectionSummary TFileListView::selectionSummary() const
{
    // The model totals the selected entries span by span instead of row by row.
    return m_model->summaryOf(selectedSpans());
}

QString TFileListView::selectionSummaryText(const QString &selectedFilesText) const
{
    return selectionSummary().text(selectedFilesText);
}

// --- looks -------------------------------------------------------------------------------

void TFileListView::setColumnCaptions(const QStringList &captions)
{
    m_model->setColumnCaptions(captions);
}

void TFileListView::setViewStyle(ViewStyle style)
{
    // Focus is tested on the view being left, before the style changes which view currentView
    // returns.
    const bool hadFocus = currentView()->hasFocus();
    m_viewStyle = style;
    // Only the icon view has looks to set; Report needs no setting.
    if (style != ViewStyle::Report)
        m_iconView->setLook(style);
    m_stack->setCurrentWidget(currentView());
    // The focus proxy follows the visible view, so focusing the list lands in the view that is
    // shown.
    setFocusProxy(currentView());
    if (hadFocus)
        currentView()->setFocus();
    // The current index lives in the shared selection model, so it is still valid after the switch
    // and is scrolled into view in the newly shown widget.
    const QModelIndex current = selectionModel()->currentIndex();
    if (current.isValid())
        currentView()->scrollTo(current);
}

void TFileListView::setGridLines(bool on)
{
    m_reportView->setGridLines(on);
}

bool TFileListView::gridLines() const
{
    return m_reportView->gridLines();
}

void TFileListView::setFlatScrollBars(bool on)
{
    FlatScrollBars::apply(m_reportView, on);
    FlatScrollBars::apply(m_iconView, on);
}

bool TFileListView::flatScrollBars() const
{
    // Only the report view is read, because setFlatScrollBars always sets both views together.
    return FlatScrollBars::isFlat(m_reportView);
}

void TFileListView::setHotTracking(bool on)
{
    for (HotTracking *tracking : m_hotTracking)
        tracking->setEnabled(on);
}

QAction *TFileListView::viewStyleAction(ViewStyle style) const
{
    // Filled by buildViewStyleMenu; one action per ViewStyle value.
    return m_viewStyleActions[std::size_t(style)];
}
