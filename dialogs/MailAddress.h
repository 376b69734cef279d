#pragma once
// What may go into the envelope and the headers of a mail as an address: nothing that
// could end a header line or a protocol command early.

#include <QStringView>

namespace kx::dialogs {

// True means the text holds no control character (CR, LF, NUL, TAB, DEL, C1 controls,
// line or paragraph separators), so it cannot add headers or SMTP commands.
bool isSafeMailAddress(QStringView address);

} // namespace kx::dialogs
