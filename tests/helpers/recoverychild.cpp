// The program as a teacher starts it (intro window, a click, the main window run modally) on
// the guide named as argument: types into its first item, says where the recovery copy went
// once it is written, then waits to be killed as a crash would end it.

#include "programrun.h"

#include "author/guidelifecycle.h"
#include "author/itemtexteditor.h"
#include "author/makepage.h"
#include "author/recoverykeeper.h"
#include "textedit/richtextedit.h"
#include "widgets/messagedialog.h"

#include <QApplication>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    QTranslator translator;
    prepareapplication(translator);
    MessageDialog::setInteractive(false);
    const QString guide = QString::fromLocal8Bit(argv[1]);
    const QString text = QString::fromLocal8Bit(argv[2]);
    // The keeper's own timing: the copy must come as it comes for a teacher.
    const bool started = programrun::run({ guide }, [&](TstarterForm &form) {
        QTreeWidget *tree = form.authoringtree();
        QTreeWidgetItem *first = tree->topLevelItem(0);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(first).center());
        RichTextEdit *editor = form.makepage()->itemtexteditor()->editor();
        QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, editor->viewport()->rect().center());
        QTest::keyClicks(editor, text);
        RecoveryKeeper *keeper = form.lifecycle()->keeper();
        if (!QTest::qWaitFor([&] { return !keeper->copypath().isEmpty(); }, 30000))
            std::exit(4);
        std::printf("%s\n", qPrintable(keeper->copypath()));
        std::fflush(stdout);
    }, programrun::afterwards::keep);
    return started ? 0 : 3;
}
