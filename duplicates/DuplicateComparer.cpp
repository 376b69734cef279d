#include "DuplicateComparer.h"

#include "ContentClasses.h"
#include "DuplicateHost.h"
#include "FileContent.h"
#include "FileAttributes.h"
#include "FileListModel.h"
#include "HostNames.h"
#include "ParallelChunks.h"
#include "TextOrder.h"

#include <QLocale>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <numeric>
#include <sys/xattr.h>
#include <thread>

namespace kx::duplicates {

using GroupPlace = kx::scan::FileListModel::GroupPlace;

namespace {

// Candidates whose keys one thread reads at a time: small enough that the window's
// events are handled often, large enough that handing out chunks costs nothing.
constexpr std::size_t KeyChunk = 128;
// Runs shorter than this are split ahead of the listing, RunChunk of them at a time.
constexpr std::size_t ShortRun = 32;
constexpr std::size_t RunChunk = 16;
// The key of the group being formed before the first candidate.
constexpr std::int64_t NoGroup = -1;
// Name mode puts every candidate into one group, whatever its size, so all share one
// group key. Any value but NoGroup would do: it only has to differ from it, and is
// never read as a size (name runs compare no bytes).
constexpr std::int64_t NameModeGroupKey = 1234567890;

QString joinHost(const QString &folder, const QString &name)
{
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

QString asciiUpper(const QString &text)
{
    QString upper = text;
    for (QChar &c : upper) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    }
    return upper;
}

// Raw names equal but for the case of ASCII letters.
bool sameAsciiFolded(QByteArrayView a, QByteArrayView b)
{
    auto folded = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&folded](char x, char y) { return folded(x) == folded(y); });
}

QString asciiLower(const QString &text)
{
    QString lower = text;
    for (QChar &c : lower) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    }
    return lower;
}

// The order in which candidates are met: size mode by size (equal sizes together),
// name mode by name without regard to case; equal keys in the order they were found.
// Groups are walked from the largest key down.
//
// Name mode sorts the run keys themselves (names with ASCII letters upper-cased), ties
// of the locale's order broken by the keys' code points: names of one run are always
// adjacent, even where the locale folds more than ASCII (the Kelvin sign as a k).
std::vector<quint32> walkOrder(const CandidateList &candidates, bool bySize)
{
    std::vector<quint32> order(candidates.size());
    std::iota(order.begin(), order.end(), 0u);
    if (bySize) {
        std::stable_sort(order.begin(), order.end(), [&](quint32 a, quint32 b) {
            return candidates[a].size > candidates[b].size;
        });
        return order;
    }
    std::vector<QString> keys;
    keys.reserve(candidates.size());
    for (std::size_t index = 0; index < candidates.size(); ++index)
        keys.push_back(asciiUpper(candidates.name(candidates[index])));
    const kx::TextOrder text = kx::TextOrder::userLocale();
    std::stable_sort(order.begin(), order.end(), [&](quint32 a, quint32 b) {
        const int byText = text.compare(keys[a], keys[b]);
        return byText != 0 ? byText > 0 : keys[a] > keys[b];
    });
    return order;
}

// The walk skips the stored attributes of files when hidden files are reported anyway;
// the entries shown get them here.
quint32 storedAttributes(const QString &hostPath, quint32 attributes)
{
    char value[256];
    const ssize_t length = ::lgetxattr(kx::platform::encodeHostName(hostPath).constData(),
                                       kx::platform::kDosAttribName, value, sizeof value);
    if (length <= 0)
        return attributes;
    const std::optional<quint32> stored = kx::platform::parseDosAttrib(value, qsizetype(length));
    return stored ? kx::platform::withStoredAttributes(attributes, *stored) : attributes;
}

} // namespace

DuplicateComparer::DuplicateComparer(DuplicateHost &host, kx::scan::FileListModel &list)
    : m_host(host), m_list(list)
{
}

void DuplicateComparer::countListed(const DuplicateTexts &texts)
{
    m_texts = texts;
    m_dupFoundCount = 0;
    m_comparedBytes = 0;
    QSet<quint32> groupsSeen;
    for (int row = 0; row < m_list.count(); ++row) {
        const quint32 group = m_list.group(row);
        if (group == 0 || !groupsSeen.contains(group)) {
            groupsSeen.insert(group);
            continue;
        }
        ++m_dupFoundCount;
        if (m_countsBytes)
            m_comparedBytes += m_list.size(row);
    }
    update_compare_display();
}

