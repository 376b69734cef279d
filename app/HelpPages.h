#pragma once
// The program's own help: HTML pages in the help folder of its resources, opened in
// the user's browser. Each help context number of a window is an anchor
// "context-<number>" on the contents page. A page translated into the language in use
// lies in the sub-folder of the language's ISO 639 code ("de/index.html"); a page
// without a translation is the English one in the help folder itself.

#include <QString>
#include <QUrl>

class QWidget;

namespace kx::app {

class HelpPages
{
public:
    // languageCode: "de", or empty for English.
    explicit HelpPages(QString helpFolder, QString languageCode = QString());
    // The help folder of the installed (or built) program, in the language in use.
    static HelpPages installed();

    QUrl contents() const;
    QUrl usingHelp() const;
    QUrl context(int number) const;

    // The help context of widget or its nearest parent that has one; 0 for none.
    static int contextOf(const QWidget *widget);
    // The anchor name of a help context number.
    static QString anchorOf(int number);

    // True when the page was handed to the browser; else a message says it was not.
    static bool open(const QUrl &page);

private:
    QUrl page(const QString &fileName) const;

    QString m_helpFolder;
    QString m_languageCode;
};

} // namespace kx::app
