// The RVF editor window shown offscreen: caption after new, open and save, the load of an
// RVF file named as first argument at first activation, the save question on closing, every
// Dutch menu caption, the menu-only commands on real documents, and printing into a PDF.
#include "textedit/trichviewform.h"

#include "picturebytes.h"
#include "tempguide.h"
#include "testpaths.h"
#include "richtext/rvfreader.h"
#include "richtext/textproperties.h"
#include "textedit/editordialogs.h"
#include "textedit/menucommands.h"
#include "textedit/menudialogs.h"
#include "textedit/richtextedit.h"
#include "textedit/richtextpanel.h"
#include "textedit/textprinter.h"
#include "widgets/messagedialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QComboBox>
#include <QToolBar>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QTimer>

namespace {

// A small RVF document: a version line and two text items.
const QByteArray rvfdocument = "-8 1 3\r\n0 1 0 0 0 0\r\nOpdracht voor vandaag\r\n"
                               "0 1 0 0 0 0\r\nLees de tekst.\r\n";

// The menu bar's entries as "menu/sub-menu/caption" paths.
QStringList menupaths(const QMenu *menu, const QString &prefix)
{
    // Gathers leaf entries depth-first in menu order, each as the full path from the menu bar
    // down.
    QStringList out;
    for (const QAction *action : menu->actions()) {
        // Separators have empty captions and would add paths such as "&Bestand/", so they are left
        // out.
        if (action->isSeparator())
            continue;
        // The caption is taken with its & accelerator marks, so callers must spell paths as
        // "&Bestand/&Nieuw" and not "Bestand/Nieuw".
        const QString path = prefix + u'/' + action->text();
        // An entry that opens a sub-menu is not listed itself; only its leaves are, with its path
        // as their prefix. For example "Le&ttertype" then "Stijl" gives "Le&ttertype/Stijl/&Vet",
        // and never "Le&ttertype/Stijl" on its own.
        if (action->menu())
            out += menupaths(action->menu(), path);
        else
            out.append(path);
    }
    return out;
}

// Starts one walk per menu bar entry, with that entry's caption as the first segment and no
// leading slash, matching the paths menuaction accepts.
QStringList menupaths(QMainWindow &window)
{
    QStringList out;
    for (const QAction *action : window.menuBar()->actions())
        out += menupaths(action->menu(), action->text());
    return out;
}

// Resolves a path written the way menupaths writes it, one '/'-separated segment per level. A
// segment that is found but not last must open a menu to descend into. Otherwise the result is
// null, as it is when any segment is not found.
QAction *menuaction(QMainWindow &window, const QString &path)
{
    const QStringList parts = path.split(u'/');
    QList<QAction *> actions = window.menuBar()->actions();
    for (int i = 0; i < parts.size(); ++i) {
        QAction *found = nullptr;
        // Every action at the level is compared by exact caption. When two captions are equal, the
        // later one wins because found is overwritten.
        for (QAction *a : std::as_const(actions)) {
            if (a->text() == parts.at(i))
                found = a;
        }
        if (!found)
            return nullptr;
        // The last segment returns the action even when it opens a menu, so "Le&ttertype" yields
        // the menu bar entry whose menu() paragraphandfontdialogs searches.
        if (i == parts.size() - 1)
            return found;
        if (!found->menu())
            return nullptr;
        actions = found->menu()->actions();
    }
    return nullptr;
}

// Dialog answers given by the test.
class fakemenudialogs : public MenuDialogs
{
public:
    // Index that choose hands back when accept is true. It is reset to 0 by init through the fresh
    // object.
    int choice = 0;
    // Number that number hands back when accept is true, such as a picture width in backgrounds.
    int value = 0;
    // Recorded before *v is overwritten, so a test can check the value the code proposed, for
    // example the 40 of a 40x20 picture.
    int shownvalue = 0; // what the last number question proposed
    // False stands for the author cancelling. Every override then returns false, and choose,
    // number and font leave their output untouched.
    bool accept = true;
    // Keeps the offered items even when the choice is cancelled; pastespecial counts them to see
    // how many paste formats were offered.
    QStringList lastitems;
    QFont chosenfont;

    // The index is written only on acceptance, so a cancelled choice leaves the caller's initial
    // index as it was.
    bool choose(QWidget *, const QString &, const QString &, const QStringList &items,
        int *index) override
    {
        lastitems = items;
        if (accept)
            *index = choice;
        return accept;
    }
    bool number(QWidget *, const QString &, const QString &, int *v, int, int) override
    {
        shownvalue = *v;
        if (accept)
            *v = value;
        return accept;
    }
    bool font(QWidget *, QFont *font) override
    {
        if (accept)
            *font = chosenfont;
        return accept;
    }
    // Unlike the three overrides above, this one and the two below fill the format whatever accept
    // says. Only the false return tells the caller to drop it, which the cancel case in
    // paragraphandfontdialogs relies on.
    bool paragraph(QWidget *, QTextBlockFormat *format) override
    {
        // Centred with a left margin of 50: the exact values paragraphandfontdialogs reads back
        // from the first block.
        format->setAlignment(Qt::AlignHCenter);
        format->setLeftMargin(50);
        return accept;
    }
    bool extendedfont(QWidget *, QTextCharFormat *format) override
    {
        // Only the vertical alignment is set, so paragraphandfontdialogs can check that the
        // 15-point size chosen earlier survives this dialog.
        format->setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        return accept;
    }
    bool tableproperties(QWidget *, QTextTableFormat *format) override
    {
        // Border 3 and padding 6 are the numbers tables compares after "Tabel &Eigenschappen...".
        format->setBorder(3);
        format->setCellPadding(6);
        return accept;
    }
};

class fakeeditordialogs : public EditorDialogs
{
public:
    // Returned by every colour question whatever colour was proposed. A default-constructed QColor
    // is invalid, which backgrounds uses for a question that brings no colour.
    QColor answer;
    QString openname;
    QString savename;

    QColor colour(QWidget *, const QColor &, const QString &) override { return answer; }
    // Hands back openname without a dialog. After init it is empty.
    QString openfilename(QWidget *, const QString &, const QString &) override { return openname; }
    // Not reset by init, so it can hold a name from an earlier test; saveinplace clears it itself
    // before checking that no save dialog came up.
    QString proposed; // what the last save dialog proposed
    // Records the offered name and answers with savename. The offered name shows what a save
    // proposes, such as "Untitled.rvf" for a new document.
    QString savefilename(QWidget *, const QString &, const QString &offered, const QString &) override
    {
        proposed = offered;
        return savename;
    }
};

// Returns the number of page objects in a written PDF, or -1 when the file cannot be opened.
int pdfpages(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // The lookahead stops "/Type /Pages", the page-tree node, from being counted. For example
    // "/Type/Page\n" counts once and "/Type /Pages" counts zero. The static keeps the pattern
    // compiled once across calls.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    // Latin-1 maps each byte to one character, so binary stream bytes cannot break decoding and
    // the regex sees the raw markers.
    return int(QString::fromLatin1(file.readAll()).count(page));
}

} // namespace

// Each slot runs on a fresh Trichviewform. Slots ending in _data supply the table rows for the
// slot of the same name.
class tst_trichviewform : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void creation();
    void titleupdate_data();
    void titleupdate();
    void savecaption();
    void savebyextension_data();
    void savebyextension();
    void saveinplace();
    void savedamaged();
    void firstactivation_data();
    void firstactivation();
    void firstactivationonlyonce();
    void closequestion_data();
    void closequestion();
    void exitentry();
    void showmodalreturns();
    void menucaptions();
    void backgroundcaptionsdiffer();
    void hints();
    void pastespecial_data();
    void pastespecial();
    void charactercase_data();
    void charactercase();
    void pagebreaks();
    void linespacing();
    void fontsteps();
    void paragraphandfontdialogs();
    void lists();
    void stylesheet();
    void tables();
    void insertions();
    void backgrounds();
    void printing();

private:
    // Both fakes live as long as the test object. init resets them and installs them, and cleanup
    // withdraws them, so every slot sees the same instances in a known state.
    fakemenudialogs m_menudialogs;
    fakeeditordialogs m_editordialogs;
};

