#include "guidebuilder.h"
#include "mainwindowtest.h"
#include "modaldriver.h"
#include "recordingplatform.h"
#include "tempguide.h"

#include "author/makepage.h"
#include "author/tkopieerform.h"
#include "model/guidefile.h"
#include "model/itemkind.h"
#include "model/tstarter.h"
#include "model/tstartplanning.h"
#include "platform/desktop/desktopplatform.h"
#include "run/tstarterform.h"
#include "widgets/filenameedit.h"
#include "widgets/mainmenu.h"
#include "widgets/messagedialog.h"
#include "widgets/treestate.h"

#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUndoStack>

#include <functional>

namespace
{

const QStringList captions { "Plaatjes kop en klok", "Layout titels kop", "Titels", "www adres",
    "Lay-out titels", "Titels items", "Achtergrond", "Layout items", "Items" };

void click(QAbstractButton *button)
{
    // A check box on its box, as a user aims (its label may be narrower than the widget).
    QTest::mouseClick(button, Qt::LeftButton, {},
        qobject_cast<QCheckBox *>(button) ? QPoint(button->height() / 2, button->height() / 2)
                                          : button->rect().center());
}

QList<bool> ticks(const TKopieerform &form)
{
    QList<bool> t;
    for (int p = 0; p < copypartcount; ++p)
        t.append(form.option(copypart(p))->isChecked());
    return t;
}

QList<bool> enabled(const TKopieerform &form)
{
    QList<bool> e;
    for (int p = 0; p < copypartcount; ++p)
        e.append(form.option(copypart(p))->isEnabled());
    return e;
}

// Types `text` into the file-name edit as the author does.
void typein(TKopieerform &form, const QString &text)
{
    QLineEdit *edit = form.bestandroutello()->edit();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

} // namespace

// "Kopieer vanaf andere routello" in the main window, driven by clicks and keys: the dialog, the
// guide's restriction flags, the copied items in the authoring tree, and files that are no guide.
class tst_tkopieerform : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_env.begin();
        setactiveplatform(&m_platform);
    }
    void init();
    void cleanup()
    {
        m_form.reset();
        m_env.end();
    }
    void cleanupTestCase() { setactiveplatform(nullptr); }

    void dialogasopened();
    void copiesintothetree();
    void fromthetestpage();
    void restrictions_data();
    void restrictions();
    void fileswithoutaguide_data();
    void fileswithoutaguide();
    void otherguidelocked();
    void notintoalinkedguide();

private:
    void start(const std::function<void(tstartplanning &)> &adjust = {})
    {
        m_env.startwith(m_form, QStringLiteral("X,Y"), QSize(1024, 768), adjust);
    }
    // Chooses the menu entry; `drive` works on the dialog once it is up. False when it never
    // showed.
    bool runcommand(const std::function<void(TKopieerform &)> &drive);
    QTreeWidget *tree() const { return m_form->authoringtree(); }
    QByteArray otherhash() const
    {
        return QCryptographicHash::hash(readbytes(m_other), QCryptographicHash::Sha256);
    }

    mainwindowtest m_env;
    std::unique_ptr<TstarterForm> m_form;
    RecordingPlatform m_platform;
    QString m_other;
};

void tst_tkopieerform::init()
{
    QVERIFY(m_env.init());
    m_platform.clear();
    m_other = m_env.dir->filePath(QStringLiteral("lessen/ander.rto"));
    QVERIFY(writeguideat(m_other, QStringLiteral("A(A1),B"), [](tstartplanning &g) {
        g.titletext1 = QStringLiteral("Statistiek");
        g.listtitle = QStringLiteral("Lessen");
        g.itemfont.name = QStringLiteral("Verdana");
        g.headercolour = 0x00FF00;
        g.root->children.at(0)->children.at(0)->numoradocument = QStringLiteral("data\\A1.sta");
    }));
}

bool tst_tkopieerform::runcommand(const std::function<void(TKopieerform &)> &drive)
{
    return drivemodal<TKopieerform>(
        [this] { m_form->menu()->Kopieervanafandereroutello1->trigger(); }, drive);
}

