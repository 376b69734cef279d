#pragma once
// The three ways of deleting the selected entries, and which one the options choose:
// the first of UseRecycleBin, DelToZip that holds, else the plain delete.

namespace kx::settings {
struct Options;
}

namespace kx::deletion {

// Values are the items of the main window's delete-method combo.
enum class DeleteMethod { RecycleBin = 0, Plain = 1, ZipBackup = 2 };

DeleteMethod deleteMethodOf(const kx::settings::Options &options);

// Sets UseRecycleBin and DelToZip so that deleteMethodOf() gives method.
void setDeleteMethod(kx::settings::Options &options, DeleteMethod method);

} // namespace kx::deletion