void tst_trichviewform::init()
{
    // Message dialogs are switched to non-interactive and their record is emptied, so
    // MessageDialog::shown() counts only what the current test raised.
    MessageDialog::setInteractive(false);
    MessageDialog::clearshown();
    // Assigning a fresh object resets choice, value, shownvalue, accept, lastitems and chosenfont
    // together. The editor fake is reset field by field below, which leaves its proposed name
    // alone.
    m_menudialogs = fakemenudialogs();
    m_editordialogs.answer = QColor();
    m_editordialogs.openname.clear();
    m_editordialogs.savename.clear();
    // Installed after the reset, so the form's menu commands and editor reach these fakes instead
    // of real dialogs.
    MenuDialogs::settest(&m_menudialogs);
    EditorDialogs::settest(&m_editordialogs);
}

void tst_trichviewform::cleanup()
{
    // Withdrawn after every test so no code keeps reaching the fakes between tests.
    MenuDialogs::settest(nullptr);
    EditorDialogs::settest(nullptr);
}

void tst_trichviewform::creation()
{
    Trichviewform form;
    // The new document started at creation gives the caption; it is not a change.
    QCOMPARE(form.windowTitle(), QStringLiteral("Untitled.rvf (*) - RVF texteditor"));
    // The caption carries "(*)" although nothing is modified. The marker follows the new-document
    // flag, as the "new" rows of titleupdate_data show, and not the modified state.
    QVERIFY(!form.panel()->modified());
    QVERIFY(!form.panel()->editor()->document()->isModified());
    QCOMPARE(form.panel()->printer()->title(), QStringLiteral("Untitled.rvf"));
    QVERIFY(form.centralWidget() == form.panel());
    // The language button is looked up by object name. It exists with its caption but is no longer
    // visible once the window is shown.
    QPushButton *language = form.findChild<QPushButton *>(QStringLiteral("btnLanguage"));
    QVERIFY(language);
    QCOMPARE(language->text(), QStringLiteral("Language"));
    form.show();
    // Visibility and geometry are only settled once the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(!language->isVisible());
    QVERIFY(form.statusBar()->isVisible());
    // Centred on the screen.
    const QRect area = form.screen()->availableGeometry();
    // A two-pixel tolerance allows for rounding when the frame is centred in the available area.
    QVERIFY(qAbs(form.frameGeometry().center().x() - area.center().x()) <= 2);
    QVERIFY(qAbs(form.frameGeometry().center().y() - area.center().y()) <= 2);
    // Closing an unchanged document asks nothing.
    QVERIFY(form.close());
    // An empty record shows no save question came up for the unchanged new document.
    QVERIFY(MessageDialog::shown().isEmpty());
}

void tst_trichviewform::titleupdate_data()
{
    // The caption is built from the file name without its folder, plus " (*)" when isnew is true.
    // The print title is that bare name without the marker.
    QTest::addColumn<QString>("filename");
    QTest::addColumn<bool>("isnew");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("printtitle");

    // A saved file: no marker, and the folder part is dropped from both the caption and the print
    // title.
    QTest::newRow("saved") << "/home/juf/Teksten/Brief.rvf" << false
                           << "Brief.rvf - RVF texteditor" << "Brief.rvf";
    QTest::newRow("new") << "/home/juf/Teksten/Brief.rvf" << true
                         << "Brief.rvf (*) - RVF texteditor" << "Brief.rvf";
    QTest::newRow("bare name") << "Untitled.rvf" << true << "Untitled.rvf (*) - RVF texteditor"
                               << "Untitled.rvf";
    // Spaces in the folder and in the name survive, and an RTF name is shown like an RVF one.
    QTest::newRow("rtf") << "/tmp/a b/Les 1.rtf" << false << "Les 1.rtf - RVF texteditor"
                         << "Les 1.rtf";
}

void tst_trichviewform::titleupdate()
{
    QFETCH(QString, filename);
    QFETCH(bool, isnew);
    QFETCH(QString, caption);
    QFETCH(QString, printtitle);
    Trichviewform form;
    // Called directly without any file I/O, so only caption and titling are checked.
    form.titleupdate(filename, isnew);
    QCOMPARE(form.windowTitle(), caption);
    QCOMPARE(form.panel()->printer()->title(), printtitle);
    // The name must reach the QPrinter's document name as well as the text printer's own title.
    QCOMPARE(form.panel()->printer()->printer()->docName(), printtitle);
}

void tst_trichviewform::savecaption()
{
    // Saving through the menu gives the saved file's name in the caption; new gives " (*)".
    QTemporaryDir dir;
    Trichviewform form;
    form.panel()->editor()->insertPlainText(QStringLiteral("Beste ouders,"));
    m_editordialogs.savename = dir.filePath(QStringLiteral("Brief.rtf"));
    // The path includes the & accelerator marks exactly as the menu shows them; a wrong caption
    // gives null here.
    QAction *saveas = menuaction(form, QStringLiteral("&Bestand/Opslaan &Als..."));
    QVERIFY(saveas);
    // trigger() runs synchronously. The fake answers the save dialog with savename, so the file
    // exists as soon as it returns.
    saveas->trigger();
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("Brief.rtf"))));
    QCOMPARE(form.windowTitle(), QStringLiteral("Brief.rtf - RVF texteditor"));
    // "&Nieuw" brings back the untitled caption with its new-document marker.
    menuaction(form, QStringLiteral("&Bestand/&Nieuw"))->trigger();
    QCOMPARE(form.windowTitle(), QStringLiteral("Untitled.rvf (*) - RVF texteditor"));
}

void tst_trichviewform::savebyextension_data()
{
    // The "rvf" row checks a longer opening than the other rows; the others check only that the
    // expected format's first line is there.
    QTest::addColumn<QString>("name");  // as typed in the save dialog
    QTest::addColumn<QString>("file");  // what is written
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("rvf") << "Brief.rvf" << "Brief.rvf" << QByteArray("-8 1 3\r\n-7 0 -1 0 0 0 0 ");
    QTest::newRow("rvf in capitals") << "BRIEF.RVF" << "BRIEF.RVF" << QByteArray("-8 1 3\r\n");
    // A name typed without an extension is written with ".rvf" added, so the file column differs
    // from the name column.
    QTest::newRow("no extension: rvf") << "Brief" << "Brief.rvf" << QByteArray("-8 1 3\r\n");
    QTest::newRow("rtf") << "Brief.rtf" << "Brief.rtf" << QByteArray("{\\rtf1");
}

void tst_trichviewform::savebyextension()
{
    // Typed, made bold, saved under the name the author gives: its extension chooses RVF or
    // RTF. The saved file opens again with the same text and look; a new document proposes
    // an RVF name.
    QFETCH(QString, name);
    QFETCH(QString, file);
    QFETCH(QByteArray, start);
    QTemporaryDir dir;
    Trichviewform form;
    form.show();
    RichTextEdit *editor = form.panel()->editor();
    QTest::keyClicks(editor, QStringLiteral("Beste ouders"));
    // Ctrl+Shift+Left selects back to the start of the word just typed, "ouders", so only that
    // word becomes bold.
    QTest::keyClick(editor, Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier);
    form.panel()->actionBold->trigger();
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClicks(editor, QStringLiteral("Een regel"));
    // Inserted without key events, since QTest key clicks do not carry characters such as "Ë" or
    // "☺".
    editor->insertPlainText(QStringLiteral(" Één ☺")); // as an input method gives it
    m_editordialogs.savename = dir.filePath(name);
    menuaction(form, QStringLiteral("&Bestand/&Opslaan"))->trigger();
    // "Opslaan" on a new document asks for a name, and the proposal is the untitled RVF name
    // whatever is typed later.
    QCOMPARE(m_editordialogs.proposed, QStringLiteral("Untitled.rvf"));
    QFile saved(dir.filePath(file));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY2(saved.readAll().startsWith(start), qPrintable(file));
    QCOMPARE(form.windowTitle(), file + QStringLiteral(" - RVF texteditor"));
    // A successful save raises no message at all.
    QCOMPARE(MessageDialog::shown().size(), 0);

    Trichviewform reopened;
    // Reopened in a separate form so nothing carries over from the form that saved it.
    QVERIFY(reopened.panel()->opendocument(dir.filePath(file)));
    const QTextDocument *doc = reopened.panel()->editor()->document();
    QCOMPARE(doc->toPlainText(), QStringLiteral("Beste ouders\nEen regel Één ☺"));
    const QTextBlock first = doc->begin();
    // The first fragment is "Beste " and must not be bold. Comparing against DemiBold leaves room
    // for a reader that maps bold to another heavy weight.
    QVERIFY(first.begin().fragment().charFormat().fontWeight() < QFont::DemiBold);
    QTextFragment last;
    // Walks to the last fragment of the first paragraph, which must be exactly the bold word.
    for (auto it = first.begin(); !it.atEnd(); ++it)
        last = it.fragment();
    QCOMPARE(last.text(), QStringLiteral("ouders"));
    QVERIFY(last.charFormat().fontWeight() >= QFont::DemiBold);
}

