// The error report window: a real SMTP exchange with a local server, the status texts,
// addresses that must never reach the relay, lines of any length, and relays that stop
// answering.

#include "FeedbackSettings.h"
#include "LanguageFiles.h"
#include "ScriptedAnswerer.h"
#include "SmtpExchange.h"
#include "TestEnvironment.h"
#include "TfrmRuntimeError.h"
#include "UiTextTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using kx::dialogs::SmtpExchange;
using kx::dialogs::SmtpOutcome;
using kx::dialogs::SmtpTimeouts;
using kx::platform::MessageKind;
using kx::platform::ScriptedAnswerer;
using kx::settings::UiTextKey;
using kx::settings::uiText;
using kx::test::TestEnvironment;

namespace {

// Generous: the exchange ends long before on a loopback relay.
constexpr int ExchangeWaitMs = 60000;

// The local relay (tests/data/smtp_recorder.py under Debian's python3, which has aiosmtpd).
class SmtpRecorder
{
public:
    // options: "--smtputf8", "--stall-after-data" (see the script).
    explicit SmtpRecorder(const QStringList &options = {})
    {
        // Standard error goes straight to the test's own output, so the script's errors appear
        // there, while standard output stays free for the lines this class reads: the port first,
        // then one record per received mail.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The script path comes from KX_SOURCE_DIR, and any options are added after it. If that
        // variable is unset, the path is wrong, no port line ever arrives, and the port stays 0.
        m_process.start(QStringLiteral("/usr/bin/python3"),
                        QStringList{qEnvironmentVariable("KX_SOURCE_DIR") + QStringLiteral("/tests/data/smtp_recorder.py")}
                            + options);
        // The relay's first line is the port it listens on. If no full line comes within
        // ExchangeWaitMs, m_port stays 0, which every test checks before it uses the relay.
        if (waitForLine())
            m_port = m_process.readLine().trimmed().toUShort();
    }
    // Killing the process and then waiting reaps it before the QProcess member is destroyed, even
    // when the relay is stalled on purpose.
    ~SmtpRecorder()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    quint16 port() const { return m_port; }
    // The next message the relay received.
    QJsonObject nextMessage()
    {
        // A missing record gives an empty object, so a relay that never received a mail fails the
        // comparisons that follow, not this call.
        if (!waitForLine())
            return {};
        // Each mail arrives as one JSON object on one line. The tests read the keys helo, from,
        // rcpt, data and body.
        return QJsonDocument::fromJson(m_process.readLine()).object();
    }

private:
    // This loops because a read may bring only part of a line. Each wait may take up to
    // ExchangeWaitMs, and it stops early when the process ends or stops writing.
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
    // Closing the socket after reading its port leaves a loopback port that was free a moment ago
    // and that nothing listens on, so a connect to it is refused.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zero fill leaves sin_port at 0, so bind lets the system choose a free port, and
    // getsockname then reads back which one it chose.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
    ::close(fd);
    // The port is held in network byte order and is turned back into a host number here.
    return ntohs(address.sin_port);
}

void storeFeedbackSettings(quint16 port)
{
    // The folder sits under the test environment's config home, so the real user's settings are
    // never touched.
    const QString folder = TestEnvironment::current().configHome() + QStringLiteral("/kestrix99");
    QDir().mkpath(folder);
    QFile hive(folder + QStringLiteral("/user.reg"));
    // Truncate replaces whatever an earlier test wrote, so the relay and port are the only
    // feedback values that count.
    QVERIFY(hive.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // In the C string, each quadruple backslash becomes a doubled backslash in the file. The port
    // is stored as a string value, next to a fixed account, used as the HELO name, and a fixed
    // recipient.
    hive.write("WINE REGISTRY Version 2\n\n[Software\\\\Norvale\\\\Kestrix 99\\\\Feedback] 1797158593\n"
               "\"Relay\"=\"127.0.0.1\"\n\"Port\"=\"" + QByteArray::number(port) + "\"\n"
               "\"Account\"=\"tester-host\"\n\"Recipient\"=\"bugs@example.org\"\n");
}

// The body of a mail as lines, as a mail program reads it.
QStringList bodyOf(const QJsonObject &mail)
{
    // One trailing newline is dropped first, so "a\nb\n" splits into ["a","b"] and not into
    // ["a","b",""].
    QString body = mail.value("body").toString();
    if (body.endsWith(u'\n'))
        body.chop(1);
    return body.split(u'\n');
}

// The members are built in declaration order, so the window exists before the two spies that watch
// it connect to its signals.
struct ReportWindow
{
    TfrmRuntimeError window;
    QSignalSpy statuses{&window, &TfrmRuntimeError::statusShown};
    QSignalSpy finished{&window, &TfrmRuntimeError::sendFinished};

    ReportWindow(const QString &address, const QString &comment)
    {
        // The report is cleared, then one error with a fixed time is added, so the time line is
        // always "Felet uppstod 1999/09/16 - 14:03".
        window.clearReport();
        window.appendError(QStringLiteral("Access violation"), QDateTime(QDate(1999, 9, 16), QTime(14, 3)));
        window.findChild<QLineEdit *>(QStringLiteral("email"))->setText(address);
        window.findChild<QPlainTextEdit *>(QStringLiteral("comment"))->setPlainText(comment);
        window.show();
    }
    void send() { QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("btnFind")), Qt::LeftButton); }
    void cancel()
    {
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("ToolbarButton971")), Qt::LeftButton);
    }
    // This dereferences the child without a check. It relies on the window always having an
    // exchange object with this name.
    SmtpExchange &exchange() { return *window.findChild<SmtpExchange *>(QStringLiteral("NMSMTP1")); }
    bool sendEnabled() const { return window.findChild<QPushButton *>(QStringLiteral("btnFind"))->isEnabled(); }
    // Collects the first argument of each statusShown signal, in the order they fired.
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
    void initTestCase()
    {
        // The bundled language file goes into the global table once, before any test, so uiText
        // and the window's texts match what the tests compare against.
        kx::settings::LoadLanguage(kx::settings::bundledLanguageFile(), kx::settings::UiTextTable::global());
    }

    void sendsReportThroughRelay()
    {
        SmtpRecorder relay;
        QVERIFY(relay.port() != 0);
        storeFeedbackSettings(relay.port());
        ScriptedAnswerer answers;
        ReportWindow report(QStringLiteral("user@example.org"),
                            QStringLiteral("I pressed Scan.\nThen it stopped.\n.a line with a dot"));

        report.send();
        // Send is disabled at once, while the exchange still runs in the background, which stops a
        // second click from starting another send.
        QVERIFY(!report.sendEnabled());
        QVERIFY(report.finished.wait(ExchangeWaitMs));
        QCOMPARE(report.finished.at(0).at(0).toBool(), true);
        // The last status is an empty string, which clears the status line after the disconnect.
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
        // The CR LF on both sides proves the Subject is a whole header line of its own.
        QVERIFY(data.contains(QStringLiteral("\r\nSubject: (nqfa_v101) Bug in Kestrix 99\r\n")));
        QVERIFY(data.contains(QStringLiteral("\r\nFrom: \"user@example.org\" <user@example.org>\r\n")));
        QVERIFY(data.contains(QStringLiteral("Content-Type: text/plain; charset=UTF-8\r\n")));
        const QStringList body = bodyOf(mail);
        QCOMPARE(body, report.window.reportLines());
        // There are 14 lines: the generator line, the address line, a blank, the product header
        // and its line, a blank, the error header, the error, its time, a blank, the comment
        // header and the three comment lines.
        QCOMPARE(body.size(), 14);
        QCOMPARE(body.at(0), QStringLiteral("Genererat av NQFA V1 - Norvale Quality Feedback Agent"));
        QVERIFY2(body.at(1).endsWith(QStringLiteral(" med hjälp av user@example.org")), qPrintable(body.at(1)));
        QCOMPARE(body.mid(2, 3), (QStringList{"", "Produktinformation:", body.at(4)}));
        QVERIFY(!body.at(4).isEmpty());
        // The last comment line begins with a dot, which SMTP data treats in a special way, yet it
        // reaches the relay unchanged.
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
        // A false result with a single status and no message box marks a failed connect, which
        // differs from a sent mail.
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
        // This reads the second sendFinished signal, because the first one belongs to the refused
        // attempt.
        QCOMPARE(report.finished.at(1).at(0).toBool(), true);
        const QStringList body = bodyOf(relay.nextMessage());
        QCOMPARE(body, report.window.reportLines());
        // Each header appears once, so a retry does not add the report lines a second time.
        QCOMPARE(body.count(QStringLiteral("Fel: Access violation")), 1);
        QCOMPARE(body.count(QStringLiteral("Kommentar:")), 1);
    }

    // An empty address, or one that is none (one that could add a header or an SMTP
    // command among them), is refused before anything is sent, with a word on what is
    // wrong: the relay's first message is the one sent after the address was mended.
    void invalidAddressRefused_data()
    {
        QTest::addColumn<QString>("address");
        // This flag chooses which warning text is expected. Blanks alone count as empty, just like
        // no text at all.
        QTest::addColumn<bool>("empty");
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("blanks") << QStringLiteral("   ") << true;
        QTest::newRow("no at sign") << QStringLiteral("user.example.org") << false;
        QTest::newRow("blank inside") << QStringLiteral("us er@example.org") << false;
        QTest::newRow("two at signs") << QStringLiteral("a@b@example.org") << false;
        QTest::newRow("no domain") << QStringLiteral("user@") << false;
        QTest::newRow("no name") << QStringLiteral("@example.org") << false;
        QTest::newRow("dot ending the name") << QStringLiteral("user.@example.org") << false;
        QTest::newRow("bad domain") << QStringLiteral("user@exa_mple.org") << false;
        // These rows try to add a header, or an SMTP command, through line breaks inside the
        // address.
        QTest::newRow("CR LF and a header") << QStringLiteral("a@example.org\r\nBcc: victim@example.org") << false;
        QTest::newRow("LF and a command") << QStringLiteral("a@example.org>\nRCPT TO:<victim@example.org") << false;
        QTest::newRow("tab") << QStringLiteral("a@example.org\t") << false;
        // The NUL character sits inside the string, so a check that stopped at the first NUL would
        // see a valid address.
        QTest::newRow("NUL") << QStringLiteral("a@example.org") + QChar(0) + QStringLiteral("x") << false;
        QTest::newRow("line separator") << QStringLiteral("a@example.org") + QChar(0x2028) << false;
    }

    void invalidAddressRefused()
    {
        QFETCH(QString, address);
        QFETCH(bool, empty);
        SmtpRecorder relay;
        QVERIFY(relay.port() != 0);
        storeFeedbackSettings(relay.port());
        ScriptedAnswerer answers;
        ReportWindow report(address, QStringLiteral("comment"));

        report.send();
        QVERIFY(!report.window.isSending());
        // No status was shown, so the exchange never started connecting.
        QVERIFY(report.statuses.isEmpty());
        QCOMPARE(answers.messages().size(), 1);
        QCOMPARE(answers.messages().at(0).kind, MessageKind::Warning);
        // The format warning is filled in with the address exactly as typed, through arg.
        QCOMPARE(answers.messages().at(0).text, empty ? uiText(UiTextKey::lng_err_mailempty)
                                                      : uiText(UiTextKey::lng_err_mailform).arg(address));
        QVERIFY(report.sendEnabled());

        report.window.findChild<QLineEdit *>(QStringLiteral("email"))->setText(QStringLiteral("mended@example.org"));
        report.send();
        QVERIFY(report.finished.wait(ExchangeWaitMs));
        // The refused attempt sent nothing, so the relay's first record must belong to the mended
        // send.
        const QJsonObject mail = relay.nextMessage();
        QCOMPARE(mail.value("from").toString(), QStringLiteral("mended@example.org"));
        QVERIFY(!mail.value("data").toString().contains(QStringLiteral("victim")));
    }

    // Letters beyond ASCII: a domain goes in its ASCII form to any relay; a name goes
    // only to a relay that offers SMTPUTF8, and to any other the user learns why not.
    void addressBeyondAscii_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("relayTakesUtf8");
        // An empty envelope means the send is expected to fail before any mail reaches the relay.
        QTest::addColumn<QString>("envelope"); // empty: nothing is sent
        QTest::newRow("international domain") << QStringLiteral("user@bücher.example") << false
                                              << QStringLiteral("user@xn--bcher-kva.example");
        QTest::newRow("name, relay without SMTPUTF8") << QStringLiteral("jürgen@example.org") << false << QString();
        QTest::newRow("name, relay with SMTPUTF8") << QStringLiteral("jürgen@example.org") << true
                                                   << QStringLiteral("jürgen@example.org");
    }

    void addressBeyondAscii()
    {
        QFETCH(QString, address);
        QFETCH(bool, relayTakesUtf8);
        QFETCH(QString, envelope);
        SmtpRecorder relay(relayTakesUtf8 ? QStringList{"--smtputf8"} : QStringList());
        QVERIFY(relay.port() != 0);
        storeFeedbackSettings(relay.port());
        ScriptedAnswerer answers;
        ReportWindow report(address, QStringLiteral("comment"));

        report.send();
        QVERIFY(report.finished.wait(ExchangeWaitMs));
        // Success is expected exactly when an envelope address is given, so the one row with no
        // SMTPUTF8 must report false.
        QCOMPARE(report.finished.at(0).at(0).toBool(), !envelope.isEmpty());
        if (envelope.isEmpty()) {
            QCOMPARE(report.exchange().lastOutcome(), SmtpOutcome::NeedsUtf8);
            QCOMPARE(report.window.statusText(), QStringLiteral("Could not send."));
            QCOMPARE(answers.messages().size(), 1);
            QCOMPARE(answers.messages().at(0).text, uiText(UiTextKey::lng_err_mailutf8).arg(address));
            QVERIFY(report.window.isVisible());
            return;
        }
        const QJsonObject mail = relay.nextMessage();
        QCOMPARE(mail.value("from").toString(), envelope);
        // The envelope carries the ASCII form of the domain, but the body's address line keeps the
        // address as typed.
        QVERIFY2(bodyOf(mail).at(1).endsWith(QStringLiteral(" med hjälp av ") + address), qPrintable(bodyOf(mail).at(1)));
    }

    // Lines far over SMTP's 998 characters (a long comment, a long error) arrive whole,
    // while no line on the wire comes near the limit.
    void longLinesArriveWhole()
    {
        SmtpRecorder relay;
        QVERIFY(relay.port() != 0);
        storeFeedbackSettings(relay.port());
        ScriptedAnswerer answers;
        QString comment;
        // The 400 words, each holding a non-ASCII letter, make the UTF-8 byte count larger than
        // the character count. The 1500 x's after them form a run with no space in which to break.
        for (int n = 0; n < 400; ++n)
            comment += QStringLiteral("wörd%1 ").arg(n);
        comment += QString(1500, u'x');
        ReportWindow report(QStringLiteral("user@example.org"), comment);
        report.window.appendError(QString(2000, u'e') + QStringLiteral(" = end "), QDateTime::currentDateTime());

        report.send();
        QVERIFY(report.finished.wait(ExchangeWaitMs));
        QCOMPARE(report.finished.at(0).at(0).toBool(), true);
        const QJsonObject mail = relay.nextMessage();
        QCOMPARE(bodyOf(mail), report.window.reportLines());
        // The whole comment is one element of the body, so the wrapped pieces were joined back
        // into a single line.
        QVERIFY(bodyOf(mail).contains(comment));
        // The limit is measured in UTF-8 bytes, not characters, because a letter such as ö takes
        // two bytes on the wire.
        for (const QString &line : mail.value("data").toString().split(QStringLiteral("\r\n")))
            QVERIFY2(line.toUtf8().size() <= 78, qPrintable(line));
    }

    // A relay that stops answering after the message body: the step's limit or the
    // whole send's ends the wait, the status says so, and Send can be pressed again.
    void stalledRelayGivesUp_data()
    {
        QTest::addColumn<int>("stageMs");
        QTest::addColumn<int>("sendMs");
        // In the first row the 1000 ms step limit runs out first; in the second the 2000 ms limit
        // on the whole send ends it first.
        QTest::newRow("a reply that never comes") << 1000 << 60000;
        QTest::newRow("the whole send") << 30000 << 2000;
    }

    void stalledRelayGivesUp()
    {
        QFETCH(int, stageMs);
        QFETCH(int, sendMs);
        SmtpRecorder relay({QStringLiteral("--stall-after-data")});
        QVERIFY(relay.port() != 0);
        storeFeedbackSettings(relay.port());
        ScriptedAnswerer answers;
        ReportWindow report(QStringLiteral("user@example.org"), QStringLiteral("comment"));
        // The first two timeouts come from the row, and the third is fixed at 1000.
        report.exchange().setTimeouts(SmtpTimeouts{stageMs, sendMs, 1000});

        report.send();
        QVERIFY(report.finished.wait(ExchangeWaitMs));
        QCOMPARE(report.finished.at(0).at(0).toBool(), false);
        // Either limit leads to the same SendTimedOut outcome and the same status text.
        QCOMPARE(report.exchange().lastOutcome(), SmtpOutcome::SendTimedOut);
        QCOMPARE(report.window.statusText(), QStringLiteral("Could not send."));
        QVERIFY(report.window.isVisible());
        QVERIFY(report.sendEnabled());
        QVERIFY(answers.messages().isEmpty());
    }

    // Cancel while the relay keeps silent after the body: the send ends at once, not
    // when a limit runs out, and the window closes without a word.
    void cancelEndsAStalledSend()
    {
        SmtpRecorder relay({QStringLiteral("--stall-after-data")});
        QVERIFY(relay.port() != 0);
        storeFeedbackSettings(relay.port());
        ScriptedAnswerer answers;
        ReportWindow report(QStringLiteral("user@example.org"), QStringLiteral("comment"));

        report.send();
        // The record arrives only after the body was received, so at this point the exchange is
        // waiting for a reply that never comes.
        QVERIFY(!relay.nextMessage().isEmpty()); // the body is there; the relay keeps silent
        QVERIFY(report.window.isSending());
        report.cancel();
        // The window is hidden as soon as Cancel is clicked, before sendFinished arrives.
        QVERIFY(!report.window.isVisible());
        QVERIFY(report.finished.wait(ExchangeWaitMs));
        QCOMPARE(report.finished.at(0).at(0).toBool(), false);
        QCOMPARE(report.exchange().lastOutcome(), SmtpOutcome::Cancelled);
        QVERIFY(answers.messages().isEmpty());
    }

    // Quitting never waits on a mail thread stuck where nothing can stop it: the
    // exchange goes at once, and the thread, when it ends later, reaches nothing of it.
    void quittingLeavesAStuckMailThread()
    {
        // The semaphores are static, so the lambda can reach them without a capture, and they
        // outlive both the exchange and this function while the thread still runs.
        static QSemaphore entered;
        static QSemaphore released;
        static QSemaphore left;
        // The transfer function signals entered, blocks until released, then signals left, which
        // lets the test hold the mail thread in place.
        auto exchange = std::make_unique<SmtpExchange>(nullptr, [](const kx::dialogs::SmtpTransfer *) {
            entered.release();
            released.acquire();
            left.release();
            return int(SmtpOutcome::Sent);
        });
        exchange->setTimeouts(SmtpTimeouts{30000, 60000, 0});
        kx::dialogs::FeedbackSettings relay;
        exchange->start(relay, {QStringLiteral("user@example.org"), relay.recipient, QStringLiteral("subject"), {}});
        // Waiting here makes sure the thread is inside the transfer before the exchange is
        // destroyed.
        entered.acquire();

        // At this point released has not been given yet. If destroying the exchange waited for the
        // thread, the test would hang right here.
        exchange.reset();
        released.release();
        // This waits until the thread has truly left the transfer, so it ends while the test is
        // still running.
        left.acquire();
        // Any events queued when the thread ended are delivered now, while the exchange no longer
        // exists.
        QCoreApplication::processEvents();
    }
};

KX_TEST_MAIN(TestErrorReport)
#include "test_error_report.moc"
