#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QStringList>

class GuideContext;
class QTimer;
class WindowServices;

// Keeps a recovery copy of the shown guide while it has unsaved changes: a few seconds after
// the last change, at most every 30 seconds, never over the guide itself; a save or a close
// removes it. After a crash it offers the copy when that guide is shown again.
class RecoveryKeeper : public QObject
{
    Q_OBJECT
public:
    RecoveryKeeper(GuideContext &context, WindowServices &services, QObject *parent = nullptr);

    // How often the guide is looked at, how long it must rest after a change, and the least
    // time between two copies (milliseconds). Tests make them short.
    static void setintervals(int tick, int quiet, int least);

    // Looks at the shown guide now (the timer does so every tick).
    void look();
    // The copy of this process, and a restored one, go (a save or a close made them needless).
    void discard();
    // When the shown guide has a copy left by a program that no longer runs: asks "Herstellen"
    // (the copy is shown in its place, changed, under the guide's own name), "Verwijderen" or
    // "Annuleer" (kept for next time). True when a copy was restored.
    bool offer();

    QString copypath() const { return m_copypath; }

private:
    GuideContext &m_context;
    WindowServices &m_services;
    QTimer *m_timer;
    QString m_copypath; // this process's copy, empty when none
    QString m_original; // the guide it belongs to
    QByteArray m_seen; // the guide's bytes at the last look
    QByteArray m_written; // the bytes of the copy
    QDateTime m_changedat;
    QDateTime m_writtenat;
    // Copies left by a crashed program whose guide was restored: they go once this process has
    // its own copy.
    QStringList m_adopted;
};
