#pragma once
// Quoted-printable text for a mail body: every line that goes over the wire stays far
// below SMTP's limit of 998 characters, however long the text's own lines are; the
// reader's mail program joins the pieces again.

#include <QByteArray>
#include <QByteArrayList>

namespace kx::dialogs {

class QuotedPrintable
{
public:
    QuotedPrintable() = delete;

    // The longest encoded line, soft line break included.
    static constexpr int MaxLineLength = 76;

    // One line of text (without its line end) as encoded lines; all but the last end
    // with a soft line break "=".
    static QByteArrayList encodeLine(const QByteArray &line);
};

} // namespace kx::dialogs
