// dialogshot FILE WINDOW [--language FILE.nkl] [--tab N]: one window of the program other
// than the main window, shown offscreen in the chosen language and saved as a PNG picture.

#include "BenchCommand.h"

#include "CommandLine.h"
#include "DriveInfoFields.h"
#include "LanguageFiles.h"
#include "ProgramWindows.h"
#include "SettingsStore.h"
#include "TfrmAbout.h"
#include "TfrmControlPanel.h"
#include "TfrmCredits.h"
#include "TfrmDriveInfo.h"
#include "TfrmFileProperties.h"
#include "TfrmInfo.h"
#include "TfrmPrintStatus.h"
#include "TfrmRuntimeError.h"
#include "TfrmSplash.h"
#include "Tfilter_settings.h"
#include "UiTextTable.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>

#include <memory>

namespace kx::bench {

namespace {

using settings::UiTextKey;
using settings::uiText;

// The names on the command line and the windows' object names.
const QList<std::pair<QString, QString>> Windows = {
    {QStringLiteral("about"), QStringLiteral("frmAbout")},
    {QStringLiteral("credits"), QStringLiteral("frmCredits")},
    {QStringLiteral("info"), QStringLiteral("frmInfo")},
    {QStringLiteral("error-report"), QStringLiteral("frmRuntimeError")},
    {QStringLiteral("splash"), QStringLiteral("frmSplash")},
    {QStringLiteral("printing"), QStringLiteral("frmPrintStatus")},
    {QStringLiteral("options"), QStringLiteral("frmControlPanel")},
    {QStringLiteral("filters"), QStringLiteral("filter_settings")},
    {QStringLiteral("properties"), QStringLiteral("frmFileProperties")},
    {QStringLiteral("drive-info"), QStringLiteral("frmDriveInfo")},
    {QStringLiteral("sysinfo"), QStringLiteral("frmSysInfo")},
    {QStringLiteral("picker"), QStringLiteral("frmDir")},
    {QStringLiteral("log"), QStringLiteral("frmLog")},
};

// Joins the command-line names, in the order of Windows, with '|' for the message printed on any
// invalid argument.
QString usage()
{
    QStringList names;
    for (const auto &[name, objectName] : Windows)
        names << name;
    return QStringLiteral("usage: kestrix-bench dialogshot FILE %1 [--language FILE.nkl] [--tab N]\n")
        .arg(names.join(u'|'));
}

// Fills the window as the program does just before it opens it.
void prepare(QWidget &window)
{
    // A window whose type matches none of these casts is shown without any preparation.
    if (auto *about = qobject_cast<TfrmAbout *>(&window))
        about->prepare(uiText(UiTextKey::lng_btn_about) + QStringLiteral(" Kestrix 99.."), QStringLiteral("4.3.0.658"),
                       uiText(UiTextKey::lng_lbl_bugstab), uiText(UiTextKey::lng_btn_credits));
    if (auto *info = qobject_cast<TfrmInfo *>(&window))
        info->showBugPage();
    if (auto *report = qobject_cast<TfrmRuntimeError *>(&window))
        report->appendError(QStringLiteral("Access violation"), QDateTime::currentDateTime());
    if (auto *options = qobject_cast<TfrmControlPanel *>(&window))
        options->prepareToOpen();
    if (auto *filters = qobject_cast<Tfilter_settings *>(&window))
        filters->applyTexts();
    if (auto *properties = qobject_cast<TfrmFileProperties *>(&window)) {
        // The properties window loads the running executable's own file, so the picture always
        // shows a file that exists.
        properties->setFileName(QCoreApplication::applicationFilePath());
        properties->loadFile();
    }
    if (auto *drive = qobject_cast<TfrmDriveInfo *>(&window)) {
        platform::DriveSpace space;
        // 812 << 20 and 2047 << 20 are 812 MiB free out of 2047 MiB; the shifts are done on long
        // long operands.
        space.freeBytes = 812ll << 20;
        space.totalBytes = 2047ll << 20;
        drive->setFields(scan::DriveInfoFields::compute(uiText(UiTextKey::lng_drv_localdisk) + QStringLiteral(" (C:)"), space));
    }
}

// The language file of --language: a bundled language by its name, or a path.
QString languageFile(const QString &choice)
{
    // A name that is not absolute and has no slash is looked up in the languages folder. Anything
    // with a slash is used as given, a relative one being resolved against the working directory.
    return QFileInfo(choice).isAbsolute() || choice.contains(u'/') ? choice
                                                                    : settings::languagesFolder() + u'/' + choice;
}

} // namespace

int dialogShotCommand(const QStringList &arguments)
{
    QString objectName;
    // A missing window name gives an empty value that matches no entry, so objectName stays empty
    // and the arguments are invalid.
    for (const auto &[name, windowName] : Windows) {
        if (arguments.value(1) == name)
            objectName = windowName;
    }
    QString language;
    int tab = -1;
    bool valid = arguments.size() >= 2 && !objectName.isEmpty();
    // Options are read as name/value pairs from index 2. A trailing name gets an empty value,
    // which rejects --language and makes --tab's toInt fail; any unknown name also ends the loop
    // invalid.
    for (qsizetype i = 2; valid && i < arguments.size(); i += 2) {
        const QString value = arguments.value(i + 1);
        if (arguments.at(i) == QLatin1String("--language") && !value.isEmpty())
            language = value;
        else if (arguments.at(i) == QLatin1String("--tab"))
            tab = value.toInt(&valid);
        else
            valid = false;
    }
    if (!valid) {
        QTextStream(stderr) << usage();
        return 2;
    }

    settings::SettingsStore store;
    // The windows exist before the language file is loaded into the global text table. The texts
    // prepare passes come from uiText calls made after that load.
    app::ProgramWindows windows(store, app::CommandLine(QStringList()));
    if (!language.isEmpty()) {
        // A missing language file is reported with its resolved path and exits 2, like a usage
        // error.
        if (!QFileInfo::exists(languageFile(language))) {
            QTextStream(stderr) << "no language file " << languageFile(language) << '\n';
            return 2;
        }
        settings::LoadLanguage(languageFile(language), settings::UiTextTable::global());
    }
    QWidget *window = nullptr;
    // Every window is checked, and the last one with the matching object name is kept; if none
    // matches, the command exits 1.
    for (QWidget *candidate : windows.windows()) {
        if (candidate->objectName() == objectName)
            window = candidate;
    }
    if (!window) {
        QTextStream(stderr) << "no window " << objectName << '\n';
        return 1;
    }
    prepare(*window);
    window->show();
    // The tab index is applied only after show, and only to the QTabWidget that findChild returns.
    if (auto *pages = window->findChild<QTabWidget *>(); pages && tab >= 0)
        pages->setCurrentIndex(tab);
    // The credits start below their frame: 250 steps of the scroll timer bring the list in.
    if (auto *scroll = window->findChild<QTimer *>(QStringLiteral("Timer0"))) {
        // Invoking the timeout signal directly runs whatever is connected to it 250 times without
        // waiting for the timer.
        for (int step = 0; step < 250; ++step)
            QMetaObject::invokeMethod(scroll, "timeout");
    }
    // Handles pending events, such as the layout and paint requests from show and the tab change,
    // before the grab.
    QCoreApplication::processEvents();
    // Saves the window's rendering as a PNG to FILE, the first argument. A failed save exits 1;
    // success exits 0.
    if (!window->grab().save(arguments.first(), "PNG")) {
        QTextStream(stderr) << "cannot write " << arguments.first() << '\n';
        return 1;
    }
    return 0;
}

} // namespace kx::bench
