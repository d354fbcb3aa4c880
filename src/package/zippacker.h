#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <zip.h>

#include <condition_variable>
#include <ctime>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

// One file to make ready as a member's data.
struct packjob {
    QString path;
    // The real folder the file must lie below; empty when it may lie anywhere.
    QByteArray insidefolder;
    bool store = false;
    // Its size when it was listed: what holding it will cost.
    qint64 size = 0;
};

// A file read, checked and, unless it is stored, deflated.
struct packedfile {
    // Why it could not be read, in Dutch; nothing below holds then.
    QString failure;
    // Its bytes are here. A file too large to hold is read by libzip itself while it writes.
    bool whole = false;
    bool deflated = false;
    zip_uint64_t size = 0;
    time_t mtime = 0;
    zip_uint32_t mode = 0;
    zip_uint32_t crc = 0; // of the file's bytes, when deflated
    std::vector<char> bytes; // deflated, or as they are
};

// Makes an archive's new members ready on every core while libzip writes them one by one. The
// members come out as each one alone would, so the archive is the same however the work was
// shared. Memory stays bounded: a worker waits rather than hold more than a few tens of MB
// ahead of the writer, unless the writer waits for that very member.
class zippacker
{
public:
    zippacker() = default;
    ~zippacker();
    zippacker(const zippacker &) = delete;
    zippacker &operator=(const zippacker &) = delete;

    // Starts `threads` workers, which take on the jobs in the order they are added.
    void start(int threads);
    // Adds a job; its index, to take it by.
    qsizetype add(packjob job);
    // No more jobs come: the workers end when they are done.
    void finish();
    // The job `index` ready, waiting for it when needed; each is taken once. Taken in the
    // order they were added, the memory held stays bounded.
    packedfile take(qsizetype index);
    // The bytes of a job taken are written: they no longer count against the memory.
    void release(qsizetype index);

private:
    void work();
    bool mayclaim() const;

    // Deques: a worker reads its job while the list grows.
    std::deque<packjob> m_jobs;
    std::deque<packedfile> m_results;
    std::deque<char> m_ready;
    std::deque<qint64> m_cost; // what each job claimed while it is held
    bool m_finished = false;
    qsizetype m_next = 0; // the first job no worker has taken on
    qsizetype m_wanted = -1; // the highest job the writer waited for
    qint64 m_held = 0;
    bool m_stop = false;
    std::mutex m_mutex;
    std::condition_variable m_wake; // for the workers
    std::condition_variable m_done; // for the writer
    std::vector<std::thread> m_threads;
};

// The number of workers for "every core".
int corecount();
