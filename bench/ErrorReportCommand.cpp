// error-report --error TEXT --email ADDRESS --comment TEXT
//
// Fills the real error report window as the application-wide error handler does (the
// error's two lines, dated now) and presses Send with the relay of the environment's
// settings (Feedback under the product key). Prints each status text as it is shown,
// one per line, then the text of each message box. Exits 0 only when the report was
// sent and "Thank you!" shown, 1 otherwise.

#include "BenchCommand.h"

#include "ScriptedAnswerer.h"
#include "TfrmRuntimeError.h"

#include <QDateTime>
#include <QEventLoop>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextStream>

#include <optional>

namespace kx::bench {

namespace {

std::optional<QMap<QString, QString>> parse(const QStringList &arguments)
{
    QMap<QString, QString> values{{"--error", {}}, {"--email", {}}, {"--comment", {}}};
    for (qsizetype i = 0; i < arguments.size(); i += 2) {
        if (i + 1 >= arguments.size() || !values.contains(arguments[i]))
            return std::nullopt;
        values[arguments[i]] = arguments[i + 1];
    }
    return values;
}

} // namespace

int errorReportCommand(const QStringList &arguments)
{
    const auto values = parse(arguments);
    if (!values) {
        QTextStream(stderr) << "usage: kestrix-bench error-report --error TEXT --email ADDRESS --comment TEXT\n";
        return 2;
    }
    platform::ScriptedAnswerer answers;
    TfrmRuntimeError window;
    window.clearReport();
    window.appendError(values->value("--error"), QDateTime::currentDateTime());
    window.findChild<QLineEdit *>(QStringLiteral("email"))->setText(values->value("--email"));
    window.findChild<QPlainTextEdit *>(QStringLiteral("comment"))->setPlainText(values->value("--comment"));
    window.show();

    QTextStream out(stdout);
    QObject::connect(&window, &TfrmRuntimeError::statusShown, &window, [&out](const QString &text) {
        out << text << '\n';
        out.flush();
    });
    QEventLoop exchange;
    QObject::connect(&window, &TfrmRuntimeError::sendFinished, &exchange, &QEventLoop::quit);
    window.findChild<QPushButton *>(QStringLiteral("btnFind"))->click();
    // A refused address ends Send before any exchange starts.
    if (window.isSending())
        exchange.exec();

    bool thanked = false;
    for (const platform::MessageRequest &message : answers.messages()) {
        out << message.text << '\n';
        thanked = thanked || message.text == QLatin1String("Thank you!");
    }
    return thanked ? 0 : 1;
}

} // namespace kx::bench