void tst_trichviewform::saveinplace()
{
    // "Opslaan" of a document opened from RVF writes RVF back under its name without asking
    // for one; unchanged, the file keeps its bytes.
    QTemporaryDir dir;
    // The capital extension checks that ".RVF" counts as RVF for saving in place.
    const QString path = dir.filePath(QStringLiteral("Opdracht.RVF"));
    QVERIFY(writebytes(path, rvfdocument));
    Trichviewform form;
    QVERIFY(form.panel()->opendocument(path));
    QAction *save = menuaction(form, QStringLiteral("&Bestand/&Opslaan"));
    save->trigger();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Saving an unchanged RVF document reproduces the file byte for byte.
    QCOMPARE(file.readAll(), rvfdocument);
    file.close();
    // A cursor at position 0 puts the new text at the very start of the document.
    QTextCursor c(form.panel()->editor()->document());
    c.insertText(QStringLiteral("Eerst: "));
    m_editordialogs.proposed.clear();
    save->trigger();
    // An empty proposal means savefilename was never called, so no name was asked.
    QVERIFY(m_editordialogs.proposed.isEmpty()); // no dialog
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    QVERIFY(written.startsWith("-8 1 3\r\n"));
    QVERIFY(written.contains("Eerst: "));
    QCOMPARE(form.windowTitle(), QStringLiteral("Opdracht.RVF - RVF texteditor"));
    // Saving clears the document's modified flag.
    QVERIFY(!form.panel()->editor()->document()->isModified());

    // Opened from text, "Opslaan" asks for a name and proposes RVF beside it.
    const QString notes = dir.filePath(QStringLiteral("notities.txt"));
    QVERIFY(writebytes(notes, "regel\n"));
    QVERIFY(form.panel()->opendocument(notes));
    save->trigger();
    // A text file is not written back in place. The proposal keeps the folder and base name and
    // switches the extension to ".rvf".
    QCOMPARE(m_editordialogs.proposed, dir.filePath(QStringLiteral("notities.rvf")));
}

void tst_trichviewform::savedamaged()
{
    // A file read only up to damage is overwritten only after the author says yes; saved
    // under another name it is left alone.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kapot.rvf"));
    // Bytes appended after the two good items make a file that is read only up to the damage.
    const QByteArray damaged = rvfdocument + "-3 3 0 0 2 0 0\r\n\r\nTBitmap\r\n\xF0\xFF\xFF\x7F";
    QVERIFY(writebytes(path, damaged));
    Trichviewform form;
    QVERIFY(form.panel()->opendocument(path));
    QTextCursor(form.panel()->editor()->document()).insertText(QStringLiteral("nieuw "));
    // The next question shown is answered No. The save must then report failure and leave the file
    // alone.
    MessageDialog::setNextAnswer(MessageDialog::No);
    QVERIFY(!form.panel()->savedocument());
    // Exactly one question, a Confirmation that names the file.
    QCOMPARE(MessageDialog::shown().size(), 1);
    QCOMPARE(MessageDialog::shown().first().type, MessageDialog::Confirmation);
    QVERIFY(MessageDialog::shown().first().text.contains(QStringLiteral("kapot.rvf")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), damaged);
    file.close();

    m_editordialogs.savename = dir.filePath(QStringLiteral("heel.rvf"));
    // Saving under another name asks nothing, because the damaged original is not touched.
    QVERIFY(form.panel()->savedocumentas());
    QCOMPARE(MessageDialog::shown().size(), 1); // no question for another file
    QVERIFY(QFileInfo::exists(m_editordialogs.savename));

    Trichviewform again;
    // A second window opens the same damaged file. This time Yes lets the save overwrite it.
    QVERIFY(again.panel()->opendocument(path));
    QTextCursor(again.panel()->editor()->document()).insertText(QStringLiteral("toch "));
    MessageDialog::setNextAnswer(MessageDialog::Yes);
    QVERIFY(again.panel()->savedocument());
    // The same QFile object is reopened, since it was closed after the first comparison.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("toch "));
}

void tst_trichviewform::firstactivation_data()
{
    // An empty file means nothing is written, so the argument names something that does not exist.
    QTest::addColumn<QString>("file");     // written in the temporary folder, empty for none
    QTest::addColumn<QString>("argument"); // relative to the temporary folder
    // The loaded caption uses the lowercased file name and the "- RVF editor" form, unlike the
    // captions titleupdate builds.
    QTest::addColumn<QString>("caption");  // empty: the caption of the new document stays

    QTest::newRow("rvf in capitals") << "D/Texts/Opdracht.RVF" << "D/Texts/Opdracht.RVF"
                                     << "opdracht.rvf- RVF editor";
    QTest::newRow("lower case") << "les.rvf" << "les.rvf" << "les.rvf- RVF editor";
    // The file is written in mixed case and named in capitals. The expected caption is the same
    // lowercase name either way.
    QTest::newRow("argument in other case") << "Map/Les.rvf" << "MAP/LES.RVF"
                                            << "les.rvf- RVF editor";
    // Only RVF is loaded at first activation: an RTF file or an extension that merely contains
    // ".rvf" leaves the new document as it was.
    QTest::newRow("rtf not loaded") << "Brief.rtf" << "Brief.rtf" << "";
    QTest::newRow("other extension") << "Opdracht.rvf.bak" << "Opdracht.rvf.bak" << "";
    QTest::newRow("missing") << "" << "Weg.rvf" << "";
    // A folder given as the argument loads nothing and raises no message.
    QTest::newRow("folder") << "" << "." << "";
}

void tst_trichviewform::firstactivation()
{
    QFETCH(QString, file);
    QFETCH(QString, argument);
    QFETCH(QString, caption);
    QTemporaryDir dir;
    if (!file.isEmpty()) {
        // RTF bytes for the ".rtf" row, so that file really is RTF; every other written file gets
        // the RVF document.
        const QByteArray bytes = file.endsWith(u".rtf")
            ? QByteArray("{\\rtf1\\ansi Opdracht voor vandaag\\par}")
            : rvfdocument;
        QVERIFY(writebytes(dir.filePath(file), bytes));
    }
    // A second argument that does not exist is passed along. Every row expects an outcome decided
    // by the first argument and no message.
    Trichviewform form(QStringList { dir.filePath(argument), QStringLiteral("tweede.rvf") });
    // Taken before show(), because loading waits for the first activation and not for
    // construction.
    const QString before = form.windowTitle();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QString text = form.panel()->editor()->toPlainText();
    if (caption.isEmpty()) {
        QCOMPARE(form.windowTitle(), before);
        QVERIFY(text.isEmpty());
    } else {
        QCOMPARE(form.windowTitle(), caption);
        QVERIFY2(text.startsWith(QStringLiteral("Opdracht voor vandaag")), qPrintable(text));
        // Loaded, not changed: closing asks nothing.
        QVERIFY(form.close());
    }
    // No row, loaded or not, may raise a message; a missing file or a folder is passed over
    // quietly.
    QVERIFY(MessageDialog::shown().isEmpty());
}

void tst_trichviewform::firstactivationonlyonce()
{
    QTemporaryDir dir;
    QVERIFY(writebytes(dir.filePath(QStringLiteral("a.rvf")), rvfdocument));
    Trichviewform form(QStringList { dir.filePath(QStringLiteral("a.rvf")) });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), QStringLiteral("a.rvf- RVF editor"));
    // A new document replaces the loaded one, and the flag is cleared so it counts as unchanged.
    form.panel()->newdocument();
    form.panel()->editor()->document()->setModified(false);
    // Hiding and showing again is a second activation. The file must not be loaded again, so the
    // text stays empty and the caption stays the new document's.
    form.hide();
    form.show();
    QVERIFY(form.panel()->editor()->toPlainText().isEmpty());
    QCOMPARE(form.windowTitle(), QStringLiteral("Untitled.rvf (*) - RVF texteditor"));
}

