// The "Opties" entries "Aanpassen font en achtergrond", "Update adres" and "Menu routello tonen"
// on the main window, their dialogs driven with the mouse and the keyboard.
#include "fakelookdialogs.h"
#include "guidebuilder.h"
#include "mainwindowtest.h"
#include "recordingplatform.h"
#include "tempguide.h"

#include "author/itemtexteditor.h"
#include "author/makepage.h"
#include "author/taanpassenform.h"
#include "model/itemkind.h"
#include "model/settings.h"
#include "platform/helpfile.h"
#include "richtext/editorstylesheet.h"
#include "richtext/rtfreader.h"
#include "richtext/rvfreader.h"
#include "richtext/rvfwriter.h"
#include "run/tstarterform.h"
#include "textedit/richtextedit.h"
#include "textedit/richtextpanel.h"
#include "textedit/trichviewform.h"
#include "widgets/colourbox.h"
#include "widgets/inputbox.h"
#include "widgets/mainmenu.h"
#include "widgets/messagedialog.h"
#include "widgets/treestate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTimer>

#include <functional>

namespace
{

const QString serif = QStringLiteral("Liberation Serif");
const QColor paper(10, 20, 30);

QByteArray rvfof(const QString &text)
{
    QTextDocument doc;
    QTextCursor(&doc).insertText(text, richtext::editorstylesheet::editor().charformat(1));
    return richtext::rvfwriter::write(doc);
}

// The font of the first run and the background of a document.
std::pair<QString, QColor> lookof(const QTextDocument &doc)
{
    const QTextBlock first = doc.begin();
    const QTextCharFormat f
        = first.begin().atEnd() ? first.charFormat() : first.begin().fragment().charFormat();
    return { f.fontFamilies().toStringList().value(0),
        doc.rootFrame()->frameFormat().background().color() };
}

std::pair<QString, QColor> lookof(const QByteArray &bytes)
{
    QTextDocument doc;
    if (richtext::rtfreader::looksrtf(bytes))
        richtext::rtfreader::read(bytes, &doc);
    else
        richtext::rvfreader::read(bytes, &doc);
    return lookof(doc);
}

void click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// On its box: a check box reacts to its box and text only.
void click(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
}

// Picks `name` in the font list as a user does: opens the list and clicks the entry.
void pickfont(QComboBox *fonts, const QString &name)
{
    QTest::mouseClick(fonts, Qt::LeftButton);
    QAbstractItemView *view = fonts->view();
    QTRY_VERIFY(view->isVisible());
    const QModelIndex entry = view->model()->index(fonts->findText(name), 0);
    QVERIFY(entry.isValid());
    view->scrollTo(entry);
    // A release this soon after the list opened would count as the opening click's own.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(entry).center());
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(fonts->currentText(), name);
}

// Runs `step` on the modal dialog of type T once it is up.
template <typename T> void whenshown(const std::function<void(T *)> &step)
{
    QTimer::singleShot(0, [step] {
        T *dialog = nullptr;
        QTRY_VERIFY((dialog = qobject_cast<T *>(QApplication::activeModalWidget())));
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        step(dialog);
    });
}

QColor windowcolour()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Base);
}

} // namespace

class tst_taanpassenform : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_env.begin(); }
    void init()
    {
        QVERIFY(m_env.init());
        InputBox::clearasked();
        InputBox::setInteractive(true);
    }
    void cleanup()
    {
        m_form.reset();
        m_env.end();
    }

    void defaults();
    void okrunsthepass();
    void cancelchangesnothing();
    void declinedwritesnothing();
    void fontonlyfromthelist();
    void updateaddress();
    void menuroutello_data();
    void menuroutello();
    void menuroutellowriteerror();

private:
    // The main window on begin.rto: "A" with an RVF item text, "N" a Numora item whose on-top
    // file uitleg.rvf lies beside the guide; "A" selected.
    void startwithtexts();
    QString path(const QString &name) const { return m_env.dir->filePath(name); }
    tstarter *item(const QString &caption) const
    {
        return treestate::nodeitem(findnode(m_form->authoringtree(), caption));
    }

    mainwindowtest m_env;
    RecordingPlatform m_platform;
    std::unique_ptr<TstarterForm> m_form;
};

