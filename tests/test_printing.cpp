// Printing the found files: the report's lines, printing to a PDF checked page by page
// with pdftotext, writing the .klg, and failures that leave the program running.

#include "FileListModel.h"
#include "FoundFile.h"
#include "FoundFilesReport.h"
#include "FullDisk.h"
#include "LanguageFiles.h"
#include "PrintCommand.h"
#include "ReportPrinter.h"
#include "ScriptedAnswerer.h"
#include "SettingsStore.h"
#include "TFileListView.h"
#include "TestEnvironment.h"
#include "MainDialogs.h"
#include "TfrmMain.h"
#include "TfrmPrintStatus.h"
#include "UiTextTable.h"

#include <QAction>
#include <QFile>
#include <QFontInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cstring>
#include <optional>

using kx::dialogs::FoundFilesReport;
using kx::dialogs::PrintCommand;
using kx::platform::DialogAnswer;
using kx::platform::DialogRequest;
using kx::platform::MessageKind;
using kx::platform::ScriptedAnswerer;
using kx::test::TestEnvironment;

namespace {

// Builds a found file for the list model from the DOS folder, name and size that the report lines
// show; the host folder is always /nowhere, so no file on disk backs it.
kx::scan::FoundFile foundFile(const QString &folder, const QString &name, std::int64_t size)
{
    kx::scan::FoundFile file;
    file.dosFolder = folder;
    file.hostFolder = QStringLiteral("/nowhere");
    file.name = name;
    file.size = size;
    return file;
}

// The print dialog answered with an output file, as a user picks one.
ScriptedAnswerer::DialogScript printTo(const QString &fileName)
{
    // The cast assumes the queued request is the print dialog; the output file is set on that
    // dialog's printer, and the accepted answer carries the same name as its text.
    return [fileName](const DialogRequest &request) {
        qobject_cast<QPrintDialog *>(request.dialog)->printer()->setOutputFileName(fileName);
        return DialogAnswer{true, fileName};
    };
}

// The status window runs for real: its timer closes it once the job is handed over.
DialogAnswer runStatusWindow(const DialogRequest &request)
{
    // exec() runs the status window's own event loop until its timer closes it; the answer counts
    // as accepted only when the window ends with QDialog::Accepted.
    return DialogAnswer{qobject_cast<QDialog *>(request.dialog)->exec() == QDialog::Accepted, {}};
}

// Runs pdfinfo and reads the number after "Pages:"; if the tool is absent or prints no such line
// this returns 0, so pdfLines gives an empty list and the comparisons fail instead of passing.
int pageCount(const QString &pdf)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished();
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(info.readAll()));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// The text lines of one page, blank lines left out.
QStringList pageLines(const QString &pdf, int page)
{
    QProcess text;
    // pdftotext with -f and -l both set to the same page extracts that page alone; -layout keeps
    // each printed line on one text line, and "-" sends the text to standard output.
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    text.waitForFinished();
    QStringList lines;
    for (const QString &line : QString::fromUtf8(text.readAllStandardOutput()).split(u'\n')) {
        // Each line is trimmed of the layout's indent before the check and the append, so a line
        // of only spaces is dropped and the kept lines compare equal to the report's lines.
        if (!line.trimmed().isEmpty() && line.trimmed() != QStringLiteral("\f"))
            lines.append(line.trimmed());
    }
    return lines;
}

QStringList pdfLines(const QString &pdf)
{
    QStringList lines;
    // pageCount is evaluated again at each loop test, so pdfinfo runs once per page plus once; the
    // pages are joined in order, first to last.
    for (int page = 1; page <= pageCount(pdf); ++page)
        lines += pageLines(pdf, page);
    return lines;
}

QStringList numberedLines(int count)
{
    // Two header lines come before the entries, so a report of count entries has count + 2 lines.
    QStringList lines{QStringLiteral("Kestrix 99 report"), QStringLiteral("**********")};
    for (int n = 1; n <= count; ++n)
        lines.append(FoundFilesReport::entryLine(QStringLiteral("file%1.tmp").arg(n, 3, 10, QChar(u'0')),
                                                 QStringLiteral("C:\\Temp"), n * 1000));
    return lines;
}

} // namespace

