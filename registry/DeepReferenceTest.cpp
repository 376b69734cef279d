/*
 * Tests the whole text as a bare path first, then each path PathsInText finds in its expanded
 * form, applying the 32-bit view to each path before the existence rules.
 */
#include "DeepReferenceTest.h"

#include "BrokenReferenceTest.h"
#include "PathsInText.h"
#include "Wow64View.h"

#include <QSet>

namespace kx::registry {

DeepReferenceTest::DeepReferenceTest(BrokenReferenceTest &test, EnvironmentStrings environment)
    : m_test(test), m_environment(std::move(environment))
{
}

bool DeepReferenceTest::isProgramFile(const QString &path)
{
    static const QSet<QString> extensions = {
        QStringLiteral("exe"), QStringLiteral("dll"), QStringLiteral("ocx"), QStringLiteral("cpl"),
        QStringLiteral("com"), QStringLiteral("scr"), QStringLiteral("sys"), QStringLiteral("drv"),
        QStringLiteral("ax"),  QStringLiteral("bat"), QStringLiteral("cmd"), QStringLiteral("vbs"),
        QStringLiteral("js"),  QStringLiteral("jar"), QStringLiteral("msi"), QStringLiteral("ico"),
    };
    if (!PathsInText::hasExtension(path))
        return false;
    // The hasExtension check above makes sure the last '.' lies in the final part; the extension
    // is lower-cased, so "APP.EXE" counts.
    return extensions.contains(path.mid(path.lastIndexOf(u'.') + 1).toLower());
}

std::optional<QString> DeepReferenceTest::missingPath(const QString &text, bool expandable, bool view32)
{
    const auto viewed = [view32](const QString &path) { return view32 ? Wow64View::redirected(path) : path; };
    if (m_test.IsBrokenReference(viewed(text)))
        return text;
    // Variables are expanded only in expandable strings; a plain string keeps its "%" text.
    const QString expanded = expandable ? m_environment.expand(text, view32) : text;
    for (const NamedPath &named : PathsInText::find(expanded)) {
        if (!named.command && !isProgramFile(named.path))
            continue;
        if (isMissing(named, viewed(named.path)))
            return named.path;
    }
    return std::nullopt;
}

bool DeepReferenceTest::isMissing(const NamedPath &named, const QString &path)
{
    if (!m_test.isMissingPath(path))
        return false;
    // Runs only once the full path is missing: for "C:\Program Files\App\app.exe" a blank end of
    // 10 gives "C:\Program", which is tested as it stands and as "C:\Program.exe".
    for (const qsizetype length : named.blankEnds) {
        const QString shorter = path.left(length);
        if (m_test.isExistingFile(shorter)
            || (!PathsInText::hasExtension(shorter) && m_test.isExistingFile(shorter + QStringLiteral(".exe"))))
            return false;
    }
    return true;
}

} // namespace kx::registry