void tst_trichviewform::closequestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");

    // Cancel makes close() return false and keeps the window visible.
    QTest::newRow("cancel keeps it open") << int(MessageDialog::Cancel) << false << false;
    QTest::newRow("no drops the change") << int(MessageDialog::No) << true << false;
    QTest::newRow("yes saves") << int(MessageDialog::Yes) << true << true;
}

void tst_trichviewform::closequestion()
{
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    // A Yes on a new document goes through the save dialog, so the existence of this file tells
    // whether anything was saved.
    m_editordialogs.savename = dir.filePath(QStringLiteral("Nieuw.rtf"));
    Trichviewform form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Typed through key events, so the document is modified and closing must ask.
    QTest::keyClicks(form.panel()->editor(), QStringLiteral("een wijziging"));
    MessageDialog::setNextAnswer(MessageDialog::Button(answer));
    QCOMPARE(form.close(), closes);
    QCOMPARE(form.isVisible(), !closes);
    QCOMPARE(MessageDialog::shown().size(), 1);
    // The question offers exactly three buttons: Yes, No and Cancel.
    QCOMPARE(MessageDialog::shown().first().buttons,
        MessageDialog::Yes | MessageDialog::No | MessageDialog::Cancel);
    QCOMPARE(QFileInfo::exists(m_editordialogs.savename), saved);
}

void tst_trichviewform::exitentry()
{
    Trichviewform form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QAction *exit = menuaction(form, QStringLiteral("&Bestand/&Afsluiten"));
    QVERIFY(exit);
    // The exit entry hides the window. No question comes up because nothing was typed.
    exit->trigger();
    QVERIFY(!form.isVisible());
}

void tst_trichviewform::showmodalreturns()
{
    Trichviewform form;
    bool wasmodal = false;
    // A zero-delay timer fires only once showmodal's own event loop runs, so the lambda sees the
    // window while it is shown modally.
    QTimer::singleShot(0, &form, [&] {
        wasmodal = form.isVisible() && form.windowModality() == Qt::ApplicationModal;
        // Ends the modal showing. Without this the next call would not return and the test would
        // hang.
        form.mitExitClick();
    });
    form.showmodal();
    QVERIFY(wasmodal);
    QVERIFY(!form.isVisible());
    // Hidden another way, the showing ends too.
    QTimer::singleShot(0, &form, [&] { form.hide(); });
    form.showmodal();
    QVERIFY(!form.isVisible());
}

void tst_trichviewform::menucaptions()
{
    Trichviewform form;
    const QStringList paths = menupaths(form);
    const QStringList expected {
        "&Bestand/&Nieuw", "&Bestand/&Open...", "&Bestand/&Opslaan", "&Bestand/Opslaan &Als...",
        "&Bestand/&Exporteer...", "&Bestand/Pa&gina Instellingen...", "&Bestand/A&fdrukvoorbeeld",
        "&Bestand/&Afdrukken...", "&Bestand/&Afsluiten",
        "&Wijzig/&Ongedaan maken", "&Wijzig/&Opnieuw uitvoeren", "&Wijzig/K&nip",
        "&Wijzig/&Kopieer", "&Wijzig/&Plakken", "&Wijzig/Plakken &Speciaal...", "&Wijzig/&Zoek...",
        "&Wijzig/Zoek &Volgende", "&Wijzig/Ver&vang...", "&Wijzig/Character Case",
        "&Wijzig/Invoegen &Pagina einde", "&Wijzig/&Verwijder pagina einde",
        "&Wijzig/Selecteer &Alles",
        "&Paragraaf/&Paragraaf...", "&Paragraaf/Paragraaf &Randen en achtergrond...",
        "&Paragraaf/&Links uitlijnen", "&Paragraaf/&Centreren", "&Paragraaf/&Rechts uitlijnen",
        "&Paragraaf/&Uitvullen", "&Paragraaf/&Opsommingstekens en nummering...",
        "&Paragraaf/O&psommingstekens", "&Paragraaf/&Nummering", "&Paragraaf/&Afbreken woorden",
        "&Paragraaf/Inspringen verkleinen", "&Paragraaf/Inspringen ver&groten",
        "&Paragraaf/&Enkele regelruimte", "&Paragraaf/1.5 Re&gelruimte",
        "&Paragraaf/&Dubbele regelruimte", "&Paragraaf/Paragraaf &Achtergrond Kleur...",
        "Le&ttertype/&Lettertype...", "Le&ttertype/Stijl/&Vet", "Le&ttertype/Stijl/&Schuin",
        "Le&ttertype/Stijl/&Onderstreept", "Le&ttertype/Stijl/&Doorhalen",
        "Le&ttertype/Stijl/Alleen &Hoofdletters", "Le&ttertype/Stijl/&Bovenstreep",
        "Le&ttertype/&Grootte/Ver&klein lettertype", "Le&ttertype/&Grootte/&Vergroot lettertype",
        "Le&ttertype/&Grootte/Verk&lein letterype met 1 punt",
        "Le&ttertype/&Grootte/Ver&groot letterype met 1 punt",
        "Le&ttertype/Tekst &Kleur...", "Le&ttertype/Tekst Ach&tergrond kleur...",
        "&Beeld/&Achtergrond...", "&Beeld/Achtergrond&kleur ...", "&Beeld/&Vul kleur...",
        "&Beeld/Object &Eigenschappen...",
        "&Invoegen/&Invoegen Bestand...", "&Invoegen/&Illustratie...",
        "&Invoegen/&Horizontale Lijn", "&Invoegen/Hypertekst &Link...", "&Invoegen/&Symbool...",
        "&Tabel/Invoegen &Tabel...", "&Tabel/Invoegen kolom &Links", "&Tabel/Invoegen kolom &Rechts",
        "&Tabel/Invoegen rij &Boven", "&Tabel/Invoegen rij &Onder", "&Tabel/Verwijder R&ijen",
        "&Tabel/Verwijder &Kolommen", "&Tabel/&Verwijder tabel",
        "&Tabel/S&elect/&Selecteer tabel", "&Tabel/S&elect/Selecteer k&olommen",
        "&Tabel/S&elect/Selecteer r&ijen", "&Tabel/S&elect/Selecteer c&el",
        "&Tabel/Align Cell Contents/Celuitlijning &boven",
        "&Tabel/Align Cell Contents/Celuitlijning &Midden",
        "&Tabel/Align Cell Contents/Celuitlijning  &Onder",
        "&Tabel/Align Cell Contents/Standaard &verticale celuitlijning",
        "&Tabel/Cell Borders/Rand &Links", "&Tabel/Cell Borders/Rand &Boven",
        "&Tabel/Cell Borders/Rand &Rechts", "&Tabel/Cell Borders/Rand &Onder",
        "&Tabel/Cell Borders/&Alle randen", "&Tabel/Cell Borders/&Geen randen",
        "&Tabel/Cellen S&plitsen...", "&Tabel/Cellen &Samenvoegen", "&Tabel/Toon &tabel lijnen",
        "&Tabel/Tabel &Eigenschappen...",
    };
    // contains() is used, not equality, so entries that are not listed here, such as the advanced
    // font entry, are allowed. Each listed caption must match character for character, including
    // doubled spaces and spelling.
    for (const QString &path : expected)
        QVERIFY2(paths.contains(path), qPrintable(path));
    // The menus in their order, and the extended font entry beside the plain one.
    QStringList menus;
    for (const QAction *a : form.menuBar()->actions())
        menus.append(a->text());
    // Exactly these seven menus, in this order, with nothing else on the menu bar.
    QCOMPARE(menus, (QStringList { "&Bestand", "&Wijzig", "&Paragraaf", "Le&ttertype", "&Beeld",
                        "&Invoegen", "&Tabel" }));
    // Exactly one direct entry of the font menu ends with "(Advanced)". Deeper entries contain a
    // further slash and do not match.
    QVERIFY(paths.filter(QRegularExpression("^Le&ttertype/[^/]*\\(Advanced\\)$")).size() == 1);
}

void tst_trichviewform::backgroundcaptionsdiffer()
{
    Trichviewform form;
    const QAction *document = menuaction(form, QStringLiteral("&Beeld/Achtergrond&kleur ..."));
    const QAction *text = menuaction(form, QStringLiteral("Le&ttertype/Tekst Ach&tergrond kleur..."));
    QVERIFY(document && text);
    // The document background and the text background must be separate actions with their own
    // captions.
    QVERIFY(document != text);
    QVERIFY(document->text() != text->text());
    // The menu entries are the panel's own actions, so their checked and enabled states are shared
    // with the toolbar.
    QCOMPARE(document, form.panel()->actionBackground);
    QCOMPARE(text, form.panel()->actionTextBackground);
}

