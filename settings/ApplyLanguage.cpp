/*
 * Puts translated texts onto the main window. The window's object tree is walked once into an
 * index by objectName. Then each entry of mainWindowTexts() has its text looked up in the table
 * and applied, by the entry's role, to every object bearing that name. The two composed captions
 * and the refilled delete-method combo follow the table-driven pass. A name shared by several
 * objects gives all of them the text; a name absent from the window changes nothing.
 */
#include "ApplyLanguage.h"

#include "DeleteMethodState.h"
#include "MainWindowTexts.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QHash>
#include <QMenu>
#include <QSet>
#include <QSignalBlocker>
#include <QWidget>

namespace kx::settings {

namespace {

// The window's named objects, by objectName. Child windows other than menus (dialogs
// parented to the window) belong to themselves and are left out.
class NamedObjects
{
public:
    explicit NamedObjects(QWidget *root) { collect(root); }

    // Every object with the name, or an empty list when none has it.
    QList<QObject *> named(const char *name) const { return m_byName.values(QLatin1String(name)); }

private:
    void collect(QObject *object)
    {
        // An action can be both a child and in a widget's actions list, or be shown by several
        // widgets; the seen set keeps each object to one visit.
        if (m_seen.contains(object))
            return;
        m_seen.insert(object);
        // Unnamed objects are not indexed, but their children are still walked.
        if (!object->objectName().isEmpty())
            m_byName.insert(object->objectName(), object);
        if (auto *widget = qobject_cast<QWidget *>(object)) {
            // Actions shown by a widget need not be its children.
            for (QAction *action : widget->actions())
                collect(action);
        }
        for (QObject *child : object->children()) {
            auto *childWidget = qobject_cast<QWidget *>(child);
            // Popup menus are windows too, yet they are kept, so menu entries can be found; other
            // top-level windows and their whole subtree are skipped.
            if (childWidget && childWidget->isWindow() && !qobject_cast<QMenu *>(childWidget))
                continue;
            collect(child);
        }
    }

    QMultiHash<QString, QObject *> m_byName;
    QSet<QObject *> m_seen;
};

bool hasProperty(const QObject *object, const char *name)
{
    return object->metaObject()->indexOfProperty(name) >= 0;
}

void setCaption(QObject *object, const QString &text)
{
    // "text" is tried first, then "title"; an object with neither keeps its caption.
    if (hasProperty(object, "text"))
        object->setProperty("text", text);
    else if (hasProperty(object, "title"))
        object->setProperty("title", text);
}

void setHint(QObject *object, const QString &text)
{
    // Both properties are set unconditionally, so the same text serves the hover hint and the
    // status bar.
    object->setProperty("toolTip", text);
    object->setProperty("statusTip", text);
}

void setColumnCaption(QObject *object, int column, const QString &text)
{
    auto *view = qobject_cast<QAbstractItemView *>(object);
    // A named control that is not a view itself uses the first item view among its descendants.
    if (!view)
        view = object->findChild<QAbstractItemView *>();
    // A view without a model is skipped; the caption is stored as header data on the model, not on
    // the view.
    if (view && view->model())
        view->model()->setHeaderData(column, Qt::Horizontal, text, Qt::DisplayRole);
}

void applyText(QObject *object, const MainWindowText &target, const QString &text)
{
    switch (target.role) {
    case MainWindowTextRole::Caption:
        setCaption(object, text);
        break;
    case MainWindowTextRole::Hint:
        setHint(object, text);
        break;
    case MainWindowTextRole::Column:
        setColumnCaption(object, target.column, text);
        break;
    }
}

void setCaptions(const NamedObjects &objects, const char *name, const QString &text)
{
    for (QObject *object : objects.named(name))
        setCaption(object, text);
}

// Rebuilt without change signals: the combo only shows the delete method here.
void fillDeleteMethodCombo(const NamedObjects &objects, const UiTextTable &table, const Options &options)
{
    for (QObject *object : objects.named("del_combo")) {
        auto *combo = qobject_cast<QComboBox *>(object);
        if (!combo)
            continue;
        const QSignalBlocker blocker(combo);
        combo->clear();
        combo->addItem(table.text(UiTextKey::lng_btn_recyclebin));
        combo->addItem(table.text(UiTextKey::lng_btn_traddel));
        combo->addItem(table.text(UiTextKey::lng_btn_ziparchive));
        // The items were added in the order of the DeleteMethod values 0, 1, 2, so the enum value
        // is the item index.
        combo->setCurrentIndex(int(deleteMethodOf(options)));
    }
}

} // namespace

void ApplyLanguage(QWidget *mainWindow, const UiTextTable &table, const Options &options)
{
    // A null window changes nothing.
    if (!mainWindow)
        return;
    const NamedObjects objects(mainWindow);
    for (const MainWindowText &target : mainWindowTexts()) {
        const QString text = table.text(target.key);
        for (QObject *object : objects.named(target.objectName))
            applyText(object, target, text);
    }
    // Joined from two table texts with a space between them.
    setCaptions(objects, "lbl_lang",
                table.text(UiTextKey::Lang) + QLatin1Char(' ') + table.text(UiTextKey::Name));
    setCaptions(objects, "Label28", table.text(UiTextKey::lng_dup_skip) + QLatin1Char(':'));
    fillDeleteMethodCombo(objects, table, options);
}

} // namespace kx::settings
