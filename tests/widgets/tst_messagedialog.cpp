/*
 * Tests the message dialog and the input box in two ways. In the real-window tests, a zero-delay
 * timer finds the modal window, checks its title, text, icon and buttons, and then answers it by
 * clicking or by keys. In the seam tests, answers are queued with setNextAnswer, and the calls are
 * then read back from shown() and asked(). Every test starts from interactive mode with empty
 * records, so queued answers and records never carry over between tests.
 */
#include "widgets/inputbox.h"
#include "widgets/messagedialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace
{

// Runs `act` on the modal window once it is up, so a real dialog can be answered.
void whenmodal(const std::function<void(QWidget *)> &act)
{
    // A zero-delay timer fires only once an event loop runs, which here is the modal loop of the
    // dialog opened right after, so whenmodal must be called before show or ask; QTRY_VERIFY waits
    // until that window is up.
    QTimer::singleShot(0, [act] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        act(QApplication::activeModalWidget());
    });
}

QPushButton *buttonwithtext(QWidget *box, const QString &text)
{
    // Returns the first push button whose text matches exactly, or null; callers click the result
    // directly, so a mismatched text crashes the test rather than failing it.
    for (QPushButton *b : box->findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

} // namespace

// The message dialog and the input box: real windows answered by clicking, and the test seams.
class tst_messagedialog : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row.
    void init()
    {
        MessageDialog::setInteractive(true);
        MessageDialog::clearshown();
        InputBox::setInteractive(true);
        InputBox::clearasked();
    }

    void realDialog_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("click");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("icon");
        // Each row gives the dialog type and buttons, an optional title (empty means the default
        // one), which button text to click, the answer that click must give, the texts every
        // button must show and the QMessageBox icon the type maps to.
        QTest::newRow("warning ja/nee/annuleer")
            << int(MessageDialog::Warning)
            << int(MessageDialog::Yes | MessageDialog::No | MessageDialog::Cancel) << QString()
            << "Nee" << int(MessageDialog::No) << QStringList { "Ja", "Nee", "Annuleer" }
            << int(QMessageBox::Warning);
        QTest::newRow("error ok") << int(MessageDialog::Error) << int(MessageDialog::Ok)
                                  << QString() << "OK" << int(MessageDialog::Ok)
                                  << QStringList { "OK" } << int(QMessageBox::Critical);
        QTest::newRow("information, own title")
            << int(MessageDialog::Information) << int(MessageDialog::Yes | MessageDialog::No)
            << "Eigen titel"
            << "Ja" << int(MessageDialog::Yes) << QStringList { "Ja", "Nee" }
            << int(QMessageBox::Information);
        QTest::newRow("confirmation retry/ignore/none")
            << int(MessageDialog::Confirmation)
            << int(MessageDialog::Retry | MessageDialog::Ignore | MessageDialog::None) << QString()
            << "Laat maar" << int(MessageDialog::Ignore)
            << QStringList { "Opnieuw", "Laat maar", "Geen" } << int(QMessageBox::Question);
        // Escape acts as the Cancel button, so it must give Cancel and not close without an
        // answer.
        QTest::newRow("escape gives annuleer")
            << int(MessageDialog::Warning)
            << int(MessageDialog::Yes | MessageDialog::No | MessageDialog::Cancel) << QString()
            << "<escape>" << int(MessageDialog::Cancel) << QStringList { "Ja", "Nee", "Annuleer" }
            << int(QMessageBox::Warning);
    }
    void realDialog()
    {
        QFETCH(int, type);
        QFETCH(int, buttons);
        QFETCH(QString, title);
        QFETCH(QString, click);
        QFETCH(int, expected);
        QFETCH(QStringList, texts);
        QFETCH(int, icon);
        // With no title passed, the window must show the default title of its type, e.g.
        // "Waarschuwing" for Warning.
        const QString expectedtitle
            = title.isEmpty() ? MessageDialog::defaulttitle(MessageDialog::Type(type)) : title;
        bool checked = false;
        whenmodal([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), expectedtitle);
            // The text is compared exactly, trailing space included.
            QCOMPARE(box->text(), QStringLiteral("Bestand gewijzigd. Bestand bewaren? "));
            QCOMPARE(int(box->icon()), icon);
            QStringList shown;
            for (QAbstractButton *b : box->buttons())
                shown.append(b->text());
            // Both lists are sorted because the order of buttons in a QMessageBox depends on the
            // platform's button layout.
            shown.sort();
            QStringList sorted = texts;
            sorted.sort();
            QCOMPARE(shown, sorted);
            // Set only after every check passed, so the check after show fails when the callback
            // stopped early or never ran.
            checked = true;
            if (click == "<escape>")
                QTest::keyClick(box, Qt::Key_Escape);
            else
                buttonwithtext(box, click)->click();
        });
        const MessageDialog::Button answer = MessageDialog::show(nullptr, MessageDialog::Type(type),
            QStringLiteral("Bestand gewijzigd. Bestand bewaren? "), buttons, title);
        QVERIFY(checked);
        QCOMPARE(int(answer), expected);
        // Answers given in a real window are expected to leave no record in shown().
        QVERIFY(MessageDialog::shown().isEmpty());
    }

    void defaultTitles()
    {
        QCOMPARE(
            MessageDialog::defaulttitle(MessageDialog::Warning), QStringLiteral("Waarschuwing"));
        QCOMPARE(MessageDialog::defaulttitle(MessageDialog::Error), QStringLiteral("Fout"));
        QCOMPARE(
            MessageDialog::defaulttitle(MessageDialog::Information), QStringLiteral("Informatie"));
        QCOMPARE(MessageDialog::defaulttitle(MessageDialog::Confirmation),
            QStringLiteral("Bevestiging"));
    }

    void seamAnswersInOrderAndRecords()
    {
        // Queued answers are used in the order queued: the first show gets Cancel, the second gets
        // Yes.
        MessageDialog::setNextAnswer(MessageDialog::Cancel);
        MessageDialog::setNextAnswer(MessageDialog::Yes);
        const auto three = MessageDialog::Yes | MessageDialog::No | MessageDialog::Cancel;
        QCOMPARE(MessageDialog::show(nullptr, MessageDialog::Warning, "een", three),
            MessageDialog::Cancel);
        QCOMPARE(MessageDialog::show(nullptr, MessageDialog::Confirmation, "twee", three, "T"),
            MessageDialog::Yes);
        // Queue empty and not interactive: the default button, no window.
        MessageDialog::setInteractive(false);
        QCOMPARE(MessageDialog::show(nullptr, MessageDialog::Warning, "drie",
                     MessageDialog::Yes | MessageDialog::No),
            MessageDialog::Yes);
        MessageDialog::showmessage(nullptr, "Something rotten");

        const auto &shown = MessageDialog::shown();
        // Four records: the two queued answers, the non-interactive default, and showmessage.
        QCOMPARE(shown.size(), 4);
        QCOMPARE(shown[0].title, QStringLiteral("Waarschuwing"));
        QCOMPARE(shown[0].text, QStringLiteral("een"));
        QCOMPARE(shown[1].title, QStringLiteral("T"));
        QCOMPARE(shown[1].answer, MessageDialog::Yes);
        // With the queue empty and interaction off, the answer is still recorded, here Yes from
        // Yes | No.
        QCOMPARE(shown[2].answer, MessageDialog::Yes);
        QCOMPARE(shown[3].text, QStringLiteral("Something rotten"));
        // showmessage is recorded as a dialog with only the Ok button.
        QCOMPARE(shown[3].buttons, MessageDialog::Buttons(MessageDialog::Ok));
    }

    void inputBoxRealDialog_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("value");
        QTest::newRow("ok with Enter") << "Nieuwe naam" << true << true << "Nieuwe naam";
        QTest::newRow("annuleer") << "Nieuwe naam" << false << false << "Oud";
        // The edit's maximum length of 255 cuts the 300 typed characters to 255.
        QTest::newRow("cut at 255") << QString(300, u'x') << true << true << QString(255, u'x');
    }
    void inputBoxRealDialog()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accept);
        QFETCH(bool, ok);
        QFETCH(QString, value);
        bool checked = false;
        whenmodal([&](QWidget *w) {
            auto *box = qobject_cast<InputBox *>(w);
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), QStringLiteral("Nieuw Item"));
            QVERIFY(box->findChild<QLabel *>()->text() == QStringLiteral("Naam"));
            QLineEdit *edit = box->edit();
            QCOMPARE(edit->text(), QStringLiteral("Oud"));
            // The old value starts fully selected, so the typed keys replace it instead of adding
            // to it.
            QCOMPARE(edit->selectedText(), QStringLiteral("Oud"));
            QCOMPARE(edit->maxLength(), 255);
            QVERIFY(buttonwithtext(box, "OK")->isDefault());
            QVERIFY(buttonwithtext(box, "Annuleer"));
            checked = true;
            // Typing replaces the selected text.
            QTest::keyClicks(edit, typed);
            if (accept)
                QTest::keyClick(edit, Qt::Key_Return);
            else
                buttonwithtext(box, "Annuleer")->click();
        });
        QString current = QStringLiteral("Oud");
        // ask returns whether the box was accepted and writes the edit's text into current only
        // then; on Annuleer, current stays "Oud".
        QCOMPARE(InputBox::ask(nullptr, "Nieuw Item", "Naam", current), ok);
        QVERIFY(checked);
        QCOMPARE(current, value);
    }

    void inputBoxSeam()
    {
        InputBox::setNextAnswer(true, QStringLiteral("Een"));
        // A queued refusal carries a value, but ask returns false and leaves the caller's value
        // untouched, as the next checks show.
        InputBox::setNextAnswer(false, QStringLiteral("genegeerd"));
        QString value = QStringLiteral("begin");
        QVERIFY(InputBox::ask(nullptr, "Titel", "Vraag", value));
        QCOMPARE(value, QStringLiteral("Een"));
        QVERIFY(!InputBox::ask(nullptr, "Titel", "Vraag", value));
        QCOMPARE(value, QStringLiteral("Een"));
        InputBox::setInteractive(false);
        // Not interactive and with nothing queued, ask refuses without a window, yet the call is
        // still recorded.
        QVERIFY(!InputBox::ask(nullptr, "Titel", "Nog een", value));
        QCOMPARE(InputBox::asked().size(), 3);
        // Each record holds the value as passed in, before any answer changed it.
        QCOMPARE(InputBox::asked()[0].value, QStringLiteral("begin"));
        QCOMPARE(InputBox::asked()[2].prompt, QStringLiteral("Nog een"));
    }
};

// QTEST_MAIN builds the QApplication that the widgets and the modal loops need, then runs every
// slot.
QTEST_MAIN(tst_messagedialog)
#include "tst_messagedialog.moc"
