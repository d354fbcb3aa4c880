// The whole program under a real X server, started as a user starts it and driven through its
// own windows only: a guide with an item of every kind is built, given item texts and titles,
// saved, opened again, checked, packed and closed with the changed-guide question.

#include "dialogscript.h"
#include "userinput.h"
#include "xvfbserver.h"

#include "guidebuilder.h"
#include "programrun.h"
#include "tempguide.h"
#include "ziptools.h"

#include "app/appstart.h"
#include "author/itemtexteditor.h"
#include "author/makepage.h"
#include "author/tform2.h"
#include "intro/tmenuform.h"
#include "model/guidefile.h"
#include "model/settings.h"
#include "package/windows/tmaakzipform.h"
#include "richtext/itemtext.h"
#include "richtext/plaintext.h"
#include "run/tstarterform.h"
#include "textedit/richtextedit.h"
#include "widgets/filenameedit.h"
#include "widgets/headerpanel.h"
#include "widgets/inputbox.h"
#include "widgets/mainmenu.h"
#include "widgets/titleline.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>

#include <cstdio>

namespace
{

// One item as the author makes it: its name, the row of its kind, the names typed into the
// file edits of its page (by edit) and its item text.
struct itemplan
{
    QString caption;
    int row;
    QList<std::pair<QString, QString>> files;
    QString text;
};

// What the edits show after the guide was saved with relative names and opened again: typed
// names inside the guide's folder come back relative, with the guide file's separator.
QString afterreopen(const QString &typed, const QString &guidefolder)
{
    if (!typed.startsWith(u'/'))
        return typed;
    return QDir(guidefolder).relativeFilePath(typed).replace(u'/', u'\\');
}

QString itemtextof(const tstarter &item)
{
    if (!item.itemtext)
        return QString();
    QTextDocument doc;
    richtext::loadblock(item.itemtext->bytes(), item.itemtextisrtf, &doc);
    return richtext::plaintext(doc).trimmed();
}

} // namespace

class tst_endtoend : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void authorBuildsChecksPacksAndClosesAGuide();

private:
    // The parts of the session, each through the windows only.
    void session(TstarterForm &form);
    void newguide(TstarterForm &form);
    void additem(TstarterForm &form, const itemplan &plan, bool subitem);
    void fillpage(TstarterForm &form, const itemplan &plan);
    void settitles(TstarterForm &form);
    void saveas(TstarterForm &form);
    void reopen(TstarterForm &form);
    void checkpages(TstarterForm &form);
    void checkpage(TstarterForm &form, const itemplan &plan);
    void checkfiles(TstarterForm &form);
    void pack(TstarterForm &form);
    void changeandclose(TstarterForm &form);

    void shot(const QString &name);
    void selectnode(TstarterForm &form, const QString &caption);
    void filetypedialog(const QString &path, QWidget *window);

    QTemporaryDir m_dir;
    QString m_program; // the installation: the program folder with guide.INI and the programs
    QString m_lessons; // where the author keeps the guide and its files
    QString m_guide;
    QList<itemplan> m_plan;
    int m_zipped = -1;
};