class TestPrinting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The bundled language file is loaded into the global text table before any test runs, so
        // the labels compared below come from that file.
        kx::settings::LoadLanguage(kx::settings::bundledLanguageFile(), kx::settings::UiTextTable::global());
    }

    void entryLine_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("line");
        // Sizes are shown in Kb rounded up: 0 bytes stays 0, and a single byte already counts as 1
        // Kb.
        QTest::newRow("empty file") << "C:\\Temp" << qint64(0) << "File: a.tmp, Dir: C:\\Temp\\, Storlek: 0 Kb";
        QTest::newRow("one byte") << "C:\\Temp" << qint64(1) << "File: a.tmp, Dir: C:\\Temp\\, Storlek: 1 Kb";
        // 1536 bytes is 1.5 Kb, which rounds up to 2; 1024 bytes is exactly 1 Kb and stays 1.
        QTest::newRow("rounded up") << "C:\\Temp" << qint64(1536) << "File: a.tmp, Dir: C:\\Temp\\, Storlek: 2 Kb";
        QTest::newRow("whole kilobyte") << "C:\\Temp" << qint64(1024) << "File: a.tmp, Dir: C:\\Temp\\, Storlek: 1 Kb";
        // 3 GiB + 1 byte is 3221225473 bytes, beyond a 32-bit int; 3145728 whole Kb plus the extra
        // byte rounds up to 3145729.
        QTest::newRow("over 2 GiB") << "D:\\Big" << qint64(3) * 1024 * 1024 * 1024 + 1
                                    << "File: a.tmp, Dir: D:\\Big\\, Storlek: 3145729 Kb";
        // The report always appends a backslash to the folder, so a root folder "C:\" comes out as
        // "C:\\".
        QTest::newRow("drive root") << "C:\\" << qint64(10) << "File: a.tmp, Dir: C:\\\\, Storlek: 1 Kb";
    }

    void entryLine()
    {
        QFETCH(QString, folder);
        QFETCH(qint64, size);
        QFETCH(QString, line);
        kx::scan::FileListModel list;
        list.addFile(foundFile(folder, QStringLiteral("a.tmp"), size));
        list.flushPending();
        // With an empty header, the single entry is the whole report.
        QCOMPARE(FoundFilesReport::lines({}, list), QStringList{line});
    }

    // The header of the last search, then the entries from the last to the first.
    void reportLinesFromLastEntry()
    {
        kx::scan::FileListModel list;
        list.addFile(foundFile(QStringLiteral("C:\\Temp"), QStringLiteral("first.tmp"), 0));
        list.addFile(foundFile(QStringLiteral("C:\\Temp"), QStringLiteral("second.tmp"), 1));
        list.flushPending();
        // first.tmp was added first and is printed last, below second.tmp.
        QCOMPARE(FoundFilesReport::lines({QStringLiteral("Header")}, list),
                 (QStringList{"Header", "File: second.tmp, Dir: C:\\Temp\\, Storlek: 1 Kb",
                              "File: first.tmp, Dir: C:\\Temp\\, Storlek: 0 Kb"}));
    }

    // Printing twice prints the same report twice; the status window closes by itself.
    void printsTwiceToPdf()
    {
        QTemporaryDir folder;
        TfrmPrintStatus status;
        // The command shows its progress in the status window passed here; the same window serves
        // both runs.
        PrintCommand command(status, nullptr);
        const QStringList lines = numberedLines(3);
        ScriptedAnswerer answers;
        for (const QString &name : {QStringLiteral("/one.pdf"), QStringLiteral("/two.pdf")}) {
            // Answers are used in the order they are queued: the print dialog first, then the
            // status window, for each run.
            answers.queueDialog(printTo(folder.path() + name));
            answers.queueDialog(&runStatusWindow);
            command.run(lines);
            QCOMPARE(pdfLines(folder.path() + name), lines);
        }
        // Two dialogs per run make four; index 1 is the first run's status window, identified by
        // its object name.
        QCOMPARE(answers.dialogs().size(), 4);
        QCOMPARE(answers.dialogs().at(1).name, QStringLiteral("frmPrintStatus"));
        QVERIFY(answers.messages().isEmpty());
        // The status window closed itself after each job, so it is hidden once both runs have
        // finished.
        QVERIFY(!status.isVisible());
    }

    // Names come out of the PDF letter for letter, also in a font that joins "fi", "fl"
    // and "ffi" into ligatures (Lato, installed for the tests by scripts/setup --tests).
    void namesPrintLiterally_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<bool>("mustBeInstalled");
        QTest::newRow("report font") << FoundFilesReport::font() << false;
        QTest::newRow("font with ligatures") << QFont(QStringLiteral("Lato"), 10) << true;
    }

    void namesPrintLiterally()
    {
        QFETCH(QFont, font);
        QFETCH(bool, mustBeInstalled);
        // QFontInfo reports the family actually matched; if Lato is missing it differs from the
        // requested family and the row fails with the setup hint.
        if (mustBeInstalled)
            QVERIFY2(QFontInfo(font).family() == font.family(),
                     qPrintable(font.family() + QStringLiteral(" is not installed: run scripts/setup --tests")));
        QTemporaryDir folder;
        // Because the output file name ends in .pdf, QPrinter writes a PDF instead of sending the
        // job to a printer.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(folder.filePath(QStringLiteral("names.pdf")));
        const QStringList lines{
            FoundFilesReport::entryLine(QStringLiteral("file001.tmp"), QStringLiteral("C:\\Office"), 1),
            FoundFilesReport::entryLine(QStringLiteral("traffic~flow.ffl"), QStringLiteral("C:\\Profiles"), 2),
            FoundFilesReport::entryLine(QStringLiteral("affix.ffi"), QStringLiteral("C:\\fjord"), 3)};
        QString error;
        // print returns false and fills error with the reason, which becomes the failure message.
        QVERIFY2(kx::dialogs::ReportPrinter::print(printer, font, lines, &error), qPrintable(error));
        QCOMPARE(pdfLines(printer.outputFileName()), lines);
    }

    void longReportRunsOverPages()
    {
        QTemporaryDir folder;
        const QString pdf = folder.path() + QStringLiteral("/long.pdf");
        TfrmPrintStatus status;
        PrintCommand command(status, nullptr);
        // 150 entries plus two header lines, enough to fill more than one page.
        const QStringList lines = numberedLines(150);
        ScriptedAnswerer answers;
        // Only the print dialog's answer is queued for this run.
        answers.queueDialog(printTo(pdf));
        command.run(lines);

        const int pages = pageCount(pdf);
        // The page count goes into the failure message, so a one-page result shows what was found.
        QVERIFY2(pages > 1, qPrintable(QString::number(pages)));
        QStringList printed;
        for (int page = 1; page <= pages; ++page) {
            const QStringList onPage = pageLines(pdf, page);
            // Every page must carry text, so a page break never leaves a blank page between
            // entries.
            QVERIFY(!onPage.isEmpty());
            printed += onPage;
        }
        // Joined page by page, the text equals the report exactly: no line is lost, repeated or
        // reordered at a page break.
        QCOMPARE(printed, lines);
    }

    // An output file named *.klg is the print-to-file box: the save dialog, then the
    // report as text with CR LF lines, and nothing printed.
    void printToFileWritesLog()
    {
        QTemporaryDir folder;
        TfrmPrintStatus status;
        PrintCommand command(status, nullptr);
        ScriptedAnswerer answers;
        // The printer's output file ends in .klg, which turns printing into writing a text log.
        answers.queueDialog(printTo(folder.path() + QStringLiteral("/printer.klg")));
        // The save dialog is answered with a name without an extension; the log appears as
        // report.klg, so .klg is added to the chosen name.
        answers.queueDialog(DialogAnswer{true, folder.path() + QStringLiteral("/report")});
        command.run({QStringLiteral("Header"), QStringLiteral("File: a.tmp, Dir: C:\\\\, Storlek: 0 Kb")});

        QCOMPARE(answers.dialogs().size(), 2);
        // The second dialog is the save dialog, and its title is checked against the language
        // file's text.
        QCOMPARE(answers.dialogs().at(1).name, QStringLiteral("SaveDialog1"));
        QCOMPARE(answers.dialogs().at(1).title, QStringLiteral("Print to File: "));
        QFile log(folder.path() + QStringLiteral("/report.klg"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        // Every line ends in CR LF, including the last one.
        QCOMPARE(log.readAll(), QByteArray("Header\r\nFile: a.tmp, Dir: C:\\\\, Storlek: 0 Kb\r\n"));
        // The .klg name given to the printer only selects the log mode; no file is created under
        // that name.
        QVERIFY(!QFile::exists(folder.path() + QStringLiteral("/printer.klg")));
        QVERIFY(answers.messages().isEmpty());
    }

    // Print of the main window after a scan: the scan's header, then its entries from
    // the last to the first; printing again writes the same report.
    void mainWindowPrintsLastScan()
    {
        TestEnvironment &environment = TestEnvironment::current();
        // 1536 bytes shows as 2 Kb and 1 byte as 1 Kb, so the two entries differ in the report.
        environment.makeFile(QStringLiteral("drive-c/Temp/a.tmp"), QByteArray(1536, 'a'));
        environment.makeFile(QStringLiteral("drive-c/Temp/b.tmp"), QByteArray(1, 'b'));
        // Drive C is a hard disk backed by the test's drive-c folder, so the search for \Temp
        // finds both files.
        environment.addDrive('C', QStringLiteral("hd"), environment.root() + QStringLiteral("/drive-c"));
        kx::settings::SettingsStore store;
        TfrmMain window(store, kx::app::CommandLine());
        TfrmPrintStatus status;
        window.dialogs().attachPrintStatus(status);
        window.runPostStartSteps();
        window.findChild<QLineEdit *>(QStringLiteral("edtDirectory"))->setText(QStringLiteral("\\Temp"));
        window.findChild<QToolButton *>(QStringLiteral("btnFind"))->click();
        // The report's entries are compared with this model's captions and sizes, so the test does
        // not depend on the order the scan found them in.
        const kx::scan::FileListModel &list = *window.findChild<TFileListView *>(QStringLiteral("FileListView1"))->model();
        QCOMPARE(list.count(), 2);

        QTemporaryDir folder;
        QByteArrayList reports;
        for (int run = 0; run < 2; ++run) {
            const QString log = folder.filePath(QStringLiteral("run%1.klg").arg(run));
            ScriptedAnswerer answers;
            // Both the print dialog and the save dialog get the same path, so each run's log lands
            // exactly there.
            answers.queueDialog(printTo(log));
            answers.queueDialog(DialogAnswer{true, log});
            window.findChild<QAction *>(QStringLiteral("Printfoundfiles1"))->trigger();
            QFile file(log);
            QVERIFY(file.open(QIODevice::ReadOnly));
            reports.append(file.readAll());
        }
        QCOMPARE(reports.at(1), reports.at(0));
        // Splitting on '\n' leaves the '\r' on each line, and the final CR LF leaves an empty last
        // piece.
        const QList<QByteArray> lines = reports.at(0).split('\n');
        QCOMPARE(lines.size(), 6); // three header lines, two entries, the end
        QVERIFY(lines.at(1).startsWith("Found files, when searching on..:"));
        // List row 1 comes before row 0 in the report, because entries are written from the last
        // to the first.
        QCOMPARE(lines.at(3), FoundFilesReport::entryLine(list.caption(1), QStringLiteral("C:\\Temp"),
                                                          list.size(1)).toUtf8() + '\r');
        QCOMPARE(lines.at(4), FoundFilesReport::entryLine(list.caption(0), QStringLiteral("C:\\Temp"),
                                                          list.size(0)).toUtf8() + '\r');
    }

    // A file that cannot be written is a message; the command returns normally and
    // the status window is not shown.
    void failedOutputIsReported_data()
    {
        QTest::addColumn<QString>("printerFile");
        QTest::addColumn<QString>("savedFile");
        // A PDF name needs only the print dialog; a .klg name goes on to the save dialog, which
        // gets the unwritable path.
        QTest::newRow("PDF in a missing folder") << "/missing-folder/out.pdf" << "";
        QTest::newRow("log in a missing folder") << "/tmp/x.klg" << "/missing-folder/out.klg";
    }

    void failedOutputIsReported()
    {
        QFETCH(QString, printerFile);
        QFETCH(QString, savedFile);
        TfrmPrintStatus status;
        PrintCommand command(status, nullptr);
        ScriptedAnswerer answers;
        answers.queueDialog(printTo(printerFile));
        if (!savedFile.isEmpty())
            answers.queueDialog(DialogAnswer{true, savedFile});
        command.run({QStringLiteral("line")});
        // Exactly one error message, and it names the path that could not be written.
        QCOMPARE(answers.messages().size(), 1);
        QCOMPARE(answers.messages().at(0).kind, MessageKind::Error);
        QVERIFY(answers.messages().at(0).text.contains(QStringLiteral("/missing-folder/out.")));
        // No status window is requested after the failure: one dialog for a PDF, two for a log.
        QCOMPARE(answers.dialogs().size(), savedFile.isEmpty() ? 1 : 2);
    }

    // A full disk or a read-only file (refused to root as to everybody): the old file
    // keeps every byte, and the message names the file and the system's reason.
    void unwritableOutputKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fullDisk");
        QTest::newRow("log on a full disk") << "report.klg" << true;
        QTest::newRow("PDF on a full disk") << "report.pdf" << true;
        QTest::newRow("read-only log") << "report.klg" << false;
        QTest::newRow("read-only PDF") << "report.pdf" << false;
    }

    void unwritableOutputKeepsTheOldFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, fullDisk);
        QTemporaryDir folder;
        // A full disk is set up only for the full-disk rows; the row is skipped, not failed, when
        // it cannot be mounted.
        std::optional<kx::test::FullDisk> disk;
        if (fullDisk) {
            disk.emplace(TestEnvironment::current().root() + QStringLiteral("/full"));
            if (!disk->isMounted())
                QSKIP(qPrintable(disk->mountError()));
        }
        const QString target = disk ? disk->path(name) : folder.filePath(name);
        const QByteArray old = "the report that was there\r\n";
        QFile file(target);
        // The old report is written before any restriction, so there is a known content to check
        // afterwards.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
        file.close();
        // The full-disk rows fill the disk, while the other rows make the file read-only for
        // owner, group and everyone else.
        if (disk)
            QVERIFY(disk->fill());
        else
            QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

        TfrmPrintStatus status;
        PrintCommand command(status, nullptr);
        ScriptedAnswerer answers;
        answers.queueDialog(printTo(target));
        // A .klg target also needs the save dialog, answered with the same file.
        if (name.endsWith(QStringLiteral(".klg")))
            answers.queueDialog(DialogAnswer{true, target});
        // 150 entries make the new report much larger than the old one.
        command.run(numberedLines(150));

        // The same QFile object is reopened to read back what the target holds now.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
        // No temporary or partial file is left next to the target; the filled disk holds only its
        // .filler file besides.
        QCOMPARE(QDir(QFileInfo(target).path()).entryList(QDir::Files | QDir::Hidden),
                 fullDisk ? QStringList({".filler", name}) : QStringList{name});
        QCOMPARE(answers.messages().size(), 1);
        QCOMPARE(answers.messages().at(0).kind, MessageKind::Error);
        // strerror gives the system's text for "no space left" or "permission denied", which must
        // appear in the message word for word after the quoted path.
        const QString reason = QString::fromLocal8Bit(std::strerror(fullDisk ? ENOSPC : EACCES));
        QCOMPARE(answers.messages().at(0).text, QStringLiteral("Could not write \"%1\": %2").arg(target, reason));
    }
};

KX_TEST_MAIN(TestPrinting)
#include "test_printing.moc"
