// Installs the program into a temporary prefix and builds its Debian package, then checks
// that both run from wherever they land, carry every resource, and pass the desktop and
// Debian checkers.

#include "AppFolders.h"
#include "LoadableModule.h"
#include "ProgramRun.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

using kx::test::ProgramResult;
using kx::test::RunAs;
using kx::test::TestEnvironment;

namespace {

// The application id names the desktop entry, the AppStream file and every icon checked below.
const QString AppId = QStringLiteral("org.norvale.kestrix99");

TestEnvironment &env() { return TestEnvironment::current(); }

// The build tree is given to the tests through KX_BINARY_DIR.
QString buildFolder() { return qEnvironmentVariable("KX_BINARY_DIR"); }

struct ToolResult
{
    bool ok = false; // true means the tool started and ended with exit code 0
    // Holds standard output and error merged, or a hint that the tool could not be started.
    QByteArray output;
};

ToolResult runTool(const QString &program, const QStringList &arguments)
{
    QProcess tool;
    // Merging both channels puts a tool's error messages into the text shown when its check fails.
    tool.setProcessChannelMode(QProcess::MergedChannels);
    // Standard input is the null device, so a tool that reads input sees end of file instead of
    // waiting forever.
    tool.setStandardInputFile(QProcess::nullDevice());
    tool.start(program, arguments);
    ToolResult result;
    // A tool that cannot be started, e.g. because it is not installed, yields ok false with a hint
    // as the output instead of an empty failure.
    if (!tool.waitForStarted()) {
        result.output = (program + QStringLiteral(" cannot be started: is its package installed?")).toUtf8();
        return result;
    }
    // Waits with no timeout, since packaging and checking may take long.
    tool.waitForFinished(-1);
    result.output = tool.readAll();
    // A crash counts as failure even when the reported exit code is 0.
    result.ok = tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    return result;
}

// Files below folder, as paths relative to it.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    // Hidden files are included, so a dot file present in only one tree makes the lists differ.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    // Sorting makes the comparison independent of the order in which the iterator visits files.
    files.sort();
    return files;
}

void makeFolders(const QString &base, const QStringList &relativeFolders)
{
    for (const QString &folder : relativeFolders)
        QVERIFY(QDir().mkpath(base + u'/' + folder));
}

// Junk and a file to keep on C:, cleaned by an "-autodel" run of the binary: the junk
// must be gone and nothing else.
void checkAutoDeleteRun(const QString &binary)
{
    // The test environment maps the drive letter C to a folder; any Junk folder left by an earlier
    // call is removed first, since both the installed and the unpacked binary are run through
    // here.
    const QString junk = env().drivePath('C') + QStringLiteral("/Junk");
    QDir(junk).removeRecursively();
    QVERIFY(QDir().mkpath(junk + QStringLiteral("/Deep")));
    // Each file holds its own name as content; a.tmp and Deep/b.bak are expected to be deleted,
    // keep.txt to stay.
    for (const QString name : {QStringLiteral("a.tmp"), QStringLiteral("Deep/b.bak"), QStringLiteral("keep.txt")}) {
        QFile file(junk + u'/' + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(name.toUtf8());
    }
    kx::test::handEnvironmentToUnprivilegedUser();
    const ProgramResult result =
        kx::test::runBinary(binary, {QStringLiteral("\\Junk"), QStringLiteral("-autodel")}, RunAs::Unprivileged);
    QVERIFY2(result.finished, result.output.constData());
    QVERIFY2(result.exitCode == 0, result.output.constData());
    QVERIFY(!QFileInfo::exists(junk + QStringLiteral("/a.tmp")));
    QVERIFY(!QFileInfo::exists(junk + QStringLiteral("/Deep/b.bak")));
    QVERIFY(QFileInfo(junk + QStringLiteral("/keep.txt")).isFile());
}

// The README's code block that contains text, without its fences.
QString readmeBlockWith(const QString &text)
{
    QFile readme(qEnvironmentVariable("KX_SOURCE_DIR") + QStringLiteral("/README.md"));
    if (!readme.open(QIODevice::ReadOnly))
        return {};
    // Splitting on the fences puts each block's inside at an odd index when the fences pair up,
    // e.g. "a```x```b" gives "x" at index 1; the first block containing text is returned, or an
    // empty string if there is none or the README cannot be read.
    const QStringList parts = QString::fromUtf8(readme.readAll()).split(QStringLiteral("```"));
    for (int i = 1; i < parts.size(); i += 2) {
        if (parts.at(i).contains(text))
            return parts.at(i);
    }
    return {};
}

} // namespace

