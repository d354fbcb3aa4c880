#include "zippacker.h"

#include "model/plainfile.h"
#include "zipdeflate.h"

#include <QDir>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// A larger file is read by libzip as it writes, a little at a time, not held whole.
constexpr qint64 wholelimit = 8 << 20;
// What the workers hold at most, beyond the members they are working on.
constexpr qint64 budget = 32 << 20;

QString unreadable(const QString &path, const QString &why)
{
    return QStringLiteral("bestand %1 kan niet gelezen worden: %2")
        .arg(QDir::toNativeSeparators(path), why);
}

// Reads and deflates one file as the job says. It is opened and checked as the file
// collection checked it: a plain file, and one that really lies below the archive's folder
// unless the author chose it from outside. It is read no further than the size it had then.
packedfile pack(const packjob &job, deflater &compressor)
{
    packedfile packed;
    plainfile file;
    QString why;
    if (!file.open(job.path, &why)) {
        packed.failure = unreadable(job.path, why);
        return packed;
    }
    if (!job.insidefolder.isEmpty() && !liesbelow(file.realpath(), job.insidefolder)) {
        packed.failure
            = unreadable(job.path, QStringLiteral("het ligt buiten de map van het archief"));
        return packed;
    }
    struct stat st {
    };
    if (fstat(file.descriptor(), &st) != 0) {
        packed.failure = unreadable(job.path, QString::fromLocal8Bit(std::strerror(errno)));
        return packed;
    }
    packed.size = zip_uint64_t(st.st_size);
    packed.mtime = st.st_mtime;
    packed.mode = zip_uint32_t(st.st_mode);
    if (st.st_size > wholelimit)
        return packed;
    std::vector<char> bytes(packed.size);
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::read(file.descriptor(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            packed.failure = unreadable(job.path, QString::fromLocal8Bit(std::strerror(errno)));
            return packed;
        }
        if (n == 0) {
            packed.failure
                = unreadable(job.path, QStringLiteral("het werd korter tijdens het inpakken"));
            return packed;
        }
        done += size_t(n);
    }
    packed.whole = true;
    if (job.store) {
        // libzip sums what it stores itself.
        packed.bytes.swap(bytes);
        return packed;
    }
    packed.crc = zipcrc(0, bytes.data(), bytes.size());
    if (!compressor.deflate(bytes.data(), bytes.size(), &packed.bytes)) {
        packed = packedfile();
        packed.failure = unreadable(job.path, QStringLiteral("te weinig geheugen"));
        return packed;
    }
    packed.deflated = true;
    return packed;
}

} // namespace

int corecount()
{
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

zippacker::~zippacker()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    for (std::thread &t : m_threads)
        t.join();
}

void zippacker::start(int threads)
{
    for (int i = 0; i < std::max(threads, 1); ++i)
        m_threads.emplace_back(&zippacker::work, this);
}

qsizetype zippacker::add(packjob job)
{
    qsizetype index;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        index = qsizetype(m_jobs.size());
        m_jobs.push_back(std::move(job));
        m_results.emplace_back();
        m_ready.push_back(0);
        m_cost.push_back(0);
    }
    m_wake.notify_one();
    return index;
}

void zippacker::finish()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_finished = true;
    }
    m_wake.notify_all();
}

bool zippacker::mayclaim() const
{
    const qsizetype count = qsizetype(m_jobs.size());
    if (m_next >= count)
        return m_finished; // to see that there is no more
    // The member the writer waits for, or one before it, never waits for memory.
    if (m_next <= m_wanted || m_held == 0)
        return true;
    return m_held + std::min(m_jobs[size_t(m_next)].size, wholelimit) <= budget;
}

void zippacker::work()
{
    deflater compressor;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || mayclaim(); });
        if (m_stop || m_next >= qsizetype(m_jobs.size()))
            return;
        const qsizetype index = m_next++;
        const packjob &job = m_jobs[size_t(index)];
        const qint64 cost = std::clamp<qint64>(job.size, 0, wholelimit);
        m_cost[size_t(index)] = cost;
        m_held += cost;
        lock.unlock();
        packedfile packed = pack(job, compressor);
        lock.lock();
        m_results[size_t(index)] = std::move(packed);
        m_ready[size_t(index)] = 1;
        m_done.notify_all();
    }
}

packedfile zippacker::take(qsizetype index)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (index > m_wanted) {
        m_wanted = index;
        m_wake.notify_all();
    }
    m_done.wait(lock, [&] { return m_ready[size_t(index)] != 0; });
    return std::move(m_results[size_t(index)]);
}

void zippacker::release(qsizetype index)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_held -= m_cost[size_t(index)];
        m_cost[size_t(index)] = 0;
    }
    m_wake.notify_all();
}
