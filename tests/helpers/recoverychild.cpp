// The main window on the guide named as argument: types into its first item, says where the
// recovery copy went once it is written, then waits to be killed as a crash would end it.

#include "author/guidelifecycle.h"
#include "author/itemtexteditor.h"
#include "author/makepage.h"
#include "author/recoverykeeper.h"
#include "run/tstarterform.h"
#include "textedit/richtextedit.h"
#include "widgets/messagedialog.h"

#include <QApplication>
#include <QTest>
#include <QTreeWidget>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    MessageDialog::setInteractive(false);
    RecoveryKeeper::setintervals(100, 300, 30000);
    TstarterForm form({ QString::fromLocal8Bit(argv[1]) });
    form.resize(900, 600);
    form.show();
    if (!QTest::qWaitFor([&] { return form.firstactivationdone(); }, 10000))
        return 3;
    QTreeWidget *tree = form.authoringtree();
    QTreeWidgetItem *first = tree->topLevelItem(0);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(first).center());
    RichTextEdit *editor = form.makepage()->itemtexteditor()->editor();
    editor->setFocus();
    QTest::keyClicks(editor, QString::fromLocal8Bit(argv[2]));
    RecoveryKeeper *keeper = form.lifecycle()->keeper();
    if (!QTest::qWaitFor([&] { return !keeper->copypath().isEmpty(); }, 20000))
        return 4;
    std::printf("%s\n", qPrintable(keeper->copypath()));
    std::fflush(stdout);
    return app.exec();
}