void tst_endtoend::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_program = m_dir.filePath(QStringLiteral("programma"));
    m_lessons = m_dir.filePath(QStringLiteral("lessen"));
    m_guide = m_lessons + QStringLiteral("/breuken.rto");

    // The installation: the sibling programs beside the program, named in guide.INI, and
    // names saved relative to the guide's folder.
    for (const char *program : { "numora", "curvix", "breinix", "atlaro", "lectoro", "rekenmachine" })
        QVERIFY(writebytes(m_program + u'/' + QLatin1String(program), "#!/bin/sh\n"));
    QVERIFY(writebytes(m_program + QStringLiteral("/guide.INI"),
        "[ROUTELLO]\r\nNUMORA=numora\r\nGC=curvix\r\nMINDMAP=breinix\r\nKAART=atlaro\r\n"
        "LECTORO=lectoro\r\n"
        "BEWAARRELATIEF=1\r\n"));
    setprogramfolder(m_program);

    // What the items name: files in the guide's folder, one document typed with its full
    // name, a program outside the folder, and a second guide the first one links to.
    const QString data = m_lessons + QStringLiteral("/data/");
    for (const char *name : { "breuken.nmr", "numora.ini", "uitleg.rvf", "breuken.les", "lijnen.cvx",
             "curvix.ini", "lijnen.rvf", "lijnen.les", "film.avi", "sommen.txt", "woordweb.bmx",
             "woordweb.rvf", "oefenen.les", "nederland.kaart", "kaart.rvf" })
        QVERIFY(writebytes(data + QLatin1String(name), QByteArray("inhoud van ") + name));
    const QString worksheet = m_lessons + QStringLiteral("/werkbladen/werkblad.doc");
    QVERIFY(writebytes(worksheet, "werkblad"));
    QVERIFY(writeguideat(m_lessons + QStringLiteral("/vervolg.rto"), QStringLiteral("Stap 1,Stap 2")));

    m_plan = {
        { QStringLiteral("Item 1"), 0, {}, QStringLiteral("Welkom bij de les over breuken.") },
        { QStringLiteral("Statistiek"), 1,
            { { "bestandnumora", "data/breuken.nmr" }, { "ininumora", "data/numora.ini" },
                { "NUMORARTFbestand", "data/uitleg.rvf" },
                { "Numoralesbestand", "data/breuken.les" } },
            QStringLiteral("Tel de breuken in de tabel.") },
        { QStringLiteral("Grafieken"), 2,
            { { "CURVbestand", "data/lijnen.cvx" }, { "CURVinifile", "data/curvix.ini" },
                { "CURVRTFbestand", "data/lijnen.rvf" }, { "curvlesbestand", "data/lijnen.les" } },
            QStringLiteral("Teken de lijnen.") },
        { QStringLiteral("Werkblad"), 3, { { "LMDFileOpenEdit2", worksheet } },
            QStringLiteral("Maak het werkblad.") },
        { QStringLiteral("Filmpje"), 4, { { "LMDFileOpenEdit3", "data/film.avi" } },
            QStringLiteral("Kijk naar het filmpje.") },
        { QStringLiteral("Rekenmachine"), 5,
            { { "LMDFileOpenEdit4", m_program + QStringLiteral("/rekenmachine") },
                { "LMDFileOpenEdit1", "data/sommen.txt" } },
            QStringLiteral("Reken de sommen na.") },
        { QStringLiteral("Vervolg"), 6, { { "bestandstarter", "vervolg.rto" } },
            QStringLiteral("Ga verder met de volgende les.") },
        { QStringLiteral("Woordweb"), 7,
            { { "bestandmindmap", "data/woordweb.bmx" },
                { "MindmapRVFbestand", "data/woordweb.rvf" } },
            QStringLiteral("Vul het woordweb aan.") },
        { QStringLiteral("Oefenen"), 8, { { "bestandvragen", "data/oefenen.les" } },
            QStringLiteral("Oefen tien sommen.") },
        { QStringLiteral("Kaart"), 9,
            { { "bestandkaart", "data/nederland.kaart" }, { "kaartRVFbestand", "data/kaart.rvf" } },
            QStringLiteral("Zoek je provincie op.") },
        { QStringLiteral("Einde"), 10, {}, QStringLiteral("Klaar!") },
        // A sub item of "Statistiek", made last.
        { QStringLiteral("Verdieping"), 0, {}, QStringLiteral("Voor wie meer wil.") },
    };
}

void tst_endtoend::shot(const QString &name)
{
    // Screenshots for a person to look at, when asked for.
    const QString folder = qEnvironmentVariable("MAAKROUTELLO_E2E_SHOTS");
    if (folder.isEmpty())
        return;
    QTest::qWait(100);
    QDir().mkpath(folder);
    QGuiApplication::primaryScreen()->grabWindow(0).save(folder + u'/' + name + ".png");
}

