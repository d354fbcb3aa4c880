/*
 * Runs each search's names one at a time on a worker thread and stops at the first name that
 * yields a path, while a modal progress dialog polls the shared state every 100 ms for the name
 * and folder to show. The worker writes that name and folder under the shared mutex, and the timer
 * reads them under the same mutex. A local event loop waits for the worker's finished signal.
 * Cancelling only raises the control's cancelled flag. The pace and roots set for tests live in a
 * function-local static, so they apply to every later run until they are reset.
 */
#include "drivesearchdialog.h"

#include "model/drivesearch.h"

#include <QDir>
#include <QEventLoop>
#include <QMutex>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <memory>

namespace
{

// Settings for tests. Zero folders leaves progressevery as searchcontrol sets it, and zero pausems
// adds no pause after a report.
struct pace {
    int folders = 0;
    int pausems = 0;
    QStringList roots;
};

pace &testpace()
{
    static pace p;
    return p;
}

// What the worker last reported, read by the dialog's timer.
struct shared {
    QMutex mutex;
    QString name;
    QString folder;
};

} // namespace

void DriveSearchDialog::setPaceForTests(int folders, int pausems)
{
    testpace().folders = folders;
    testpace().pausems = pausems;
}

void DriveSearchDialog::setRootsForTests(const QStringList &roots)
{
    testpace().roots = roots;
}

bool DriveSearchDialog::run(QWidget *parent, const QList<programsearch> &searches,
    QStringList *found, const QStringList &roots)
{
    if (searches.isEmpty()) {
        *found = QStringList();
        return true;
    }
    // Roots given by the caller win; otherwise the test roots are used, and those may themselves
    // be empty.
    const QStringList places = roots.isEmpty() ? testpace().roots : roots;
    auto state = std::make_shared<shared>();
    auto control = std::make_shared<searchcontrol>();
    if (testpace().folders > 0)
        control->progressevery = testpace().folders;
    const int pausems = testpace().pausems;
    control->progress = [state, pausems](const QString &folder) {
        {
            QMutexLocker lock(&state->mutex);
            state->folder = folder;
        }
        if (pausems > 0)
            QThread::msleep(pausems);
    };

    QStringList results;
    bool completed = false;
    // results and completed are captured by reference and read only after wait(). completed stays
    // false when a search returns false and the worker leaves early.
    QThread *worker = QThread::create([&, state, control] {
        QList<QString> paths;
        for (const programsearch &search : searches) {
            QString path;
            for (const QString &name : search.names) {
                {
                    QMutexLocker lock(&state->mutex);
                    state->name = name;
                }
                // Each name is searched alone, so the first name that is found wins. With names
                // {"a", "b"}, "b" is never searched once "a" yields a path.
                const QList<programsearch> one { { search.program, { name } } };
                QStringList hit;
                if (!runprogramsearches(one, programsearchdate(), places, &hit, control.get()))
                    return;
                path = hit.value(0);
                if (!path.isEmpty())
                    break;
            }
            // An empty path is still appended, which keeps the found list one entry per search and
            // in the same order.
            paths.append(path);
        }
        results = paths;
        completed = true;
    });

    QProgressDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Programma's zoeken"));
    dialog.setLabelText(QStringLiteral("Zoeken..."));
    dialog.setCancelButtonText(QStringLiteral("Annuleren"));
    dialog.setRange(0, 0);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(300);
    dialog.setMinimumWidth(480);

    QTimer update;
    QObject::connect(&update, &QTimer::timeout, &dialog, [&] {
        QMutexLocker lock(&state->mutex);
        dialog.setLabelText(QStringLiteral("Zoeken naar %1 in\n%2")
                                .arg(state->name, QDir::toNativeSeparators(state->folder)));
    });
    QEventLoop loop;
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    QObject::connect(
        &dialog, &QProgressDialog::canceled, &loop, [&] { control->cancelled = true; });
    update.start(100);
    worker->start();
    loop.exec();
    // The thread object is deleted only after wait() has confirmed the thread stopped.
    worker->wait();
    delete worker;
    update.stop();
    dialog.reset();
    // A worker that left early, or a cancel that arrived after it finished, leaves found untouched
    // and returns false.
    if (!completed || control->cancelled)
        return false;
    *found = results;
    return true;
}
