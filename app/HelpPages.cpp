/*
 * Builds file URLs into the help folder, trying the language's sub-folder before the folder
 * itself, and opens them through QDesktopServices. A help context is addressed as the contents
 * page plus a "context-N" fragment. contextOf reads the "helpContext" property up the parent
 * chain.
 */
#include "HelpPages.h"

#include "AppFolders.h"
#include "StartFailure.h"
#include "UiLanguage.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QWidget>

namespace kx::app {

HelpPages::HelpPages(QString helpFolder, QString languageCode)
    : m_helpFolder(std::move(helpFolder)), m_languageCode(std::move(languageCode))
{
}

HelpPages HelpPages::installed()
{
    return HelpPages(kx::platform::resourceFolder() + QStringLiteral("/help"), kx::dialogs::UiLanguage::currentCode());
}

QUrl HelpPages::page(const QString &fileName) const
{
    const QDir folder(m_helpFolder);
    // A plain code only: a language's name never leads out of the help folder.
    static const QRegularExpression code(QStringLiteral("^[a-z]{2}$"));
    // With code "de" and de/index.html present, the translated file is used. With an empty or
    // non-matching code, or no such file, the URL of the English page is returned without checking
    // that it exists.
    if (code.match(m_languageCode).hasMatch()) {
        const QString translated = folder.filePath(m_languageCode + u'/' + fileName);
        if (QFileInfo::exists(translated))
            return QUrl::fromLocalFile(translated);
    }
    return QUrl::fromLocalFile(folder.filePath(fileName));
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
        // A missing or non-numeric property converts to 0, so the search goes on to the parent.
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
