#include "guidebuilder.h"
#include "mainwindowtest.h"

#include "model/guidefile.h"
#include "model/tstarter.h"
#include "richtext/itemtext.h"
#include "model/guidecontext.h"
#include "package/windows/drivesearchdialog.h"
#include "author/itemtexteditor.h"
#include "widgets/mainmenu.h"
#include "author/makepage.h"
#include "widgets/treestate.h"
#include "author/guidelifecycle.h"
#include "run/tstarterform.h"
#include "tempguide.h"
#include "textedit/richtextedit.h"
#include "widgets/messagedialog.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTreeWidget>

// Saving the guide from the main window: item texts edited with the toolbars reach the file,
// and closing a changed guide asks before anything is lost.
class tst_guidesave : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_env.begin(); }
    void init() { QVERIFY(m_env.init()); }
    void cleanup()
    {
        m_form.reset();
        m_env.end();
    }

    // Typed, made bold, saved with "Bewaar" without leaving the item; the file read back has
    // the text, its bold run and the flag, and the untouched item keeps its old bytes.
    void editedTextIsSavedAndReadBack()
    {
        const QByteArray oldblock("{\\rtf1\\ansi oude tekst\\par}");
        startwith("A,B", [&](tstartplanning &guide) {
            setitemtext(guide.root->children.at(1), oldblock);
        });
        select("A");
        RichTextEdit *editor = m_form->makepage()->itemtexteditor()->editor();
        editor->setFocus();
        QTest::keyClicks(editor, "Reken mee");
        QTextCursor cursor(editor->document());
        cursor.setPosition(0);
        cursor.setPosition(5, QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
        m_form->makepage()->itemtexteditor()->actionBold->trigger();
        QVERIFY(m_form->menu()->Bewaar1->isEnabled());
        // Ctrl+S while typing saves the guide, not the text on its own.
        QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!m_form->guide()->changed);

        guidereadresult back = readguidefile(path());
        QVERIFY(back.doc);
        const tstarter *a = back.doc->root->children.at(0);
        QVERIFY(a->hasitemtext);
        QVERIFY(a->itemtextisrtf);
        QTextDocument text;
        QVERIFY(richtext::loadblock(a->itemtext->bytes(), a->itemtextisrtf, &text));
        QCOMPARE(text.toPlainText(), QStringLiteral("Reken mee"));
        QTextCursor bold(&text);
        bold.setPosition(2);
        QCOMPARE(bold.charFormat().fontWeight(), int(QFont::Bold));
        bold.setPosition(8);
        QCOMPARE(bold.charFormat().fontWeight(), int(QFont::Normal));
        QCOMPARE(back.doc->root->children.at(1)->itemtext->bytes(), oldblock);
    }

    void closingAChangedGuide_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("written");
        QTest::newRow("Ja") << int(MessageDialog::Yes) << true << true;
        QTest::newRow("Nee") << int(MessageDialog::No) << true << false;
        QTest::newRow("Annuleer") << int(MessageDialog::Cancel) << false << false;
    }
    void closingAChangedGuide()
    {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(bool, written);
        startwith("A");
        select("A");
        const QByteArray before = filebytes();
        // Only an edited item text changed the guide: the question must still come.
        QTest::keyClicks(m_form->makepage()->itemtexteditor()->editor(), "x");
        MessageDialog::clearshown();
        MessageDialog::setNextAnswer(MessageDialog::Button(answer));
        QCOMPARE(m_form->close(), closes);
        QCOMPARE(MessageDialog::shown().size(), 1);
        QCOMPARE(MessageDialog::shown().first().text,
            QStringLiteral("Bestand gewijzigd. Bestand bewaren? "));
        QCOMPARE(filebytes() != before, written);
    }

    // A guide never saved asks for a name; cancelling that keeps the window and the change.
    void saveAsAndCancelledDialog()
    {
        startwith("A");
        m_form->guide()->fullpath.clear();
        m_form->guide()->changed = true;
        const QString other = m_env.dir->filePath(QStringLiteral("ander.rto"));
        QStringList answers { QString(), other };
        QString proposed;
        m_form->lifecycle()->setsavedialog([&](const QString &p) {
            proposed = p;
            return answers.takeFirst();
        });
        MessageDialog::setNextAnswer(MessageDialog::Yes);
        QVERIFY(!m_form->close());
        QVERIFY(m_form->guide()->changed);
        QVERIFY(!QFile::exists(other));

        m_form->menu()->Bewaar1->trigger();
        QVERIFY(QFile::exists(other));
        QCOMPARE(m_form->guide()->fullpath, other);
        QVERIFY(!m_form->guide()->changed);
        QVERIFY(readguidefile(other).doc);
    }

    // A guide read from a damaged file is not saved over that file: "Bewaar" warns and proposes
    // another name; the original is written over only when the author names it and confirms.
    void damagedGuideIsSavedElsewhere()
    {
        QVERIFY(writeguideat(path(), "A,B"));
        QByteArray damaged = filebytes();
        damaged.chop(6);
        QVERIFY(writebytes(path(), damaged));
        mainwindowtest::showform(m_form, {}, QSize(900, 600));
        QVERIFY(m_form->guide()->readdamaged);
        m_form->guide()->changed = true;
        const QString kept = m_env.dir->filePath(QStringLiteral("begin_hersteld.rto"));
        QString proposed;
        QStringList answers { path(), kept };
        m_form->lifecycle()->setsavedialog([&](const QString &p) {
            proposed = p;
            return answers.takeFirst();
        });

        // "Annuleer" on the warning: nothing is asked or written.
        MessageDialog::clearshown();
        MessageDialog::setNextAnswer(MessageDialog::Cancel);
        m_form->menu()->Bewaar1->trigger();
        QCOMPARE(MessageDialog::shown().size(), 1);
        QVERIFY(MessageDialog::shown().first().text.contains(QLatin1String("beschadigd")));
        QVERIFY(proposed.isEmpty());

        // The original's own name: asked, "Nee" keeps it.
        MessageDialog::setNextAnswer(MessageDialog::Ok);
        MessageDialog::setNextAnswer(MessageDialog::No);
        m_form->menu()->Bewaar1->trigger();
        QCOMPARE(proposed, kept);
        QCOMPARE(filebytes(), damaged);
        QVERIFY(m_form->guide()->changed);

        // Another name: written there, the original stays as it was.
        MessageDialog::setNextAnswer(MessageDialog::Ok);
        m_form->menu()->Bewaar1->trigger();
        QCOMPARE(filebytes(), damaged);
        QVERIFY(!m_form->guide()->changed);
        QVERIFY(!m_form->guide()->readdamaged);
        const guidereadresult back = readguidefile(kept);
        QVERIFY(back.warnings.isEmpty());
        QCOMPARE(back.doc->root->children.size(), m_form->authoringtree()->topLevelItemCount());
    }

    // A write that fails is reported and keeps the changed flag.
    void failedWriteKeepsTheChange()
    {
        startwith("A");
        m_form->guide()->changed = true;
        m_form->guide()->fullpath = m_env.dir->filePath(QStringLiteral("geen/map/gids.rto"));
        MessageDialog::clearshown();
        QVERIFY(!m_form->lifecycle()->planningbewaren());
        QVERIFY(m_form->guide()->changed);
        QCOMPARE(MessageDialog::shown().size(), 1);
    }

    // "Open" on a changed guide asks first: "Annuleer" keeps everything, "Nee" drops the change
    // and reads the chosen guide, whose first item's text is then in the editor.
    void openAsksAboutChanges()
    {
        const QString other = m_env.dir->filePath(QStringLiteral("ander.rto"));
        QVERIFY(writeguideat(other, QStringLiteral("X,Y"), [](tstartplanning &guide) {
            setitemtext(guide.root->children.first(), "{\\rtf1 Tekst van X}");
        }));
        startwith("A");
        m_form->lifecycle()->setopendialog([&](const QString &) { return other; });
        m_form->guide()->changed = true;
        QVERIFY(m_form->menu()->Open1->isEnabled());

        MessageDialog::clearshown();
        MessageDialog::setNextAnswer(MessageDialog::Cancel);
        m_form->menu()->Open1->trigger();
        QCOMPARE(MessageDialog::shown().size(), 1);
        QVERIFY(m_form->guide()->changed);
        QCOMPARE(m_form->authoringtree()->topLevelItem(0)->text(0), QStringLiteral("A"));

        MessageDialog::setNextAnswer(MessageDialog::No);
        m_form->menu()->Open1->trigger();
        QCOMPARE(m_form->guide()->fullpath, other);
        QVERIFY(!m_form->guide()->changed);
        QCOMPARE(m_form->authoringtree()->currentItem()->text(0), QStringLiteral("X"));
        QCOMPARE(m_form->makepage()->itemtexteditor()->editor()->toPlainText(),
            QStringLiteral("Tekst van X"));
        QCOMPARE(filebytes().isEmpty(), false);
    }

    // Opening a guide with Numora items while the settings name no Numora looks for it on the
    // drives and keeps what it finds in the settings file.
    void openLooksForMissingPrograms()
    {
        startwith("A");
        QTemporaryDir drives;
        const QString numora = drives.filePath("Programma's/Numora/numora.exe");
        QVERIFY(writebytes(numora, "MZ"));
        DriveSearchDialog::setRootsForTests({ drives.path() });
        const QString other = m_env.dir->filePath("stat.rto");
        QVERIFY(writeguideat(other, "N", [](tstartplanning &g) { g.root->children[0]->kind = 1; }));
        m_form->lifecycle()->setopendialog([&](const QString &) { return other; });
        m_form->menu()->Open1->trigger();
        DriveSearchDialog::setRootsForTests({});
        QCOMPARE(m_form->guide()->fullpath, other);
        QCOMPARE(QFileInfo(settings().absolute[tsettings::numora]), QFileInfo(numora));
        QVERIFY(readbytes(settingspath()).contains("numora.exe"));
        settings() = tsettings();
    }

    // "Nieuw" asks the changed-guide question; "Nee" drops the change and writes nothing.
    void newGuideAsksThenDropsChanges()
    {
        startwith("A");
        const QByteArray before = filebytes();
        m_form->guide()->changed = true;
        MessageDialog::clearshown();
        MessageDialog::setNextAnswer(MessageDialog::No);
        m_form->menu()->Nieuw1->trigger();
        QCOMPARE(MessageDialog::shown().size(), 1);
        QCOMPARE(MessageDialog::shown().first().text, QStringLiteral("Bestand gewijzigd. Bestand bewaren? "));
        QCOMPARE(filebytes(), before);
        QVERIFY(!m_form->guide()->changed);
        QVERIFY(m_form->guide()->fullpath.isEmpty());
        QVERIFY(m_form->authoringtree()->topLevelItemCount() > 0);
    }

private:
    QString path() const { return m_env.dir->filePath(QStringLiteral("begin.rto")); }
    QByteArray filebytes() const
    {
        return readbytes(path());
    }
    void startwith(const QString &shape, const std::function<void(tstartplanning &)> &adjust = {})
    {
        QVERIFY(writeguideat(path(), shape, adjust));
        mainwindowtest::showform(m_form, {}, QSize(900, 600));
    }
    void select(const QString &caption)
    {
        QTreeWidgetItem *found = findnode(m_form->authoringtree(), caption);
        QVERIFY(found);
        m_form->authoringtree()->setCurrentItem(found);
    }

    mainwindowtest m_env;
    std::unique_ptr<TstarterForm> m_form;
};

QTEST_MAIN(tst_guidesave)
#include "tst_guidesave.moc"
