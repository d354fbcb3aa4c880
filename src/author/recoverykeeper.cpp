/*
 * Keeps a recovery copy of the shown guide by polling it on a timer. Each look serialises the
 * guide to bytes and notes when those bytes last differed from the previous look. It writes a copy
 * only after the bytes have rested for the quiet interval and the least interval since the last
 * copy has passed. All keepers share one static set of intervals. discard removes this process's
 * copy and any adopted ones. offer finds copies left for the shown guide, asks the author, and on
 * Restore swaps in the read copy as a changed guide; the old copies stay adopted until look writes
 * one of its own.
 */
#include "recoverykeeper.h"

#include "model/guidecontext.h"
#include "model/recoverycopy.h"
#include "model/tstartplanning.h"
#include "widgets/dialogopen.h"
#include "widgets/messagedialog.h"
#include "widgets/windowservices.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

namespace
{

// Milliseconds: tick is the timer period, quiet is how long the bytes must stay unchanged, least
// is the smallest gap between two written copies.
struct intervals {
    int tick = 2000;
    int quiet = 3000;
    int least = 30000;
};

// One instance for every keeper, made on first use. The constructor reads tick only once, so a new
// tick reaches only keepers made after setintervals; quiet and least apply from the next look.
intervals &timing()
{
    static intervals t;
    return t;
}

} // namespace

RecoveryKeeper::RecoveryKeeper(GuideContext &context, WindowServices &services, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_services(services)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(timing().tick);
    connect(m_timer, &QTimer::timeout, this, &RecoveryKeeper::look);
    m_timer->start();
}

void RecoveryKeeper::setintervals(int tick, int quiet, int least)
{
    timing() = { tick, quiet, least };
}

void RecoveryKeeper::look()
{
    // A dialog may be in the middle of a change; the next tick comes soon enough.
    if (dialogopenover(m_services.dialogparent()))
        return;
    // If the guide was closed, replaced or now has another path, the old guide's copy goes first,
    // so a copy is never kept under a guide it was not made from.
    const tstartplanning *guide = m_context.guide();
    const QString original = guide ? guide->fullpath : QString();
    if (!m_copypath.isEmpty() && (!guide || original != m_original))
        discard();
    if (!guide)
        return;
    // What is typed counts as much as what is in the tree.
    m_services.commitpage();
    // An unchanged guide (just saved or never edited) needs no copy. Clearing m_seen makes the
    // next edit count as a fresh change with its own quiet period.
    if (!guide->changed) {
        discard();
        m_seen.clear();
        return;
    }
    QByteArray bytes;
    // If the guide cannot be serialised, this look does nothing and the next tick tries again.
    if (!m_context.writecopy(&bytes, nullptr))
        return;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // m_changedat is the time of the look that first saw new bytes, not the time of the edit. With
    // defaults: new bytes are seen at 2s; the look at 4s skips (rested 2s < 3s); the look at 6s
    // writes. A later edit seen at 10s has rested by 14s but waits until 36s, 30s after the copy
    // at 6s.
    if (bytes != m_seen) {
        m_seen = bytes;
        m_changedat = now;
    }
    if (bytes == m_written || m_changedat.msecsTo(now) < timing().quiet
        || (m_writtenat.isValid() && m_writtenat.msecsTo(now) < timing().least))
        return;
    // A failed write changes no state, so the next eligible look tries again.
    if (!recovery::write(original, bytes, nullptr))
        return;
    m_copypath = recovery::copypath(original, QCoreApplication::applicationPid());
    m_original = original;
    m_written = bytes;
    m_writtenat = now;
    // Adopted copies go only after this process's own copy is on disk.
    for (const QString &old : std::as_const(m_adopted))
        recovery::remove(old);
    m_adopted.clear();
}

// Clearing m_written and m_writtenat means the next copy is not held back by the least interval.
// m_seen and m_changedat stay as they were.
void RecoveryKeeper::discard()
{
    if (!m_copypath.isEmpty())
        recovery::remove(m_copypath);
    // A restored copy is needless too once the guide is saved or let go.
    for (const QString &old : std::as_const(m_adopted))
        recovery::remove(old);
    m_adopted.clear();
    m_copypath.clear();
    m_written.clear();
    m_writtenat = QDateTime();
}

bool RecoveryKeeper::offer()
{
    const tstartplanning *guide = m_context.guide();
    if (!guide)
        return false;
    const QList<recovery::copy> copies = recovery::orphans(guide->fullpath);
    if (copies.isEmpty())
        return false;
    // The first entry from recovery::orphans is treated as the newest.
    const recovery::copy &newest = copies.first();
    const QString when = newest.written.toLocalTime().toString(QStringLiteral("d-M-yyyy H:mm"));
    // An empty fullpath means the guide was never saved, so no file name is shown.
    const QString text = guide->fullpath.isEmpty()
        ? QStringLiteral("Er is een herstelkopie van %1 van een routello die nog niet bewaard was.\n"
                         "Herstellen?")
              .arg(when)
        : QStringLiteral("Er is een herstelkopie van %1 van %2, met wijzigingen die niet "
                         "bewaard zijn.\nHerstellen?")
              .arg(QDir::toNativeSeparators(guide->fullpath), when);
    const MessageDialog::Button answer = MessageDialog::show(m_services.dialogparent(),
        MessageDialog::Confirmation, text,
        MessageDialog::Restore | MessageDialog::Discard | MessageDialog::Cancel);
    // Discard removes every copy found for this guide. Cancel, or closing the dialog, keeps them
    // all for the next offer.
    if (answer == MessageDialog::Discard) {
        for (const recovery::copy &c : copies)
            recovery::remove(c.path);
        return false;
    }
    if (answer != MessageDialog::Restore)
        return false;

    guideopening read = GuideContext::readguide(newest.path);
    // A copy that cannot be read, or reads as damaged, is reported and stays on disk.
    if (!read.doc || read.doc->readdamaged) {
        MessageDialog::show(m_services.dialogparent(), MessageDialog::Error,
            QStringLiteral("De herstelkopie %1 kan niet worden gelezen.")
                .arg(QDir::toNativeSeparators(newest.path)));
        return false;
    }
    // Under the guide's own name and changed, so "Bewaar" writes it in place.
    read.doc->filename = guide->filename;
    read.doc->fullpath = guide->fullpath;
    read.doc->folder = guide->folder;
    read.doc->readdamaged = guide->readdamaged;
    read.doc->changed = true;
    // The old copies go once this program keeps its own.
    m_adopted.clear();
    // All copies are adopted, not just the newest, so the older ones also go on the next written
    // copy or on discard.
    for (const recovery::copy &c : copies)
        m_adopted.append(c.path);
    m_services.replaceguide(std::move(read.doc));
    m_services.prepareform();
    return true;
}