void tst_trichviewform::hints()
{
    Trichviewform form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    RichTextPanel *panel = form.panel();
    // The window sets a Dutch tooltip and status tip on the indent action.
    QCOMPARE(panel->actionIndentDec->toolTip(), QStringLiteral("Inspringen verkleinen"));
    QCOMPARE(panel->actionIndentDec->statusTip(), QStringLiteral("Verkleint inspringen in paragraaf"));
    // The menu captions leave the toolbar hints as they were.
    QCOMPARE(panel->actionCut->toolTip(), QStringLiteral("Knip"));
    QCOMPARE(panel->actionNew->statusTip(), QStringLiteral("Opent een nieuw blanco document"));
    // The status bar shows the long part of a hint.
    panel->actionBold->showStatusText(panel->toolbar(2));
    QCOMPARE(form.statusBar()->currentMessage(),
        QStringLiteral("Verandert de style van geselecteerde tekst naar vet"));
    // Another editor's panel keeps the main window's hint.
    RichTextPanel other(richtext::editorstylesheet::editor());
    QVERIFY(other.actionIndentDec->statusTip().isEmpty());
}

void tst_trichviewform::pastespecial_data()
{
    QTest::addColumn<bool>("withhtml");
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("offered");
    QTest::addColumn<bool>("bold");

    // With HTML on the clipboard, two formats are offered: choice 0 pastes formatted text and
    // choice 1 pastes plain text.
    QTest::newRow("formatted") << true << 0 << 2 << true;
    QTest::newRow("plain text") << true << 1 << 2 << false;
    // With only text on the clipboard, one item is offered, and choice 0 then gives unformatted
    // text.
    QTest::newRow("only text offered") << false << 0 << 1 << false;
}

void tst_trichviewform::pastespecial()
{
    QFETCH(bool, withhtml);
    QFETCH(int, choice);
    QFETCH(int, offered);
    QFETCH(bool, bold);
    Trichviewform form;
    RichTextEdit *edit = form.panel()->editor();
    auto *data = new QMimeData;
    data->setText(QStringLiteral("vet woord"));
    if (withhtml)
        data->setHtml(QStringLiteral("<b>vet woord</b>"));
    // The clipboard takes ownership of the QMimeData, so it is not deleted here.
    QApplication::clipboard()->setMimeData(data);
    m_menudialogs.choice = choice;
    menuaction(form, QStringLiteral("&Wijzig/Plakken &Speciaal..."))->trigger();
    QCOMPARE(m_menudialogs.lastitems.size(), offered);
    QCOMPARE(edit->toPlainText(), QStringLiteral("vet woord"));
    QTextCursor c(edit->document());
    // Position 2 reads the format of the character before it, inside "vet".
    c.setPosition(2);
    QCOMPARE(c.charFormat().fontWeight() >= QFont::Bold, bold);
}

void tst_trichviewform::charactercase_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("expected");

    // The selection covers "gRoTe kAt". "een " and ", dag" keep their case in every row, and
    // "words" capitalises each word's first letter and lowers the rest.
    QTest::newRow("upper") << 0 << "een GROTE KAT, dag";
    QTest::newRow("lower") << 1 << "een grote kat, dag";
    QTest::newRow("words") << 2 << "een Grote Kat, dag";
}

void tst_trichviewform::charactercase()
{
    QFETCH(int, choice);
    QFETCH(QString, expected);
    Trichviewform form;
    RichTextEdit *edit = form.panel()->editor();
    QTextCursor cursor(edit->document());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("een "));
    // Only "gRoTe" is bold.
    cursor.insertText(QStringLiteral("gRoTe"), bold);
    // An explicit empty format is needed, since without one the cursor would carry the bold format
    // on into " kAt, dag".
    cursor.insertText(QStringLiteral(" kAt, dag"), QTextCharFormat());
    // Anchor 4 and position 13 select 9 characters, "gRoTe kAt", which is the span expected.mid(4,
    // 9) cuts from the result.
    cursor.setPosition(4);
    cursor.setPosition(13, QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
    m_menudialogs.choice = choice;
    menuaction(form, QStringLiteral("&Wijzig/Character Case"))->trigger();
    QCOMPARE(edit->toPlainText(), expected);
    // The bold word is still bold, the rest is not; the selection stays.
    QTextCursor check(edit->document());
    // Position 6 reads the format of character 5, inside the bold word; position 11 reads
    // character 10, inside "kAt".
    check.setPosition(6);
    QCOMPARE(check.charFormat().fontWeight(), int(QFont::Bold));
    check.setPosition(11);
    QVERIFY(check.charFormat().fontWeight() < QFont::Bold);
    QCOMPARE(edit->textCursor().selectedText(), expected.mid(4, 9));
    // One undo restores the mixed case, so the case change is a single undo step.
    edit->undo();
    QCOMPARE(edit->toPlainText(), QStringLiteral("een gRoTe kAt, dag"));
}

