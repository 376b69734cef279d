/*
 * Builds an error-report window that collects captured error lines plus the user's address and
 * comment, and mails them through SmtpExchange. Send checks both addresses, builds the body with
 * ErrorReport, puts it in the hidden Memo2, disables Send and starts the exchange. Stage signals
 * update the status label. The finished signal re-enables Send, emits sendFinished, and then
 * either thanks the user and accepts or warns about an address that needs UTF-8. Closing the
 * window abandons a running exchange. m_utf8Address carries the address named in that warning from
 * sendReport to endSend.
 */
#include "TfrmRuntimeError.h"

#include "DialogArt.h"
#include "ErrorReport.h"
#include "FeedbackSettings.h"
#include "MailAddress.h"
#include "MessageBoxes.h"
#include "Registry.h"
#include "UiTextTable.h"

#include <QShowEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using kx::dialogs::MailAddress;
using kx::dialogs::SmtpExchange;
using kx::platform::MessageBoxes;
using kx::settings::UiTextKey;
using kx::settings::uiText;

namespace {

const QString WindowTitle = QStringLiteral("Norvale Quality Feedback Agent");

// An empty memo yields no lines rather than one empty line. Otherwise the text is split at each
// line break, keeping any empty lines between.
QStringList linesOf(const QPlainTextEdit *memo)
{
    const QString text = memo->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

// Maps each exchange stage to its status text; a value outside the listed stages gives empty text.
QString statusTextOf(SmtpExchange::Stage stage)
{
    switch (stage) {
    case SmtpExchange::Stage::Connected: return uiText(UiTextKey::lng_rep_connecting);
    case SmtpExchange::Stage::Sending: return uiText(UiTextKey::lng_rep_sending);
    case SmtpExchange::Stage::Accepted: return uiText(UiTextKey::lng_rep_sent);
    case SmtpExchange::Stage::ConnectFailed: return uiText(UiTextKey::lng_rep_noconnect);
    case SmtpExchange::Stage::SendFailed: return uiText(UiTextKey::lng_rep_nosend);
    case SmtpExchange::Stage::Disconnecting: return uiText(UiTextKey::lng_rep_disconnecting);
    }
    return QString();
}

// What is wrong with an address that cannot be sent to; empty when nothing is.
QString problemOf(const MailAddress &address, const QString &text)
{
    // Only a malformed address is quoted, filled into the message's placeholder; an empty one gets
    // a fixed message.
    switch (address.problem) {
    case MailAddress::Problem::None: return QString();
    case MailAddress::Problem::Empty: return uiText(UiTextKey::lng_err_mailempty);
    case MailAddress::Problem::Malformed: return uiText(UiTextKey::lng_err_mailform).arg(text);
    }
    return QString();
}

} // namespace

// The widgets are built before the exchange and the connections, because the connections need
// btnFind and ToolbarButton971, which build() creates.
TfrmRuntimeError::TfrmRuntimeError(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRuntimeError"));
    setWindowTitle(WindowTitle);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(459, 330);
    build();
    NMSMTP1 = new SmtpExchange(this);
    NMSMTP1->setObjectName(QStringLiteral("NMSMTP1"));
    connect(NMSMTP1, &SmtpExchange::stageReached, this, &TfrmRuntimeError::NMSMTP1Stage);
    connect(NMSMTP1, &SmtpExchange::finished, this, &TfrmRuntimeError::NMSMTP1Finished);
    connect(btnFind, &QPushButton::clicked, this, &TfrmRuntimeError::btnFindClick);
    connect(ToolbarButton971, &QPushButton::clicked, this, &TfrmRuntimeError::ToolbarButton971Click);
}

void TfrmRuntimeError::build()
{
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(8, 8, 122, 262);
    Image2->setPixmap(kx::dialogs::art::feedbackSidePicture());
    // Fixed version text, drawn in white at the bottom of the side picture.
    Label5 = new QLabel(QStringLiteral("v1.0"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setGeometry(14, 246, 60, 18);
    Label5->setStyleSheet(QStringLiteral("color: white;"));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(140, 10, 32, 32);
    Image1->setPixmap(kx::dialogs::art::productIcon());
    buildTexts();
    buildEntries();
    buildButtons();
}

void TfrmRuntimeError::buildTexts()
{
    Label3 = new QLabel(this);
    m_texts.caption(Label3, UiTextKey::lng_rep_captured);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(180, 8, 270, 44);
    Label3->setWordWrap(true);
    Label4 = new QLabel(this);
    // Label4 gets a callback rather than a plain caption: on each apply it joins the connect text
    // and the instructions with a space, reading the connect text at that moment.
    m_texts.add(UiTextKey::lng_rep_instructions, [this](const QString &instructions) {
        Label4->setText(uiText(UiTextKey::lng_rep_connect) + u' ' + instructions);
    });
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(140, 54, 310, 60);
    Label4->setWordWrap(true);
}

void TfrmRuntimeError::buildEntries()
{
    Label1 = new QLabel(this);
    m_texts.caption(Label1, UiTextKey::lng_rep_email);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(140, 116, 200, 16);
    email = new QLineEdit(this);
    email->setObjectName(QStringLiteral("email"));
    email->setGeometry(140, 134, 313, 22);
    Label2 = new QLabel(this);
    m_texts.caption(Label2, UiTextKey::lng_rep_comments);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(140, 160, 200, 16);
    comment = new QPlainTextEdit(this);
    comment->setObjectName(QStringLiteral("comment"));
    comment->setGeometry(140, 178, 313, 89);
    comment->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    status_lbl = new QLabel(QStringLiteral(".."), this);
    status_lbl->setObjectName(QStringLiteral("status_lbl"));
    status_lbl->setGeometry(8, 300, 250, 18);
    // error_msg and Memo2 are never shown. They hold the captured error lines and the last built
    // report body, which errorLines and reportLines read back.
    error_msg = new QPlainTextEdit(this);
    error_msg->setObjectName(QStringLiteral("error_msg"));
    error_msg->hide();
    Memo2 = new QPlainTextEdit(this);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->hide();
}

void TfrmRuntimeError::buildButtons()
{
    btnFind = new QPushButton(this);
    m_texts.caption(btnFind, UiTextKey::lng_rep_send);
    btnFind->setObjectName(QStringLiteral("btnFind"));
    btnFind->setGeometry(270, 296, 88, 26);
    btnFind->setDefault(true);
    ToolbarButton971 = new QPushButton(this);
    m_texts.caption(ToolbarButton971, UiTextKey::lng_rep_cancel);
    ToolbarButton971->setObjectName(QStringLiteral("ToolbarButton971"));
    ToolbarButton971->setGeometry(364, 296, 88, 26);
}

void TfrmRuntimeError::clearReport()
{
    Memo2->clear();
    error_msg->clear();
    comment->clear();
}

// Appends the lines ErrorReport builds for one error and its time; errors pile up until
// clearReport empties them.
void TfrmRuntimeError::appendError(const QString &message, const QDateTime &at)
{
    for (const QString &line : kx::dialogs::ErrorReport::linesOfError(message, at))
        error_msg->appendPlainText(line);
}

QStringList TfrmRuntimeError::errorLines() const
{
    return linesOf(error_msg);
}

QStringList TfrmRuntimeError::reportLines() const
{
    return linesOf(Memo2);
}

QString TfrmRuntimeError::statusText() const
{
    return status_lbl->text();
}

bool TfrmRuntimeError::isSending() const
{
    return NMSMTP1->isRunning();
}

void TfrmRuntimeError::btnFindClick()
{
    sendReport();
}

void TfrmRuntimeError::ToolbarButton971Click()
{
    reject();
}

// Closing the window gives up a send still running; nothing more goes out.
void TfrmRuntimeError::reject()
{
    NMSMTP1->abandon();
    QDialog::reject();
}

void TfrmRuntimeError::NMSMTP1Stage(SmtpExchange::Stage stage)
{
    showStatus(statusTextOf(stage));
}

void TfrmRuntimeError::NMSMTP1Finished(bool sent)
{
    endSend(sent);
}

// A window closed meanwhile was cancelled: no thanks for a send given up, and no word
// of what went wrong.
void TfrmRuntimeError::endSend(bool sent)
{
    // Send is enabled again and sendFinished is emitted even when the window is hidden; only the
    // messages to the user depend on visibility.
    btnFind->setEnabled(true);
    emit sendFinished(sent);
    if (!isVisible())
        return;
    if (!sent) {
        // Only the UTF-8 outcome gets a message box, naming m_utf8Address; other failures are
        // shown only through the stage status text.
        if (NMSMTP1->lastOutcome() == kx::dialogs::SmtpOutcome::NeedsUtf8)
            MessageBoxes::warning(WindowTitle, uiText(UiTextKey::lng_err_mailutf8).arg(m_utf8Address));
        return;
    }
    // A successful send clears the status, thanks the user and closes the window as accepted.
    showStatus(QString());
    MessageBoxes::plain(uiText(UiTextKey::lng_rep_thanks_caption), uiText(UiTextKey::lng_rep_thanks));
    accept();
}

// The addresses are checked before anything is sent: an empty one, one that is no
// address (a line break or another control character in it could even add headers or
// commands) is refused with a word on what is wrong. The body is built anew for each
// Send.
void TfrmRuntimeError::sendReport()
{
    // A second Send while an exchange runs is ignored.
    if (NMSMTP1->isRunning())
        return;
    const MailAddress sender = MailAddress::check(email->text());
    if (const QString problem = problemOf(sender, email->text()); !problem.isEmpty()) {
        MessageBoxes::warning(WindowTitle, problem);
        return;
    }
    // Relay settings are read again on each send. The recipient they give is checked like the
    // sender, and a bad one is named in the warning as configured.
    const kx::dialogs::FeedbackSettings relay = kx::dialogs::FeedbackSettings::read();
    const MailAddress recipient = MailAddress::check(relay.recipient);
    if (recipient.problem != MailAddress::Problem::None) {
        MessageBoxes::warning(WindowTitle, uiText(UiTextKey::lng_err_feedbackaddress).arg(relay.recipient));
        return;
    }
    kx::platform::Registry registry(kx::platform::RegistryLocation::program());
    kx::dialogs::ErrorReport report;
    report.sentAt = QDateTime::currentDateTime();
    report.email = email->text();
    // The product name is read from the program's registry location.
    report.productName = kx::dialogs::ErrorReport::productNameOf(registry);
    report.errorLines = linesOf(error_msg);
    report.commentLines = linesOf(comment);
    const QStringList body = report.bodyLines();
    Memo2->setPlainText(body.join(u'\n'));

    btnFind->setEnabled(false);
    // Records which address a UTF-8 warning should name: the trimmed sender when the sender needs
    // UTF-8, otherwise the configured recipient.
    m_utf8Address = sender.needsUtf8 ? email->text().trimmed() : relay.recipient;
    // The message carries both checked envelope addresses, the fixed subject, the body lines and
    // the trimmed sender address as typed.
    NMSMTP1->start(relay, {sender.envelope, recipient.envelope, kx::dialogs::ErrorReport::Subject, body,
                           email->text().trimmed()});
}

// Every status change is both shown in the label and emitted as statusShown.
void TfrmRuntimeError::showStatus(const QString &text)
{
    status_lbl->setText(text);
    emit statusShown(text);
}

void TfrmRuntimeError::showEvent(QShowEvent *event)
{
    m_texts.apply();
    QDialog::showEvent(event);
}
