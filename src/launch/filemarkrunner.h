#pragma once

#include "itemfilemarks.h"

#include <QObject>

template <typename T>
class QFutureWatcher;

// Checks a guide's items for missing files on a worker thread, so that a large guide never
// holds up the window. Only the newest run reports: starting a run drops what an older one
// would have said.
class filemarkrunner : public QObject
{
    Q_OBJECT
public:
    explicit filemarkrunner(QObject *parent = nullptr);
    ~filemarkrunner() override;

    // The worker gets `guide` itself, a copy that shares nothing it could change.
    void start(guidefiles guide);
    bool running() const;

signals:
    void finished(const itemproblems &problems);

private:
    QFutureWatcher<itemproblems> *m_watcher = nullptr; // the newest run's, until it reports
};