void tst_endtoend::authorBuildsChecksPacksAndClosesAGuide()
{
    // As main() starts the program: the intro window first.
    const std::unique_ptr<Tmenuform> intro = showintro({});
    QVERIFY(QTest::qWaitForWindowExposed(intro.get()));
    shot(QStringLiteral("01-intro"));

    // The session runs inside the main window's modal loop, once the window is up. A click on
    // the intro window away from its buttons hands over to the main window; it returns once the
    // main window has closed.
    const bool started = programrun::runfrom([&] { user::clickat(intro.get(), QPoint(5, 5)); },
        [this](TstarterForm &form) { session(form); }, programrun::afterwards::closeonfailure);
    QVERIFY2(started, "the main window did not come up");
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(!intro->isVisible());

    // The last answer saved the change made before closing.
    guidereadresult read = readguidefile(m_guide);
    QVERIFY(read.doc);
    QCOMPARE(shapeof(read.doc->root),
        QStringLiteral("Item 1,Statistiek(Verdieping),Grafieken,Werkblad,Filmpje,Rekenmachine,"
                       "Vervolg,Woordweb,Oefenen,Kaart,Einde"));
    const tstarter *last = read.doc->root->children.last();
    QCOMPARE(itemtextof(*last), QStringLiteral("Klaar! Tot ziens."));
    QCOMPARE(last->kind, 100);
}

void tst_endtoend::session(TstarterForm &form)
{
    // Without a begin guide the front page comes first.
    QVERIFY(form.isfrontpageshown());
    shot(QStringLiteral("02-frontpage"));
    newguide(form);
    if (QTest::currentTestFailed())
        return;
    for (int i = 1; i < m_plan.size() && !QTest::currentTestFailed(); ++i) {
        if (m_plan[i].caption == QStringLiteral("Verdieping"))
            selectnode(form, QStringLiteral("Statistiek"));
        additem(form, m_plan[i], m_plan[i].caption == QStringLiteral("Verdieping"));
    }
    if (QTest::currentTestFailed())
        return;
    // The first item was there already: its text last.
    selectnode(form, QStringLiteral("Item 1"));
    fillpage(form, m_plan.first());
    shot(QStringLiteral("03-tree"));
    const std::pair<const char *, void (tst_endtoend::*)(TstarterForm &)> parts[] = {
        { "titles", &tst_endtoend::settitles },
        { "save", &tst_endtoend::saveas },
        { "open again", &tst_endtoend::reopen },
        { "pages", &tst_endtoend::checkpages },
        { "file check", &tst_endtoend::checkfiles },
        { "zip", &tst_endtoend::pack },
        { "close", &tst_endtoend::changeandclose },
    };
    for (const auto &[name, part] : parts) {
        if (QTest::currentTestFailed())
            return;
        qInfo("%s", name);
        (this->*part)(form);
    }
}

void tst_endtoend::newguide(TstarterForm &form)
{
    MainMenu *menu = form.menu();
    const QString problem
        = rundialogs([&] { user::choose(form.menuBar(), menu->Bestand1, menu->Nieuw1); }, {});
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(!form.isfrontpageshown());
    QCOMPARE(shapeof(form.authoringtree()), QStringLiteral("Item 1"));
}

void tst_endtoend::selectnode(TstarterForm &form, const QString &caption)
{
    QTreeWidget *tree = form.authoringtree();
    QTreeWidgetItem *node = findnode(tree, caption);
    QVERIFY2(node, qPrintable(caption));
    // A sub item under a closed item: "Expand" opens the whole tree.
    bool hidden = false;
    for (QTreeWidgetItem *p = node->parent(); p; p = p->parent())
        hidden = hidden || !p->isExpanded();
    if (hidden) {
        user::click(form.makepage()->findChild<QPushButton *>("Button5"));
        for (QTreeWidgetItem *p = node->parent(); p; p = p->parent())
            QVERIFY2(p->isExpanded(), qPrintable(caption + QStringLiteral(" is hidden in the tree")));
    }
    tree->scrollToItem(node);
    QTest::qWait(20);
    user::clickat(tree->viewport(), tree->visualItemRect(node).center());
    QTRY_COMPARE(tree->currentItem(), node);
    QVERIFY(node->isSelected());
}