void tst_trichviewform::pagebreaks()
{
    QTemporaryDir dir;
    Trichviewform form;
    RichTextEdit *edit = form.panel()->editor();
    edit->setPlainText(QStringLiteral("voor na"));
    QTextCursor cursor(edit->document());
    // Position 5 lies between "voor " and "na", so the break splits the paragraph there.
    cursor.setPosition(5);
    edit->setTextCursor(cursor);
    menuaction(form, QStringLiteral("&Wijzig/Invoegen &Pagina einde"))->trigger();
    QCOMPARE(edit->document()->blockCount(), 2);
    const QTextBlock second = edit->document()->lastBlock();
    QCOMPARE(second.text(), QStringLiteral("na"));
    // The new second paragraph starts with a forced break before it.
    QVERIFY(second.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    // Printed, the break gives a second page.
    QPrinter *printer = form.panel()->printer()->printer();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(dir.filePath(QStringLiteral("breuk.pdf")));
    // Rendering into a PDF checks that the break really starts a new page: the short text gives
    // two pages.
    TextPrinter::render(*edit->document(), printer);
    QCOMPARE(pdfpages(dir.filePath(QStringLiteral("breuk.pdf"))), 2);

    menuaction(form, QStringLiteral("&Wijzig/&Verwijder pagina einde"))->trigger();
    QCOMPARE(edit->document()->lastBlock().blockFormat().pageBreakPolicy(),
        QTextFormat::PageBreak_Auto);
    // Removing the break resets the policy but keeps the two paragraphs, and the space stays at
    // the end of the first one.
    QCOMPARE(edit->toPlainText(), QStringLiteral("voor \nna"));
}

void tst_trichviewform::linespacing()
{
    Trichviewform form;
    RichTextEdit *edit = form.panel()->editor();
    edit->setPlainText(QStringLiteral("een\ntwee\ndrie"));
    QTextCursor cursor(edit->document());
    cursor.setPosition(1);
    // Positions 1 to 6 reach from inside "een" into "twee". "drie" starts at 9 and stays outside
    // the selection.
    cursor.setPosition(6, QTextCursor::KeepAnchor); // the first two paragraphs
    edit->setTextCursor(cursor);
    const struct {
        const char *path;
        int percent;
    } cases[] = { { "&Paragraaf/1.5 Re&gelruimte", 150 }, { "&Paragraaf/&Dubbele regelruimte", 200 },
        { "&Paragraaf/&Enkele regelruimte", 100 } };
    for (const auto &c : cases) {
        menuaction(form, QString::fromLatin1(c.path))->trigger();
        for (int b : { 0, 1 }) {
            const QTextBlockFormat f = edit->document()->findBlockByNumber(b).blockFormat();
            // Spacing is stored as a proportional line height in percent: 150, 200 and 100 in
            // turn. Single spacing is set to 100 explicitly and not removed.
            QCOMPARE(f.lineHeightType(), int(QTextBlockFormat::ProportionalHeight));
            QCOMPARE(f.lineHeight(), double(c.percent));
        }
        // The unselected third paragraph never gets a line-height property.
        QVERIFY(!edit->document()->lastBlock().blockFormat().hasProperty(QTextFormat::LineHeight));
    }
    // Word wrap follows its entry.
    QAction *wrap = menuaction(form, QStringLiteral("&Paragraaf/&Afbreken woorden"));
    // The entry starts checked, matching the default wrapping at the widget's width.
    QVERIFY(wrap->isChecked());
    wrap->trigger();
    QCOMPARE(edit->lineWrapMode(), QTextEdit::NoWrap);
    wrap->trigger();
    QCOMPARE(edit->lineWrapMode(), QTextEdit::WidgetWidth);
}

void tst_trichviewform::fontsteps()
{
    Trichviewform form;
    RichTextEdit *edit = form.panel()->editor();
    edit->setPlainText(QStringLiteral("tekst"));
    edit->selectAll();
    QTextCharFormat ten;
    ten.setFontPointSize(10);
    edit->mergeCurrentCharFormat(ten);
    // Reads the point size at position 2, which is the format of the second character.
    auto sizeat = [&] {
        QTextCursor c(edit->document());
        c.setPosition(2);
        return c.charFormat().fontPointSize();
    };
    menuaction(form, QStringLiteral("Le&ttertype/&Grootte/&Vergroot lettertype"))->trigger();
    QCOMPARE(sizeat(), 11.0);
    menuaction(form, QStringLiteral("Le&ttertype/&Grootte/&Vergroot lettertype"))->trigger();
    QCOMPARE(sizeat(), 12.0);
    menuaction(form, QStringLiteral("Le&ttertype/&Grootte/&Vergroot lettertype"))->trigger();
    // Growing from 12 gives 14, not 13: these entries step through a list of standard sizes.
    // Shrinking from 14 then returns to 12.
    QCOMPARE(sizeat(), 14.0); // standard sizes, bigger steps than one point
    menuaction(form, QStringLiteral("Le&ttertype/&Grootte/Ver&klein lettertype"))->trigger();
    QCOMPARE(sizeat(), 12.0);
    menuaction(form, QStringLiteral("Le&ttertype/&Grootte/Verk&lein letterype met 1 punt"))->trigger();
    QCOMPARE(sizeat(), 11.0);
    // The size box follows the size of the selection after the one-point step.
    QCOMPARE(form.panel()->cmbFontSize()->currentText(), QStringLiteral("11"));

    QAction *caps = menuaction(form, QStringLiteral("Le&ttertype/Stijl/Alleen &Hoofdletters"));
    caps->trigger();
    QTextCursor c(edit->document());
    c.setPosition(2);
    // The first trigger sets all capitals and checks the entry; the second trigger sets mixed case
    // again.
    QCOMPARE(c.charFormat().fontCapitalization(), QFont::AllUppercase);
    QVERIFY(caps->isChecked());
    caps->trigger();
    c.setPosition(3);
    QCOMPARE(c.charFormat().fontCapitalization(), QFont::MixedCase);
}

void tst_trichviewform::paragraphandfontdialogs()
{
    Trichviewform form;
    RichTextEdit *edit = form.panel()->editor();
    edit->setPlainText(QStringLiteral("een\ntwee"));
    QTextCursor cursor(edit->document());
    // A collapsed cursor in the first paragraph, so the dialog's result applies only to that
    // paragraph.
    cursor.setPosition(1);
    edit->setTextCursor(cursor);
    menuaction(form, QStringLiteral("&Paragraaf/&Paragraaf..."))->trigger();
    QTextBlockFormat f = edit->document()->firstBlock().blockFormat();
    QVERIFY(f.alignment() & Qt::AlignHCenter);
    QCOMPARE(f.leftMargin(), 50.0);
    QCOMPARE(edit->document()->lastBlock().blockFormat().leftMargin(), 0.0);
    // Cancelled, nothing changes.
    m_menudialogs.accept = false;
    cursor.setPosition(6);
    edit->setTextCursor(cursor);
    menuaction(form, QStringLiteral("&Paragraaf/&Paragraaf..."))->trigger();
    QCOMPARE(edit->document()->lastBlock().blockFormat().leftMargin(), 0.0);
    m_menudialogs.accept = true;

    edit->selectAll();
    m_menudialogs.chosenfont = QFont(QStringLiteral("Courier New"), 15);
    m_menudialogs.chosenfont.setItalic(true);
    menuaction(form, QStringLiteral("Le&ttertype/&Lettertype..."))->trigger();
    QTextCursor c(edit->document());
    c.setPosition(2);
    QCOMPARE(c.charFormat().fontPointSize(), 15.0);
    QVERIFY(c.charFormat().fontItalic());
    // The chosen family is stored as the first entry of the character format's family list.
    QCOMPARE(c.charFormat().fontFamilies().toStringList().value(0), QStringLiteral("Courier New"));

    QAction *extended = nullptr;
    // The advanced entry is found by its suffix, since its full caption is not among the captions
    // checked in menucaptions.
    for (QAction *a : menuaction(form, QStringLiteral("Le&ttertype"))->menu()->actions()) {
        if (a->text().endsWith(QStringLiteral("(Advanced)")))
            extended = a;
    }
    QVERIFY(extended);
    extended->trigger();
    c.setPosition(2);
    QCOMPARE(c.charFormat().verticalAlignment(), QTextCharFormat::AlignSuperScript);
    // The size stays 15 after the extended dialog, which set only the vertical alignment.
    QCOMPARE(c.charFormat().fontPointSize(), 15.0);
}

void tst_trichviewform::lists()
{
    Trichviewform form;
    RichTextEdit *edit = form.panel()->editor();
    edit->setPlainText(QStringLiteral("een\ntwee\ndrie"));
    QTextCursor cursor(edit->document());
    cursor.setPosition(1);
    cursor.setPosition(6, QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
    QAction *dialog = menuaction(form, QStringLiteral("&Paragraaf/&Opsommingstekens en nummering..."));
    // The fake's choice is the index into the items offered by the list dialog.
    m_menudialogs.choice = 4; // 1. 2. 3.
    dialog->trigger();
    QTextList *list = edit->document()->firstBlock().textList();
    QVERIFY(list);
    QCOMPARE(list->format().style(), QTextListFormat::ListDecimal);
    // Only the two selected paragraphs join the list; "drie" stays outside it.
    QCOMPARE(list->count(), 2);
    QVERIFY(!edit->document()->lastBlock().textList());
    m_menudialogs.choice = 8; // I. II. III.
    dialog->trigger();
    QCOMPARE(edit->document()->firstBlock().textList()->format().style(), QTextListFormat::ListUpperRoman);
    // Choice 0 takes every paragraph out of its list.
    m_menudialogs.choice = 0; // none
    dialog->trigger();
    for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next())
        QVERIFY(!b.textList());
}

void tst_trichviewform::stylesheet()
{
    // The window's sheet has paragraph style 1 with three tab stops and two list styles; a
    // bulleted text saved as RVF carries them, with no list style more.
    QTemporaryDir dir;
    Trichviewform form;
    const richtext::editorstylesheet &sheet = form.panel()->stylesheet();
    // Four paragraph styles. Index 1 is the named style carrying three tab stops.
    QCOMPARE(sheet.para.size(), 4);
    QCOMPARE(sheet.para[1].name, QStringLiteral("Paragraph Style"));
    QCOMPARE(sheet.para[1].tabs.size(), 3);
    QCOMPARE(sheet.lists.size(), 2);
    RichTextEdit *edit = form.panel()->editor();
    QTest::keyClicks(edit, QStringLiteral("punt"));
    // Bullets are turned on for the typed paragraph, so the saved file has to carry a list style.
    form.panel()->actionBullets->trigger();
    QVERIFY(edit->textCursor().currentList());
    m_editordialogs.savename = dir.filePath(QStringLiteral("lijst.rvf"));
    menuaction(form, QStringLiteral("&Bestand/&Opslaan"))->trigger();
    QFile saved(m_editordialogs.savename);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QTextDocument back;
    // The reader puts the stylesheet it finds on the document as a property, which is read back
    // through QVariant below.
    QVERIFY(richtext::rvfreader::read(saved.readAll(), &back));
    const auto read = back.property(richtext::stylesheetproperty).value<richtext::editorstylesheet>();
    // value(1) gives an empty style when index 1 is missing, so the comparison fails instead of
    // reading out of range.
    QCOMPARE(read.para.value(1).tabs, sheet.para[1].tabs);
    QCOMPARE(read.lists.size(), 2);
    // Both list styles read back carry the generic name, and no third one was added by the
    // bulleted paragraph.
    for (const richtext::liststyle &list : read.lists)
        QCOMPARE(list.name, QStringLiteral("List Style"));
    QVERIFY(back.firstBlock().textList());
}

void tst_trichviewform::tables()
{
    Trichviewform form;
    RichTextEdit *edit = form.panel()->editor();
    QTextCursor cursor(edit->document());
    // A 3x3 table at the start of the document, with "midden" in the centre cell where the cursor
    // is placed.
    QTextTable *table = cursor.insertTable(3, 3);
    QTextCursor inside = table->cellAt(1, 1).firstCursorPosition();
    inside.insertText(QStringLiteral("midden"));
    edit->setTextCursor(table->cellAt(1, 1).firstCursorPosition());

    // A failed QVERIFY2 inside the lambda returns only from the lambda. The failure is still
    // recorded, and the test goes on with the next step.
    auto run = [&](const QString &path) {
        QAction *a = menuaction(form, path);
        QVERIFY2(a && a->isEnabled(), qPrintable(path));
        a->trigger();
    };
    // Returns row, row count, column and column count of the cursor's cell selection.
    auto selectedcells = [&] {
        int row = -1, rows = 0, column = -1, columns = 0;
        edit->textCursor().selectedTableCells(&row, &rows, &column, &columns);
        return QList<int> { row, rows, column, columns };
    };
    run(QStringLiteral("&Tabel/S&elect/Selecteer k&olommen"));
    // Column selection from the centre cell covers all 3 rows of column 1.
    QCOMPARE(selectedcells(), (QList<int> { 0, 3, 1, 1 }));
    run(QStringLiteral("&Tabel/S&elect/Selecteer r&ijen"));
    // Row selection on top of a column selection takes the rows it spans, here all three, across
    // all columns.
    QCOMPARE(selectedcells(), (QList<int> { 0, 3, 0, 3 })); // rows of the column selection
    edit->setTextCursor(table->cellAt(1, 1).firstCursorPosition());
    run(QStringLiteral("&Tabel/S&elect/Selecteer r&ijen"));
    // From a plain cursor in the centre cell, only row 1 is selected, across all three columns.
    QCOMPARE(selectedcells(), (QList<int> { 1, 1, 0, 3 }));
    run(QStringLiteral("&Tabel/S&elect/&Selecteer tabel"));
    QCOMPARE(selectedcells(), (QList<int> { 0, 3, 0, 3 }));
    edit->setTextCursor(table->cellAt(1, 1).firstCursorPosition());
    run(QStringLiteral("&Tabel/S&elect/Selecteer c&el"));
    // Cell selection selects the cell's text, which is exactly "midden".
    QCOMPARE(edit->textCursor().selectedText(), QStringLiteral("midden"));

    edit->setTextCursor(table->cellAt(1, 1).firstCursorPosition());
    const struct {
        const char *path;
        QTextCharFormat::VerticalAlignment alignment;
    } aligns[] = { { "Celuitlijning &Midden", QTextCharFormat::AlignMiddle },
        { "Celuitlijning  &Onder", QTextCharFormat::AlignBottom },
        { "Celuitlijning &boven", QTextCharFormat::AlignTop },
        { "Standaard &verticale celuitlijning", QTextCharFormat::AlignNormal } };
    // Each alignment applies to the current cell only; cell (0,0) stays at the normal alignment
    // throughout. The bottom entry's caption has two spaces.
    for (const auto &a : aligns) {
        run(QStringLiteral("&Tabel/Align Cell Contents/") + QString::fromUtf8(a.path));
        QCOMPARE(table->cellAt(1, 1).format().verticalAlignment(), a.alignment);
        QCOMPARE(table->cellAt(0, 0).format().verticalAlignment(), QTextCharFormat::AlignNormal);
    }

    m_editordialogs.answer = QColor(255, 0, 0);
    run(QStringLiteral("&Beeld/&Vul kleur..."));
    // The fill colour comes from the colour fake and goes only to the cell holding the cursor; its
    // neighbour keeps no brush.
    QCOMPARE(table->cellAt(1, 1).format().background().color(), QColor(255, 0, 0));
    QCOMPARE(table->cellAt(0, 1).format().background().style(), Qt::NoBrush);

    run(QStringLiteral("&Tabel/Tabel &Eigenschappen..."));
    QCOMPARE(table->format().border(), 3.0);
    QCOMPARE(table->format().cellPadding(), 6.0);

    QAction *grid = menuaction(form, QStringLiteral("&Tabel/Toon &tabel lijnen"));
    // The entry's checked state mirrors the editor's grid lines, and a trigger switches both
    // together.
    QCOMPARE(grid->isChecked(), edit->gridlines());
    grid->trigger();
    QCOMPARE(edit->gridlines(), grid->isChecked());

    // Outside a table the table entries are off and change nothing.
    QTextCursor after(edit->document());
    // The end of the document lies after the table, outside every cell.
    after.movePosition(QTextCursor::End);
    edit->setTextCursor(after);
    QVERIFY(!menuaction(form, QStringLiteral("&Tabel/S&elect/&Selecteer tabel"))->isEnabled());
    // The menu commands object is a child of the form and can be called directly.
    MenuCommands *commands = form.findChild<MenuCommands *>();
    QVERIFY(commands);
    // Called directly outside a table, both commands return false and change nothing.
    QVERIFY(!commands->selecttablepart(MenuCommands::tablepart::table));
    QVERIFY(!commands->setcellalignment(QTextCharFormat::AlignMiddle));
}

void tst_trichviewform::insertions()
{
    QTemporaryDir dir;
    Trichviewform form;
    RichTextEdit *edit = form.panel()->editor();
    edit->setPlainText(QStringLiteral("begin eind"));
    QTextCursor cursor(edit->document());
    cursor.setPosition(6);
    edit->setTextCursor(cursor);

    // The choice is the index of "€" in the offered symbols, and the symbol is inserted at
    // position 6.
    m_menudialogs.choice = int(MenuCommands::symbols().indexOf(QStringLiteral("€")));
    menuaction(form, QStringLiteral("&Invoegen/&Symbool..."))->trigger();
    QCOMPARE(edit->toPlainText(), QStringLiteral("begin €eind"));

    const QString rvf = dir.filePath(QStringLiteral("Deel.RVF"));
    QVERIFY(writebytes(rvf, rvfdocument));
    m_editordialogs.openname = rvf;
    // The file is inserted at the cursor, so its text sits between "begin €" and "eind".
    menuaction(form, QStringLiteral("&Invoegen/&Invoegen Bestand..."))->trigger();
    QVERIFY2(edit->toPlainText().contains(QStringLiteral("Opdracht voor vandaag")),
        qPrintable(edit->toPlainText()));
    QVERIFY(edit->toPlainText().startsWith(QStringLiteral("begin €")));
    QVERIFY(edit->toPlainText().endsWith(QStringLiteral("eind")));

    // A file that cannot be read is reported and changes nothing.
    const QString text = edit->toPlainText();
    m_editordialogs.openname = dir.filePath(QStringLiteral("bestaat-niet.rvf"));
    menuaction(form, QStringLiteral("&Invoegen/&Invoegen Bestand..."))->trigger();
    QCOMPARE(edit->toPlainText(), text);
    // The unreadable file gives exactly one message, an Error; init emptied the record, and
    // nothing before raised one.
    QCOMPARE(MessageDialog::shown().size(), 1);
    QCOMPARE(MessageDialog::shown().first().type, MessageDialog::Error);

    // A horizontal line: an empty paragraph of its own between the text before and after
    // the cursor, with the typing going on after it.
    const struct {
        const char *text;
        int position;
        QStringList blocks;
    } lines[] = {
        { "boven", 5, { "boven", "", "" } },
        { "boven", 0, { "", "boven" } },
        { "bovenonder", 5, { "boven", "", "onder" } },
        { "", 0, { "", "" } },
    };
    for (const auto &l : lines) {
        edit->setPlainText(QString::fromUtf8(l.text));
        QTextCursor at(edit->document());
        at.setPosition(l.position);
        edit->setTextCursor(at);
        menuaction(form, QStringLiteral("&Invoegen/&Horizontale Lijn"))->trigger();
        QStringList blocks;
        int ruled = -1;
        for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next()) {
            blocks.append(b.text());
            // The rule is a property on the paragraph format, and at most one paragraph may carry
            // it.
            if (b.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)) {
                QCOMPARE(ruled, -1);
                ruled = b.blockNumber();
            }
        }
        QCOMPARE(blocks, l.blocks);
        QVERIFY(ruled >= 0);
        QVERIFY(blocks.at(ruled).isEmpty());
        // The cursor ends at the start of the paragraph after the rule, so typing goes on below
        // it.
        QCOMPARE(edit->textCursor().block().blockNumber(), ruled + 1);
        QVERIFY(edit->textCursor().atBlockStart());
    }
}

