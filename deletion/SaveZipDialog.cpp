#include "SaveZipDialog.h"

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
    if (QFileInfo::exists(fileName))
        return true;
    const QString text = fileName + QStringLiteral("\nThis file does not exist.\nDo you want to create it?");
    return MessageBoxes::question(SaveZipDialog::title(), text) == DialogButton::Yes;
}

DialogAnswer runRealDialog(QFileDialog &dialog)
{
    while (dialog.exec() == QDialog::Accepted) {
        const QStringList files = dialog.selectedFiles();
        if (files.isEmpty())
            break;
        const QString chosen = SaveZipDialog::withZipExtension(files.constFirst());
        if (confirmCreation(chosen))
            return DialogAnswer{true, chosen};
    }
    return DialogAnswer{};
}

} // namespace

QString SaveZipDialog::title()
{
    return QStringLiteral("Create ZIP archive");
}

QString SaveZipDialog::withZipExtension(const QString &fileName)
{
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
    dialog.setNameFilter(QStringLiteral("ZIP files (*.zip)"));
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
    if (chosen.isEmpty() && !dialog.selectedFiles().isEmpty())
        chosen = dialog.selectedFiles().constFirst();
    chosen = withZipExtension(chosen);
    if (chosen.isEmpty())
        return std::nullopt;
    if (QFileInfo(chosen).isRelative())
        chosen = dialog.directory().absoluteFilePath(chosen);
    return chosen;
}

} // namespace kx::deletion
