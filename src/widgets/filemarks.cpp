#include "filemarks.h"

#include "dialogopen.h"
#include "filemarkdelegate.h"
#include "treestate.h"

#include "launch/filemarkrunner.h"
#include "model/guidecontext.h"
#include "model/tstartplanning.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QSet>
#include <QTimer>
#include <QTreeWidget>

namespace
{
// Long enough that typing a name makes one run, short enough to feel immediate.
constexpr int settlems = 150;
} // namespace

FileMarks::FileMarks(GuideContext &context, QTreeWidget *source, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_source(source)
    , m_runner(new filemarkrunner(this))
    , m_soon(new QTimer(this))
{
    m_soon->setSingleShot(true);
    m_soon->setInterval(settlems);
    connect(m_soon, &QTimer::timeout, this, &FileMarks::start);
    connect(m_runner, &filemarkrunner::finished, this, &FileMarks::show);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            refresh();
    });
    addtree(source);
}

void FileMarks::addtree(QTreeWidget *tree)
{
    m_trees.append(tree);
    connect(tree->model(), &QAbstractItemModel::rowsInserted, this, &FileMarks::nodesarrived);
}

void FileMarks::watchwindow(QWidget *window)
{
    window->installEventFilter(this);
}

bool FileMarks::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        refresh();
    return QObject::eventFilter(watched, event);
}

void FileMarks::refresh()
{
    m_soon->start();
}

void FileMarks::nodesarrived()
{
    // Marks of another guide would sit on items that may share an address with this one's.
    if (m_context.guide() != m_guide) {
        m_problems.clear();
        m_guide = nullptr;
    }
    // Deferred, once for many insertions: the tree may be in the middle of filling.
    if (!m_applyqueued) {
        m_applyqueued = true;
        QMetaObject::invokeMethod(this, [this] {
            m_applyqueued = false;
            if (m_guide == m_context.guide())
                for (QTreeWidget *tree : std::as_const(m_trees))
                    apply(tree);
        }, Qt::QueuedConnection);
    }
    refresh();
}

void FileMarks::start()
{
    // A dialog may be in the middle of a command that is changing the tree; ask again later.
    // The main window itself runs modally after the intro window: that is no such dialog.
    if (dialogopenover(m_source)) {
        refresh();
        return;
    }
    const tstartplanning *guide = m_context.guide();
    m_running = guide;
    if (!guide) {
        show({});
        return;
    }
    // The tree holds the structure while the author works; the items are only read here.
    QList<const tstarter *> items;
    for (QTreeWidgetItem *node : treestate::allnodes(m_source))
        if (const tstarter *item = treestate::nodeitem(node))
            items.append(item);
    m_runner->start(guidefilesof(*guide, QDir::currentPath(), items));
}

void FileMarks::show(const itemproblems &problems)
{
    // A run for a guide that was replaced meanwhile is followed by a run for the new one.
    if (m_running != m_context.guide())
        return;
    m_problems = problems;
    m_guide = m_running;
    for (QTreeWidget *tree : std::as_const(m_trees))
        apply(tree);
}

void FileMarks::apply(QTreeWidget *tree) const
{
    // An editor in the tree with the focus: a node being renamed in place.
    const QWidget *focus = QApplication::focusWidget();
    const bool editing = focus && focus != tree && tree->isAncestorOf(focus);
    const QList<QTreeWidgetItem *> nodes = treestate::allnodes(tree);
    QSet<const QTreeWidgetItem *> markedbelow;
    for (QTreeWidgetItem *node : nodes) {
        const QStringList lines = missinglines(m_problems.value(treestate::nodeitem(node)));
        if (!lines.isEmpty())
            for (const QTreeWidgetItem *up = node->parent(); up && !markedbelow.contains(up);
                 up = up->parent())
                markedbelow.insert(up);
        if (lines == missingfiles(node))
            continue;
        // The node being renamed would lose what is typed when its data changes.
        if (editing && node == tree->currentItem())
            continue;
        node->setData(0, FileMarkDelegate::missingfilesrole, lines.isEmpty() ? QVariant() : lines);
        node->setToolTip(0, lines.join(u'\n'));
    }
    for (QTreeWidgetItem *node : nodes) {
        const bool below = markedbelow.contains(node);
        if (below == node->data(0, FileMarkDelegate::markedbelowrole).toBool()
            || (editing && node == tree->currentItem()))
            continue;
        node->setData(0, FileMarkDelegate::markedbelowrole, below ? QVariant(true) : QVariant());
    }
}

QStringList FileMarks::missingfiles(const QTreeWidgetItem *node)
{
    return node->data(0, FileMarkDelegate::missingfilesrole).toStringList();
}