void tst_endtoend::additem(TstarterForm &form, const itemplan &plan, bool subitem)
{
    MakePage *page = form.makepage();
    QWidget *button = page->findChild<QPushButton *>(subitem ? "BitBtn4" : "BitBtn1");
    const QString problem = rundialogs([&] { user::click(button); },
        { windowstep<InputBox>(QStringLiteral("the name box"), [&](InputBox &box) {
            QCOMPARE(box.windowTitle(),
                subitem ? QStringLiteral("Nieuw deel item of item Statistiek")
                        : QStringLiteral("Nieuw Item"));
            // The name box takes the name from the keyboard at once, and Return is "OK".
            user::typeinto(box.edit(), plan.caption + u'\n');
        }) });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QTreeWidgetItem *node = form.authoringtree()->currentItem();
    QVERIFY(node);
    QCOMPARE(node->text(0), plan.caption);
    QCOMPARE(node->parent() ? node->parent()->text(0) : QString(),
        subitem ? QStringLiteral("Statistiek") : QString());
    // A new item starts as "Geen".
    QCOMPARE(page->kindbox()->currentIndex(), 0);
    fillpage(form, plan);
}

void tst_endtoend::fillpage(TstarterForm &form, const itemplan &plan)
{
    MakePage *page = form.makepage();
    if (plan.row != 0)
        user::chooserow(page->kindbox(), plan.row);
    if (QTest::currentTestFailed())
        return;
    for (const auto &[name, typed] : plan.files) {
        auto *edit = page->findChild<FileNameEdit *>(name);
        QVERIFY2(edit, qPrintable(name));
        user::typeover(edit->edit(), typed);
        QCOMPARE(edit->text(), typed);
    }
    const auto spin = [&](const char *name, int value) {
        auto *box = page->findChild<QSpinBox *>(name);
        QVERIFY2(box, name);
        user::typeover(box, QString::number(value));
        QCOMPARE(box->value(), value);
    };
    const auto list = [&](const char *name, int row) {
        auto *box = page->findChild<QComboBox *>(name);
        QVERIFY2(box, name);
        user::chooserow(box, row);
    };
    if (plan.row == 1) {
        list("ComboBox2", 3);
        spin("LMDSpinEdit1", 10);
        spin("LMDSpinEdit3", 20);
        spin("LMDSpinEdit2", 30);
        spin("LMDSpinEdit4", 40);
        auto *show = page->findChild<QCheckBox *>("LMDCheckBox1");
        user::click(show);
        QVERIFY(!show->isChecked());
    } else if (plan.row == 2) {
        list("ComboBox1", 2);
    } else if (plan.row == 9) {
        spin("SpinEdit1", 7);
        list("ComboBox3", 4);
        list("ComboBox5", 1);
    }
    if (QTest::currentTestFailed())
        return;
    // The item text: clicked into and typed.
    RichTextEdit *editor = page->itemtexteditor()->editor();
    user::click(editor->viewport());
    user::typeinto(editor, plan.text);
    QCOMPARE(editor->toPlainText(), plan.text);
    if (plan.row == 1)
        shot(QStringLiteral("03-numora"));
}

