#include "filemarkrunner.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

filemarkrunner::filemarkrunner(QObject *parent)
    : QObject(parent)
{
}

filemarkrunner::~filemarkrunner() = default;

void filemarkrunner::start(guidefiles guide)
{
    // One watcher per run: a run that was overtaken loses its watcher and never reports. Its
    // worker finishes on its own copy.
    if (m_watcher) {
        m_watcher->disconnect(this);
        m_watcher->deleteLater();
    }
    auto *watcher = new QFutureWatcher<itemproblems>(this);
    m_watcher = watcher;
    connect(watcher, &QFutureWatcher<itemproblems>::finished, this, [this, watcher] {
        if (watcher != m_watcher)
            return;
        m_watcher = nullptr;
        watcher->deleteLater();
        emit finished(watcher->result());
    });
    watcher->setFuture(
        QtConcurrent::run([guide = std::move(guide)] { return checkguideitems(guide); }));
}

bool filemarkrunner::running() const
{
    return m_watcher != nullptr;
}