void tst_taanpassenform::startwithtexts()
{
    QVERIFY(writebytes(path("uitleg.rvf"), rvfof("uitleg")));
    m_env.startwith(m_form, "A,N", QSize(1024, 768), [](tstartplanning &guide) {
        setitemtext(guide.root->children.at(0), rvfof("tekst"), false);
        tstarter *numora = guide.root->children.at(1);
        numora->kind = kindnumora;
        numora->numoraontop = "uitleg.rvf";
    });
    QVERIFY(m_form);
    clicknode(m_form->authoringtree(), findnode(m_form->authoringtree(), "A"));
    QCOMPARE(m_form->authoringtree()->currentItem()->text(0), QStringLiteral("A"));
}

void tst_taanpassenform::defaults()
{
    Taanpassenform form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Aanpassen font en achtergrond"));
    const QList<std::pair<QCheckBox *, bool>> boxes { { form.Tekstvenster(), true },
        { form.Lectoro(), false }, { form.Ontopteksten(), true },
        { form.Gelinkteroutelloen(), false } };
    QStringList texts;
    for (const auto &[box, checked] : boxes) {
        texts.append(box->text().remove(u'&'));
        QCOMPARE(box->isChecked(), checked);
    }
    QCOMPARE(texts,
        (QStringList { "Tekstvenster", "Lectoro", "On-top teksten", "Gelinkte routelloen" }));

    QComboBox *fonts = form.ComboBox1();
    QCOMPARE(fonts->itemText(0), QStringLiteral("None"));
    QStringList listed;
    for (int i = 1; i < fonts->count(); ++i)
        listed.append(fonts->itemText(i));
    QCOMPARE(listed, QFontDatabase::families());
    QCOMPARE(fonts->currentIndex(), 0);
    QVERIFY(form.fontname().isEmpty());
    QCOMPARE(form.RVColorCombo1()->colour(), windowcolour());
    QCOMPARE(form.cmbColor()->colour(), windowcolour());
    QVERIFY(!form.fontcolourchanged());
    QCOMPARE(form.okbutton()->text(), QStringLiteral("OK"));
    QVERIFY(form.okbutton()->isDefault());
    QCOMPARE(form.cancelbutton()->text(), QStringLiteral("Annuleren"));
    QCOMPARE(form.helpbutton()->text().remove(u'&'), QStringLiteral("Help"));
    QStringList labels;
    for (QLabel *label : form.findChildren<QLabel *>()) {
        QVERIFY(label->buddy());
        labels.append(label->text().remove(u'&'));
    }
    QCOMPARE(labels, (QStringList { "Font", "Kleur font", "Achtergrondkleur" }));

    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (!qEnvironmentVariableIsEmpty("ROUTELLO_SCREENSHOTS")) {
        // Long enough for a picture of the whole screen to be taken beside it.
        QTest::qWait(qEnvironmentVariableIntValue("ROUTELLO_SCREENSHOT_WAIT"));
        form.grab().save(qEnvironmentVariable("ROUTELLO_SCREENSHOTS") + "/taanpassenform.png");
        return;
    }
    // The keyboard walks the controls top to bottom, then the buttons.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Tekstvenster()->setFocus();
    const QList<QWidget *> order { form.Lectoro(), form.Ontopteksten(), form.Gelinkteroutelloen(),
        fonts, form.RVColorCombo1(), form.cmbColor(), form.okbutton(), form.cancelbutton(),
        form.helpbutton() };
    for (QWidget *next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY2(focus == next || focus->parentWidget() == next,
            qPrintable(focus->objectName() + " / " + next->objectName()));
    }
}

