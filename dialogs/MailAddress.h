#pragma once
// E-mail addresses of the error report: what may go into the envelope and the headers
// (nothing that could end a header line or a protocol command early), and whether a
// text is an address of the form name@example.org at all.

#include <QString>
#include <QStringView>

namespace kx::dialogs {

// True means the text holds no control character (CR, LF, NUL, TAB, DEL, C1 controls,
// line or paragraph separators), so it cannot add headers or SMTP commands.
bool isSafeMailAddress(QStringView address);

class MailAddress
{
public:
    enum class Problem { None, Empty, Malformed };

    Problem problem = Problem::Empty;
    // The address as it goes out: the blanks around it dropped, its domain in ASCII
    // (an international domain in its "xn--" form); empty unless problem is None.
    QString envelope;
    // True means letters beyond ASCII remain before the "@": only a relay that offers
    // SMTPUTF8 takes the address.
    bool needsUtf8 = false;

    static MailAddress check(const QString &text);
};

} // namespace kx::dialogs
