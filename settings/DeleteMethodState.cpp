/*
 * Maps the delete method to and from the two Options flags, and lets DeleteMethodState change it
 * and announce the choice.
 */
#include "DeleteMethodState.h"

namespace kx::settings {

DeleteMethod deleteMethodOf(const Options &options)
{
    // The Recycle Bin wins even when DelToZip is also set.
    if (options.UseRecycleBin)
        return DeleteMethod::RecycleBin;
    return options.DelToZip ? DeleteMethod::ZipBackup : DeleteMethod::Plain;
}

void setDeleteMethod(Options &options, DeleteMethod method)
{
    // Both flags are rewritten on every call, so choosing Plain clears both.
    options.UseRecycleBin = method == DeleteMethod::RecycleBin;
    options.DelToZip = method == DeleteMethod::ZipBackup;
}

DeleteMethodState::DeleteMethodState(Options &options, QObject *parent) : QObject(parent), m_options(options)
{
}

void DeleteMethodState::choose(DeleteMethod method)
{
    setDeleteMethod(m_options, method);
    emit methodChosen(method);
}

void DeleteMethodState::chooseItem(int index)
{
    // Other indices, such as the -1 an emptied combo reports, change nothing and emit nothing.
    if (index >= int(DeleteMethod::RecycleBin) && index <= int(DeleteMethod::ZipBackup))
        choose(DeleteMethod(index));
}

} // namespace kx::settings