void tst_taanpassenform::okrunsthepass()
{
    startwithtexts();
    QVERIFY(!m_form->guide()->changed);
    FakeLookDialogs dialogs;
    dialogs.colours.enqueue(paper);
    MessageDialog::clearshown();
    MessageDialog::setNextAnswer(MessageDialog::Yes);
    whenshown<Taanpassenform>([](Taanpassenform *form) {
        pickfont(form->ComboBox1(), serif);
        // "Kleur font": typing the first letter picks "Rood".
        form->RVColorCombo1()->setFocus();
        QTest::keyClick(form->RVColorCombo1(), Qt::Key_R);
        // "Achtergrondkleur": the last entry, "Meer kleuren...", asks the colour dialog.
        form->cmbColor()->setFocus();
        QTest::keyClick(form->cmbColor(), Qt::Key_End);
        QCOMPARE(form->cmbColor()->colour(), paper);
        click(form->Gelinkteroutelloen());
        QVERIFY(form->choice().linkedguides);
        click(form->okbutton());
    });
    m_form->menu()->Aanpassenfontenachtergrond1->trigger();

    QCOMPARE(dialogs.colourstarts, QList<QColor> { windowcolour() });
    // The item text: restyled, held as RTF, and shown again in the editor.
    const tstarter *a = item("A");
    QVERIFY(a->itemtextisrtf);
    QCOMPARE(lookof(a->itemtext->bytes()), std::pair(serif, paper));
    QCOMPARE(lookof(*m_form->makepage()->itemtexteditor()->editor()->document()),
        std::pair(serif, paper));
    QVERIFY(m_form->guide()->changed);
    // The on-top file beside the guide.
    QCOMPARE(lookof(readbytes(path("uitleg.rvf"))), std::pair(serif, paper));
    // The RVF editor window: its styles take the font and the font colour.
    RichTextPanel *window = m_form->richviewform()->panel();
    for (const richtext::textstyle &style : window->stylesheet().text) {
        QCOMPARE(style.font, serif);
        QCOMPARE(style.colour, QColor(Qt::red));
    }
    QCOMPARE(lookof(*window->editor()->document()).second, paper);

    // First what will be written on disk, asked before anything was; then what was done.
    QCOMPARE(MessageDialog::shown().size(), 2);
    const MessageDialog::Record asked = MessageDialog::shown().first();
    QCOMPARE(asked.type, MessageDialog::Confirmation);
    QCOMPARE(asked.buttons, MessageDialog::Yes | MessageDialog::No);
    QVERIFY2(asked.text.contains(QStringLiteral("- de itemteksten van deze routello: 1"))
            && asked.text.contains(QStringLiteral("- on-top bestanden: 1"))
            && !asked.text.contains(QStringLiteral("- gelinkte routelloen")),
        qPrintable(asked.text));
    const MessageDialog::Record said = MessageDialog::shown().last();
    QCOMPARE(said.title, QStringLiteral("Aanpassen font en achtergrond"));
    QCOMPARE(said.type, MessageDialog::Information);
    QVERIFY2(
        said.text.contains(QStringLiteral("1 itemtekst van deze routello")), qPrintable(said.text));
    QVERIFY(said.text.contains(QStringLiteral("on-top tekst ") + path("uitleg.rvf")));
}

void tst_taanpassenform::cancelchangesnothing()
{
    startwithtexts();
    const QByteArray text = item("A")->itemtext->bytes();
    const QByteArray ontop = readbytes(path("uitleg.rvf"));
    const richtext::editorstylesheet sheet = m_form->richviewform()->panel()->stylesheet();
    m_platform.clear();
    m_form->setplatform(&m_platform);
    MessageDialog::clearshown();
    whenshown<Taanpassenform>([this](Taanpassenform *form) {
        // "Help" shows the manual beside the dialog, which stays for the author's choice.
        click(form->helpbutton());
        QVERIFY(form->isVisible());
        QCOMPARE(m_platform.opens.size(), 1);
        QCOMPARE(m_platform.opens.first().target,
            helpurlfor(QCoreApplication::applicationFilePath(), helptopic::adjustment));
        pickfont(form->ComboBox1(), serif);
        click(form->Tekstvenster());
        QTest::keyClick(form->RVColorCombo1(), Qt::Key_R);
        click(form->cancelbutton());
    });
    m_form->menu()->Aanpassenfontenachtergrond1->trigger();

    QCOMPARE(item("A")->itemtext->bytes(), text);
    QVERIFY(!item("A")->itemtextisrtf);
    QCOMPARE(readbytes(path("uitleg.rvf")), ontop);
    QVERIFY(!m_form->guide()->changed);
    QVERIFY(MessageDialog::shown().isEmpty());
    const richtext::editorstylesheet after = m_form->richviewform()->panel()->stylesheet();
    QCOMPARE(after.text.size(), sheet.text.size());
    for (int i = 0; i < sheet.text.size(); ++i) {
        QCOMPARE(after.text[i].font, sheet.text[i].font);
        QCOMPARE(after.text[i].colour, sheet.text[i].colour);
    }
}