QString DuplicateComparer::sizeText(std::int64_t bytes) const
{
    return m_texts.sizeLabel + QLocale().toString(qlonglong(bytes));
}

QString DuplicateComparer::foundText(std::int64_t found) const
{
    return m_texts.filesLabel + QStringLiteral(": ") + QLocale().toString(qlonglong(found));
}

void DuplicateComparer::update_compare_display()
{
    m_host.showCounters(sizeText(m_comparedBytes), foundText(m_dupFoundCount));
}

quint32 DuplicateComparer::do_checksum(const Candidate &candidate, int folderFd, const QByteArray &name) const
{
    if (candidate.size == 0 || !m_options.requireSameSize)
        return 0;
    // The time stamp is the one the walk read a moment ago; the comparison checks the
    // contents anyway.
    const quint32 key = m_options.sameDateTime
        ? FileContent::packDosTime(candidate.modifiedSeconds)
        : FileContent::contentSum(folderFd, name, candidate.size);
    return key & 0x7FFFFFFFu;
}

void DuplicateComparer::readRunKeys(CandidateList &candidates, const FolderList &folders,
                                    const std::vector<quint32> &order)
{
    // Only files that share their size with another need a key.
    std::vector<bool> needed(candidates.size(), false);
    for (std::size_t first = 0; first < order.size();) {
        std::size_t end = first + 1;
        while (end < order.size() && candidates[order[end]].size == candidates[order[first]].size)
            ++end;
        if (end - first >= 2) {
            for (std::size_t i = first; i < end; ++i)
                needed[order[i]] = true;
        }
        first = end;
    }
    // Most keys may have been read while the walk went on (see EarlyKeyReader.h).
    std::vector<std::size_t> keyed;
    for (std::size_t index = 0; index < candidates.size(); ++index) {
        if (needed[index] && !candidates[index].keyReadEarly())
            keyed.push_back(index);
        candidates[index].runKey &= Candidate::KeyBits;
    }
    // The candidates of one folder arrived together: each chunk opens each of its folders
    // once, and only when contents are read. The keys of files in different chunks are
    // read side by side (see ParallelChunks.h); each thread writes the keys of its own
    // chunks only.
    const bool readsContent = !m_options.sameDateTime;
    auto keyChunk = [&](std::size_t first, std::size_t end) {
        if (!readsContent) {
            for (std::size_t at = first; at < end; ++at)
                candidates[keyed[at]].runKey = do_checksum(candidates[keyed[at]], -1, QByteArray());
            return;
        }
        std::vector<FileContent::SumRequest> sums;
        for (std::size_t folderFirst = first; folderFirst < end;) {
            const quint32 folder = candidates[keyed[folderFirst]].folder;
            std::size_t folderEnd = folderFirst;
            sums.clear();
            for (; folderEnd < end && candidates[keyed[folderEnd]].folder == folder; ++folderEnd) {
                const Candidate &candidate = candidates[keyed[folderEnd]];
                sums.push_back({candidates.rawName(candidate).toByteArray(), candidate.size, candidate.inode});
            }
            const kx::platform::OwnedDescriptor folderFd = FileContent::openFolder(folders.hostFolder(folder));
            FileContent::contentSums(folderFd.get(), sums);
            for (std::size_t at = folderFirst; at < folderEnd; ++at)
                candidates[keyed[at]].runKey = sums[at - folderFirst].sum & Candidate::KeyBits;
            folderFirst = folderEnd;
        }
    };
    std::atomic<std::size_t> done{0};
    auto countedChunk = [&](std::size_t first, std::size_t end) {
        keyChunk(first, end);
        done += end - first;
    };
    auto keepGoing = [&] {
        // The bar sweeps once for the keys.
        const std::size_t keyedSoFar = std::min(done.load(), keyed.size());
        if (keyedSoFar > 0)
            m_host.setProgressPosition(int(keyed[keyedSoFar - 1]));
        m_host.workProgressed();
        return !stopRequested();
    };
    if (!keepGoing())
        return;
    ParallelChunks::run(keyed.size(), readsContent ? KeyChunk : keyed.size(), countedChunk, keepGoing);
}

