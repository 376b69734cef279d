/*
 * Installs Qt's own translation for a locale, keeping at most one installed at a time through a
 * static owner that each call first clears.
 */
#include "QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace kx::app {

bool useQtTranslation(const QString &locale)
{
    static std::unique_ptr<QTranslator> installed;
    // The previous translator is removed before anything else, so a call that then fails leaves
    // none installed and Qt falls back to English.
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    const QString code = locale.trimmed();
    if (code.isEmpty() || code.startsWith(QLatin1String("en"), Qt::CaseInsensitive))
        return false;
    auto translator = std::make_unique<QTranslator>();
    // For "de" this loads "qtbase_de" from Qt's translations folder; on failure the new translator
    // is destroyed unused.
    if (!translator->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return true;
}

} // namespace kx::app