// "Nee" to what would be written: neither the on-top file nor the item texts change.
void tst_taanpassenform::declinedwritesnothing()
{
    startwithtexts();
    const QByteArray text = item("A")->itemtext->bytes();
    const QByteArray ontop = readbytes(path("uitleg.rvf"));
    MessageDialog::clearshown();
    MessageDialog::setNextAnswer(MessageDialog::No);
    whenshown<Taanpassenform>([](Taanpassenform *form) {
        pickfont(form->ComboBox1(), serif);
        click(form->okbutton());
    });
    m_form->menu()->Aanpassenfontenachtergrond1->trigger();

    QCOMPARE(MessageDialog::shown().size(), 1);
    QCOMPARE(MessageDialog::shown().first().type, MessageDialog::Confirmation);
    QCOMPARE(readbytes(path("uitleg.rvf")), ontop);
    QCOMPARE(item("A")->itemtext->bytes(), text);
    QVERIFY(!m_form->guide()->changed);
}

// Whatever is typed into "Font", the font is one the list offers or "None": a name never grows
// out of the letters typed.
void tst_taanpassenform::fontonlyfromthelist()
{
    Taanpassenform form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QComboBox *fonts = form.ComboBox1();
    const QStringList offered = QStringList(Taanpassenform::nofont()) + QFontDatabase::families();
    for (const QString &typed : { serif, QStringLiteral("NoneLiberation Serif"),
             QStringLiteral("zz geen font"), QStringLiteral("?;rm"), QStringLiteral("Lib") }) {
        // As after Tab: the keyboard on the box, the list closed.
        // The list that a blank opened had the window's activation; it comes back as the list
        // closes on a desktop, but not by itself on the offscreen screen.
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        fonts->setFocus();
        QTRY_VERIFY(fonts->hasFocus());
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        QTest::keyClicks(fonts, typed);
        // A blank opens the list; Escape closes it again.
        if (fonts->view()->isVisible()) {
            QTest::keyClick(fonts->view(), Qt::Key_Escape);
            QTRY_VERIFY(!fonts->view()->isVisible());
        }
        QVERIFY2(offered.contains(fonts->currentText()), qPrintable(fonts->currentText()));
        QVERIFY(form.fontname().isEmpty() || QFontDatabase::families().contains(form.fontname()));
        QVERIFY(!fonts->isEditable());
    }
    // Letters typed pick the first entry they begin.
    QVERIFY2(fonts->currentText().startsWith(QStringLiteral("Lib")), qPrintable(fonts->currentText()));
    QCOMPARE(form.fontname(), fonts->currentText());
    pickfont(fonts, serif);
    QCOMPARE(form.fontname(), serif);
}