std::vector<bool> DuplicateComparer::inKeyRuns(const CandidateList &candidates, const std::vector<quint32> &order)
{
    std::vector<bool> inRun(candidates.size(), false);
    std::vector<quint32> keys;
    for (std::size_t first = 0; first < order.size();) {
        std::size_t end = first + 1;
        while (end < order.size() && candidates[order[end]].size == candidates[order[first]].size)
            ++end;
        if (end - first >= 2) {
            keys.clear();
            for (std::size_t i = first; i < end; ++i)
                keys.push_back(candidates[order[i]].runKey);
            std::sort(keys.begin(), keys.end());
            for (std::size_t i = first; i < end; ++i) {
                const auto [low, high] = std::equal_range(keys.begin(), keys.end(), candidates[order[i]].runKey);
                inRun[order[i]] = high - low >= 2;
            }
        }
        first = end;
    }
    return inRun;
}

DuplicateComparer::Member DuplicateComparer::memberOf(const CandidateList &candidates, quint32 index,
                                                      const FolderList &folders) const
{
    const Candidate &candidate = candidates[index];
    Member member;
    const QString name = candidates.name(candidate);
    member.dosFolder = folders.dosFolder(candidate.folder);
    member.hostFolder = folders.hostFolder(candidate.folder);
    member.dosPath = member.dosFolder + name;
    member.size = candidate.size;
    member.modifiedSeconds = candidate.modifiedSeconds;
    member.attributes = candidate.attributes;
    member.hostPath = joinHost(member.hostFolder, name);
    member.name = name;
    if (!m_options.requireSameSize)
        member.nameKey = asciiUpper(name);
    member.device = candidates.device(index);
    member.inode = candidate.inode;
    return member;
}

void DuplicateComparer::compare_files(CandidateList &candidates, FolderList &folders,
                                      const DuplicateOptions &options, const std::atomic_bool &stopRequested,
                                      const DuplicateTexts &texts, bool scanCompleted)
{
    m_compareInProgress = true;
    m_comparedBytes = 0;
    m_dupFoundCount = 0;
    m_columnsFitted = false;
    m_options = options;
    m_texts = texts;
    m_countsBytes = options.requireSameSize;
    m_stopRequested = &stopRequested;
    m_processed = 0;

    m_host.setProgressMaximum(candidates.empty() ? 1 : int(candidates.size()) - 1);
    m_host.setProgressVisible(true);
    m_host.setStatusText(0, texts.preparingComparison);
    m_list.clear();

    std::vector<quint32> order = walkOrder(candidates, options.requireSameSize);
    if (options.requireSameSize) {
        readRunKeys(candidates, folders, order);
        if (!this->stopRequested()) {
            // Only files that share their size and key with another are compared: the
            // others are let go before the comparison's own memory is taken. The files
            // kept keep their order, and so every order made of it.
            candidates = candidates.keeping(inKeyRuns(candidates, order));
            m_host.workProgressed();
            order = walkOrder(candidates, true);
            m_host.setProgressMaximum(candidates.empty() ? 1 : int(candidates.size()) - 1);
        }
        confirmShortRuns(candidates, folders, order);
    }
    listGroups(candidates, folders, order);

    m_prepared.clear();
    showFinalStatus(scanCompleted);
    m_list.flushPending();
    m_host.setProgressVisible(false);
    m_host.setProgressPosition(0);
    candidates = CandidateList();
    folders.clear();
    m_compareInProgress = false;
    m_stopRequested = nullptr;
}

