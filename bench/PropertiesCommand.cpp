// properties PATH: fills the file properties dialog for PATH (a host path, or a DOS
// path on the program's drives) and prints what it shows as one JSON object.
// sysinfo: prints the system information dialog's lines as one JSON object.

#include "BenchCommand.h"

#include "DosPathResolver.h"
#include "DriveTable.h"
#include "TfrmFileProperties.h"
#include "TfrmSysInfo.h"

#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTextStream>

namespace kx::bench {

namespace {

// Any backslash counts, not only a colon as the second character, so "C:" and "dir\x" are both
// taken as DOS paths.
bool isDosPath(const QString &path)
{
    return (path.size() >= 2 && path.at(1) == QLatin1Char(':')) || path.contains(QLatin1Char('\\'));
}

QString labelText(const QWidget &dialog, const char *name)
{
    // The named child is looked up and dereferenced directly; the dialog is expected to hold it.
    return dialog.findChild<QLabel *>(QLatin1String(name))->text();
}

bool isChecked(const QWidget &dialog, const char *name)
{
    return dialog.findChild<QCheckBox *>(QLatin1String(name))->isChecked();
}

// Null when the Version tab is hidden. Otherwise an object with the non-empty fixed labels, plus
// one key per row of lbxNames.
QJsonValue versionOf(const TfrmFileProperties &dialog)
{
    auto *pages = dialog.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    if (!pages->isTabVisible(pages->indexOf(dialog.findChild<QWidget *>(QStringLiteral("tabVersion")))))
        return QJsonValue::Null;
    QJsonObject version;
    for (const char *item : {"LegalCopyright", "FileDescription", "FileVersion"}) {
        // Label names are built as "lbl" plus the key, for example lblFileVersion.
        const QString text = labelText(dialog, (QByteArray("lbl") + item).constData());
        if (!text.isEmpty())
            version.insert(QLatin1String(item), text);
    }
    auto *names = dialog.findChild<QListWidget *>(QStringLiteral("lbxNames"));
    for (int row = 0; row < names->count(); ++row)
        version.insert(names->item(row)->text(), dialog.versionValues().value(row));
    return version;
}

void print(const QJsonObject &object)
{
    // QJsonObject keeps its keys sorted, so fields print in alphabetical order, not in insertion
    // order.
    QTextStream(stdout) << QJsonDocument(object).toJson(QJsonDocument::Indented);
}

} // namespace

int propertiesCommand(const QStringList &arguments)
{
    if (arguments.size() != 1) {
        QTextStream(stderr) << "usage: kestrix-bench properties PATH\n";
        return 2;
    }
    QString hostPath = arguments.first();
    if (isDosPath(hostPath)) {
        const platform::DosPathResolver drives(platform::DriveTable::fromEnvironment());
        // A DOS path that resolves to no host file is passed on as an empty name; the failure then
        // shows as the dialog not being shown.
        hostPath = drives.toHostFile(hostPath).value_or(QString());
    }
    TfrmFileProperties dialog;
    dialog.setFileName(hostPath);
    dialog.loadFile();
    if (!dialog.shown()) {
        // The error line reuses the dialog's caption and names the path as the user typed it, not
        // as it was resolved.
        QTextStream(stderr) << dialog.windowTitle() << ": " << arguments.first() << '\n';
        return 1;
    }
    QJsonObject object{
        {"caption", dialog.windowTitle()},
        {"name", labelText(dialog, "lblName")},
        {"type", labelText(dialog, "lblType")},
        {"location", labelText(dialog, "lblLocation")},
        {"size", labelText(dialog, "lblSize")},
        {"dosName", labelText(dialog, "lblDOSName")},
        {"created", labelText(dialog, "lblCreated")},
        {"modified", labelText(dialog, "lblModified")},
        {"accessed", labelText(dialog, "lblAccessed")},
        {"readOnly", isChecked(dialog, "chkReadOnly")},
        {"archive", isChecked(dialog, "chkArchive")},
        {"hidden", isChecked(dialog, "chkHidden")},
        {"system", isChecked(dialog, "chkSystem")},
        {"compressed", isChecked(dialog, "chkCompressed")},
        {"version", versionOf(dialog)},
    };
    // The compressed size appears only while its label is visible, so the key may be absent from
    // the output.
    if (!dialog.findChild<QLabel *>(QStringLiteral("lblCompressedSize"))->isHidden())
        object.insert("compressedSize", labelText(dialog, "lblCompressedSize"));
    print(object);
    return 0;
}

int sysinfoCommand(const QStringList &)
{
    const TfrmSysInfo dialog;
    QJsonObject object;
    // A label that occurs twice keeps only its last text.
    for (const auto &[label, text] : dialog.facts())
        object.insert(label, text);
    print(object);
    return 0;
}

} // namespace kx::bench
