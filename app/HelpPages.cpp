#include "HelpPages.h"

#include "AppFolders.h"
#include "StartFailure.h"

#include <QDesktopServices>
#include <QDir>
#include <QWidget>

namespace kx::app {

HelpPages::HelpPages(QString helpFolder) : m_helpFolder(std::move(helpFolder)) {}

HelpPages HelpPages::installed()
{
    return HelpPages(kx::platform::resourceFolder() + QStringLiteral("/help"));
}

QUrl HelpPages::page(const QString &fileName) const
{
    return QUrl::fromLocalFile(QDir(m_helpFolder).filePath(fileName));
}

QUrl HelpPages::contents() const
{
    return page(QStringLiteral("index.html"));
}

QUrl HelpPages::usingHelp() const
{
    return page(QStringLiteral("using-help.html"));
}

QUrl HelpPages::context(int number) const
{
    QUrl url = contents();
    url.setFragment(anchorOf(number));
    return url;
}

QString HelpPages::anchorOf(int number)
{
    return QStringLiteral("context-%1").arg(number);
}

int HelpPages::contextOf(const QWidget *widget)
{
    for (; widget; widget = widget->parentWidget()) {
        const int number = widget->property("helpContext").toInt();
        if (number > 0)
            return number;
    }
    return 0;
}

bool HelpPages::open(const QUrl &page)
{
    return kx::dialogs::reportUnopenedPage(QDesktopServices::openUrl(page), page.toDisplayString(QUrl::PreferLocalFile));
}

} // namespace kx::app