void DuplicateComparer::listGroups(const CandidateList &candidates, const FolderList &folders,
                                   const std::vector<quint32> &order)
{
    const bool bySize = m_options.requireSameSize;
    // The members of the current group.
    std::vector<quint32> group;
    std::int64_t groupKey = NoGroup;
    auto evaluatePending = [&] {
        if (group.size() >= 2)
            EvaluateGroup(groupKey, group, candidates, folders);
        group.clear();
    };
    for (const quint32 index : order) {
        if (stopRequested())
            break;
        const Candidate &candidate = candidates[index];
        const std::int64_t key = bySize ? candidate.size : NameModeGroupKey;
        if (key != groupKey)
            evaluatePending();
        if (group.size() == 1) {
            m_host.setStatusText(1, groupStatus(candidates.size()));
            m_host.repaintStatus();
        }
        groupKey = key;
        group.push_back(index);
        ++m_processed;
    }
    if (!stopRequested())
        evaluatePending();
}

// Size mode compares files of one size; name mode has one group of every candidate.
QString DuplicateComparer::groupStatus(std::size_t candidateCount) const
{
    if (m_options.requireSameSize)
        return m_texts.comparingEqualSizes;
    return m_texts.comparingCount + u' ' + QLocale().toString(qulonglong(candidateCount))
        + QStringLiteral(" files ...");
}

void DuplicateComparer::showFinalStatus(bool scanCompleted)
{
    QString status = scanCompleted ? m_texts.noDuplicatesFound : m_texts.scanInterrupted;
    if (stopRequested())
        status = m_texts.comparisonInterrupted;
    if (m_dupFoundCount != 0)
        status = m_texts.duplicatesFound;
    m_host.setStatusText(1, status);
}

void DuplicateComparer::EvaluateGroup(std::int64_t size, std::vector<quint32> &group,
                                      const CandidateList &candidates, const FolderList &folders)
{
    const bool bySize = m_options.requireSameSize;
    m_groupLine = 0;
    m_groupStart = m_processed - int(group.size());
    const kx::TextOrder order = kx::TextOrder::userLocale();
    // Paths are built only for runs of two or more.
    for (const auto &[first, end] : runsOf(group, candidates, bySize)) {
        if (stopRequested())
            break;
        if (end - first >= 2 && bySize) {
            evaluateSizeRun(size, std::vector<quint32>(group.begin() + first, group.begin() + end), candidates,
                            folders, order);
        } else if (end - first >= 2) {
            std::vector<Member> run;
            run.reserve(end - first);
            for (std::size_t i = first; i < end; ++i)
                run.push_back(memberOf(candidates, group[i], folders));
            evaluateRun(std::move(run));
        } else {
            ++m_groupLine;
        }
    }
    finishGroup();
}

// A name run, in walk order.
void DuplicateComparer::evaluateRun(std::vector<Member> run)
{
    // Two paths to one file are one file: only the first of them takes part.
    QSet<QPair<quint64, quint64>> identities;
    std::vector<Member> pending;
    for (Member &member : run) {
        if (!identities.contains({member.device, member.inode})) {
            identities.insert({member.device, member.inode});
            pending.push_back(std::move(member));
        }
    }
    ++m_groupLine; // the run's first line
    m_host.workProgressed();
    listSameNames(pending);
}

