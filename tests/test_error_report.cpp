// The error report window: a real SMTP exchange with a local server, the status texts,
// and addresses that must never reach the relay.

#include "ScriptedAnswerer.h"
#include "TestEnvironment.h"
#include "TfrmRuntimeError.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using kx::platform::MessageKind;
using kx::platform::ScriptedAnswerer;
using kx::test::TestEnvironment;

namespace {

// Generous: the exchange ends long before on a loopback relay.
constexpr int ExchangeWaitMs = 60000;

// The local relay (tests/data/smtp_recorder.py under Debian's python3, which has aiosmtpd).
class SmtpRecorder
{
public:
    SmtpRecorder()
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("/usr/bin/python3"),
                        {qEnvironmentVariable("KX_SOURCE_DIR") + QStringLiteral("/tests/data/smtp_recorder.py")});
        if (waitForLine())
            m_port = m_process.readLine().trimmed().toUShort();
    }
    ~SmtpRecorder()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    quint16 port() const { return m_port; }
    // The next message the relay received.
    QJsonObject nextMessage()
    {
        if (!waitForLine())
            return {};
        return QJsonDocument::fromJson(m_process.readLine()).object();
    }

private:
    bool waitForLine()
    {
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(ExchangeWaitMs))
                return false;
        }
        return true;
    }

    QProcess m_process;
    quint16 m_port = 0;
};

// A loopback port with nobody listening.
quint16 closedPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

void storeFeedbackSettings(quint16 port)
{
    const QString folder = TestEnvironment::current().configHome() + QStringLiteral("/kestrix99");
    QDir().mkpath(folder);
    QFile hive(folder + QStringLiteral("/user.reg"));
    QVERIFY(hive.open(QIODevice::WriteOnly | QIODevice::Truncate));
    hive.write("WINE REGISTRY Version 2\n\n[Software\\\\Norvale\\\\Kestrix 99\\\\Feedback] 1797158593\n"
               "\"Relay\"=\"127.0.0.1\"\n\"Port\"=\"" + QByteArray::number(port) + "\"\n"
               "\"Account\"=\"tester-host\"\n\"Recipient\"=\"bugs@example.org\"\n");
}

// The body of a mail as lines, after the headers.
QStringList bodyOf(const QString &data)
{
    const qsizetype start = data.indexOf(QStringLiteral("\r\n\r\n"));
    QString body = data.mid(start + 4);
    if (body.endsWith(QStringLiteral("\r\n")))
        body.chop(2);
    return body.split(QStringLiteral("\r\n"));
}

struct ReportWindow
{
    TfrmRuntimeError window;
    QSignalSpy statuses{&window, &TfrmRuntimeError::statusShown};
    QSignalSpy finished{&window, &TfrmRuntimeError::sendFinished};

    ReportWindow(const QString &address, const QString &comment)
    {
        window.clearReport();
        window.appendError(QStringLiteral("Access violation"), QDateTime(QDate(1999, 9, 16), QTime(14, 3)));
        window.findChild<QLineEdit *>(QStringLiteral("email"))->setText(address);
        window.findChild<QPlainTextEdit *>(QStringLiteral("comment"))->setPlainText(comment);
        window.show();
    }
    void send() { QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("btnFind")), Qt::LeftButton); }
    bool sendEnabled() const { return window.findChild<QPushButton *>(QStringLiteral("btnFind"))->isEnabled(); }
    QStringList shownStatuses() const
    {
        QStringList texts;
        for (const QList<QVariant> &signal : statuses)
            texts.append(signal.at(0).toString());
        return texts;
    }
};

} // namespace

