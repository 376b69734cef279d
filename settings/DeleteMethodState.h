#pragma once
// The way the Delete command removes files: to the Recycle Bin, by a plain delete, or
// after a ZIP backup. Options keeps it as UseRecycleBin and DelToZip (the first that
// holds wins, else the plain delete); this is the one place that maps them.
//
// Windows that show the method (the main window's del_combo, the Options dialog's
// delete buttons) follow methodChosen and change it through choose().

#include "Options.h"

#include <QObject>

namespace kx::settings {

// Values are the items of the main window's delete-method combo.
enum class DeleteMethod { RecycleBin = 0, Plain = 1, ZipBackup = 2 };

DeleteMethod deleteMethodOf(const Options &options);
// Sets UseRecycleBin and DelToZip so that deleteMethodOf() gives method.
void setDeleteMethod(Options &options, DeleteMethod method);

class DeleteMethodState : public QObject
{
    Q_OBJECT
public:
    explicit DeleteMethodState(Options &options, QObject *parent = nullptr);

    // Read from the options each time: whoever changed them last, this is the method.
    DeleteMethod method() const { return deleteMethodOf(m_options); }
    // Makes method the one the options choose, and tells the views.
    void choose(DeleteMethod method);
    // The same by item 0, 1 or 2 of a list of the methods (del_combo); others change nothing.
    void chooseItem(int index);

signals:
    void methodChosen(kx::settings::DeleteMethod method);

private:
    Options &m_options;
};

} // namespace kx::settings