// A run of one size and key, in walk order. Its files are split by content first; only
// the files of classes of two or more become entries, each class in path order, headed
// by its first file, and the classes in the order of their heads, as if the whole run
// had been put in path order first.
void DuplicateComparer::evaluateSizeRun(std::int64_t size, std::vector<quint32> run, const CandidateList &candidates,
                                        const FolderList &folders, const kx::TextOrder &order)
{
    std::vector<ContentClasses::Class> classes;
    std::vector<quint32> attributes; // by position in the run, when read ahead
    const auto prepared = m_prepared.find(run.front());
    if (prepared != m_prepared.end() && prepared->split) {
        run = std::move(prepared->run);
        classes = std::move(prepared->classes);
        attributes = std::move(prepared->attributes);
        m_prepared.erase(prepared);
        ++m_groupLine; // the run's first line
        m_host.workProgressed();
    } else {
        keepFirstPathToEachFile(run, candidates, folders, order);
        ++m_groupLine;
        m_host.workProgressed();
        classes = hashLongRun(size, run, hostPathsOf(run, candidates, folders), candidates);
    }
    if (stopRequested())
        return;

    struct Listed
    {
        std::vector<Member> members; // in path order
        std::size_t headPosition = 0; // the head's place in the run: ties keep walk order
    };
    std::vector<Listed> listed;
    for (const ContentClasses::Class &equal : classes) {
        std::vector<std::pair<Member, std::size_t>> byPath;
        for (const std::size_t position : equal) {
            byPath.emplace_back(memberOf(candidates, run[position], folders), position);
            if (!attributes.empty()) {
                byPath.back().first.attributes = attributes[position];
                byPath.back().first.attributesStored = true;
            }
        }
        std::stable_sort(byPath.begin(), byPath.end(), [&order](const auto &a, const auto &b) {
            return order.compare(a.first.dosPath, b.first.dosPath) < 0;
        });
        Listed entry;
        entry.headPosition = byPath.front().second;
        for (auto &member : byPath)
            entry.members.push_back(std::move(member.first));
        listed.push_back(std::move(entry));
    }
    std::sort(listed.begin(), listed.end(), [&order](const Listed &a, const Listed &b) {
        const int byPath = order.compare(a.members.front().dosPath, b.members.front().dosPath);
        return byPath != 0 ? byPath < 0 : a.headPosition < b.headPosition;
    });
    for (const Listed &entry : listed) {
        for (const Member &member : entry.members)
            addToList(member, &member == &entry.members.front() ? GroupPlace::Head : GroupPlace::Member);
        m_dupFoundCount += std::int64_t(entry.members.size()) - 1;
        m_comparedBytes += (std::int64_t(entry.members.size()) - 1) * size;
    }
    m_groupLine += int(run.size()) - 1;
}

// Two paths to one file are one file: of each file only its first path in path order
// takes part (ties in walk order).
void DuplicateComparer::keepFirstPathToEachFile(std::vector<quint32> &run, const CandidateList &candidates,
                                                const FolderList &folders, const kx::TextOrder &order) const
{
    QHash<QPair<quint64, quint64>, std::size_t> firstByIdentity;
    std::vector<bool> dropped(run.size(), false);
    for (std::size_t position = 0; position < run.size(); ++position) {
        const Candidate &candidate = candidates[run[position]];
        const QPair<quint64, quint64> identity{candidates.device(run[position]), candidate.inode};
        const auto found = firstByIdentity.constFind(identity);
        if (found == firstByIdentity.cend()) {
            firstByIdentity.insert(identity, position);
            continue;
        }
        const std::size_t kept = *found;
        const auto dosPathAt = [&](std::size_t at) {
            return folders.dosFolder(candidates[run[at]].folder) + candidates.name(candidates[run[at]]);
        };
        if (order.compare(dosPathAt(position), dosPathAt(kept)) < 0) {
            dropped[kept] = true;
            firstByIdentity.insert(identity, position);
        } else {
            dropped[position] = true;
        }
    }
    std::vector<quint32> kept;
    for (std::size_t position = 0; position < run.size(); ++position) {
        if (!dropped[position])
            kept.push_back(run[position]);
    }
    run.swap(kept);
}

// Every member of a name run is a duplicate of its head.
void DuplicateComparer::listSameNames(const std::vector<Member> &run)
{
    if (run.size() < 2)
        return;
    ++m_groupLine;
    ++m_dupFoundCount;
    m_host.setProgressPosition(m_groupLine);
    update_compare_display();
    m_host.setStatusText(0, m_texts.comparingName + u' ' + run.front().nameKey);
    addToList(run[0], GroupPlace::Head);
    addToList(run[1], GroupPlace::Member);
    for (std::size_t i = 2; i < run.size(); ++i) {
        ++m_groupLine;
        ++m_dupFoundCount;
        addToList(run[i], GroupPlace::Member);
    }
}

// The classes of equal content (and, with "same name", equal names) among the run's
// files: positions in the run, each class ascending.
std::vector<ContentClasses::Class> DuplicateComparer::hashLongRun(std::int64_t size, const std::vector<quint32> &run,
                                                                  const std::vector<QString> &hostPaths,
                                                                  const CandidateList &candidates)
{
    const std::int64_t bytesInRun = std::int64_t(run.size()) * size;
    auto progress = [&](std::int64_t bytesRead) {
        showRunProgress(run.size(), bytesRead, bytesInRun);
        m_host.workProgressed();
        return !stopRequested();
    };
    return splitByContent(size, run, hostPaths, candidates, progress);
}

