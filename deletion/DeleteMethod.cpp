/*
 * Maps the two option flags to one delete method and back; UseRecycleBin wins when both flags are
 * set.
 */
#include "DeleteMethod.h"

#include "Options.h"

namespace kx::deletion {

DeleteMethod deleteMethodOf(const kx::settings::Options &options)
{
    if (options.UseRecycleBin)
        return DeleteMethod::RecycleBin;
    return options.DelToZip ? DeleteMethod::ZipBackup : DeleteMethod::Plain;
}

void setDeleteMethod(kx::settings::Options &options, DeleteMethod method)
{
    // Each flag is set from the chosen method, so Plain clears both.
    options.UseRecycleBin = method == DeleteMethod::RecycleBin;
    options.DelToZip = method == DeleteMethod::ZipBackup;
}

} // namespace kx::deletion