class TestErrorReport : public QObject
{
    Q_OBJECT

private slots:
    void sendsReportThroughRelay()
    {
        SmtpRecorder relay;
        QVERIFY(relay.port() != 0);
        storeFeedbackSettings(relay.port());
        ScriptedAnswerer answers;
        ReportWindow report(QStringLiteral("user@example.org"),
                            QStringLiteral("I pressed Scan.\nThen it stopped.\n.a line with a dot"));

        report.send();
        QVERIFY(!report.sendEnabled());
        QVERIFY(report.finished.wait(ExchangeWaitMs));
        QCOMPARE(report.finished.at(0).at(0).toBool(), true);
        QCOMPARE(report.shownStatuses(), (QStringList{"Connecting..", "Sending..", "Successfully Sent",
                                                     "Disconnecting..", ""}));
        QCOMPARE(answers.messages().size(), 1);
        QCOMPARE(answers.messages().at(0).text, QStringLiteral("Thank you!"));
        QCOMPARE(answers.messages().at(0).title, QStringLiteral("Thank you"));
        QCOMPARE(report.window.result(), int(QDialog::Accepted));

        const QJsonObject mail = relay.nextMessage();
        QCOMPARE(mail.value("helo").toString(), QStringLiteral("tester-host"));
        QCOMPARE(mail.value("from").toString(), QStringLiteral("user@example.org"));
        QCOMPARE(mail.value("rcpt").toVariant().toStringList(), QStringList{"bugs@example.org"});
        const QString data = mail.value("data").toString();
        QVERIFY(data.contains(QStringLiteral("\r\nSubject: (nqfa_v101) Bug in Kestrix 99\r\n")));
        QVERIFY(data.contains(QStringLiteral("\r\nFrom: \"user@example.org\" <user@example.org>\r\n")));
        QVERIFY(data.contains(QStringLiteral("Content-Type: text/plain; charset=UTF-8\r\n")));
        const QStringList body = bodyOf(data);
        QCOMPARE(body, report.window.reportLines());
        QCOMPARE(body.size(), 14);
        QCOMPARE(body.at(0), QStringLiteral("Genererat av NQFA V1 - Norvale Quality Feedback Agent"));
        QVERIFY2(body.at(1).endsWith(QStringLiteral(" med hjälp av user@example.org")), qPrintable(body.at(1)));
        QCOMPARE(body.mid(2, 3), (QStringList{"", "Produktinformation:", body.at(4)}));
        QVERIFY(!body.at(4).isEmpty());
        QCOMPARE(body.mid(5), (QStringList{"", "Felmeddelande:", "Fel: Access violation",
                                           "Felet uppstod 1999/09/16 - 14:03", "", "Kommentar:", "I pressed Scan.",
                                           "Then it stopped.", ".a line with a dot"}));
    }

    // A relay that refuses the connection: the status says so, the window stays, and
    // Send can be pressed again.
    void refusedConnectionKeepsWindow()
    {
        storeFeedbackSettings(closedPort());
        ScriptedAnswerer answers;
        ReportWindow report(QStringLiteral("user@example.org"), QString());

        report.send();
        QVERIFY(report.finished.wait(ExchangeWaitMs));
        QCOMPARE(report.finished.at(0).at(0).toBool(), false);
        QCOMPARE(report.shownStatuses(), QStringList{"Could not connect."});
        QCOMPARE(report.window.statusText(), QStringLiteral("Could not connect."));
        QVERIFY(answers.messages().isEmpty());
        QVERIFY(report.window.isVisible());
        QVERIFY(report.sendEnabled());

        // Send again, to a relay that answers: the report holds its lines once.
        SmtpRecorder relay;
        QVERIFY(relay.port() != 0);
        storeFeedbackSettings(relay.port());
        report.send();
        QVERIFY(report.finished.wait(ExchangeWaitMs));
        QCOMPARE(report.finished.at(1).at(0).toBool(), true);
        const QStringList body = bodyOf(relay.nextMessage().value("data").toString());
        QCOMPARE(body, report.window.reportLines());
        QCOMPARE(body.count(QStringLiteral("Fel: Access violation")), 1);
        QCOMPARE(body.count(QStringLiteral("Kommentar:")), 1);
    }

    // An address that could add a header or an SMTP command is refused before anything
    // is sent: the relay's first message is the one sent after the address was mended.
    void controlCharactersInAddressRefused_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("CR LF and a header") << QStringLiteral("a@example.org\r\nBcc: victim@example.org");
        QTest::newRow("LF and a command") << QStringLiteral("a@example.org>\nRCPT TO:<victim@example.org");
        QTest::newRow("tab") << QStringLiteral("a@example.org\t");
        QTest::newRow("NUL") << QStringLiteral("a@example.org") + QChar(0) + QStringLiteral("x");
        QTest::newRow("line separator") << QStringLiteral("a@example.org") + QChar(0x2028);
    }

    void controlCharactersInAddressRefused()
    {
        QFETCH(QString, address);
        SmtpRecorder relay;
        QVERIFY(relay.port() != 0);
        storeFeedbackSettings(relay.port());
        ScriptedAnswerer answers;
        ReportWindow report(address, QStringLiteral("comment"));

        report.send();
        QVERIFY(!report.window.isSending());
        QVERIFY(report.statuses.isEmpty());
        QCOMPARE(answers.messages().size(), 1);
        QCOMPARE(answers.messages().at(0).kind, MessageKind::Warning);
        QVERIFY(report.sendEnabled());

        report.window.findChild<QLineEdit *>(QStringLiteral("email"))->setText(QStringLiteral("mended@example.org"));
        report.send();
        QVERIFY(report.finished.wait(ExchangeWaitMs));
        const QJsonObject mail = relay.nextMessage();
        QCOMPARE(mail.value("from").toString(), QStringLiteral("mended@example.org"));
        QVERIFY(!mail.value("data").toString().contains(QStringLiteral("victim")));
    }
};

KX_TEST_MAIN(TestErrorReport)
#include "test_error_report.moc"
