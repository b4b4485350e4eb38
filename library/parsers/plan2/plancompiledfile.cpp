// SPDX-License-Identifier: MIT
#include "plancompiledfile_p.h"

#include <QHash>
#include <QSet>

#include <list>
#include <mutex>

using namespace Festrel;

namespace
{
bool isEmbedded(const QString &path)
{
    return path.startsWith(QLatin1String(":/"));
}

// The files of the process. Embedded files are few (the bundle) and never
// change, so they stay; files on disk are any paths a program opens, so only
// the most recently used ones stay, newest first.
// std::mutex rather than QMutex: ThreadSanitizer sees its locking, which
// happens inside uninstrumented Qt for a QMutex.
struct Cache {
    std::mutex mutex;
    QHash<QString, std::shared_ptr<const PlanCompiledFile>> embedded;
    std::list<std::shared_ptr<const PlanCompiledFile>> onDisk;
    // About how many bytes the files on disk use, kept with them.
    std::size_t diskBytes = 0;
};

std::size_t approximateSize(const PlanCompiledFile &file);

Cache &cache()
{
    static Cache instance;
    return instance;
}
} // namespace

std::shared_ptr<const PlanCompiledFile> PlanCompiledFileCache::find(const QString &path, const QByteArray &contents)
{
    Cache &files = cache();
    const std::lock_guard<std::mutex> locker(files.mutex);
    if (isEmbedded(path)) {
        // A resource's bytes never change; a whole compiled one keeps none.
        const auto found = files.embedded.constFind(path);
        if (found == files.embedded.constEnd()) {
            return nullptr;
        }
        const auto &file = found.value();
        return (file->rulesCompiled && file->contents.isEmpty()) || file->contents == contents ? file : nullptr;
    }
    for (auto it = files.onDisk.begin(); it != files.onDisk.end(); ++it) {
        if ((*it)->path == path) {
            if ((*it)->contents != contents) {
                return nullptr;
            }
            files.onDisk.splice(files.onDisk.begin(), files.onDisk, it);
            return files.onDisk.front();
        }
    }
    return nullptr;
}

std::shared_ptr<const PlanCompiledFile> PlanCompiledFileCache::findEmbedded(const QString &path)
{
    if (!isEmbedded(path)) {
        return nullptr;
    }
    Cache &files = cache();
    const std::lock_guard<std::mutex> locker(files.mutex);
    return files.embedded.value(path);
}

std::shared_ptr<const PlanCompiledFile> PlanCompiledFileCache::insert(std::shared_ptr<const PlanCompiledFile> file)
{
    Cache &files = cache();
    const std::lock_guard<std::mutex> locker(files.mutex);
    if (isEmbedded(file->path)) {
        auto &kept = files.embedded[file->path];
        if (!kept || (file->rulesCompiled && !kept->rulesCompiled)) {
            kept = file;
        }
        return kept;
    }
    for (auto it = files.onDisk.begin(); it != files.onDisk.end(); ++it) {
        if ((*it)->path == file->path) {
            if ((*it)->contents == file->contents && ((*it)->rulesCompiled || !file->rulesCompiled)) {
                // Another driver compiled the same bytes meanwhile; share its file.
                files.onDisk.splice(files.onDisk.begin(), files.onDisk, it);
                return files.onDisk.front();
            }
            files.diskBytes -= approximateSize(**it);
            files.onDisk.erase(it);
            break;
        }
    }
    files.onDisk.push_front(file);
    files.diskBytes += approximateSize(*file);
    // The oldest go first, until both bounds hold; a file larger than the
    // byte bound alone is not kept at all (its drivers keep it while they live).
    while (!files.onDisk.empty()
           && (int(files.onDisk.size()) > diskFileCapacity || files.diskBytes > diskByteCapacity)) {
        files.diskBytes -= approximateSize(*files.onDisk.back());
        files.onDisk.pop_back();
    }
    return file;
}

namespace
{
std::size_t stringBytes(const QString &string)
{
    // QString data: a header of 24 bytes and UTF-16 text with its terminator.
    return string.isEmpty() ? 0 : 24 + 2 * std::size_t(string.size() + 1);
}

std::size_t approximateSize(const PlanCompiledFile &file)
{
    const PlanProgram &program = file.program;
    std::size_t bytes = sizeof(PlanCompiledFile) + std::size_t(file.contents.capacity());
    bytes += program.code.capacity() * sizeof(PlanInstruction);
    bytes += program.branches.capacity() * sizeof(PlanBranch);
    bytes += std::size_t(program.places.capacity()) * sizeof(PlanPlace);
    bytes += std::size_t(program.strings.capacity()) * sizeof(QString);
    for (const QString &string : program.strings) {
        bytes += stringBytes(string);
    }
    bytes += std::size_t(program.reports.capacity()) * sizeof(PlanReport);
    for (const PlanReport &report : program.reports) {
        bytes += stringBytes(report.problem) + stringBytes(report.message);
    }
    // Rules of the same categories share one list (the compiler makes them
    // so): each shared array, a header of 16 bytes and a pointer per entry, is
    // counted once, recognised by the address of its first entry.
    bytes += std::size_t(program.rules.capacity()) * sizeof(PlanRule);
    QSet<const QString *> categoryLists;
    for (const PlanRule &rule : program.rules) {
        if (!rule.categories.isEmpty() && !categoryLists.contains(&rule.categories.constFirst())) {
            categoryLists.insert(&rule.categories.constFirst());
            bytes += 16 + std::size_t(rule.categories.size()) * sizeof(void *);
        }
    }
    for (const QString &message : file.messages) {
        bytes += stringBytes(message);
    }
    const PlanReach &reach = file.reach;
    bytes += reach.segments.capacity() * sizeof(PlanSegment);
    for (const PlanCalendarReach &calendar : reach.calendars) {
        bytes += sizeof(PlanCalendarReach) + calendar.everyYear.capacity() * sizeof(int);
        bytes += calendar.indexedYears.capacity() * sizeof(int) + calendar.yearStarts.capacity() * sizeof(quint32)
            + calendar.yearRules.capacity() * sizeof(int) + calendar.unindexedDays.capacity() * sizeof(QPair<qint64, qint64>);
    }
    return bytes;
}
} // namespace

std::size_t PlanCompiledFileCache::memoryUse()
{
    Cache &files = cache();
    const std::lock_guard<std::mutex> locker(files.mutex);
    std::size_t bytes = 0;
    for (const auto &file : qAsConst(files.embedded)) {
        bytes += approximateSize(*file);
    }
    for (const auto &file : files.onDisk) {
        bytes += approximateSize(*file);
    }
    return bytes;
}

int PlanCompiledFileCache::size()
{
    Cache &files = cache();
    const std::lock_guard<std::mutex> locker(files.mutex);
    return files.embedded.size() + int(files.onDisk.size());
}

void PlanCompiledFileCache::clear()
{
    Cache &files = cache();
    const std::lock_guard<std::mutex> locker(files.mutex);
    files.embedded.clear();
    files.onDisk.clear();
    files.diskBytes = 0;
}