void tst_endtoend::settitles(TstarterForm &form)
{
    MakePage *page = form.makepage();
    const QString problem = rundialogs([&] { user::click(page->lookbutton()); },
        { windowstep<TForm2>(QStringLiteral("\"Titels en Vormgeving\""), [&](TForm2 &dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Titels en Vormgeving"));
            user::typeover(dialog.Edit1, QStringLiteral("Rekenen groep 7"));
            user::typeover(dialog.Edit2, QStringLiteral("Breuken en procenten"));
            user::typeover(dialog.Edit6, QStringLiteral("Juf Anna"));
            // The update address lies below both tabs; blanks typed in it are dropped.
            user::typeover(dialog.Edit5, QStringLiteral("www.voorbeeld.nl/ routello"));
            QTabBar *tabs = dialog.tabs()->tabBar();
            user::clickat(tabs, tabs->tabRect(1).center());
            QTRY_COMPARE(dialog.tabs()->currentIndex(), 1);
            user::typeover(dialog.Edit4, QStringLiteral("Inhoud"));
            user::typeover(dialog.Edit3, QStringLiteral("Kies een opdracht"));
            shot(QStringLiteral("04-titles"));
            user::clicklater(dialog.OKBtn);
        }) });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The window shows them at once.
    HeaderPanel *header = form.headerpanel();
    QCOMPARE(header->titleline(0)->text(), QStringLiteral("Rekenen groep 7"));
    QCOMPARE(header->titleline(1)->text(), QStringLiteral("Breuken en procenten"));
    QCOMPARE(header->titleline(2)->text(), QStringLiteral("Juf Anna"));
    QCOMPARE(page->listtitle()->text(), QStringLiteral("Inhoud"));
    QCOMPARE(page->listsubtitle()->text(), QStringLiteral("Kies een opdracht"));
}

// Qt's own file dialog: the whole name typed into its name field, which has the keyboard,
// then Return; when a completion list opened over the name, the first Return closes that.
void tst_endtoend::filetypedialog(const QString &path, QWidget *window)
{
    auto *name = window->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    user::typeinto(name, path);
    for (int i = 0; i < 3 && window->isVisible(); ++i) {
        user::press(name, Qt::Key_Return);
        QTest::qWait(50);
    }
    QVERIFY2(!window->isVisible(), qPrintable(QStringLiteral("Return left the file dialog open")));
}

void tst_endtoend::saveas(TstarterForm &form)
{
    MainMenu *menu = form.menu();
    // "Bewaar" on a guide that has no name yet asks for one.
    const QString problem
        = rundialogs([&] { user::choose(form.menuBar(), menu->Bestand1, menu->Bewaar1); },
            { windowstep<QFileDialog>(QStringLiteral("the save dialog"), [&](QFileDialog &dialog) {
                QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
                shot(QStringLiteral("05-save"));
                filetypedialog(m_guide, &dialog);
            }) });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(QFileInfo::exists(m_guide));
    QCOMPARE(form.windowTitle(), QStringLiteral("breuken.rto  -  Routello"));
}

void tst_endtoend::reopen(TstarterForm &form)
{
    MainMenu *menu = form.menu();
    // A saved guide is replaced without a question.
    QString problem
        = rundialogs([&] { user::choose(form.menuBar(), menu->Bestand1, menu->Nieuw1); }, {});
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(shapeof(form.authoringtree()), QStringLiteral("Item 1"));
    problem = rundialogs([&] { user::choose(form.menuBar(), menu->Bestand1, menu->Open1); },
        { windowstep<QFileDialog>(QStringLiteral("the open dialog"),
            [&](QFileDialog &dialog) { filetypedialog(m_guide, &dialog); }) });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QTRY_COMPARE(shapeof(form.authoringtree()),
        QStringLiteral("Item 1,Statistiek(Verdieping),Grafieken,Werkblad,Filmpje,Rekenmachine,"
                       "Vervolg,Woordweb,Oefenen,Kaart,Einde"));
    QCOMPARE(form.headerpanel()->titleline(0)->text(), QStringLiteral("Rekenen groep 7"));
    QCOMPARE(form.makepage()->listtitle()->text(), QStringLiteral("Inhoud"));
}

