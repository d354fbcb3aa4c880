#include "recordingplatform.h"
#include "guidebuilder.h"
#include "mainwindowtest.h"

#include "author/makepage.h"
#include "author/propertypages.h"
#include "model/guidecontext.h"
#include "model/guidefile.h"
#include "model/sections.h"
#include "model/settings.h"
#include "model/tstartplanning.h"
#include "launch/filedoubleclick.h"
#include "widgets/treestate.h"
#include "author/guidelifecycle.h"
#include "run/tstarterform.h"
#include "tempguide.h"
#include "widgets/filenameedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

// The property page of the selected item, driven by mouse and keyboard in the real window:
// which page a kind shows, what each control writes, and what a double-click opens.
class tst_propertypages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_env.begin();
    }
    void init()
    {
        QVERIFY(m_env.init());
        m_fake.clear();
    }
    void cleanup()
    {
        m_form.reset();
        m_env.end();
    }

    void kindSelectsPageAndOntopGroup_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("ontop");
        QTest::addColumn<QString>("heading");
        QTest::newRow("Geen") << 0 << 0 << false << "";
        QTest::newRow("Numora") << 1 << 1 << true << "Numora-Statistiek ";
        QTest::newRow("Curvix") << 2 << 2 << true << "Curvix";
        QTest::newRow("Associaties") << 3 << 3 << false << "Associaties (Word, Excel etc.)";
        QTest::newRow("Beeld en geluid") << 4 << 4 << false << "Beeld en geluid";
        QTest::newRow("Extra") << 5 << 5 << false << "Starten Extra programma";
        QTest::newRow("Routello") << 6 << 6 << false << "Routello";
        QTest::newRow("Breinix") << 7 << 7 << true << "Breinix";
        QTest::newRow("Lectoro") << 8 << 8 << false << "Lectoro";
        QTest::newRow("Kaart") << 9 << 9 << true << "Kaart";
        QTest::newRow("Einde") << 10 << 100 << false << "";
    }
    void kindSelectsPageAndOntopGroup()
    {
        QFETCH(int, row);
        QFETCH(int, kind);
        QFETCH(bool, ontop);
        QFETCH(QString, heading);
        startwith("A,B");
        clicknode(tree(), findnode(tree(), "A"));
        QComboBox *kinds = page()->kindbox();
        kinds->setFocus();
        // Chosen with the keyboard from the top row.
        QTest::keyClick(kinds, Qt::Key_Home);
        for (int i = 0; i < row; ++i)
            QTest::keyClick(kinds, Qt::Key_Down);
        QCOMPARE(kinds->currentIndex(), row);
        QCOMPARE(item("A")->kind, kind);
        QCOMPARE(pages()->notebook()->currentIndex(), row);
        QCOMPARE(pages()->ontopgroup()->isVisible(), ontop);
        const auto labels = pages()->notebook()->currentWidget()->findChildren<QLabel *>();
        QCOMPARE(labels.isEmpty() ? QString() : labels.first()->text(), heading);
        if (!heading.isEmpty())
            QVERIFY(labels.first()->font().bold());
        QCOMPARE(m_form->guide()->changed, row != 0);
    }

    // Fields typed and browsed on one kind's page survive a change of kind and come back,
    // and reach the file.
    void fieldsAreWrittenAtOnceAndSaved()
    {
        startwith("A,B", [](tstartplanning &g) { g.root->children[0]->kind = 1; });
        clicknode(tree(), findnode(tree(), "A"));
        QCOMPARE(pages()->notebook()->currentIndex(), 1);
        typeinto("bestandnumora", "les\\data.nmr");
        typeinto("ininumora", "numora.ini");
        FileNameEdit::setNextFileName(m_env.dir->filePath("les/kop.rtf"));
        QTest::mouseClick(fileedit("NUMORARTFbestand")->button(), Qt::LeftButton);
        QCOMPARE(item("A")->numoraontop, m_env.dir->filePath("les/kop.rtf"));
        QCOMPARE(item("A")->numoradocument, QStringLiteral("les\\data.nmr"));

        auto *left = pages()->findChild<QSpinBox *>("LMDSpinEdit1");
        left->setFocus();
        left->selectAll();
        QTest::keyClicks(left, "-1");
        QCOMPARE(item("A")->ontopleft, -1);
        auto *sections = pages()->findChild<QComboBox *>("ComboBox2");
        sections->setCurrentIndex(3);
        QCOMPARE(item("A")->numorasection, numorasections().at(3).code);

        // To Curvix and back: the Numora names are shown again.
        page()->kindbox()->setCurrentIndex(2);
        QCOMPARE(fileedit("bestandnumora")->text(), QStringLiteral("les\\data.nmr"));
        typeinto("CURVbestand", "c.cvx");
        page()->kindbox()->setCurrentIndex(1);
        QCOMPARE(fileedit("bestandnumora")->text(), QStringLiteral("les\\data.nmr"));
        QCOMPARE(pages()->findChild<QComboBox *>("ComboBox2")->currentIndex(), 3);

        // Another item shows its own (empty) names.
        clicknode(tree(), findnode(tree(), "B"));
        QCOMPARE(fileedit("bestandnumora")->text(), QString());

        const QString path = m_env.dir->filePath("begin.rto");
        m_form->lifecycle()->Bewaar1Click();
        guidereadresult read = readguidefile(path);
        QVERIFY(read.doc);
        const tstarter *a = read.doc->root->children[0];
        QCOMPARE(a->kind, 1);
        QCOMPARE(a->numoradocument, QStringLiteral("les\\data.nmr"));
        QCOMPARE(a->numoraini, QStringLiteral("numora.ini"));
        QCOMPARE(a->curvixdocument, QStringLiteral("c.cvx"));
        QCOMPARE(a->ontopleft, -1);
        QCOMPARE(a->numorasection, numorasections().at(3).code);
    }

    // "Toon" marks the guide changed like every other control; the map lists store rows.
    void toonAndMapLists()
    {
        startwith("A", [](tstartplanning &g) { g.root->children[0]->kind = 9; });
        clicknode(tree(), findnode(tree(), "A"));
        QVERIFY(!m_form->guide()->changed);
        auto *toon = pages()->findChild<QCheckBox *>("LMDCheckBox1");
        QTest::mouseClick(toon, Qt::LeftButton, {}, QPoint(5, toon->height() / 2));
        QVERIFY(!item("A")->showontop);
        QVERIFY(m_form->guide()->changed);
        auto *level = pages()->findChild<QComboBox *>("ComboBox3");
        QCOMPARE(level->currentText(), QStringLiteral("Default"));
        level->setCurrentIndex(4);
        QCOMPARE(item("A")->atlarolevel, 4);
        auto *view = pages()->findChild<QComboBox *>("ComboBox5");
        QCOMPARE(view->currentText(), QStringLiteral("Tabel en Kaart"));
    }

    // A stored code no row carries stays stored; -1 shows no row.
    void sectionCodes()
    {
        startwith("A,B", [](tstartplanning &g) {
            g.root->children[0]->kind = 2;
            g.root->children[0]->curvixsection = 7777;
            g.root->children[1]->kind = 2;
            g.root->children[1]->curvixsection = -1;
        });
        auto *list = pages()->findChild<QComboBox *>("ComboBox1");
        clicknode(tree(), findnode(tree(), "B"));
        QCOMPARE(list->currentIndex(), -1);
        clicknode(tree(), findnode(tree(), "A"));
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(item("A")->curvixsection, 7777);
        QVERIFY(!m_form->guide()->changed);
        QCOMPARE(list->count(), 22);
        QCOMPARE(pages()->findChild<QComboBox *>("ComboBox2")->count(), 60);
        QCOMPARE(numorasections().first().code, 0);
    }

    // Without a selected item the page refuses typing instead of dropping it.
    void noItemRefusesInput()
    {
        startwith("A", [](tstartplanning &g) { g.root->children[0]->kind = 1; });
        tree()->clearSelection();
        QVERIFY(!pages()->notebook()->isEnabled());
        clicknode(tree(), findnode(tree(), "A"));
        QVERIFY(pages()->notebook()->isEnabled());
    }

    // What a double-click opens, by tag, with a recording platform.
    void doubleClicks()
    {
        const QString notaro = m_env.dir->filePath("prog/notaro.exe");
        QVERIFY(writebytes(notaro, "MZ"));
        QVERIFY(writebytes(m_env.dir->filePath("les/Data.NMR"), "x"));
        startwith("A", [](tstartplanning &g) {
            g.root->children[0]->kind = 1;
            g.root->children[0]->numoradocument = "LES\\data.nmr";
            g.root->children[0]->numoralessons = "les\\weg.vrg";
        });
        m_form->setplatform(&m_fake);
        // After start-up, which reads the settings file.
        settings().absolute[tsettings::rvf] = notaro;
        clicknode(tree(), findnode(tree(), "A"));

        QTest::mouseDClick(fileedit("bestandnumora")->edit(), Qt::LeftButton);
        QCOMPARE(m_fake.opens.size(), 1);
        QCOMPARE(m_fake.opens[0].target, QUrl::fromLocalFile(m_env.dir->filePath("les/Data.NMR")));

        // An empty on-top edit starts the editor from the settings.
        QTest::mouseDClick(fileedit("NUMORARTFbestand")->edit(), Qt::LeftButton);
        QCOMPARE(m_fake.starts.size(), 1);
        QVERIFY(m_fake.starts[0].commandline.contains("notaro.exe"));

        // A missing lessons file asks the search path for the lesson player.
        QTest::mouseDClick(fileedit("Numoralesbestand")->edit(), Qt::LeftButton);
        QCOMPARE(m_fake.searched, QStringList { "Lectoro.exe" });

        // An edit without a tag opens nothing.
        QTest::mouseDClick(fileedit("ininumora")->edit(), Qt::LeftButton);
        QCOMPARE(m_fake.opens.size(), 1);
        QCOMPARE(m_fake.starts.size(), 1);
        settings() = tsettings();
    }

    // A guide never saved takes names against the program's folder, without an error.
    void unsavedGuideUsesProgramFolder()
    {
        QVERIFY(writebytes(m_env.dir->filePath("kaart.atl"), "x"));
        tsettings none;
        const filedoubleclick target = filedoubleclicktarget(0, "kaart.atl", m_env.dir->path(), none);
        QCOMPARE(target.what, filedoubleclick::openfile);
        QCOMPARE(target.path, m_env.dir->filePath("kaart.atl"));
        QCOMPARE(filedoubleclicktarget(7, QString(), m_env.dir->path(), none).what,
            filedoubleclick::nothing);
        // A Windows program starts; it does not open in another program.
        QVERIFY(writebytes(m_env.dir->filePath("Prog.EXE"), "MZ"));
        QCOMPARE(filedoubleclicktarget(0, "prog.exe", m_env.dir->path(), none).what,
            filedoubleclick::startprogram);
        QCOMPARE(filedoubleclicktarget(8, "weg.vrg", m_env.dir->path(), none).what,
            filedoubleclick::startlectoro);
    }

private:
    void startwith(const QString &shape, const std::function<void(tstartplanning &)> &adjust = {})
    {
        m_env.startwith(m_form, shape, QSize(1100, 800), adjust);
    }
    MakePage *page() const { return m_form->makepage(); }
    PropertyPages *pages() const { return page()->propertypages(); }
    QTreeWidget *tree() const { return m_form->authoringtree(); }
    tstarter *item(const QString &caption) const
    {
        return treestate::nodeitem(findnode(tree(), caption));
    }
    FileNameEdit *fileedit(const char *name) const
    {
        return pages()->findChild<FileNameEdit *>(QString::fromLatin1(name));
    }
    void typeinto(const char *name, const QString &text)
    {
        QLineEdit *edit = fileedit(name)->edit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    mainwindowtest m_env;
    RecordingPlatform m_fake;
    std::unique_ptr<TstarterForm> m_form;
};

QTEST_MAIN(tst_propertypages)
#include "tst_propertypages.moc"