class TestInstall : public QObject
{
    Q_OBJECT

    // The installation, moved away from the prefix it was installed to.
    QString m_prefix;

private slots:
    void initTestCase()
    {
        // The program is installed into one prefix and then renamed to another whose name contains
        // a space, so the checks that follow show it works away from the prefix it was installed
        // to.
        const QString installedTo = env().root() + QStringLiteral("/installed");
        const ToolResult install = runTool(qEnvironmentVariable("KX_CMAKE"),
                                           {QStringLiteral("--install"), buildFolder(),
                                            QStringLiteral("--prefix"), installedTo});
        QVERIFY2(install.ok, install.output.constData());
        m_prefix = env().root() + QStringLiteral("/moved elsewhere");
        QVERIFY(QDir().rename(installedTo, m_prefix));
    }

    void resourceLookupFollowsTheExecutable_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("executableFolder");
        QTest::addColumn<QString>("expected");
        // Each row creates the listed folders under a temporary base, with base/build passed as
        // the build folder, and expects the folder that holds the resources.
        QTest::newRow("build tree: beside the executable")
            << QStringList{QStringLiteral("build/languages")} << QStringLiteral("build") << QStringLiteral("build");
        QTest::newRow("test program in a sub-folder of the build tree")
            << QStringList{QStringLiteral("build/languages"), QStringLiteral("build/tests")}
            << QStringLiteral("build/tests") << QStringLiteral("build");
        QTest::newRow("installation")
            << QStringList{QStringLiteral("usr/bin"), QStringLiteral("usr/share/kestrix99/languages")}
            << QStringLiteral("usr/bin") << QStringLiteral("usr/share/kestrix99");
        QTest::newRow("installation while its build tree exists")
            << QStringList{QStringLiteral("build/languages"), QStringLiteral("opt/bin"),
                           QStringLiteral("opt/share/kestrix99/languages")}
            << QStringLiteral("opt/bin") << QStringLiteral("opt/share/kestrix99");
        // With bin/ present but no share/kestrix99 beside it, the installation's own share folder
        // is still the answer and the existing build tree is not used as a fallback.
        QTest::newRow("incomplete installation never reads the build tree")
            << QStringList{QStringLiteral("build/languages"), QStringLiteral("opt/bin")}
            << QStringLiteral("opt/bin") << QStringLiteral("opt/share/kestrix99");
    }
    void resourceLookupFollowsTheExecutable()
    {
        QFETCH(QStringList, folders);
        QFETCH(QString, executableFolder);
        QFETCH(QString, expected);
        // The temporary base and every folder made in it are removed when the test ends.
        QTemporaryDir base;
        makeFolders(base.path(), folders);
        QCOMPARE(kx::platform::resourceFolderFor(base.path() + u'/' + executableFolder, base.path() + QStringLiteral("/build")),
                 base.path() + u'/' + expected);
    }

    void installedProgramFindsEveryResource()
    {
        const QString resources = m_prefix + QStringLiteral("/share/kestrix99");
        QCOMPARE(kx::platform::resourceFolderFor(m_prefix + QStringLiteral("/bin"), buildFolder()), resources);
        // Each resource folder must hold exactly the files the build tree holds, no more and no
        // fewer.
        for (const QString sub : {QStringLiteral("languages"), QStringLiteral("help"), QStringLiteral("sounds"),
                                  QStringLiteral("pictures")}) {
            const QStringList built = filesBelow(buildFolder() + u'/' + sub);
            QCOMPARE(filesBelow(resources + u'/' + sub), built);
        }
        QVERIFY(QFileInfo(resources + QStringLiteral("/languages/English.nkl")).isFile());
    }

    // The mail and sound modules are loaded at run time: from the build tree for the
    // programs built there, else from ../lib/kestrix99 beside bin/, where they are
    // installed with the functions the program asks them for.
    void modulesFollowTheExecutable_data()
    {
        QTest::addColumn<QString>("executableFolder");
        QTest::addColumn<QString>("expected");
        QTest::newRow("program in the build tree") << QStringLiteral("/b") << QStringLiteral("/b/lib/kestrix99");
        QTest::newRow("test program") << QStringLiteral("/b/tests") << QStringLiteral("/b/lib/kestrix99");
        QTest::newRow("installation") << QStringLiteral("/opt/x/bin") << QStringLiteral("/opt/x/lib/kestrix99");
        // "/bin" starts with the same letters as the build folder "/b" but is not inside it, so it
        // is treated as an installation and gets "/lib/kestrix99" beside its parent.
        QTest::newRow("folder named like the build tree") << QStringLiteral("/bin") << QStringLiteral("/lib/kestrix99");
    }
    void modulesFollowTheExecutable()
    {
        QFETCH(QString, executableFolder);
        QFETCH(QString, expected);
        QCOMPARE(kx::platform::LoadableModule::folderFor(executableFolder, QStringLiteral("/b"),
                                                         QStringLiteral("/b/lib/kestrix99")),
                 expected);
    }
    void installedModulesAreFound()
    {
        const QString folder = kx::platform::LoadableModule::folderFor(m_prefix + QStringLiteral("/bin"), buildFolder(),
                                                                       buildFolder() + QStringLiteral("/lib/kestrix99"));
        QCOMPARE(folder, m_prefix + QStringLiteral("/lib/kestrix99"));
        // Each installed module must load and export the function named with it; the file name is
        // "lib" + module + ".so", e.g. "libkestrix99-smtp.so".
        for (const auto &[module, symbol] : {std::pair{"kestrix99-smtp", "kx_smtp_send"},
                                             std::pair{"kestrix99-sound", "kx_sound_effect"}}) {
            QLibrary library(folder + QStringLiteral("/lib") + QLatin1String(module) + QStringLiteral(".so"));
            // The loader's error text is shown when the library cannot be loaded or lacks the
            // symbol.
            QVERIFY2(library.resolve(symbol), qPrintable(library.errorString()));
        }
    }

    void desktopIntegrationIsInstalled_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("program") << QStringLiteral("bin/kestrix99");
        QTest::newRow("desktop entry") << QStringLiteral("share/applications/%1.desktop").arg(AppId);
        QTest::newRow("AppStream") << QStringLiteral("share/metainfo/%1.metainfo.xml").arg(AppId);
        QTest::newRow("manual page") << QStringLiteral("share/man/man1/kestrix99.1.gz");
        QTest::newRow("README") << QStringLiteral("share/doc/kestrix99/README.md");
        QTest::newRow("scalable icon") << QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(AppId);
        // Both "%1" markers take the size, so 48 gives "share/icons/hicolor/48x48/apps/" followed
        // by the id and ".png".
        for (const int size : {16, 24, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QStringLiteral("icon %1").arg(size)))
                << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(AppId);
    }
    void desktopIntegrationIsInstalled()
    {
        QFETCH(QString, path);
        // The missing path is shown when the check fails.
        QVERIFY2(QFileInfo(m_prefix + u'/' + path).isFile(), qPrintable(path));
    }

    void desktopCheckersPass_data()
    {
        QTest::addColumn<QString>("checker");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::newRow("desktop entry") << QStringLiteral("desktop-file-validate") << QStringList()
                                       << QStringLiteral("share/applications/%1.desktop").arg(AppId);
        QTest::newRow("AppStream") << QStringLiteral("appstreamcli")
                                   << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net"),
                                                  QStringLiteral("--pedantic")}
                                   << QStringLiteral("share/metainfo/%1.metainfo.xml").arg(AppId);
    }
    void desktopCheckersPass()
    {
        QFETCH(QString, checker);
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        // The installed file's path is appended to this row's arguments as the checker's last
        // argument.
        const ToolResult check = runTool(checker, arguments << m_prefix + u'/' + file);
        QVERIFY2(check.ok, check.output.constData());
    }

    void installedProgramCleansADrive() { checkAutoDeleteRun(m_prefix + QStringLiteral("/bin/kestrix99")); }

    // The README's example as it stands, with the installed program in place of ./run:
    // the junk file is gone, the other file is still there.
    void readmeExampleCleansItsFolder()
    {
        // The README must have a block containing "-autodel" that runs "./run ", which is replaced
        // by the installed program's name, found through PATH.
        QString example = readmeBlockWith(QStringLiteral("-autodel"));
        QVERIFY2(example.contains(QStringLiteral("./run ")), qPrintable(example));
        example.replace(QStringLiteral("./run "), QStringLiteral("kestrix99 "));
        // HOME is a fresh folder, so the files the example creates land below it, where the checks
        // at the end look for them.
        const QString home = env().root() + QStringLiteral("/readme home");
        QVERIFY(QDir().mkpath(home));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        // The installed bin folder comes first on PATH, so "kestrix99" runs the moved
        // installation.
        environment.insert(QStringLiteral("PATH"), m_prefix + QStringLiteral("/bin:") + environment.value(QStringLiteral("PATH")));
        // The example runs without any WINEPREFIX the test process had, so only what the example
        // sets itself applies.
        environment.remove(QStringLiteral("WINEPREFIX"));
        QProcess shell;
        shell.setProcessEnvironment(environment);
        shell.setProcessChannelMode(QProcess::MergedChannels);
        shell.setWorkingDirectory(home);
        // bash -e stops at the first failing command and -u at any unset variable, so an error in
        // the example fails the test.
        shell.start(QStringLiteral("bash"), {QStringLiteral("-euc"), example});
        // The example gets at most two minutes.
        QVERIFY(shell.waitForFinished(120000));
        QVERIFY2(shell.exitCode() == 0, shell.readAll().constData());
        QVERIFY(!QFileInfo::exists(home + QStringLiteral("/kx-try/drive/Junk/old.tmp")));
        QVERIFY(QFileInfo(home + QStringLiteral("/kx-try/drive/Junk/keep.txt")).isFile());
    }

    // The package from cpack: its dependencies come from dpkg-shlibdeps and name no
    // build or test tool, it has no maintainer scripts, lintian warns of nothing, and its
    // unpacked files run as they are.
    void debianPackage()
    {
        const QString packages = env().root() + QStringLiteral("/packages");
        const ToolResult cpack =
            runTool(qEnvironmentVariable("KX_CPACK"),
                    {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                     buildFolder() + QStringLiteral("/CPackConfig.cmake"), QStringLiteral("-B"), packages});
        QVERIFY2(cpack.ok, cpack.output.constData());
        // Exactly one package is expected from cpack in the packages folder.
        const QStringList debs = QDir(packages).entryList({QStringLiteral("*.deb")}, QDir::Files);
        QCOMPARE(debs.size(), 1);
        const QString deb = packages + u'/' + debs.first();

        // dpkg-deb prints the requested fields as "Name: value" lines, so the first line holds the
        // Depends field.
        const ToolResult fields = runTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QStringLiteral("Depends"),
                                                                        QStringLiteral("Recommends")});
        QVERIFY2(fields.ok, fields.output.constData());
        const QByteArray depends = fields.output.split('\n').first();
        // The run-time libraries must be named among the dependencies, while development packages,
        // multimedia plugins and test tools must not appear at all.
        for (const char *library : {"libc6", "libqt6core6", "libqt6widgets6", "libqt6multimedia6", "shared-mime-info"})
            QVERIFY2(depends.contains(library), depends.constData());
        for (const char *needless : {"-dev", "gstreamer1.0-plugins", "lintian", "xvfb"})
            QVERIFY2(!depends.contains(needless), depends.constData());
        QVERIFY2(fields.output.contains("Recommends: xdg-utils"), fields.output.constData());

        const ToolResult info = runTool(QStringLiteral("dpkg-deb"), {QStringLiteral("--info"), deb});
        QVERIFY2(info.ok, info.output.constData());
        // --info lists the control members, so any maintainer script's name in its output fails
        // the test.
        for (const char *script : {"preinst", "postinst", "prerm", "postrm"})
            QVERIFY2(!info.output.contains(script), info.output.constData());

        // A display limit of 0 has lintian show every tag; its exit status is not checked, only
        // lines starting with "E: " or "W: " count, and every non-empty line is logged.
        const ToolResult lintian = runTool(QStringLiteral("lintian"), {QStringLiteral("--tag-display-limit"),
                                                                       QStringLiteral("0"), deb});
        QByteArrayList complaints;
        for (const QByteArray &line : lintian.output.split('\n')) {
            if (!line.isEmpty())
                qInfo("lintian: %s", line.constData());
            if (line.startsWith("E: ") || line.startsWith("W: "))
                complaints.append(line);
        }
        QVERIFY2(complaints.isEmpty(), complaints.join('\n').constData());

        const QString unpacked = env().root() + QStringLiteral("/unpacked");
        // The package is only unpacked with -x, not installed, and its files are run from there.
        const ToolResult extract = runTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb, unpacked});
        QVERIFY2(extract.ok, extract.output.constData());
        QFile desktopEntry(unpacked + QStringLiteral("/usr/share/applications/%1.desktop").arg(AppId));
        QVERIFY(desktopEntry.open(QIODevice::ReadOnly));
        // The surrounding newlines make this a whole line: the desktop entry starts the program by
        // name alone, without a path.
        QVERIFY(desktopEntry.readAll().contains("\nExec=kestrix99\n"));
        checkAutoDeleteRun(unpacked + QStringLiteral("/usr/bin/kestrix99"));
    }
};

KX_TEST_MAIN(TestInstall)
#include "test_install.moc"
