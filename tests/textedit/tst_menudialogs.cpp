// The editor window's real dialogs, answered offscreen: "OK" without changes gives back the
// exact values (no rounding to what the fields show), changed fields are written back, and
// "Annuleer" leaves everything alone.
#include "textedit/menudialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QTest>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextTableFormat>
#include <QTimer>

#include <functional>

// Each slot opens one real dialog through MenuDialogs::current() and answers it with whenopen, so
// the call under test returns as if the author had clicked.
class tst_menudialogs : public QObject
{
    Q_OBJECT

private slots:
    void paragraph_data();
    void paragraph();
    void extendedfont();
    void tableproperties();
    void choose();
    void number();
};

namespace {

// Runs `answer` on the modal dialog as soon as it is open.
void whenopen(std::function<void(QDialog *)> answer)
{
    // The dialog call blocks in its own event loop, so the answer must be armed before that call;
    // this timer polls every 10 ms from inside that loop until a modal dialog appears.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
        // A modal widget that is not a QDialog is passed over, and the timer keeps polling.
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            // The timer stops before answering, so a dialog that answer itself opens is not
            // answered a second time; deleteLater frees the timer once control is back in the
            // event loop.
            timer->stop();
            timer->deleteLater();
            answer(dialog);
        }
    });
    timer->start();
}

template<typename T>
T *field(QDialog *dialog, int index)
{
    // Only widgets of type T are counted, so index 0 is the first spin box or combo box found, not
    // the first field. When fewer exist, the result is nullptr.
    const QList<T *> all = dialog->findChildren<T *>();
    return index < all.size() ? all.at(index) : nullptr;
}

} // namespace

void tst_menudialogs::paragraph_data()
{
    QTest::addColumn<QString>("change"); // which field the author changes
    // ok decides between accept (true) and reject (false).
    QTest::addColumn<bool>("ok");

    QTest::newRow("unchanged") << "" << true;
    QTest::newRow("left indent") << "left" << true;
    QTest::newRow("alignment") << "alignment" << true;
    // This row changes a field but then rejects, so the format must come back exactly as the
    // original.
    QTest::newRow("cancelled") << "left" << false;
}

void tst_menudialogs::paragraph()
{
    QFETCH(QString, change);
    QFETCH(bool, ok);
    QTextBlockFormat original;
    original.setLeftMargin(50); // 1.3229 cm, shown as 1.32
    original.setTextIndent(-13.3);
    original.setTopMargin(7.5);
    original.setAlignment(Qt::AlignLeft);
    original.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    // The dialog edits format; original is kept untouched to build the expected result.
    QTextBlockFormat format = original;
    // Capturing locals by reference holds because the lambda runs inside the paragraph() call
    // below, while they are still alive.
    whenopen([&](QDialog *dialog) {
        // The first double spin box is the left indent in centimetres: 2 cm becomes 2 * 96 / 2.54
        // ≈ 75.59 px. Combo index 3 is expected back as AlignJustify.
        if (change == u"left")
            field<QDoubleSpinBox>(dialog, 0)->setValue(2);
        else if (change == u"alignment")
            field<QComboBox>(dialog, 0)->setCurrentIndex(3);
        ok ? dialog->accept() : dialog->reject();
    });
    QCOMPARE(MenuDialogs::current().paragraph(nullptr, &format), ok);
    QTextBlockFormat expected = original;
    if (ok && change == u"left")
        expected.setLeftMargin(2 * 96 / 2.54);
    if (ok && change == u"alignment")
        expected.setAlignment(Qt::AlignJustify);
    // Checked on its own first so a failure prints the margin. With no change it must stay 50, not
    // 1.32 cm turned back into 49.89 px.
    QCOMPARE(format.leftMargin(), expected.leftMargin());
    // The full compare also catches the indent, top margin and line height being rewritten.
    QCOMPARE(format, expected);
}

