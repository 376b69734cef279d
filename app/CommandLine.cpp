/*
 * Splits the argument list into the first argument, kept unchanged as the folder mask or read as a
 * help or version request, and the later arguments, each compared case-insensitively with the
 * option names. Ignore and delete options carry their file specifications rewritten as comma text,
 * limited in length and, for ignore, lower-cased except for host paths. All options are collected
 * in the constructor, in argument order.
 */
#include "CommandLine.h"

#include "CommaText.h"
#include "FilePatternExpander.h"

#include <algorithm>

namespace kx::app {

namespace {

const QString AutoDeleteOption = QStringLiteral("-autodel");
const QString IgnorePrefix = QStringLiteral("-ignore=");
const QString DeletePrefix = QStringLiteral("-delete=");
const QString AutoScanPrefix = QStringLiteral("-autoscan");

const char Usage[] =
    "Usage: kestrix99 [folder-mask] [-autodel] [-autoscan] [-ignore=specs] [-delete=specs]\n"
    "\n"
    "Searches the folder mask and its sub-folders on every selected drive for junk files.\n"
    "Started with at least one argument, it searches at once.\n"
    "\n"
    "  folder-mask     the first argument: the folder to search on each drive, taken as\n"
    "                  typed, never as one of the options below: \\ (the root folders,\n"
    "                  the default), \\Windows\\Temp, or a host path such as /var/tmp\n"
    "  -autodel        after the search, delete every file found WITHOUT ASKING (to the\n"
    "                  trash when the Recycle Bin option is on) and close\n"
    "  -autoscan       also search once at start, before the drive list is filled\n"
    "  -ignore=specs   comma-separated file specifications (* and ? allowed, such as\n"
    "                  C:\\Temp\\*.log) whose files are never listed; may be repeated\n"
    "  -delete=specs   the same, for files that are always listed\n"
    "  -h, --help      print this help and end\n"
    "  --version       print the version and end\n"
    "\n"
    "Options after the first argument are recognised in any case. Drives are the links in\n"
    "$WINEPREFIX/dosdevices when WINEPREFIX is set; see kestrix99(1) for the rest.\n";

} // namespace

CommandLine::CommandLine(const QStringList &arguments)
    : m_arguments(arguments)
{
    // Starts at index 1: the first argument is the folder mask and is never parsed as an option.
    for (qsizetype i = 1; i < m_arguments.size(); ++i)
        parseOption(m_arguments.at(i), m_options);
}

CommandLine::Request CommandLine::request() const
{
    // With no arguments there is nothing to ask for, so the program simply runs.
    if (m_arguments.isEmpty())
        return Request::Run;
    const QString &first = m_arguments.first();
    if (first == QLatin1String("--help") || first == QLatin1String("-h"))
        return Request::Usage;
    if (first == QLatin1String("--version"))
        return Request::Version;
    return Request::Run;
}

QString CommandLine::usage() { return QString::fromLatin1(Usage); }

QString CommandLine::version() { return QStringLiteral("Kestrix 99 4.3.0.658\n"); }

bool CommandLine::asksForAutoDelete() const
{
    // "-autodel" counts wherever it appears after the first argument.
    return std::any_of(m_options.begin(), m_options.end(),
                       [](const CommandLineOption &option) { return option.kind == CommandLineOption::Kind::AutoDelete; });
}

std::optional<QString> CommandLine::folderMask() const
{
    // An empty argument list gives no mask, so the caller falls back to its own default.
    if (m_arguments.isEmpty())
        return std::nullopt;
    return m_arguments.first();
}

void CommandLine::parseOption(const QString &argument, QList<CommandLineOption> &options)
{
    using Kind = CommandLineOption::Kind;
    // "-autodel" has to match the whole argument, while the other options only test the start, so
    // "-AutoScanNow" still counts as "-autoscan". An argument that matches none of them adds
    // nothing.
    const QString lowered = argument.toLower();
    if (lowered == AutoDeleteOption)
        options.append({Kind::AutoDelete, {}});
    if (lowered.startsWith(IgnorePrefix))
        options.append({Kind::Ignore, fileSpecsAfter(argument, IgnorePrefix.size(), false)});
    if (lowered.startsWith(DeletePrefix))
        options.append({Kind::Delete, fileSpecsAfter(argument, DeletePrefix.size(), true)});
    if (lowered.startsWith(AutoScanPrefix))
        options.append({Kind::AutoScan, {}});
}

// The prefixes are ASCII, so the option's text starts at the same place in the argument
// as in its lower-cased form. Files to delete keep the case they were given in: a name
// without wildcards names the file of that exact spelling first.
QString CommandLine::fileSpecsAfter(const QString &argument, qsizetype prefixLength, bool keepCase)
{
    // mid() keeps at most 999 characters after the prefix, so a longer text is cut there, possibly
    // inside its last specification. For example, "-IGNORE=C:\Temp\*.LOG" yields "c:\temp\*.log".
    QStringList specs = readCommaText(argument.mid(prefixLength, MaxFileSpecLength));
    for (QString &spec : specs) {
        if (!keepCase && !platform::FilePatternExpander::isHostSpec(spec))
            spec = spec.toLower();
    }
    // The specifications are joined again into the single comma text that
    // CommandLineOption::fileSpecs holds.
    return writeCommaText(specs);
}

} // namespace kx::app