// The dialog as it opens on a new guide's flags: its texts, the nine options and their
// defaults, "OK" only with a name, the browse button's filter; cancelled it copies nothing.
void tst_tkopieerform::dialogasopened()
{
    start();
    QVERIFY(m_form->menu()->Kopieervanafandereroutello1->isEnabled());
    QVERIFY(runcommand([&](TKopieerform &form) {
        QCOMPARE(form.windowTitle(), QStringLiteral("Kopieer vanuit andere routello"));
        const QLabel *label = form.findChild<QLabel *>();
        QCOMPARE(label->text(), QStringLiteral("&Naam routello"));
        QCOMPARE(label->buddy(), form.bestandroutello()->edit());
        QVERIFY(form.bestandroutello()->filter().contains(QStringLiteral("*.rto")));
        for (int p = 0; p < copypartcount; ++p)
            QCOMPARE(form.option(copypart(p))->text(), captions.at(p));
        QCOMPARE(
            ticks(form), QList<bool>({ true, true, true, true, true, true, true, true, false }));
        QCOMPARE(enabled(form), QList<bool>(copypartcount, true));
        QCOMPARE(form.OKBtn()->text(), QStringLiteral("OK"));
        QCOMPARE(form.CancelBtn()->text(), QStringLiteral("Annuleren"));
        QCOMPARE(form.HelpBtn()->text(), QStringLiteral("Help"));

        // "OK" follows the name: typed, emptied, browsed to.
        QVERIFY(!form.OKBtn()->isEnabled());
        QTRY_VERIFY(form.bestandroutello()->edit()->hasFocus());
        QTest::keyClick(form.bestandroutello()->edit(), Qt::Key_Return); // nothing to confirm
        QVERIFY(form.isVisible());
        QTest::keyClicks(form.bestandroutello()->edit(), QStringLiteral("a"));
        QVERIFY(form.OKBtn()->isEnabled());
        QTest::keyClick(form.bestandroutello()->edit(), Qt::Key_Backspace);
        QVERIFY(!form.OKBtn()->isEnabled());
        FileNameEdit::setNextFileName(m_other);
        click(form.bestandroutello()->button());
        QCOMPARE(form.bestandroutello()->text(), m_other);
        QVERIFY(form.OKBtn()->isEnabled());

        click(form.HelpBtn());
        QCOMPARE(m_platform.opens.size(), 1);
        QVERIFY(m_platform.opens.first().target.toLocalFile().endsWith(QStringLiteral(".html")));
        QVERIFY(form.isVisible());

        // Unticked boxes and a name do nothing until "OK": Escape leaves.
        click(form.option(copypart::titles));
        click(form.option(copypart::items));
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(!form.isVisible());
    }));
    QVERIFY(!m_form->guide()->changed);
    QCOMPARE(shapeof(tree()), QStringLiteral("X,Y"));
    QCOMPARE(m_form->guide()->titletext1, QStringLiteral("Routello"));
    QVERIFY(MessageDialog::shown().isEmpty());

    // A new dialog each time: the defaults again.
    QVERIFY(runcommand([](TKopieerform &form) {
        QCOMPARE(
            ticks(form), QList<bool>({ true, true, true, true, true, true, true, true, false }));
        QVERIFY(form.bestandroutello()->text().isEmpty());
        click(form.CancelBtn());
    }));
    QVERIFY(!m_form->guide()->changed);
}