std::vector<ContentClasses::Class> DuplicateComparer::splitByContent(
    std::int64_t size, const std::vector<quint32> &run, const std::vector<QString> &hostPaths,
    const CandidateList &candidates, const std::function<bool(std::int64_t)> &progress) const
{
    std::vector<ContentClasses::Class> classes;
    std::int64_t bytesBefore = 0;
    bool stopped = false;
    auto partProgress = [&](std::int64_t bytesRead) {
        stopped = progress && !progress(bytesBefore + bytesRead);
        return !stopped;
    };
    for (const ContentClasses::Class &sameName : nameClasses(run, candidates)) {
        std::vector<QString> paths;
        for (const std::size_t position : sameName)
            paths.push_back(hostPaths[position]);
        for (const ContentClasses::Class &equal : ContentClasses::split(paths, size, partProgress)) {
            ContentClasses::Class members;
            for (const std::size_t index : equal)
                members.push_back(sameName[index]);
            classes.push_back(std::move(members));
        }
        if (stopped)
            return {};
        bytesBefore += std::int64_t(sameName.size()) * size;
    }
    return classes;
}

std::vector<QString> DuplicateComparer::hostPathsOf(const std::vector<quint32> &run, const CandidateList &candidates,
                                                    const FolderList &folders) const
{
    std::vector<QString> hostPaths;
    hostPaths.reserve(run.size());
    for (const quint32 index : run)
        hostPaths.push_back(joinHost(folders.hostFolder(candidates[index].folder), candidates.name(candidates[index])));
    return hostPaths;
}

std::vector<std::pair<std::size_t, std::size_t>> DuplicateComparer::runsOf(std::vector<quint32> &group,
                                                                           const CandidateList &candidates, bool bySize)
{
    if (bySize) {
        std::stable_sort(group.begin(), group.end(), [&candidates](quint32 a, quint32 b) {
            return candidates[a].runKey < candidates[b].runKey;
        });
    }
    auto sameKey = [&](quint32 a, quint32 b) {
        return bySize ? candidates[a].runKey == candidates[b].runKey
                      : sameAsciiFolded(candidates.rawName(candidates[a]), candidates.rawName(candidates[b]));
    };
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (std::size_t first = 0; first < group.size();) {
        std::size_t end = first + 1;
        while (end < group.size() && sameKey(group[first], group[end]))
            ++end;
        runs.emplace_back(first, end);
        first = end;
    }
    return runs;
}