void tst_trichviewform::backgrounds()
{
    Trichviewform form;
    RichTextEdit *edit = form.panel()->editor();
    QTextDocument *doc = edit->document();
    // Choice 0 asks for a colour, and the colour fake's answer becomes the root frame's
    // background.
    m_menudialogs.choice = 0;
    m_editordialogs.answer = QColor(0, 128, 0);
    menuaction(form, QStringLiteral("&Beeld/&Achtergrond..."))->trigger();
    QCOMPARE(doc->rootFrame()->frameFormat().background().color(), QColor(0, 128, 0));
    QVERIFY(doc->isModified());
    // Choice 1 sets the panel's default colour without asking.
    m_menudialogs.choice = 1; // the default colour
    menuaction(form, QStringLiteral("&Beeld/&Achtergrond..."))->trigger();
    QCOMPARE(doc->rootFrame()->frameFormat().background().color(), RichTextPanel::defaultcolour());

    // Borders and background: a framed paragraph with its colour, and the frame's border off.
    edit->setPlainText(QStringLiteral("een\ntwee"));
    QTextCursor cursor(doc);
    cursor.setPosition(1);
    edit->setTextCursor(cursor);
    m_menudialogs.choice = 0;
    m_editordialogs.answer = QColor(255, 255, 0);
    menuaction(form, QStringLiteral("&Paragraaf/Paragraaf &Randen en achtergrond..."))->trigger();
    // Choice 0 puts the current paragraph into a new frame with border 1 and gives the paragraph
    // the yellow background.
    QTextFrame *frame = edit->textCursor().currentFrame();
    QVERIFY(frame && frame != doc->rootFrame());
    QCOMPARE(frame->frameFormat().border(), 1.0);
    QCOMPARE(edit->textCursor().blockFormat().background().color(), QColor(255, 255, 0));
    QCOMPARE(doc->lastBlock().blockFormat().background().style(), Qt::NoBrush);
    // Paragraph separators and newlines are stripped so only the letters are compared; the frame
    // must leave the text itself unchanged.
    QCOMPARE(edit->toPlainText().remove(QChar::ParagraphSeparator).remove(u'\n'), QStringLiteral("eentwee"));
    m_menudialogs.choice = 1;
    // Choice 1 with an invalid colour answer turns the same frame's border off.
    m_editordialogs.answer = QColor();
    menuaction(form, QStringLiteral("&Paragraaf/Paragraaf &Randen en achtergrond..."))->trigger();
    QCOMPARE(frame->frameFormat().border(), 0.0);

    // Two paragraphs go into one frame, the first keeping its alignment, as one undo step;
    // in a table only the colour is taken.
    edit->setPlainText(QStringLiteral("een\ntwee\ndrie"));
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    // A cursor at the document start merges the centring into the first paragraph only.
    QTextCursor(doc).mergeBlockFormat(centred);
    cursor = QTextCursor(doc);
    cursor.setPosition(1);
    cursor.setPosition(6, QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
    m_menudialogs.choice = 0;
    m_editordialogs.answer = QColor(0, 255, 255);
    menuaction(form, QStringLiteral("&Paragraaf/Paragraaf &Randen en achtergrond..."))->trigger();
    auto frameof = [&](const QString &text) {
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            if (b.text() == text)
                return QTextCursor(b).currentFrame();
        }
        return static_cast<QTextFrame *>(nullptr);
    };
    frame = frameof(QStringLiteral("een"));
    QVERIFY(frame && frame != doc->rootFrame());
    // Both selected paragraphs share one frame; "drie" stays in the root frame.
    QCOMPARE(frameof(QStringLiteral("twee")), frame);
    QCOMPARE(frameof(QStringLiteral("drie")), doc->rootFrame());
    QVERIFY(doc->findBlock(frame->firstPosition()).blockFormat().alignment() & Qt::AlignHCenter);
    QCOMPARE(doc->findBlock(frame->firstPosition()).blockFormat().background().color(), QColor(0, 255, 255));
    QCOMPARE(doc->findBlock(frame->lastPosition()).blockFormat().background().color(), QColor(0, 255, 255));
    // One undo removes the frame and restores the three plain paragraphs.
    edit->undo();
    QCOMPARE(frameof(QStringLiteral("een")), doc->rootFrame());
    QCOMPARE(edit->toPlainText(), QStringLiteral("een\ntwee\ndrie"));
    edit->clear();
    // A 1x2 table with the cursor in its second cell. Choice 0 and the cyan answer still hold from
    // above.
    QTextTable *table = QTextCursor(doc).insertTable(1, 2);
    edit->setTextCursor(table->cellAt(0, 1).firstCursorPosition());
    menuaction(form, QStringLiteral("&Paragraaf/Paragraaf &Randen en achtergrond..."))->trigger();
    // Inside a table, no frame is added: the cursor stays in the table and only the paragraph
    // colour is applied.
    QCOMPARE(edit->textCursor().currentFrame(), table);
    QCOMPARE(edit->textCursor().blockFormat().background().color(), QColor(0, 255, 255));

    // The object properties of a picture: its width, the height in proportion.
    edit->clear();
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // A 40x20 image resource named by URL. The image format carries no width or height of its own.
    doc->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("plaatje")), image);
    QTextImageFormat picture;
    picture.setName(QStringLiteral("plaatje"));
    QTextCursor c(doc);
    c.insertImage(picture);
    edit->setTextCursor(c);
    m_menudialogs.value = 80;
    menuaction(form, QStringLiteral("&Beeld/Object &Eigenschappen..."))->trigger();
    QTextCursor at(doc);
    at.setPosition(1);
    const QTextImageFormat changed = at.charFormat().toImageFormat();
    // The proposed width is the image's own 40, and the height follows the ratio: 80 * 20 / 40 =
    // 40.
    QCOMPARE(m_menudialogs.shownvalue, 40);
    QCOMPARE(changed.width(), 80.0);
    QCOMPARE(changed.height(), 40.0);

    // Pictures read from files or pasted are kept as their file bytes: their own size is
    // proposed, and the height follows it.
    edit->clear();
    doc->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("png")),
        picturebytes(Qt::red, "PNG", QSize(30, 10)));
    picture.setName(QStringLiteral("png"));
    QTextCursor p(doc);
    p.insertImage(picture);
    edit->setTextCursor(p);
    m_menudialogs.value = 60;
    menuaction(form, QStringLiteral("&Beeld/Object &Eigenschappen..."))->trigger();
    at.setPosition(1);
    QCOMPARE(m_menudialogs.shownvalue, 30);
    QCOMPARE(at.charFormat().toImageFormat().width(), 60.0);
    // The proposal is 30 from the encoded picture, and 60 * 10 / 30 gives the height of 20.
    QCOMPARE(at.charFormat().toImageFormat().height(), 20.0);
}

void tst_trichviewform::printing()
{
    QTemporaryDir dir;
    Trichviewform form;
    RichTextEdit *edit = form.panel()->editor();
    QString text;
    // 200 numbered lines, more than fit on one page.
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("Regel %1\n").arg(i);
    edit->setPlainText(text);
    QPrinter *printer = form.panel()->printer()->printer();
    printer->setOutputFormat(QPrinter::PdfFormat);
    // Pointing the panel's printer at a PDF file lets the quick print write to disk without a
    // dialog.
    printer->setOutputFileName(dir.filePath(QStringLiteral("brief.pdf")));
    // The toolbar's quick print.
    form.panel()->actionQuickPrint->trigger();
    QVERIFY(pdfpages(dir.filePath(QStringLiteral("brief.pdf"))) > 1);
    // Printing leaves the page layout with 20 mm margins on all four sides.
    QCOMPARE(printer->pageLayout().margins(QPageLayout::Millimeter), QMarginsF(20, 20, 20, 20));
}

// QTEST_MAIN builds the application object and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_trichviewform)
#include "tst_trichviewform.moc"
