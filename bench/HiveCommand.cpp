// kestrix-bench hive IN OUT [--read-values] [--rewrite]
//
// Loads the hive file IN and saves it to OUT, printing the time of each step. An
// unchanged hive is written back byte for byte. --read-values also reads every value of
// every key (as a registry scan does); --rewrite changes every key that has values
// (sets its first value to what it holds), so the save writes each section anew.

#include "BenchCommand.h"

#include "HiveFile.h"

#include <QElapsedTimer>
#include <QTextStream>

#include <vector>

namespace kx::bench {

namespace {

using kx::platform::HiveFile;
using kx::platform::HiveItem;
using kx::platform::HiveKey;

struct Counts
{
    qint64 keys = 0;
    qint64 values = 0;
};

// Visits every key below root, depth first, without recursion.
template <typename Visit>
void forEachKey(HiveKey *root, Visit visit)
{
    std::vector<HiveKey *> stack{root};
    while (!stack.empty()) {
        HiveKey *key = stack.back();
        stack.pop_back();
        visit(key);
        for (auto it = key->children.rbegin(); it != key->children.rend(); ++it)
            stack.push_back(*it);
    }
}

Counts readAllValues(HiveFile &hive)
{
    Counts counts;
    forEachKey(hive.root(), [&](HiveKey *key) {
        ++counts.keys;
        for (const HiveItem &item : hive.items(key))
            counts.values += item.kind == HiveItem::Value ? 1 : 0;
    });
    return counts;
}

qint64 rewriteAll(HiveFile &hive)
{
    qint64 changed = 0;
    forEachKey(hive.root(), [&](HiveKey *key) {
        for (const HiveItem &item : hive.items(key)) {
            if (item.kind == HiveItem::Value) {
                const HiveItem copy = item;
                hive.setValue(key, copy.name, copy.type, copy.data);
                ++changed;
                break;
            }
        }
    });
    return changed;
}

double milliseconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int hiveCommand(const QStringList &arguments)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList files;
    bool readValues = false;
    bool rewrite = false;
    for (const QString &argument : arguments) {
        if (argument == u"--read-values")
            readValues = true;
        else if (argument == u"--rewrite")
            rewrite = true;
        else
            files += argument;
    }
    if (files.size() != 2) {
        err << "usage: kestrix-bench hive IN OUT [--read-values] [--rewrite]\n";
        return 2;
    }

    HiveFile hive(files[0]);
    QElapsedTimer timer;
    timer.start();
    const bool loaded = hive.load();
    out << "load: " << QString::number(milliseconds(timer), 'f', 1) << " ms\n";
    if (!loaded) {
        err << hive.loadError() << '\n';
        return 1;
    }

    if (readValues) {
        timer.restart();
        const Counts counts = readAllValues(hive);
        out << "read values: " << QString::number(milliseconds(timer), 'f', 1) << " ms (" << counts.keys
            << " keys, " << counts.values << " values)\n";
    }
    if (rewrite) {
        timer.restart();
        const qint64 changed = rewriteAll(hive);
        out << "change: " << QString::number(milliseconds(timer), 'f', 1) << " ms (" << changed << " keys)\n";
    }

    timer.restart();
    QString error;
    const bool saved = hive.saveAs(files[1], &error);
    out << "save: " << QString::number(milliseconds(timer), 'f', 1) << " ms\n";
    if (!saved) {
        err << error << '\n';
        return 1;
    }
    return 0;
}

} // namespace kx::bench