// Items ticked with the keyboard, "Titels" unticked with the mouse, confirmed with Return:
// the other guide's items follow the present nodes, the look is applied, the guide is
// changed (closing asks), the step can be undone, and the other file stays as it was.
void tst_tkopieerform::copiesintothetree()
{
    start();
    const QByteArray before = otherhash();
    QVERIFY(runcommand([&](TKopieerform &form) {
        typein(form, m_other);
        // Tab from the name through the eight options to "Items"; Space ticks it.
        for (int i = 0; i < copypartcount; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.option(copypart::items));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        click(form.option(copypart::titles));
        QCOMPARE(
            ticks(form), QList<bool>({ true, true, false, true, true, true, true, true, true }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!form.isVisible());
    }));

    tstartplanning *guide = m_form->guide();
    QCOMPARE(shapeof(tree()), QStringLiteral("X,Y,A(A1),B"));
    QVERIFY(guide->root->children.isEmpty()); // the tree holds the structure
    QVERIFY(guide->changed);
    QCOMPARE(guide->titletext1, QStringLiteral("Routello"));
    QCOMPARE(guide->listtitle, QStringLiteral("Lessen"));
    QCOMPARE(guide->headercolour, 0x00FF00);
    QCOMPARE(tree()->font().family(), QStringLiteral("Verdana"));
    // The first new node is shown; a copied item keeps its fields.
    QCOMPARE(tree()->currentItem(), findnode(tree(), QStringLiteral("A")));
    clicknode(tree(), findnode(tree(), QStringLiteral("A1")));
    QCOMPARE(
        treestate::nodeitem(tree()->currentItem())->numoradocument, QStringLiteral("data\\A1.sta"));
    QVERIFY(guide->ownsitem(treestate::nodeitem(tree()->currentItem())));
    QCOMPARE(otherhash(), before);

    // One undo step takes the nodes and their items out again; redo puts them back.
    const qsizetype items = guide->itemcount();
    QUndoStack *stack = m_form->makepage()->undostack();
    QCOMPARE(stack->undoText(), QStringLiteral("items kopiëren"));
    stack->undo();
    QCOMPARE(shapeof(tree()), QStringLiteral("X,Y"));
    QCOMPARE(guide->itemcount(), items - 3);
    stack->redo();
    QCOMPARE(shapeof(tree()), QStringLiteral("X,Y,A(A1),B"));
    QCOMPARE(guide->itemcount(), items);

    // Closing asks before the copy is lost; saved, the file holds it.
    MessageDialog::clearshown();
    MessageDialog::setNextAnswer(MessageDialog::Cancel);
    QVERIFY(!m_form->close());
    QCOMPARE(MessageDialog::shown().size(), 1);
    QCOMPARE(MessageDialog::shown().first().text,
        QStringLiteral("Bestand gewijzigd. Bestand bewaren? "));
    m_form->menu()->Bewaar1->trigger();
    QVERIFY(!guide->changed);
    const guidereadresult back = readguidefile(m_env.dir->filePath(QStringLiteral("begin.rto")));
    QCOMPARE(shapeof(back.doc->root), QStringLiteral("X,Y,A(A1),B"));
    QCOMPARE(back.doc->listtitle, QStringLiteral("Lessen"));
    QCOMPARE(otherhash(), before);

    // Copied twice, the items come twice.
    QVERIFY(runcommand([&](TKopieerform &form) {
        typein(form, m_other);
        click(form.option(copypart::items));
        click(form.OKBtn());
    }));
    QCOMPARE(shapeof(tree()), QStringLiteral("X,Y,A(A1),B,A(A1),B"));
}

// Items copied while the test page shows: the authoring page comes forward with them.
void tst_tkopieerform::fromthetestpage()
{
    start();
    m_form->selecttab(1);
    QVERIFY(m_form->istestpageshown());
    QVERIFY(runcommand([&](TKopieerform &form) {
        typein(form, m_other);
        click(form.option(copypart::items));
        click(form.OKBtn());
    }));
    QVERIFY(!m_form->istestpageshown());
    QCOMPARE(shapeof(tree()), QStringLiteral("X,Y,A(A1),B"));
    m_form->selecttab(1);
    QCOMPARE(shapeof(m_form->testtree()), QStringLiteral("X,Y,A(A1),B"));
}

void tst_tkopieerform::restrictions_data()
{
    QTest::addColumn<QList<int>>("flags");
    QTest::addColumn<QList<bool>>("allowed");
    const int partflags[] = { 1, 2, 3, 4, 5, 6, 7, 8, 10 };
    for (int p = 0; p < copypartcount; ++p) {
        QList<bool> allowed(copypartcount, true);
        allowed[p] = false;
        QTest::addRow("flag %d", partflags[p]) << QList<int> { partflags[p] } << allowed;
    }
    QTest::newRow("flags 5 and 7") << QList<int> { 5,
        7 } << QList<bool> { true, true, true, true, false, true, false, true, true };
    QTest::newRow("flags 9 and 11 to 17")
        << QList<int> { 9, 11, 12, 13, 14, 15, 16, 17 } << QList<bool>(copypartcount, true);
}

// The shown guide's flags disable their options, unchecked; a click cannot tick them.
void tst_tkopieerform::restrictions()
{
    QFETCH(QList<int>, flags);
    QFETCH(QList<bool>, allowed);
    start([&](tstartplanning &g) {
        for (int f : flags)
            g.restrictions[f - 1] = false;
    });
    QVERIFY(runcommand([&](TKopieerform &form) {
        QCOMPARE(enabled(form), allowed);
        const QList<bool> defaults { true, true, true, true, true, true, true, true, false };
        for (int p = 0; p < copypartcount; ++p) {
            QCheckBox *box = form.option(copypart(p));
            QCOMPARE(box->isChecked(), allowed[p] && defaults[p]);
            if (!allowed[p]) {
                click(box);
                QVERIFY(!box->isChecked());
            }
        }
        // Confirmed with every option it allows: the locked parts stay.
        for (int p = 0; p < copypartcount; ++p) {
            if (allowed[p] && !form.option(copypart(p))->isChecked())
                click(form.option(copypart(p)));
        }
        typein(form, m_other);
        click(form.OKBtn());
    }));
    tstartplanning *guide = m_form->guide();
    QCOMPARE(guide->listtitle == QStringLiteral("Lessen"), bool(allowed[5]));
    QCOMPARE(guide->titletext1 == QStringLiteral("Statistiek"), bool(allowed[2]));
    QCOMPARE(shapeof(tree()), allowed[8] ? QStringLiteral("X,Y,A(A1),B") : QStringLiteral("X,Y"));
    QVERIFY(guide->changed);
}

void tst_tkopieerform::fileswithoutaguide_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("says");
    QTest::newRow("missing") << "weg.rto" << int(MessageDialog::Error)
                             << QStringLiteral("Kan bestand %1 niet openen");
    QTest::newRow("damaged") << "half.rto" << int(MessageDialog::Warning)
                             << QStringLiteral("Routello %1 is beschadigd");
}