// Each item, selected in the tree, shows its own kind, names, choices and text: the first one
// clicked, the others reached with the arrow key, with the whole tree opened.
void tst_endtoend::checkpages(TstarterForm &form)
{
    MakePage *page = form.makepage();
    QTreeWidget *tree = form.authoringtree();
    user::click(page->findChild<QPushButton *>("Button5"));
    selectnode(form, m_plan.first().caption);
    QStringList seen;
    while (!QTest::currentTestFailed()) {
        QTreeWidgetItem *node = tree->currentItem();
        QVERIFY(node && node->isSelected());
        const QString caption = node->text(0);
        const auto plan = std::find_if(m_plan.cbegin(), m_plan.cend(),
            [&](const itemplan &p) { return p.caption == caption; });
        QVERIFY2(plan != m_plan.cend(), qPrintable(caption));
        seen << caption;
        checkpage(form, *plan);
        if (seen.size() == m_plan.size())
            break;
        user::press(tree, Qt::Key_Down);
        QTRY_VERIFY(tree->currentItem() != node);
    }
    QCOMPARE(seen.size(), m_plan.size());
    shot(QStringLiteral("06-reopened"));
}

void tst_endtoend::checkpage(TstarterForm &form, const itemplan &plan)
{
    MakePage *page = form.makepage();
    const QString at = plan.caption + QStringLiteral(": ");
    QVERIFY2(page->kindbox()->currentIndex() == plan.row, qPrintable(at + "kind"));
    for (const auto &[name, typed] : plan.files) {
        auto *edit = page->findChild<FileNameEdit *>(name);
        QVERIFY2(user::insight(edit->edit()), qPrintable(at + name + " out of sight"));
        QCOMPARE(edit->text(), afterreopen(typed, m_lessons));
    }
    QCOMPARE(page->itemtexteditor()->editor()->toPlainText(), plan.text);
    const auto value = [&](const char *name) { return page->findChild<QSpinBox *>(name)->value(); };
    const auto row = [&](const char *name) {
        return page->findChild<QComboBox *>(name)->currentIndex();
    };
    if (plan.row == 1) {
        QCOMPARE(row("ComboBox2"), 3);
        QCOMPARE(value("LMDSpinEdit1"), 10);
        QCOMPARE(value("LMDSpinEdit3"), 20);
        QCOMPARE(value("LMDSpinEdit2"), 30);
        QCOMPARE(value("LMDSpinEdit4"), 40);
        QVERIFY(!page->findChild<QCheckBox *>("LMDCheckBox1")->isChecked());
    } else if (plan.row == 2) {
        QCOMPARE(row("ComboBox1"), 2);
        // Another item's on-top choices are not this one's.
        QCOMPARE(value("LMDSpinEdit1"), 23);
        QVERIFY(page->findChild<QCheckBox *>("LMDCheckBox1")->isChecked());
    } else if (plan.row == 9) {
        QCOMPARE(value("SpinEdit1"), 7);
        QCOMPARE(row("ComboBox3"), 4);
        QCOMPARE(row("ComboBox5"), 1);
    }
}

