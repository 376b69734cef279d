// dialogshot FILE about|credits|info|error-report|splash|printing: one of the small
// windows of the error report, printing and about screens, shown offscreen and saved
// as a PNG picture.

#include "BenchCommand.h"

#include "TfrmAbout.h"
#include "TfrmCredits.h"
#include "TfrmInfo.h"
#include "TfrmPrintStatus.h"
#include "TfrmRuntimeError.h"
#include "TfrmSplash.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTextStream>
#include <QTimer>

#include <memory>

namespace kx::bench {

namespace {

std::unique_ptr<QWidget> makeWindow(const QString &name)
{
    if (name == QLatin1String("about")) {
        auto about = std::make_unique<TfrmAbout>();
        about->prepare(QStringLiteral("About.. Kestrix 99.."), QStringLiteral("4.3.0.658"),
                       QStringLiteral("Bugs && Stuff"), QStringLiteral("Credits"));
        return about;
    }
    if (name == QLatin1String("credits"))
        return std::make_unique<TfrmCredits>();
    if (name == QLatin1String("info")) {
        auto info = std::make_unique<TfrmInfo>();
        info->showBugPage();
        return info;
    }
    if (name == QLatin1String("error-report")) {
        auto report = std::make_unique<TfrmRuntimeError>();
        report->appendError(QStringLiteral("Access violation"), QDateTime::currentDateTime());
        return report;
    }
    if (name == QLatin1String("splash"))
        return std::make_unique<TfrmSplash>();
    if (name == QLatin1String("printing"))
        return std::make_unique<TfrmPrintStatus>();
    return nullptr;
}

} // namespace

int dialogShotCommand(const QStringList &arguments)
{
    std::unique_ptr<QWidget> window = arguments.size() == 2 ? makeWindow(arguments.at(1)) : nullptr;
    if (!window) {
        QTextStream(stderr) << "usage: kestrix-bench dialogshot FILE about|credits|info|error-report|splash|printing\n";
        return 2;
    }
    window->show();
    // The credits start below their frame: 250 steps of the scroll timer bring the list in.
    if (auto *scroll = window->findChild<QTimer *>(QStringLiteral("Timer0"))) {
        for (int step = 0; step < 250; ++step)
            QMetaObject::invokeMethod(scroll, "timeout");
    }
    QCoreApplication::processEvents();
    if (!window->grab().save(arguments.first(), "PNG")) {
        QTextStream(stderr) << "cannot write " << arguments.first() << '\n';
        return 1;
    }
    return 0;
}

} // namespace kx::bench
