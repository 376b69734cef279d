#pragma once
// The error report window ("Norvale Quality Feedback Agent"): after an unexpected
// error it asks for the user's e-mail address and a comment and mails a report of the
// error to the feedback mailbox. The application-wide error handler fills its error
// lines and shows it; Send runs the SMTP exchange without freezing the window.

#include "SmtpExchange.h"

#include "WindowTexts.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TfrmRuntimeError : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmRuntimeError(QWidget *parent = nullptr);

    // Empties the report, the error lines and the comment.
    void clearReport();
    // Adds the two lines that describe an error that happened at `at`.
    void appendError(const QString &message, const QDateTime &at);
    QStringList errorLines() const;
    // The body of the last report sent (empty before Send).
    QStringList reportLines() const;
    QString statusText() const;
    // True means a report is being sent.
    bool isSending() const;

signals:
    // Each status text as it is shown.
    void statusShown(const QString &text);
    // The exchange started by Send has ended; sent: the relay accepted the report.
    void sendFinished(bool sent);

protected:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    kx::dialogs::WindowTexts m_texts;
    // Handlers
    void btnFindClick();             // btnFind ("&Send")
    void ToolbarButton971Click();    // ToolbarButton971 ("&Cancel")
    void NMSMTP1Stage(kx::dialogs::SmtpExchange::Stage stage); // the exchange's events
    void NMSMTP1Finished(bool sent);

    void build();
    void buildTexts();
    void buildEntries();
    void buildButtons();
    void sendReport();
    void endSend(bool sent);
    void showStatus(const QString &text);

    kx::dialogs::SmtpExchange *NMSMTP1 = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *email = nullptr;
    QLabel *Label2 = nullptr;
    QPlainTextEdit *comment = nullptr;
    QLabel *status_lbl = nullptr;
    QPushButton *btnFind = nullptr;
    QPushButton *ToolbarButton971 = nullptr;
    QPlainTextEdit *error_msg = nullptr;
    QPlainTextEdit *Memo2 = nullptr;
    QString m_utf8Address; // the address of the running send that needs SMTPUTF8, if any
};