void tst_endtoend::checkfiles(TstarterForm &form)
{
    const QString problem = rundialogs([&] { user::click(form.makepage()->testfilesbutton()); },
        { messagekeystep(QStringLiteral("Geen fouten gevonden"), Qt::Key_Return) });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void tst_endtoend::pack(TstarterForm &form)
{
    MainMenu *menu = form.menu();
    const QString archive = m_lessons + QStringLiteral("/breuken.zip");
    QStringList ticked;
    QString unticked;
    const QString problem = rundialogs(
        [&] { user::choose(form.menuBar(), menu->Opties1, menu->Zipbestandmaken1); },
        { messagestep(QStringLiteral("De paden van de bestanden worden relatief gemaakt\nen "
                                     "routello wordt op schijf bewaard. Doorgaan?"),
              QStringLiteral("OK")),
            windowstep<Tmaakzipform>(QStringLiteral("\"Zip bestand maken\""),
                [&](Tmaakzipform &dialog) {
                    QCOMPARE(dialog.Label1()->text(),
                        QStringLiteral("Het Zip bestand %1 zal worden aangemaakt.").arg(archive));
                    QTreeWidget *rows = dialog.ListView1();
                    for (int i = 0; i < rows->topLevelItemCount(); ++i) {
                        QTreeWidgetItem *row = rows->topLevelItem(i);
                        if (row->checkState(0) == Qt::Checked)
                            ticked << row->text(1).replace(u'\\', u'/') + row->text(0);
                        else
                            unticked += row->text(0);
                    }
                    shot(QStringLiteral("07-zip"));
                    user::clicklater(dialog.zipbutton());
                }),
            { QStringLiteral("the count of zipped files"),
                [&](QWidget *w) {
                    auto *box = qobject_cast<QMessageBox *>(w);
                    return box
                        && box->text()
                        == QStringLiteral("Aantal gezipte bestanden %1").arg(ticked.size());
                },
                [](QWidget *w) { user::clicklater(user::button(w, QStringLiteral("OK"))); } } });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // Every file in the guide's folder goes in; the program above it, named "..\\..." after
    // saving with relative names, is not offered.
    QCOMPARE(unticked, QString());
    QCOMPARE(unziptest(archive), 0);
    const zipread read = readzip(archive);
    QVERIFY(read.opened);
    QStringList names = read.names;
    names.sort();
    ticked.sort();
    QCOMPARE(names, ticked);
    QVERIFY(names.contains(QStringLiteral("breuken.rto")));
    QVERIFY(names.contains(QStringLiteral("vervolg.rto")));
    QVERIFY(names.contains(QStringLiteral("werkbladen/werkblad.doc")));
    QVERIFY(names.contains(QStringLiteral("data/kaart.rvf")));
    QCOMPARE(read.data.value(QStringLiteral("data/film.avi")), QByteArray("inhoud van film.avi"));
    QVERIFY(!names.join(u' ').contains(QStringLiteral("rekenmachine")));
}

void tst_endtoend::changeandclose(TstarterForm &form)
{
    MainMenu *menu = form.menu();
    selectnode(form, QStringLiteral("Einde"));
    RichTextEdit *editor = form.makepage()->itemtexteditor()->editor();
    user::click(editor->viewport());
    user::press(editor, Qt::Key_End, Qt::ControlModifier);
    user::typeinto(editor, QStringLiteral(" Tot ziens."));
    const QString question = QStringLiteral("Bestand gewijzigd. Bestand bewaren? ");
    // Escape is "Annuleer": it keeps the window and the change.
    QString problem
        = rundialogs([&] { user::choose(form.menuBar(), menu->Bestand1, menu->Hoofdmenu1); },
            { messagekeystep(question, Qt::Key_Escape) });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(form.isVisible());
    QCOMPARE(editor->toPlainText(), QStringLiteral("Klaar! Tot ziens."));
    // "Ja" saves under the guide's name and closes.
    problem = rundialogs([&] { user::choose(form.menuBar(), menu->Bestand1, menu->Hoofdmenu1); },
        { messagestep(question, QStringLiteral("Ja")) });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

int main(int argc, char **argv)
{
    if (!XvfbServer::installed()) {
        std::puts("SKIP: Xvfb is not installed; the end-to-end test needs a real X server.");
        return 77;
    }
    // 1024x768 unless asked otherwise ("800x600").
    int width = 1024, height = 768;
    const QByteArray size = qgetenv("MAAKROUTELLO_E2E_SCREEN");
    if (!size.isEmpty() && std::sscanf(size.constData(), "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "MAAKROUTELLO_E2E_SCREEN must be WIDTHxHEIGHT\n");
        return 2;
    }
    XvfbServer server;
    if (!server.start(width, height)) {
        std::fprintf(stderr, "Xvfb did not start: %s\n", server.error().c_str());
        return 1;
    }
    qputenv("DISPLAY", QByteArray::fromStdString(server.display()));
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("WAYLAND_DISPLAY");
    // Nothing of the user's desktop: no recovery copies, no file dialog history.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("share"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))));

    QApplication app(argc, argv);
    QTranslator translator;
    prepareapplication(translator);
    tst_endtoend test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_endtoend.moc"