void DuplicateComparer::confirmShortRuns(const CandidateList &candidates, const FolderList &folders,
                                         const std::vector<quint32> &order)
{
    m_prepared.clear();
    struct Pending
    {
        quint32 firstCandidate = 0;
        std::int64_t size = 0;
        PreparedRun prepared;
    };
    std::vector<Pending> pending;
    const kx::TextOrder text = kx::TextOrder::userLocale();
    for (std::size_t first = 0; first < order.size();) {
        std::size_t end = first + 1;
        while (end < order.size() && candidates[order[end]].size == candidates[order[first]].size)
            ++end;
        std::vector<quint32> group(order.begin() + std::ptrdiff_t(first), order.begin() + std::ptrdiff_t(end));
        for (const auto &[runFirst, runEnd] : runsOf(group, candidates, true)) {
            // Long runs are split as they are listed, with threads of their own.
            if (runEnd - runFirst < 2 || runEnd - runFirst >= ShortRun)
                continue;
            Pending run;
            run.firstCandidate = group[runFirst];
            run.size = candidates[group[runFirst]].size;
            run.prepared.run.assign(group.begin() + std::ptrdiff_t(runFirst), group.begin() + std::ptrdiff_t(runEnd));
            keepFirstPathToEachFile(run.prepared.run, candidates, folders, text);
            pending.push_back(std::move(run));
        }
        first = end;
    }
    std::atomic<std::size_t> done{0};
    // The bar sweeps once for the short runs, as it does for the keys.
    auto keepGoing = [&] {
        m_host.setProgressPosition(int(std::int64_t(candidates.size()) * std::int64_t(done.load())
                                       / std::int64_t(std::max<std::size_t>(pending.size(), 1))));
        m_host.workProgressed();
        return !stopRequested();
    };
    // Short runs may still hold large files: between two blocks of them, the calling
    // thread tells the host of its progress, and every thread stops when asked.
    const std::thread::id callingThread = std::this_thread::get_id();
    auto betweenBlocks = [&](std::int64_t) {
        return std::this_thread::get_id() == callingThread ? keepGoing() : !stopRequested();
    };
    auto splitChunk = [&](std::size_t chunkFirst, std::size_t chunkEnd) {
        for (std::size_t at = chunkFirst; at < chunkEnd && !stopRequested(); ++at) {
            PreparedRun &prepared = pending[at].prepared;
            const std::vector<QString> hostPaths = hostPathsOf(prepared.run, candidates, folders);
            prepared.classes = splitByContent(pending[at].size, prepared.run, hostPaths, candidates, betweenBlocks);
            // The listing shows the stored attributes of the files it lists: read here,
            // on every thread, rather than one by one as the list fills.
            prepared.attributes.assign(prepared.run.size(), 0);
            for (const ContentClasses::Class &equal : prepared.classes) {
                for (const std::size_t position : equal)
                    prepared.attributes[position] =
                        storedAttributes(hostPaths[position], candidates[prepared.run[position]].attributes);
            }
            prepared.split = true;
        }
        done += chunkEnd - chunkFirst;
    };
    if (!ParallelChunks::run(pending.size(), RunChunk, splitChunk, keepGoing) || stopRequested())
        return;
    for (Pending &run : pending)
        m_prepared.insert(run.firstCandidate, std::move(run.prepared));
}

// The run split by name (ASCII letters folded) when duplicates must share their name,
// else the whole run; each part in walk order.
std::vector<ContentClasses::Class> DuplicateComparer::nameClasses(const std::vector<quint32> &run,
                                                                  const CandidateList &candidates) const
{
    std::vector<ContentClasses::Class> parts;
    if (!m_options.sameName) {
        parts.emplace_back(run.size());
        std::iota(parts.back().begin(), parts.back().end(), std::size_t(0));
        return parts;
    }
    QHash<QString, std::size_t> partByName;
    for (std::size_t i = 0; i < run.size(); ++i) {
        const QString name = asciiLower(candidates.name(candidates[run[i]]));
        auto found = partByName.constFind(name);
        if (found == partByName.cend()) {
            partByName.insert(name, parts.size());
            parts.push_back({i});
        } else {
            parts[*found].push_back(i);
        }
    }
    return parts;
}

// The progress bar moves through the run's lines as its bytes are read.
void DuplicateComparer::showRunProgress(std::size_t runSize, std::int64_t bytesRead, std::int64_t bytesInRun)
{
    const std::int64_t linesRead = bytesInRun > 0 ? std::int64_t(runSize) * bytesRead / bytesInRun : 0;
    const int position = m_groupStart + m_groupLine + int(linesRead);
    if (position != m_shownPosition) {
        m_shownPosition = position;
        m_host.setProgressPosition(position);
    }
}

// The file was read a moment ago: the entry is made from what the walk learnt of it.
void DuplicateComparer::addToList(const Member &member, GroupPlace place)
{
    kx::scan::FoundFile file;
    file.dosFolder = kx::scan::FoundFile::normalDosFolder(member.dosFolder);
    file.hostFolder = member.hostFolder;
    file.name = member.name;
    file.size = member.size;
    file.modified = kx::platform::FileTime{member.modifiedSeconds, 0};
    file.attributes = member.attributesStored ? member.attributes : storedAttributes(member.hostPath, member.attributes);
    file.device = member.device;
    file.inode = member.inode;
    m_list.addFile(file, place);
}

void DuplicateComparer::finishGroup()
{
    m_host.workProgressed();
    update_compare_display();
    m_host.setProgressPosition(m_processed);
    if (!m_columnsFitted && m_dupFoundCount > 0) {
        m_list.flushPending();
        m_host.fitListColumns();
        m_columnsFitted = true;
    }
    m_list.flushPending();
    m_host.repaintList();
}

} // namespace kx::duplicates
