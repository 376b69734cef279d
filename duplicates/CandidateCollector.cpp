/*
 * Collects the files a duplicate search compares while TTreeScanner walks the chosen drives and
 * roots. find_files_to_compare() normalises the "in", "skip" and "find" fields, shows them, and
 * runs one search per drive and root. It also starts an EarlyKeyReader when content keys are worth
 * reading during the walk. The scanner's folder and file events build the folder tree and append
 * candidates. They also filter against a master drive's keys and queue files for the early reader,
 * folder by folder. After the walk takeEarlyKeys() stores the keys read and ends the reader.
 */
#include "CandidateCollector.h"

#include "DosPathResolver.h"
#include "DupFieldRules.h"
#include "DuplicateHost.h"
#include "HostFileInfo.h"
#include "TTreeScanner.h"

#include <fcntl.h>
#include <string_view>
#include <system_error>

namespace kx::duplicates {

namespace {

const QString kReservedNames = QStringLiteral("mm256.dat mm2048.dat");

// True when name, lower-cased, lies within kReservedNames. Most names hold a byte
// that the text does not (in either case) and are answered without making a string.
bool isReservedName(QByteArrayView rawName, const QString &name)
{
    // Every ASCII character of the two reserved names, in both cases, plus the space.
    static constexpr std::string_view kBytes = "mM256.dDaAtT 048";
    for (const char byte : rawName) {
        // An ASCII byte outside the set rules the name out at once: "readme.txt" fails on 'r'.
        // Bytes from 0x80 up are not judged here, so those names go on to the full test on the
        // decoded name.
        if (static_cast<unsigned char>(byte) < 0x80 && kBytes.find(byte) == std::string_view::npos)
            return false;
    }
    return kReservedNames.contains(name.toLower());
}

// A root ("\data\") as the drive spells it ("\Data\"), exact spelling first; nothing
// when the drive holds no such folder.
std::optional<QString> exactRoot(const kx::platform::DosPathResolver &resolver, QChar letter, const QString &root)
{
    // For example, letter 'c' and root "\data\" give "C:\data\". When that folder exists its exact
    // spelling, such as "C:\Data\", comes back without the two-character drive prefix.
    const QString dosFolder = QString(letter.toUpper()) + u':' + root;
    if (!resolver.toHostFolder(dosFolder))
        return std::nullopt;
    const std::optional<QString> exact = resolver.toExactDos(dosFolder);
    return exact ? std::optional<QString>(exact->mid(2)) : std::nullopt;
}

} // namespace

CandidateCollector::CandidateCollector(TTreeScanner &scanner, DuplicateHost &host, QObject *parent)
    : QObject(parent), m_scanner(scanner), m_host(host)
{
    // Folders that hold desktop.ini are flagged by the scanner so that isFolderSkipped can honour
    // skipDesktopIni.
    m_scanner.setMarkerFileName(QByteArrayLiteral("desktop.ini"));
    connect(&m_scanner, &TTreeScanner::OnDirectoryFound, this, &CandidateCollector::TreeScanner1DirectoryFound);
    connect(&m_scanner, &TTreeScanner::OnFileFound, this, &CandidateCollector::TreeScanner1FileFound);
    connect(&m_scanner, &TTreeScanner::OnDirectoryDone, this, &CandidateCollector::TreeScanner1DirectoryDone);
}

void CandidateCollector::clear()
{
    // Assigning a fresh list frees all blocks and chunks, since CandidateList can only be moved.
    m_candidates = CandidateList();
    m_folders.clear();
    m_openFolders.clear();
    m_masterKeys.clear();
    m_sizesSeen.clear();
}

void CandidateCollector::find_files_to_compare(DupFields &fields, const QString &driveLetters,
                                               const DuplicateOptions &options, const std::atomic_bool &stopRequested,
                                               const DuplicateTexts &texts)
{
    clear();
    m_options = options;
    m_texts = texts;
    m_scannedFolders = 0;
    m_foldersLost = false;

    const kx::platform::DosPathResolver resolver(m_scanner.driveTable());
    // The field shows a root as the first selected drive that holds it spells it.
    auto spelling = [&resolver, &driveLetters](const QString &root) {
        for (const QChar letter : driveLetters) {
            if (const std::optional<QString> exact = exactRoot(resolver, letter, root))
                return *exact;
        }
        return root;
    };
    const DupFieldRules::Roots roots = DupFieldRules::roots(fields.in, texts, spelling);
    for (const QString &message : roots.messages)
        m_host.showMessage(message);
    // The fields are rewritten with their normalised text, and showFields below puts them back on
    // the form.
    fields.in = roots.fieldText;

    const DupFieldRules::Fragments skip = DupFieldRules::skipFragments(fields.skip);
    fields.skip = skip.fieldText;
    m_skipFragments = skip.fragments;

    // An empty file mask means all files; the mask is then read back from the scanner, so the
    // field shows it as the scanner holds it.
    if (fields.find.isEmpty())
        fields.find = QStringLiteral("*.*");
    m_scanner.setFileMaskCommaText(fields.find);
    fields.find = m_scanner.FileMaskCommaText();
    m_host.showFields(fields);

    // Content keys are read beside the walk when they will be needed.
    if (options.requireSameSize && !options.sameDateTime && EarlyKeyReader::worthwhile()) {
        try {
            m_keyReader = std::make_unique<EarlyKeyReader>();
        } catch (const std::system_error &) {
            // No thread to be had: the keys are read after the walk.
        }
    }
    bool masterDone = false;
    for (const QChar letter : driveLetters) {
        const QString drive = QString(letter.toUpper()) + u':';
        // With floppyAsMaster, drive A: collects the master keys and every drive after it is
        // filtered by them; drives listed before A: are collected normally.
        if (options.floppyAsMaster && drive == QLatin1String("A:")) {
            m_mode = MasterMode::Master;
            masterDone = true;
        } else {
            m_mode = masterDone ? MasterMode::Filter : MasterMode::Normal;
        }
        m_host.setStatusText(0, m_mode == MasterMode::Master ? texts.readingMasterDrive
                                    : m_mode == MasterMode::Filter ? texts.matchingMasterDrive
                                                                   : texts.collectingFiles);
        for (const QString &root : roots.roots) {
            if (stopRequested)
                break;
            // Each root is searched in the exact spelling this drive gives it, or as written when
            // the drive lacks that folder.
            m_scanner.setInitialDirectory(drive + exactRoot(resolver, letter, root).value_or(root));
            m_scanner.StartSearch();
            // Once any search reports lost folders, m_foldersLost stays true for the whole run.
            m_foldersLost = m_foldersLost || m_scanner.FoldersLost();
        }
        if (stopRequested)
            break;
    }
    // This runs even after a stop, so the reader is finished and its keys are stored for the
    // candidates already collected.
    takeEarlyKeys();
    m_host.setStatusText(0, QString());
    m_host.setStatusText(1, QString());
}

void CandidateCollector::queueFolderKeys()
{
    // The files gathered for the current folder go to the reader with the folder's descriptor, and
    // m_keyFiles is left empty. The next addToKeyFiles then opens a descriptor for the folder then
    // being walked.
    if (m_keyReader && !m_keyFiles.empty())
        m_keyReader->addFolder(std::move(m_keyFolder), std::exchange(m_keyFiles, {}));
}

void CandidateCollector::takeEarlyKeys()
{
    if (!m_keyReader)
        return;
    queueFolderKeys();
    for (const EarlyKeyReader::Key &key : m_keyReader->finish()) {
        // The key is cut to KeyBits and marked read early, so the comparison can use it instead of
        // reading the file again.
        m_candidates[key.candidate].runKey = (key.key & Candidate::KeyBits) | Candidate::ReadEarlyBit;
    }
    m_keyReader.reset();
}

bool CandidateCollector::isFolderSkipped(const QString &folder, bool holdsDesktopIni) const
{
    // This test ignores case by upper-casing the folder path; the skip fragments are matched
    // against the lower-cased path.
    if (m_options.skipSysBackup && folder.toUpper().contains(QLatin1String("\\SYSBCKUP\\")))
        return true;
    const QString lower = folder.toLower();
    for (const QString &fragment : m_skipFragments) {
        if (lower.contains(fragment))
            return true;
    }
    return m_options.skipDesktopIni && holdsDesktopIni;
}

void CandidateCollector::TreeScanner1DirectoryFound(TTreeScanner *sender)
{
    const QString folder = sender->FileFound().trimmed();
    // With no folder open this is the walk's root, which is stored with its host path. Any other
    // folder is added under the innermost open one by its last name: "C:\data\sub\" gives "sub".
    if (m_openFolders.empty()) {
        m_currentFolder = m_folders.addRoot(folder, sender->CurrentHostFolder());
    } else {
        const QStringView inner = QStringView(folder).chopped(1);
        m_currentFolder = m_folders.addChild(m_openFolders.back(), inner.mid(inner.lastIndexOf(u'\\') + 1));
    }
    // Files queued so far belong to the previous folder's descriptor, so they are handed over
    // before this folder's files start a new list.
    queueFolderKeys();
    // The folder is pushed even when it is skipped, so every DirectoryDone pops the folder its
    // DirectoryFound pushed.
    m_openFolders.push_back(m_currentFolder);
    m_skipCurrentFolder = isFolderSkipped(folder, sender->FolderHoldsMarker());
    if (m_skipCurrentFolder) {
        m_host.setStatusText(1, m_texts.skipping + folder);
        return;
    }
    m_host.setStatusText(1, folder);
    ++m_scannedFolders;
    m_host.showScannedFolders(m_scannedFolders);
}

void CandidateCollector::TreeScanner1DirectoryDone(TTreeScanner *)
{
    queueFolderKeys();
    if (!m_openFolders.empty())
        m_openFolders.pop_back();
}

QString CandidateCollector::keyOf(const QString &name, std::int64_t size) const
{
    // With sizes required the key is the size as text (1024 gives "1024"); otherwise it is the
    // lower-cased name, so the master match ignores case.
    return m_options.requireSameSize ? QString::number(size) : name.toLower();
}

void CandidateCollector::TreeScanner1FileFound(TTreeScanner *sender)
{
    if (m_skipCurrentFolder || !sender->FileEntry())
        return;
    if (!m_skipFileList.isEmpty() && m_skipFileList.contains(sender->FileFound()))
        return;
    // The walk described the entry a moment ago, in this same pass over its folder:
    // that is the fresh look at it (the comparison checks the size again when it reads).
    const kx::platform::FolderEntry *entry = sender->FileEntry();
    const QString name = sender->FileName();
    if (isReservedName(entry->rawName, name))
        return;
    if (!entry->isRegularFile())
        return;
    if (m_options.skipZero && entry->size == 0)
        return;
    if (m_mode == MasterMode::Master)
        m_masterKeys.insert(keyOf(name, entry->size));
    else if (m_mode == MasterMode::Filter && !m_masterKeys.contains(keyOf(name, entry->size)))
        return;

    Candidate candidate;
    candidate.size = entry->size;
    candidate.modifiedSeconds = entry->modified.seconds;
    candidate.attributes = entry->attributes;
    candidate.inode = entry->inode;
    candidate.folder = m_currentFolder;
    // A name the list refuses leaves the file out of the search.
    if (!m_candidates.append(candidate, entry->device, entry->rawName))
        return;
    // A file whose size was not met before may stay alone with it and need no key: the
    // first of each size is read after the walk, when its twins are known.
    if (!m_keyReader)
        return;
    if (!m_sizesSeen.insert(candidate.size))
        addToKeyFiles(sender, entry->rawName, candidate.size, candidate.inode);
}

void CandidateCollector::addToKeyFiles(const TTreeScanner *sender, const QByteArray &rawName, std::int64_t size,
                                       std::uint64_t inode)
{
    if (m_keyFiles.empty()) {
        const int fd = sender->CurrentFolderFd();
        // The folder's descriptor is duplicated with close-on-exec when the first file of a folder
        // is queued, so the reader owns a copy that stays open after the walk moves on. With no
        // descriptor, or a failed duplicate, files are not queued for the reader.
        m_keyFolder = kx::platform::OwnedDescriptor(fd < 0 ? -1 : ::fcntl(fd, F_DUPFD_CLOEXEC, 0));
    }
    if (m_keyFolder.isValid())
        m_keyFiles.push_back(EarlyKeyReader::File{quint32(m_candidates.size() - 1), rawName, size, inode});
}

} // namespace kx::duplicates
