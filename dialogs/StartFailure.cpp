/*
 * Both public functions pass their flag through report(), which shows a warning, with the text's
 * placeholder filled by the page or program, only when the flag is false.
 */
#include "StartFailure.h"

#include "MessageBoxes.h"
#include "UiTextTable.h"

namespace kx::dialogs {

namespace {

bool report(bool done, settings::UiTextKey text, const QString &what)
{
    if (!done)
        platform::MessageBoxes::warning(QStringLiteral("Kestrix 99"), settings::uiText(text).arg(what));
    return done;
}

} // namespace

bool reportUnopenedPage(bool opened, const QString &page)
{
    return report(opened, settings::UiTextKey::lng_err_noopen, page);
}

bool reportUnstartedProgram(bool started, const QString &program)
{
    return report(started, settings::UiTextKey::lng_err_nostart, program);
}

} // namespace kx::dialogs