// A file that gives no sound guide is named with the reason while the dialog stays, so the
// author can correct the name; nothing is copied until then.
void tst_tkopieerform::fileswithoutaguide()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(QString, says);
    const QString path = m_env.dir->filePath(name);
    const QByteArray whole = readbytes(m_other);
    if (name == QStringLiteral("half.rto"))
        QVERIFY(writebytes(path, whole.left(whole.size() / 2)));
    start();
    QVERIFY(runcommand([&](TKopieerform &form) {
        typein(form, path);
        click(form.option(copypart::items));
        click(form.OKBtn());
        QVERIFY(form.isVisible());
        QCOMPARE(MessageDialog::shown().size(), 1);
        const MessageDialog::Record &said = MessageDialog::shown().first();
        QCOMPARE(int(said.type), type);
        QVERIFY2(
            said.text.startsWith(says.arg(QDir::toNativeSeparators(path))), qPrintable(said.text));
        QVERIFY(said.text.endsWith(QStringLiteral("Er is niets gekopieerd.")));
        QVERIFY(!m_form->guide()->changed);
        QCOMPARE(shapeof(tree()), QStringLiteral("X,Y"));

        // Corrected, the same dialog copies.
        QCOMPARE(form.bestandroutello()->text(), path);
        typein(form, m_other);
        click(form.OKBtn());
        QVERIFY(!form.isVisible());
    }));
    QCOMPARE(MessageDialog::shown().size(), 1);
    QCOMPARE(shapeof(tree()), QStringLiteral("X,Y,A(A1),B"));
    QVERIFY(m_form->guide()->changed);
}

// A guide that does not let others use it gives nothing, and says nothing.
void tst_tkopieerform::otherguidelocked()
{
    QVERIFY(writeguideat(m_other, QStringLiteral("A"), [](tstartplanning &g) {
        g.titletext1 = QStringLiteral("Statistiek");
        g.restrictions[13] = false;
    }));
    start();
    QVERIFY(runcommand([&](TKopieerform &form) {
        typein(form, m_other);
        click(form.option(copypart::items));
        click(form.OKBtn());
        QVERIFY(!form.isVisible());
    }));
    QVERIFY(MessageDialog::shown().isEmpty());
    QVERIFY(!m_form->guide()->changed);
    QCOMPARE(m_form->guide()->titletext1, QStringLiteral("Routello"));
    QCOMPARE(shapeof(tree()), QStringLiteral("X,Y"));
}

// A guide opened through a guide item is only shown: nothing is copied into it.
void tst_tkopieerform::notintoalinkedguide()
{
    start([](tstartplanning &g) {
        g.root->children.at(1)->kind = kindguide;
        g.root->children.at(1)->linkedguide = QStringLiteral("lessen\\ander.rto");
    });
    m_form->selecttab(1);
    QTreeWidget *test = m_form->testtree();
    const QPoint at = test->visualItemRect(findnode(test, QStringLiteral("Y"))).center();
    QTest::mouseClick(test->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(test->viewport(), Qt::LeftButton, {}, at);
    tstartplanning *linked = m_form->guide();
    QVERIFY(linked->parentguide);

    QVERIFY(!runcommand([](TKopieerform &) {}));
    QCOMPARE(MessageDialog::shown().size(), 1);
    QCOMPARE(MessageDialog::shown().first().type, MessageDialog::Information);
    QCOMPARE(m_form->guide(), linked);
    QVERIFY(!linked->changed);
    QVERIFY(m_form->istestpageshown());
    QCOMPARE(shapeof(m_form->testtree()), QStringLiteral("A(A1),B"));
}

QTEST_MAIN(tst_tkopieerform)
#include "tst_tkopieerform.moc"
