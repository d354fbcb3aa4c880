// The ruler over a real text edit: the current paragraph's own tab stops in centimetres, the
// default stops otherwise, and that it follows the cursor from paragraph to paragraph.
#include "textedit/ruler.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

class tst_ruler : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void followscursor();
    void paints();
};

namespace {

// A ruler over an editor of two paragraphs, the second with tab stops at 96 and 192 pixels.
struct window {
    QWidget top;
    QTextEdit *edit = new QTextEdit;
    RVRuler *ruler = new RVRuler(edit);

    window()
    {
        auto *layout = new QVBoxLayout(&top);
        layout->addWidget(ruler);
        layout->addWidget(edit);
        top.resize(800, 300);
        QTextCursor cursor(edit->document());
        cursor.insertText(QStringLiteral("eerste"));
        QTextBlockFormat tabs;
        tabs.setTabPositions({ QTextOption::Tab(edit->logicalDpiX(), QTextOption::LeftTab),
            QTextOption::Tab(2 * edit->logicalDpiX(), QTextOption::LeftTab) });
        cursor.insertBlock(tabs);
        cursor.insertText(QStringLiteral("tweede\tmet\ttabs"));
    }

    void moveto(int block)
    {
        QTextCursor cursor(edit->document()->findBlockByNumber(block));
        edit->setTextCursor(cursor);
    }
};

} // namespace

void tst_ruler::defaults()
{
    QTextEdit edit;
    RVRuler ruler(&edit);
    QCOMPARE(ruler.leftmargin(), 2.54);
    QCOMPARE(ruler.rightmargin(), 2.54);
    QCOMPARE(ruler.defaulttabwidth(), 1.27);
    ruler.setmargins(2, 2.5, 1, 1.5);
    QCOMPARE(ruler.leftmargin(), 2.0);
    QCOMPARE(ruler.rightmargin(), 2.5);
    QCOMPARE(ruler.topmargin(), 1.0);
    QCOMPARE(ruler.bottommargin(), 1.5);
    ruler.setdefaulttabwidth(0); // refused: the stops would never end
    QCOMPARE(ruler.defaulttabwidth(), 1.27);
}

void tst_ruler::followscursor()
{
    window w;
    w.top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.top));
    // The first paragraph has no stops of its own: every 1.27 cm.
    w.moveto(0);
    QList<double> stops = w.ruler->tabstops();
    QVERIFY(stops.size() > 3);
    QCOMPARE(stops.at(0), 1.27);
    QCOMPARE(stops.at(2), 3 * 1.27);
    // The second paragraph's stops at one and two inches.
    w.moveto(1);
    stops = w.ruler->tabstops();
    QCOMPARE(stops.size(), 2);
    QCOMPARE(stops.at(0), 2.54);
    QCOMPARE(stops.at(1), 5.08);
    w.ruler->setdefaulttabwidth(2);
    w.moveto(0);
    QCOMPARE(w.ruler->tabstops().value(1), 4.0);
}

void tst_ruler::paints()
{
    window w;
    QTextBlockFormat indented;
    indented.setLeftMargin(40);
    indented.setTextIndent(-20);
    indented.setRightMargin(30);
    QTextCursor(w.edit->document()->firstBlock()).setBlockFormat(indented);
    w.top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.top));
    QVERIFY(w.ruler->height() >= w.ruler->sizeHint().height() - 1);
    for (int block : { 0, 1 }) {
        w.moveto(block);
        const QImage image = w.ruler->grab().toImage();
        QVERIFY(!image.isNull());
        // The left margin is shaded, the text area is not.
        QCOMPARE(image.pixel(1, image.height() / 2), w.ruler->palette().color(QPalette::Mid).rgb());
        QCOMPARE(image.pixel(image.width() / 2 + 3, 1), w.ruler->palette().color(QPalette::Base).rgb());
    }
}

QTEST_MAIN(tst_ruler)
#include "tst_ruler.moc"
