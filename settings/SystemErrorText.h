#pragma once
// The words shown to the user for a system error (an errno value): the UI text table's
// words for the common ones, the system's own for the rest.

#include <QString>

namespace kx::settings {

QString systemErrorText(int errorCode);

// A reason as a lower layer gave it: when it is just the system's own words for
// errorCode, the table's words instead; any other reason unchanged.
QString shownErrorReason(int errorCode, const QString &reason);

} // namespace kx::settings
