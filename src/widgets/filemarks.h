#pragma once

#include "launch/itemfilemarks.h"

#include <QList>
#include <QObject>

class GuideContext;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class filemarkrunner;
class tstartplanning;

// Marks the nodes whose items name files the file check would list as missing: the emblem of
// FileMarkDelegate and a tooltip line per file. The check runs on a worker thread from a copy
// of the names, again whenever they or the files may have changed. The marks live in the
// nodes only; the guide never sees them.
class FileMarks : public QObject
{
    Q_OBJECT
public:
    // `source` is the tree that holds the shown guide's structure.
    FileMarks(GuideContext &context, QTreeWidget *source, QObject *parent = nullptr);

    // Another tree whose nodes show the same items (it gets the marks too).
    void addtree(QTreeWidget *tree);
    // Checks again when `window` is activated: files may have come or gone meanwhile.
    void watchwindow(QWidget *window);

    // Checks again shortly; requests close together make one run.
    void refresh();

    // The lines a node shows, "Ontbreekt: …" (none: unmarked).
    static QStringList missingfiles(const QTreeWidgetItem *node);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void start();
    void show(const itemproblems &problems);
    void apply(QTreeWidget *tree) const;
    // New nodes: marks of the shown guide at once, then a check.
    void nodesarrived();

    GuideContext &m_context;
    QTreeWidget *m_source;
    QList<QTreeWidget *> m_trees;
    filemarkrunner *m_runner;
    QTimer *m_soon;
    itemproblems m_problems;
    const tstartplanning *m_guide = nullptr; // whose items m_problems are keyed by
    const tstartplanning *m_running = nullptr; // the guide of the run under way
    bool m_applyqueued = false;
};
