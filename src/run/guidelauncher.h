#pragma once

#include <QDateTime>
#include <QObject>

class GuideContext;
class TestPage;
class TstarterForm;
class tstarter;

// What the test page does with an item, as a pupil would: double-click (or Enter) starts its
// program or opens its file, opens the guide it links to in place of the shown one, or returns
// from such a guide; a link in an item text opens through the desktop. Whatever does not start
// or open is told in a message that names it and what to do.
class GuideLauncher : public QObject
{
    Q_OBJECT
public:
    GuideLauncher(TstarterForm &window, GuideContext &context, TestPage &page);

    // Starts the selected item of the test tree.
    void TreeView2DblClick();
    // Opens the guide `item` links to in place of the shown one; false when it could not be
    // opened (everything then stays as it was, and a message says why; a missing one beeps).
    bool openlinkedguide(tstarter *item);
    // The end item: one level back up the guide chain, or the warning at the top level.
    void endreturn();
    // A hyperlink clicked in an item text: opened through the desktop, at most once a second.
    void openitemtextlink(const QString &target);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Starts an item of a kind that starts a program or opens a file.
    void startitem(const tstarter &item, const QString &folder);

    TstarterForm &m_window;
    GuideContext &m_context;
    TestPage &m_page;
    QDateTime m_lastlinktime;
};
