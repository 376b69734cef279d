/*
 * Runs a Qt save dialog for the ZIP backup through the MessageBoxes facade. The real dialog
 * repeats until the user either cancels or confirms a name. A name without an extension becomes
 * ".zip". A name that does not exist yet needs a Yes to a creation question first. ask() then
 * turns the answer, or the dialog's own selection, into an absolute path, or nothing on cancel.
 */
#include "SaveZipDialog.h"

#include "UiTextTable.h"

#include "MessageBoxes.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace kx::deletion {

using kx::platform::DialogAnswer;
using kx::platform::DialogButton;
using kx::platform::MessageBoxes;

namespace {

// The user confirms a file that does not exist yet; true when it may be created.
bool confirmCreation(const QString &fileName)
{
    // An existing file is not asked about here, so only new names get the creation question.
    if (QFileInfo::exists(fileName))
        return true;
    using kx::settings::UiTextKey;
    using kx::settings::uiText;
    const QString text = fileName + u'\n' + uiText(UiTextKey::lng_zip_create) + u'\n' + uiText(UiTextKey::lng_zip_create2);
    return MessageBoxes::question(SaveZipDialog::title(), text) == DialogButton::Yes;
}

DialogAnswer runRealDialog(QFileDialog &dialog)
{
    // A No to the creation question reopens the dialog so another name can be chosen. A cancel, or
    // an empty selection, ends the loop with an unaccepted answer.
    while (dialog.exec() == QDialog::Accepted) {
        const QStringList files = dialog.selectedFiles();
        if (files.isEmpty())
            break;
        // The extension is added before the existence test, so a typed "backup" is checked and
        // returned as "backup.zip".
        const QString chosen = SaveZipDialog::withZipExtension(files.constFirst());
        if (confirmCreation(chosen))
            return DialogAnswer{true, chosen};
    }
    return DialogAnswer{};
}

} // namespace

QString SaveZipDialog::title()
{
    return kx::settings::uiText(kx::settings::UiTextKey::lng_zip_caption);
}

QString SaveZipDialog::withZipExtension(const QString &fileName)
{
    // A name with any suffix is kept as it is: "a.tar" stays "a.tar", "a" becomes "a.zip", and an
    // empty name stays empty.
    if (fileName.isEmpty() || !QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    return fileName + QStringLiteral(".zip");
}

std::optional<QString> SaveZipDialog::ask(const QString &hostFolder, const QString &proposedName, QWidget *parent)
{
    QFileDialog dialog(parent, title());
    dialog.setObjectName(QStringLiteral("SaveZIP"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(kx::settings::uiText(kx::settings::UiTextKey::lng_zip_files) + QStringLiteral(" (*.zip)"));
    dialog.setDefaultSuffix(QStringLiteral("zip"));
    dialog.setSizeGripEnabled(true);
    if (!hostFolder.isEmpty() && QFileInfo(hostFolder).isDir())
        dialog.setDirectory(hostFolder);
    dialog.selectFile(proposedName);

    const kx::platform::DialogRequest request{dialog.objectName(), title(), &dialog};
    const DialogAnswer answer = MessageBoxes::runDialog(request, [&dialog] { return runRealDialog(dialog); });
    if (!answer.accepted)
        return std::nullopt;
    QString chosen = answer.value;
    // When the facade's accepted answer carries no value, the dialog's current selection is used
    // instead.
    if (chosen.isEmpty() && !dialog.selectedFiles().isEmpty())
        chosen = dialog.selectedFiles().constFirst();
    chosen = withZipExtension(chosen);
    if (chosen.isEmpty())
        return std::nullopt;
    // A relative name is resolved against the folder the dialog showed last.
    if (QFileInfo(chosen).isRelative())
        chosen = dialog.directory().absoluteFilePath(chosen);
    return chosen;
}

} // namespace kx::deletion
