// libFuzzer entry for the files named by the command line's "-delete=" and "-ignore=".
// The input holds the arguments one a line (the first is the folder mask). The files an
// option names are the comma text after its "=", lower-cased unless
// written as host paths, and they stay so when written again; expanded on the sandbox
// drive (from its root as the current folder), every path listed reaches an entry that
// is there and is no folder, as the delete list needs.

#include "FuzzSandbox.h"

#include "CommaText.h"
#include "CommandLine.h"
#include "DosPathResolver.h"
#include "FilePatternExpander.h"
#include "FilePatternExpansion.h"
#include "HostNames.h"
#include "SortedStringList.h"

#include <QDir>

#include <cstdint>
#include <cstdlib>
#include <sys/stat.h>

using kx::app::CommandLine;
using kx::app::CommandLineOption;
using kx::fuzz::FuzzSandbox;

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void checkSpecs(const QString &argument, const CommandLineOption &option)
{
    // "-ignore=" and "-delete=" are eight characters, "=" the last of them.
    check(argument.indexOf(u'=') == 7);
    const QStringList written = kx::readCommaText(argument.mid(8, CommandLine::MaxFileSpecLength));
    const QStringList specs = kx::readCommaText(option.fileSpecs);
    check(specs.size() == written.size());
    // Host paths keep their case, and so do all the files to delete (exact spellings
    // come first); the DOS specs of "-ignore=" are lower-cased.
    const bool deleting = option.kind == CommandLineOption::Kind::Delete;
    for (qsizetype i = 0; i < specs.size(); ++i) {
        const bool keepsCase = deleting || kx::platform::FilePatternExpander::isHostSpec(written.at(i));
        check(specs.at(i) == (keepsCase ? written.at(i) : written.at(i).toLower()));
    }
    check(kx::writeCommaText(specs) == option.fileSpecs);
}

void checkExpansion(const CommandLineOption &option)
{
    const QString &fileSpecs = option.fileSpecs;
    const FuzzSandbox &sandbox = FuzzSandbox::instance();
    kx::SortedStringList listed(kx::SortedStringList::Duplicates::Accept);
    const QString before = QDir::currentPath();
    QDir::setCurrent(sandbox.root());
    if (option.kind == CommandLineOption::Kind::Delete)
        kx::app::expandDeleteSpecs(listed, fileSpecs, sandbox.drives());
    else
        kx::app::expandFileSpecs(listed, fileSpecs, sandbox.drives());
    QDir::setCurrent(before);

    const kx::platform::DosPathResolver resolver(sandbox.drives());
    for (qsizetype i = 0; i < listed.count(); ++i) {
        const std::optional<QString> hostPath = resolver.toHostFile(listed.at(i));
        check(hostPath.has_value());
        struct stat info;
        check(::lstat(kx::platform::encodeHostName(*hostPath).constData(), &info) == 0);
        check(!S_ISDIR(info.st_mode));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QStringList arguments =
        QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)).split(u'\n');
    const CommandLine commandLine(arguments);
    check(commandLine.folderMask() == arguments.first());
    // Each further argument gives its options on its own, in order.
    QList<CommandLineOption> oneByOne;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QList<CommandLineOption> options = CommandLine({QString(), arguments.at(i)}).options();
        check(options.size() <= 1);
        for (const CommandLineOption &option : options) {
            if (option.kind == CommandLineOption::Kind::Ignore || option.kind == CommandLineOption::Kind::Delete) {
                checkSpecs(arguments.at(i), option);
                checkExpansion(option);
            }
        }
        oneByOne += options;
    }
    check(commandLine.options() == oneByOne);
    return 0;
}