void tst_taanpassenform::updateaddress()
{
    m_env.startwith(m_form, "A", QSize(1024, 768),
        [](tstartplanning &guide) { guide.updateaddress = "oud.nl/x/"; });
    QVERIFY(!m_form->guide()->changed);

    // The input box holds the address selected: typing replaces it, blanks and all.
    whenshown<InputBox>([](InputBox *box) {
        QCOMPARE(box->windowTitle(), QStringLiteral("Update adres"));
        QLabel *prompt = box->findChild<QLabel *>();
        QCOMPARE(prompt->text(), QStringLiteral("www adres (Bijv: www.routello.nl/updates/)"));
        QCOMPARE(box->edit()->text(), QStringLiteral("oud.nl/x/"));
        QCOMPARE(box->edit()->selectedText(), QStringLiteral("oud.nl/x/"));
        QTest::keyClicks(box->edit(), "www.school.nl/ upd/");
        QTest::keyClick(box->edit(), Qt::Key_Return);
    });
    m_form->menu()->Updateadres1->trigger();
    QCOMPARE(m_form->guide()->updateaddress, QStringLiteral("www.school.nl/ upd/"));
    QVERIFY(m_form->guide()->changed);

    // Escape, and "OK" on the same text, leave the guide as it was.
    m_form->guide()->changed = false;
    whenshown<InputBox>([](InputBox *box) {
        QTest::keyClicks(box->edit(), "weg");
        QTest::keyClick(box->edit(), Qt::Key_Escape);
    });
    m_form->menu()->Updateadres1->trigger();
    InputBox::setNextAnswer(true, QStringLiteral("www.school.nl/ upd/"));
    m_form->menu()->Updateadres1->trigger();
    QCOMPARE(m_form->guide()->updateaddress, QStringLiteral("www.school.nl/ upd/"));
    QVERIFY(!m_form->guide()->changed);
}

void tst_taanpassenform::menuroutello_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("after");
    QTest::addColumn<QByteArray>("written"); // empty: guide.INI not written
    QTest::newRow("Ja") << int(MessageDialog::Yes) << false << true << QByteArray("MENUROUTELLO=1");
    QTest::newRow("Nee") << int(MessageDialog::No) << true << false << QByteArray("MENUROUTELLO=0");
    QTest::newRow("Annuleer") << int(MessageDialog::Cancel) << false << false << QByteArray();
}

void tst_taanpassenform::menuroutello()
{
    QFETCH(int, answer);
    QFETCH(bool, before);
    QFETCH(bool, after);
    QFETCH(QByteArray, written);
    m_env.startwith(m_form, "A", QSize(1024, 768));
    settings().menuroutello = before;
    QVERIFY(!QFileInfo::exists(settingspath()));
    MessageDialog::clearshown();
    MessageDialog::setNextAnswer(MessageDialog::Button(answer));
    m_form->menu()->Menutonen1->trigger();

    QCOMPARE(MessageDialog::shown().size(), 1);
    const MessageDialog::Record asked = MessageDialog::shown().first();
    QCOMPARE(asked.type, MessageDialog::Information);
    QCOMPARE(asked.title, QStringLiteral("Informatie"));
    QCOMPARE(asked.text, QStringLiteral("Menu routello tonen"));
    QCOMPARE(asked.buttons, MessageDialog::Yes | MessageDialog::No | MessageDialog::Cancel);
    QCOMPARE(settings().menuroutello, after);
    QCOMPARE(QFileInfo::exists(settingspath()), !written.isEmpty());
    if (!written.isEmpty())
        QVERIFY(readbytes(settingspath()).contains(written));
    // The option belongs to the installation, not to the guide.
    QVERIFY(!m_form->guide()->changed);
}

void tst_taanpassenform::menuroutellowriteerror()
{
    m_env.startwith(m_form, "A", QSize(1024, 768));
    // guide.INI cannot be written where a folder of that name stands.
    QVERIFY(QDir().mkpath(settingspath()));
    MessageDialog::clearshown();
    MessageDialog::setNextAnswer(MessageDialog::No);
    m_form->menu()->Menutonen1->trigger();
    QCOMPARE(MessageDialog::shown().size(), 2);
    const QString said = MessageDialog::shown().at(1).text;
    QVERIFY2(said.startsWith(QStringLiteral("Saving does not work. The file guide\n")),
        qPrintable(said));
    QVERIFY(said.contains(QDir::toNativeSeparators(settingspath())));
}

QTEST_MAIN(tst_taanpassenform)
#include "tst_taanpassenform.moc"