void tst_menudialogs::extendedfont()
{
    QTextCharFormat original;
    original.setFontWeight(QFont::Bold);
    QTextCharFormat format = original;
    whenopen([](QDialog *dialog) { dialog->accept(); });
    // Accepting the dialog unchanged must add no property, not even defaults.
    QVERIFY(MenuDialogs::current().extendedfont(nullptr, &format));
    QCOMPARE(format, original); // nothing added that was not chosen

    whenopen([](QDialog *dialog) {
        field<QComboBox>(dialog, 0)->setCurrentIndex(2); // lowered
        field<QSpinBox>(dialog, 0)->setValue(120);
        dialog->accept();
    });
    QVERIFY(MenuDialogs::current().extendedfont(nullptr, &format));
    QCOMPARE(format.verticalAlignment(), QTextCharFormat::AlignSubScript);
    QCOMPARE(format.fontLetterSpacingType(), QFont::PercentageSpacing);
    QCOMPARE(format.fontLetterSpacing(), 120.0);
    // Capitalization was never touched, so the dialog must not write it.
    QVERIFY(!format.hasProperty(QTextFormat::FontCapitalization));
}

void tst_menudialogs::tableproperties()
{
    QTextTableFormat original;
    original.setBorder(1.5);
    original.setCellPadding(2);
    original.setWidth(QTextLength(QTextLength::FixedLength, 300));
    QTextTableFormat format = original;
    whenopen([](QDialog *dialog) { dialog->accept(); });
    // Unchanged, the fixed 300 px width, the 1.5 border and the padding must all survive
    // accepting.
    QVERIFY(MenuDialogs::current().tableproperties(nullptr, &format));
    QCOMPARE(format, original);

    whenopen([](QDialog *dialog) {
        field<QSpinBox>(dialog, 0)->setValue(3);  // border
        // Setting a per cent value turns the fixed 300 px QTextLength into a PercentageLength of
        // 80.
        field<QSpinBox>(dialog, 3)->setValue(80); // width in per cent
        dialog->accept();
    });
    QVERIFY(MenuDialogs::current().tableproperties(nullptr, &format));
    QCOMPARE(format.border(), 3.0);
    QCOMPARE(format.cellPadding(), 2.0);
    QCOMPARE(format.width(), QTextLength(QTextLength::PercentageLength, 80));
}

void tst_menudialogs::choose()
{
    int index = 1;
    whenopen([](QDialog *dialog) {
        field<QComboBox>(dialog, 0)->setCurrentIndex(2);
        dialog->accept();
    });
    QVERIFY(MenuDialogs::current().choose(nullptr, "Titel", "Kies:", { "a", "b", "c" }, &index));
    // The third item is index 2, written through the pointer on accept.
    QCOMPARE(index, 2);
    whenopen([](QDialog *dialog) { dialog->reject(); });
    QVERIFY(!MenuDialogs::current().choose(nullptr, "Titel", "Kies:", { "a", "b", "c" }, &index));
    // A rejected dialog returns false and leaves index as the previous accept set it.
    QCOMPARE(index, 2);
}

void tst_menudialogs::number()
{
    int value = 40;
    whenopen([](QDialog *dialog) {
        field<QSpinBox>(dialog, 0)->setValue(80);
        dialog->accept();
    });
    // 80 lies inside the 1..100 range, so it is taken as is.
    QVERIFY(MenuDialogs::current().number(nullptr, "Titel", "Breedte:", &value, 1, 100));
    QCOMPARE(value, 80);
    whenopen([](QDialog *dialog) { dialog->reject(); });
    QVERIFY(!MenuDialogs::current().number(nullptr, "Titel", "Breedte:", &value, 1, 100));
    // The rejected call keeps value at 80.
    QCOMPARE(value, 80);
}

// QTEST_MAIN builds the QApplication that the widgets need; the moc include is required because
// the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(tst_menudialogs)
#include "tst_menudialogs.moc"
