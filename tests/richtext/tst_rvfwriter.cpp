// Our RVF writer: the shared fixture 01 byte for byte, every fixture's document and documents
// made with every editor command read back the same (read(write(doc)) == doc), and what RVF
// cannot hold comes back as a warning, never as a wrong file.
#include "picturebytes.h"
#include "richtext/checkpointformat.h"
#include "richtext/documentfile.h"
#include "richtext/itemtext.h"
#include "richtext/rtfreader.h"
#include "richtext/rvfreader.h"
#include "richtext/rvfwriter.h"
#include "richtext/textcommands.h"
#include "richtext/textproperties.h"

#include "testpaths.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <QtEndian>

#include <functional>

using namespace richtext;

namespace
{

// qFatal ends the whole test process rather than failing one row. No test runs on an empty fixture
// that merely failed to open.
QByteArray fixture(const QString &name)
{
    QFile f(QStringLiteral(FIXTURES_DIR "/richtext/rvf/") + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return f.readAll();
}

// Prints a colour as #rrggbb, or "-" when there is no brush. An unset background therefore prints
// differently from any set colour, white included.
QString colourname(const QBrush &b)
{
    return b.style() == Qt::NoBrush ? QStringLiteral("-") : b.color().name();
}

// A checkpoint with its name, tag and flags; nothing for none.
QString checkpointtext(const std::optional<rvfcheckpoint> &checkpoint)
{
    // An absent checkpoint adds nothing, so lines without one are unchanged. A present one prints
    // name, tag and flags even when they are empty. For example, name "twee", tag t "2" and flags
    // 3 give " #[twee|t "2"|3]", while an empty one gives " #[||0]".
    if (!checkpoint)
        return QString();
    return QStringLiteral(" #[%1|%2|%3]")
        .arg(checkpoint->name, checkpoint->tag)
        .arg(checkpoint->flags);
}

// The items of a block our writer wrote: what follows the layout record, the last of its
// preamble.
QByteArray itemsof(const QByteArray &bytes)
{
    // The exact record our writer emits ends the preamble; the first occurrence in the bytes is
    // taken.
    const QByteArray layout("-9 2 0 0 2 0 3\r\n\r\n");
    const qsizetype at = bytes.indexOf(layout);
    // There must be room for at least the four-byte length after the record. Otherwise the literal
    // "no layout record" comes back, which never equals an expected item string, so the test fails
    // instead of reading past the end.
    if (at < 0 || at + layout.size() + 4 > bytes.size())
        return "no layout record";
    const qsizetype body = at + layout.size();
    // The record is followed by a 32-bit little-endian length and then that many bytes; the items
    // start after them. For example, if the record starts at 80 and is 20 bytes long, and the
    // length reads 16, the items start at 80 + 20 + 4 + 16 = 120.
    return bytes.mid(body + 4 + qFromLittleEndian<qint32>(bytes.constData() + body));
}

// Everything a reader of the document sees, one line per paragraph and per run: text and
// text style, link and anchors, font and look; alignment, lengths, tabs, lists and
// backgrounds of paragraphs; pictures by size and pixels; tables by their cells. Blind to how
// runs are split and to the format of line-break characters.
class describer
{
public:
    // Only a reference to the document is kept, so the describer must not outlive it; describe()
    // creates one per call.
    explicit describer(const QTextDocument &doc)
        : m_doc(doc)
    {
    }

    // The first line gives the root frame's background and four margins, then frame() walks the
    // content, and the end checkpoint comes last. m_out and m_lists are never cleared, so each
    // describer gives one description.
    QString run()
    {
        const QTextFrameFormat root = m_doc.rootFrame()->frameFormat();
        m_out << QStringLiteral("background %1 margins %2 %3 %4 %5")
                     .arg(colourname(root.background()))
                     .arg(root.leftMargin())
                     .arg(root.topMargin())
                     .arg(root.rightMargin())
                     .arg(root.bottomMargin());
        frame(m_doc.rootFrame(), QString());
        if (const auto end = endcheckpointof(root))
            m_out << QLatin1String("end") + checkpointtext(end);
        return m_out.join(QLatin1Char('\n'));
    }

private:
    // When the format names no family or point size, the document's default font fills them in. A
    // run that states the default and one that leaves it unset therefore print alike, which keeps
    // the description blind to whether a value was written out.
    QString look(const QTextCharFormat &f) const
    {
        const QStringList families = f.fontFamilies().toStringList();
        const QString family = families.isEmpty() ? m_doc.defaultFont().family() : families.first();
        const double size = f.hasProperty(QTextFormat::FontPointSize)
            ? f.fontPointSize()
            : m_doc.defaultFont().pointSizeF();
        QString l = QStringLiteral("{%1 %2 %3pt").arg(textstyleof(f)).arg(family).arg(size);
        // Anything at DemiBold or heavier counts as bold, so weights 600 and 700 compare equal.
        if (f.fontWeight() >= QFont::DemiBold)
            l += QLatin1String(" bold");
        if (f.fontItalic())
            l += QLatin1String(" italic");
        if (f.fontUnderline())
            l += QLatin1String(" underline");
        if (f.fontStrikeOut())
            l += QLatin1String(" strike");
        if (f.fontOverline())
            l += QLatin1String(" overline");
        if (f.fontCapitalization() == QFont::AllUppercase)
            l += QLatin1String(" caps");
        if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            l += QLatin1String(" super");
        if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
            l += QLatin1String(" sub");
        l += QLatin1Char(' ') + colourname(f.foreground()) + QLatin1Char('/')
            + colourname(f.background());
        // An anchor with an empty target prints no link. Each anchor name is printed separately
        // after a "#".
        if (f.isAnchor() && !f.anchorHref().isEmpty())
            l += QLatin1String(" >") + f.anchorHref();
        for (const QString &name : f.anchorNames())
            l += QLatin1String(" #") + name;
        // A checkpoint is printed only when one of its two properties is set, so plain runs do not
        // carry an empty " #[||0]".
        if (f.hasProperty(checkpointtagproperty) || f.hasProperty(checkpointflagsproperty))
            l += checkpointtext(checkpointof(f));
        return l + QLatin1Char('}');
    }

    // The resource may be stored as a QImage or as encoded bytes; both are decoded, so a picture
    // compares by its pixels and not by how it is stored. The line gives the image size, the shown
    // size (0 when none is set) and the colour of the top-left pixel; a null image prints an empty
    // colour.
    QString picture(const QTextImageFormat &f) const
    {
        const QVariant resource = m_doc.resource(QTextDocument::ImageResource, QUrl(f.name()));
        const QImage image = resource.userType() == QMetaType::QImage
            ? resource.value<QImage>()
            : QImage::fromData(resource.toByteArray());
        QString p = QStringLiteral("[img %1x%2 shown %3x%4 %5]")
                        .arg(image.width())
                        .arg(image.height())
                        .arg(f.width())
                        .arg(f.height())
                        .arg(image.isNull() ? QString() : image.pixelColor(0, 0).name());
        if (f.isAnchor() && !f.anchorHref().isEmpty())
            p += QLatin1String(" >") + f.anchorHref();
        return p;
    }

    void block(const QTextBlock &b, const QString &indent)
    {
        const QTextBlockFormat f = b.blockFormat();
        const QTextList *list = b.textList();
        // The alignment keeps only horizontal bits and drops AlignLeft, so left and unset both
        // print 0 while centred prints 4. The left value is the margin plus the indent steps times
        // the document's indentWidth. With the default width of 40, two indent steps print 80, the
        // same as an 80-point margin without indent.
        QString p = indent
            + QStringLiteral("P%1 align %2 left %3 right %4 first %5 above %6 below %7")
                  .arg(f.intProperty(parastyleproperty))
                  .arg(int(f.alignment() & Qt::AlignHorizontal_Mask) & ~int(Qt::AlignLeft))
                  .arg(f.leftMargin() + f.indent() * m_doc.indentWidth())
                  .arg(f.rightMargin())
                  .arg(f.textIndent())
                  .arg(f.topMargin())
                  .arg(f.bottomMargin());
        if (f.lineHeightType() != QTextBlockFormat::SingleHeight)
            p += QStringLiteral(" line %1:%2").arg(f.lineHeightType()).arg(f.lineHeight());
        for (const QTextOption::Tab &t : f.tabPositions())
            p += QStringLiteral(" tab %1:%2").arg(t.type).arg(t.position);
        if (f.background().style() != Qt::NoBrush)
            p += QLatin1String(" back ") + colourname(f.background());
        if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            p += QLatin1String(" pagebreak");
        if (f.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
            p += QLatin1String(" [hr]");
        // Lists are numbered in the order they first appear, so blocks of one QTextList share a
        // number and the next list gets the next number, whatever their pointers.
        if (list) {
            if (!m_lists.contains(list))
                m_lists.append(list);
            p += QStringLiteral(" list %1 style %2 level %3")
                     .arg(m_lists.indexOf(list))
                     .arg(list->format().style())
                     .arg(list->format().indent());
        }
        // A length of 1 means the block holds only its separator. For such an empty paragraph the
        // block's own character format is printed, so the style of an empty paragraph is compared
        // too.
        if (b.length() == 1)
            p += QLatin1String(" empty ") + look(b.charFormat());
        p += checkpointtext(paragraphcheckpointof(b.charFormat()));
        m_out << p;
        QString runs;
        QString last;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat cf = it.fragment().charFormat();
            // Each character of an image fragment is one picture, so a fragment of length 2 prints
            // two pictures. Clearing last makes the text that follows print its look again.
            if (cf.isImageFormat()) {
                for (int i = 0; i < it.fragment().length(); ++i)
                    runs += picture(cf.toImageFormat());
                last.clear();
                continue;
            }
            // A look is printed only when it differs from the previous character's. The same text
            // therefore describes the same however Qt splits it into fragments.
            for (const QChar c : it.fragment().text()) {
                // A line break prints as ⏎ and resets last, so the format of the break character
                // itself never shows, and the look after it is always printed again.
                if (c == QChar::LineSeparator) {
                    runs += QStringLiteral("⏎");
                    last.clear();
                    continue;
                }
                const QString l = look(cf);
                if (l != last)
                    runs += l;
                last = l;
                runs += c;
            }
        }
        // Blocks without text or pictures get no run line, only their paragraph line.
        if (!runs.isEmpty())
            m_out << indent + QStringLiteral("  ") + runs;
    }

    // Walks a frame in document order: tables with their cells, other frames recursively at the
    // same indent, and plain blocks.
    void frame(QTextFrame *parent, const QString &indent)
    {
        for (auto it = parent->begin(); !it.atEnd(); ++it) {
            if (auto *t = qobject_cast<QTextTable *>(it.currentFrame())) {
                m_out << indent + QStringLiteral("table %1x%2").arg(t->rows()).arg(t->columns())
                        + checkpointtext(checkpointof(t->format()));
                for (int r = 0; r < t->rows(); ++r) {
                    for (int c = 0; c < t->columns(); ++c) {
                        const QTextTableCell cell = t->cellAt(r, c);
                        // cellAt on a position covered by a merged cell returns the spanning cell,
                        // whose row or column differs. Skipping it prints each merged cell once,
                        // at its top-left.
                        if (cell.row() != r || cell.column() != c)
                            continue;
                        m_out << indent
                                + QStringLiteral(" cell %1,%2 span %3x%4")
                                      .arg(r)
                                      .arg(c)
                                      .arg(cell.rowSpan())
                                      .arg(cell.columnSpan())
                                + QLatin1String(" back ") + colourname(cell.format().background())
                                + checkpointtext(endcheckpointof(cell.format()));
                        // Frames inside a cell are skipped, so only the cell's own paragraphs are
                        // described; a table in a table does not appear.
                        for (auto ct = cell.begin(); !ct.atEnd(); ++ct)
                            if (!ct.currentFrame())
                                block(ct.currentBlock(), indent + QStringLiteral("  "));
                    }
                }
            } else if (it.currentFrame()) {
                frame(it.currentFrame(), indent);
            } else {
                block(it.currentBlock(), indent);
            }
        }
    }

    const QTextDocument &m_doc;
    // The output lines, joined by run().
    QStringList m_out;
    // Lists in the order they were first met; the index is the number printed for each list.
    QList<const QTextList *> m_lists;
};

QString describe(const QTextDocument &doc)
{
    return describer(doc).run();
}

// Shows the first line that differs before comparing.
bool samelines(const QString &actual, const QString &expected)
{
    // Compares line by line up to the longer of the two lists; QStringList::value gives an empty
    // string past the end, so an extra line shows against an empty one. Only the first difference
    // is reported. Setting RVF_DUMP also prints both descriptions whole.
    const QStringList a = actual.split(QLatin1Char('\n')), e = expected.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < std::max(a.size(), e.size()); ++i) {
        if (a.value(i) != e.value(i)) {
            qWarning("line %d\n actual:   %s\n expected: %s", int(i), qPrintable(a.value(i)),
                qPrintable(e.value(i)));
            if (qEnvironmentVariableIsSet("RVF_DUMP"))
                qWarning("ACTUAL\n%s\nEXPECTED\n%s", qPrintable(actual), qPrintable(expected));
            return false;
        }
    }
    return true;
}

// The document as RVF, read back.
QString throughrvf(
    const QTextDocument &doc, QStringList *warnings = nullptr, QByteArray *bytes = nullptr)
{
    // The written bytes are handed out through bytes only when asked for, so callers can compare a
    // second write.
    const QByteArray written = rvfwriter::write(doc, warnings);
    if (bytes)
        *bytes = written;
    QTextDocument back;
    // damaged starts true, so the reader has to clear it. A failed read or damage yields a fixed
    // string that no description equals.
    bool damaged = true;
    if (!rvfreader::read(written, &back, editorstylesheet::editor(), &damaged) || damaged)
        return QStringLiteral("unreadable or damaged");
    return describe(back);
}

// Registers the encoded bytes as an image resource under name and inserts the picture. The default
// QSizeF is invalid, so without a shown size the format gets no width or height and the picture
// shows at its own size.
void addpicture(QTextDocument *doc, QTextCursor &c, const QByteArray &bytes, const QString &name,
    QSizeF shown = {})
{
    doc->addResource(QTextDocument::ImageResource, QUrl(name), bytes);
    QTextImageFormat f;
    f.setName(name);
    if (shown.isValid()) {
        f.setWidth(shown.width());
        f.setHeight(shown.height());
    }
    c.insertImage(f);
}

// The editor's way of starting: the sheet's plain look as the default font.
void fresh(QTextDocument *doc)
{
    // The documents built here start from the sheet's style 0 font, so runs in style 0 look the
    // same as runs without any format.
    doc->setDefaultFont(editorstylesheet::editor().charformat(0).font());
}

QTextCharFormat styled(int n)
{
    // The character format of text style n in the editor's sheet.
    return editorstylesheet::editor().charformat(n);
}

using maker = std::function<void(QTextDocument *)>;

} // namespace

// Registering the std::function type lets it serve as a QTest data column.
Q_DECLARE_METATYPE(maker)

class tst_rvfwriter : public QObject
{
    Q_OBJECT

private slots:
    void fixture01bytes();
    void fixtures_data();
    void fixtures();
    void editorcommands_data();
    void editorcommands();
    void stylenumbers();
    void windowsheet();
    void warnings();
    void specialstrings();
    void checkpoints_data();
    void checkpoints();
    void linktargets_data();
    void linktargets();
    void damage();
};

void tst_rvfwriter::windowsheet()
{
    // A file of the RVF editor window carries its sheet: paragraph style 1 with tab stops one,
    // two and three inches in, and the two list styles, which its bullets and numbering take,
    // so saving again adds no list style.
    const editorstylesheet sheet = editorstylesheet::rvfwindow();
    QTextDocument doc;
    doc.setDefaultFont(sheet.charformat(0).font());
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("punt"));
    c.createList(QTextListFormat::ListDisc);
    c.insertBlock();
    c.insertText(QStringLiteral("stap"));
    c.createList(QTextListFormat::ListDecimal);
    QTextBlockFormat tabbed = sheet.blockformat(1);
    c.insertBlock(tabbed);
    c.insertText(QStringLiteral("a\tb"));
    // The sheet is passed explicitly; the document itself carries none.
    const QByteArray once = rvfwriter::write(doc, nullptr, sheet);

    QTextDocument back;
    QVERIFY(rvfreader::read(once, &back));
    // The reader hangs the sheet it found on the document as a property.
    const auto read = back.property(stylesheetproperty).value<editorstylesheet>();
    QCOMPARE(read.parastylenames(),
        QStringList({ "Left", "Paragraph Style", "Paragraph Style", "Paragraph Style" }));
    QList<qreal> stops;
    for (const QTextOption::Tab &tab : read.para.value(1).tabs) {
        QCOMPARE(tab.type, QTextOption::LeftTab);
        stops.append(tab.position);
    }
    // The window sheet's stops at one, two and three inches read back as 96, 192 and 288, that is,
    // 96 per inch.
    QCOMPARE(stops, QList<qreal>({ 96, 192, 288 }));
    QCOMPARE(read.lists.size(), 2);
    QCOMPARE(read.lists[0].name, QStringLiteral("List Style"));
    QCOMPARE(read.lists[1].name, QStringLiteral("List Style"));
    QCOMPARE(read.lists[0].levels, QVector<int>({ QTextListFormat::ListDisc }));
    QCOMPARE(read.lists[1].levels, QVector<int>({ QTextListFormat::ListDecimal }));
    QVERIFY(samelines(describe(back), describe(doc)));
    // Writing the read document again without passing a sheet gives the same bytes: the sheet the
    // reader attached is used for the write.
    QCOMPARE(rvfwriter::write(back), once);

    // An empty document has them too.
    QTextDocument empty;
    QTextDocument emptyback;
    // Even without any text the written file carries the sheet's list styles and the three tab
    // stops.
    QVERIFY(rvfreader::read(rvfwriter::write(empty, nullptr, sheet), &emptyback));
    const auto emptysheet = emptyback.property(stylesheetproperty).value<editorstylesheet>();
    QCOMPARE(emptysheet.lists.size(), 2);
    QCOMPARE(emptysheet.para.value(1).tabs.size(), 3);
}

void tst_rvfwriter::fixture01bytes()
{
    // The worked example: the document the component reads from it, written again.
    const QByteArray original = fixture(QStringLiteral("01-basic-link-picture.rvf"));
    QTextDocument doc;
    QVERIFY(rvfreader::read(original, &doc));
    QStringList warnings;
    const QByteArray written = rvfwriter::write(doc, &warnings);
    // Both hex dumps are printed before the comparison, so the first differing byte can be found.
    if (written != original) {
        qWarning("written:  %s", written.toHex(' ').constData());
        qWarning("original: %s", original.toHex(' ').constData());
    }
    QCOMPARE(written, original);
    // The fixture holds nothing RVF cannot hold, so the write gives no warnings.
    QCOMPARE(warnings, QStringList());
}

void tst_rvfwriter::fixtures_data()
{
    QTest::addColumn<QString>("file");
    // One row for each *.rvf file in the fixture directory, so a new fixture is covered without
    // changing this list.
    for (const QString &name :
        QDir(QStringLiteral(FIXTURES_DIR "/richtext/rvf")).entryList({ QStringLiteral("*.rvf") }))
        QTest::newRow(qPrintable(name)) << name;
}

void tst_rvfwriter::fixtures()
{
    // write(read(fixture)) reads back as the same document, and writing that again gives
    // the same bytes.
    QFETCH(QString, file);
    QTextDocument doc;
    QVERIFY(rvfreader::read(fixture(file), &doc));
    QByteArray once;
    QStringList warnings;
    // Warnings are collected but not checked here; only the description after a round trip must
    // match.
    QVERIFY(samelines(throughrvf(doc, &warnings, &once), describe(doc)));
    QTextDocument back;
    QVERIFY(rvfreader::read(once, &back));
    // The second write must equal the first, which shows the written file is stable.
    QCOMPARE(rvfwriter::write(back), once);
}

void tst_rvfwriter::editorcommands_data()
{
    QTest::addColumn<maker>("make");
    QTest::addColumn<QStringList>("warnings");

    // Builds a maker that inserts one run into a fresh document, by default with an empty
    // character format.
    const auto text = [](const QString &t, const QTextCharFormat &f = QTextCharFormat()) {
        return [=](QTextDocument *doc) {
            fresh(doc);
            QTextCursor(doc).insertText(t, f);
        };
    };
    // The changed run sits between two plain runs in style 0, so the writer must split it off from
    // its neighbours and not let the change spread.
    const auto merged = [](const QString &t, const std::function<void(QTextCharFormat &)> &change) {
        return [=](QTextDocument *doc) {
            fresh(doc);
            QTextCursor c(doc);
            c.insertText(QStringLiteral("plain "), styled(0));
            QTextCharFormat f = styled(0);
            change(f);
            c.insertText(t, f);
            c.insertText(QStringLiteral(" plain"), styled(0));
        };
    };
    // Only the middle paragraph gets the changed block format. The one after it gets an empty
    // format, which checks that the change does not carry over into later paragraphs.
    const auto paragraph = [](const std::function<void(QTextBlockFormat &)> &change) {
        return [=](QTextDocument *doc) {
            fresh(doc);
            QTextCursor c(doc);
            c.insertText(QStringLiteral("voor"), styled(0));
            QTextBlockFormat f;
            change(f);
            c.insertBlock(f);
            c.insertText(QStringLiteral("deze alinea"), styled(0));
            c.insertBlock(QTextBlockFormat());
            c.insertText(QStringLiteral("na"), styled(0));
        };
    };
    const QStringList none;

    QTest::newRow("empty document") << maker([](QTextDocument *doc) { fresh(doc); }) << none;
    QTest::newRow("sheet styles") << maker([](QTextDocument *doc) {
        fresh(doc);
        QTextCursor c(doc);
        for (int n = 0; n < 6; ++n)
            c.insertText(QStringLiteral("stijl %1 ").arg(n), styled(n));
    }) << none;
    QTest::newRow("text without any format") << maker(text(QStringLiteral("kaal"))) << none;
    QTest::newRow("bold") << maker(
        merged(QStringLiteral("vet"), [](QTextCharFormat &f) { f.setFontWeight(QFont::Bold); }))
                          << none;
    QTest::newRow("italic") << maker(
        merged(QStringLiteral("schuin"), [](QTextCharFormat &f) { f.setFontItalic(true); }))
                            << none;
    QTest::newRow("underline") << maker(
        merged(QStringLiteral("onder"), [](QTextCharFormat &f) { f.setFontUnderline(true); }))
                               << none;
    QTest::newRow("strike out") << maker(
        merged(QStringLiteral("door"), [](QTextCharFormat &f) { f.setFontStrikeOut(true); }))
                                << none;
    QTest::newRow("overline") << maker(
        merged(QStringLiteral("boven"), [](QTextCharFormat &f) { f.setFontOverline(true); }))
                              << none;
    QTest::newRow("all capitals") << maker(merged(QStringLiteral("hoofd"), [](QTextCharFormat &f) {
        f.setFontCapitalization(QFont::AllUppercase);
    })) << none;
    QTest::newRow("font and size") << maker(merged(QStringLiteral("groot"), [](QTextCharFormat &f) {
        f.setFontFamilies({ QStringLiteral("Courier New") });
        f.setFontPointSize(17);
    })) << none;
    QTest::newRow("text colour and background") << maker(
        merged(QStringLiteral("kleur"), [](QTextCharFormat &f) {
            f.setForeground(QColor(0x12, 0x34, 0x56));
            f.setBackground(QColor(255, 255, 0));
        })) << none;
    QTest::newRow("superscript and subscript") << maker([](QTextDocument *doc) {
        fresh(doc);
        QTextCursor c(doc);
        QTextCharFormat super = styled(0), sub = styled(0);
        super.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        sub.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        c.insertText(QStringLiteral("x"), styled(0));
        c.insertText(QStringLiteral("2"), super);
        c.insertText(QStringLiteral("H"), styled(0));
        c.insertText(QStringLiteral("2"), sub);
    }) << none;
    // The heading style with one change made to it; the stylenumbers test checks how such a
    // derived style is numbered.
    QTest::newRow("restyled heading keeps its number") << maker(
        merged(QStringLiteral("kop"), [](QTextCharFormat &f) {
            f = styled(1);
            f.setFontItalic(true);
        })) << none;
    QTest::newRow("Unicode beside ANSI") << maker([](QTextDocument *doc) {
        fresh(doc);
        QTextCursor c(doc);
        c.insertText(QStringLiteral("Één € ‰ en "), styled(0));
        c.insertText(QStringLiteral("Ωmega 日本 😀"), styled(0));
        c.insertText(QStringLiteral(" kop Ж"), styled(1));
    }) << none;
    // Line breaks at the start and end of a paragraph, two in a row, and tabs at the start of a
    // paragraph and of a run.
    QTest::newRow("tabs and line breaks") << maker([](QTextDocument *doc) {
        fresh(doc);
        QTextCursor c(doc);
        c.insertText(QStringLiteral("\teen\ttwee") + QChar(QChar::LineSeparator)
                + QStringLiteral("nieuwe regel") + QChar(QChar::LineSeparator)
                + QChar(QChar::LineSeparator) + QStringLiteral("\t"),
            styled(0));
        c.insertText(QStringLiteral("\tkop"), styled(1));
        c.insertBlock();
        c.insertText(QString(QChar(QChar::LineSeparator)) + QStringLiteral("begint met een breuk"),
            styled(0));
        c.insertBlock();
        c.insertText(
            QStringLiteral("eindigt met een breuk") + QChar(QChar::LineSeparator), styled(3));
    }) << none;
    // Two empty paragraphs, one of them last, each with a block character format that differs from
    // its neighbours.
    QTest::newRow("empty paragraphs keep their style") << maker([](QTextDocument *doc) {
        fresh(doc);
        QTextCursor c(doc);
        c.insertText(QStringLiteral("een"), styled(0));
        c.insertBlock(QTextBlockFormat(), styled(1));
        c.insertBlock(QTextBlockFormat(), styled(0));
        c.insertText(QStringLiteral("drie"), styled(0));
        c.insertBlock(QTextBlockFormat(), styled(2));
    }) << none;
    QTest::newRow("links") << maker([](QTextDocument *doc) {
        fresh(doc);
        QTextCursor c(doc);
        c.insertText(QStringLiteral("zie "), styled(0));
        insertlink(c, QStringLiteral("de site"),
            QStringLiteral("https://example.com/a?b=1&c=\"x\""), styled(4));
        c.insertText(QStringLiteral(" en "), styled(0));
        insertlink(c, QString(), QStringLiteral("bestand.rvf"), styled(0));
        QTextCharFormat bold = styled(5);
        bold.setFontWeight(QFont::Bold);
        insertlink(c, QStringLiteral("vet"), QStringLiteral("#doel"), bold);
    }) << none;
    QTest::newRow("checkpoints") << maker([](QTextDocument *doc) {
        fresh(doc);
        QTextCursor c(doc);
        QTextCharFormat anchor = styled(1);
        anchor.setAnchor(true);
        anchor.setAnchorNames({ QStringLiteral("doel") });
        c.insertText(QStringLiteral("Kop"), anchor);
        c.insertBlock();
        c.insertText(QStringLiteral("tekst"), styled(0));
    }) << none;
    // Covers a checkpoint with no name, one with a tag holding quotes and flags 3, one on an empty
    // paragraph, and one at the end of the document.
    QTest::newRow("checkpoints without a name, with a tag, at the end") << maker(
        [](QTextDocument *doc) {
            fresh(doc);
            QTextCursor c(doc);
            QTextCharFormat unnamed = styled(0);
            setcheckpoint(&unnamed, rvfcheckpoint { QString(), QString(), 0 });
            c.insertText(QStringLiteral("een"), unnamed);
            QTextCharFormat tagged = styled(0);
            setcheckpoint(
                &tagged, rvfcheckpoint { QStringLiteral("twee"), QStringLiteral("t \"2\""), 3 });
            c.insertText(QStringLiteral("twee"), tagged);
            QTextCharFormat emptyparagraph = styled(0);
            setparagraphcheckpoint(&emptyparagraph, rvfcheckpoint { QString(), QString(), 0 });
            c.insertBlock(QTextBlockFormat(), emptyparagraph);
            c.insertBlock(QTextBlockFormat(), styled(0));
            c.insertText(QStringLiteral("laatste"), styled(0));
            QTextFrameFormat root = doc->rootFrame()->frameFormat();
            setendcheckpoint(&root, rvfcheckpoint { QStringLiteral("einde"), QString(), 2 });
            doc->rootFrame()->setFrameFormat(root);
        }) << none;
    QTest::newRow("checkpoints before a table and at the end of its cells") << maker(
        [](QTextDocument *doc) {
            fresh(doc);
            QTextCursor c(doc);
            c.insertText(QStringLiteral("voor"), styled(0));
            c.insertBlock();
            QTextTable *t = inserttable(c, 1, 2);
            QTextTableFormat look = t->format();
            setcheckpoint(&look, rvfcheckpoint { QStringLiteral("tabel"), QString(), 0 });
            t->setFormat(look);
            t->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("cel"), styled(0));
            // Only the first cell's end checkpoint has a name; both have the tag "k".
            for (int column : { 0, 1 }) {
                QTextTableCell cell = t->cellAt(0, column);
                QTextCharFormat f = cell.format();
                setendcheckpoint(&f,
                    rvfcheckpoint {
                        column ? QString() : QStringLiteral("cel"), QStringLiteral("k"), 0 });
                cell.setFormat(f);
            }
            QTextFrameFormat root = doc->rootFrame()->frameFormat();
            setendcheckpoint(&root, rvfcheckpoint { QString(), QString(), 0 });
            doc->rootFrame()->setFrameFormat(root);
        }) << none;
    QTest::newRow("alignments") << maker([](QTextDocument *doc) {
        fresh(doc);
        QTextCursor c(doc);
        // The first paragraph already exists, so its format is set; each later alignment starts a
        // new paragraph.
        const Qt::Alignment alignments[]
            = { Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify };
        for (int i = 0; i < 4; ++i) {
            QTextBlockFormat f;
            f.setAlignment(alignments[i]);
            if (i == 0)
                c.setBlockFormat(f);
            else
                c.insertBlock(f);
            c.insertText(QStringLiteral("uitlijning %1").arg(i), styled(0));
        }
    }) << none;
    QTest::newRow("centred paragraph style") << maker([](QTextDocument *doc) {
        fresh(doc);
        QTextCursor c(doc);
        c.setBlockFormat(editorstylesheet::editor().blockformat(1));
        c.insertText(QStringLiteral("midden"), styled(0));
    }) << none;
    QTest::newRow("indents and spacing") << maker(paragraph([](QTextBlockFormat &f) {
        f.setLeftMargin(30);
        f.setRightMargin(12);
        f.setTextIndent(-15);
        f.setTopMargin(8);
        f.setBottomMargin(4);
    })) << none;
    QTest::newRow("line spacing 1.5") << maker(paragraph([](QTextBlockFormat &f) {
        f.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    })) << none;
    QTest::newRow("double line spacing") << maker(paragraph([](QTextBlockFormat &f) {
        f.setLineHeight(200, QTextBlockFormat::ProportionalHeight);
    })) << none;
    QTest::newRow("tab stops") << maker(paragraph([](QTextBlockFormat &f) {
        f.setTabPositions({ QTextOption::Tab(48, QTextOption::LeftTab),
            QTextOption::Tab(200, QTextOption::RightTab),
            QTextOption::Tab(300, QTextOption::CenterTab) });
    })) << none;
    QTest::newRow("paragraph background") << maker([](QTextDocument *doc) {
        fresh(doc);
        QTextCursor c(doc);
        c.insertText(QStringLiteral("gekleurd"), styled(0));
        setparagraphbackground(c, QColor(200, 220, 255));
    }) << none;
    QTest::newRow("page break") << maker(paragraph([](QTextBlockFormat &f) {
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    })) << none;
    QTest::newRow("indent steps") << maker([](QTextDocument *doc) {
        fresh(doc);
        QTextCursor c(doc);
        c.insertText(QStringLiteral("ingesprongen"), styled(0));
        changeindent(c, 2);
    }) << none;
    QTest::newRow("bullets and numbering") << maker([](QTextDocument *doc) {
        fresh(doc);
        QTextCursor c(doc);
        c.insertText(QStringLiteral("punt een"), styled(0));
        togglelist(c, listkind::bullets);
        c.insertBlock();
        c.insertText(QStringLiteral("punt twee"), styled(0));
        c.insertBlock();
        c.insertText(QStringLiteral("tussen"), styled(0));
        removelists(c);
        c.insertBlock();
        c.insertText(QStringLiteral("nummer een"), styled(0));
        togglelist(c, listkind::numbering);
        c.insertBlock();
        c.insertBlock();
        c.insertText(QStringLiteral("nummer drie"), styled(0));
        c.insertBlock();
        c.insertText(QStringLiteral("dieper"), styled(0));
        changeindent(c, 1);
        c.insertBlock();
        c.insertText(QStringLiteral("gewoon"), styled(0));
        removelists(c);
        c.insertBlock();
        c.insertText(QStringLiteral("nieuwe lijst"), styled(0));
        togglelist(c, listkind::numbering);
    }) << none;
    // Three encodings, a JPEG with a shown size that differs from its 8x8 pixels, a link on a
    // reused picture, and a picture stored as a QImage rather than bytes.
    QTest::newRow("pictures: PNG, JPEG, BMP, shown sizes, a link") << maker([](QTextDocument *doc) {
        fresh(doc);
        QTextCursor c(doc);
        c.insertText(QStringLiteral("png "), styled(0));
        addpicture(doc, c, picturebytes(Qt::red, "PNG"), QStringLiteral("a"));
        addpicture(doc, c, picturebytes(Qt::blue, "JPEG", QSize(8, 8)), QStringLiteral("b"),
            QSizeF(16, 24));
        c.insertBlock();
        addpicture(doc, c, picturebytes(Qt::green, "BMP"), QStringLiteral("c"));
        QTextImageFormat linked;
        linked.setName(QStringLiteral("a"));
        linked.setAnchor(true);
        linked.setAnchorHref(QStringLiteral("https://example.com/"));
        c.insertImage(linked);
        QImage image(3, 5, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        doc->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("d")), image);
        c.insertImage(QStringLiteral("d"));
    }) << none;
    QTest::newRow("picture pasted from a file") << maker([](QTextDocument *doc) {
        fresh(doc);
        QTextCursor c(doc);
        insertpicturebytes(c, picturebytes(Qt::darkCyan, "BMP", QSize(2, 2)));
    }) << none;
    QTest::newRow("horizontal line") << maker([](QTextDocument *doc) {
        fresh(doc);
        QTextCursor c(doc);
        c.insertText(QStringLiteral("boven"), styled(0));
        QTextBlockFormat line;
        line.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
            QTextLength(QTextLength::PercentageLength, 100));
        c.insertBlock(line);
        c.insertBlock(QTextBlockFormat());
        c.insertText(QStringLiteral("onder"), styled(0));
    }) << none;
    // Merges two cells in a row and two in a column, then adds a row and a column, and gives one
    // cell a second paragraph with a link.
    QTest::newRow("tables: merged cells, rows and columns added") << maker([](QTextDocument *doc) {
        fresh(doc);
        QTextCursor c(doc);
        c.insertText(QStringLiteral("voor"), styled(0));
        QTextTable *t = inserttable(c, 3, 3);
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < 3; ++col)
                t->cellAt(r, col).firstCursorPosition().insertText(
                    QStringLiteral("%1%2").arg(r).arg(col), styled(r == 0 ? 1 : 0));
        QTextCursor cell = t->cellAt(0, 0).firstCursorPosition();
        cell.setPosition(t->cellAt(0, 1).firstCursorPosition().position(), QTextCursor::KeepAnchor);
        mergecells(cell);
        QTextCursor down = t->cellAt(1, 2).firstCursorPosition();
        down.setPosition(t->cellAt(2, 2).firstCursorPosition().position(), QTextCursor::KeepAnchor);
        mergecells(down);
        QTextCursor row = t->cellAt(2, 0).firstCursorPosition();
        insertrow(row, true);
        QTextCursor column = t->cellAt(0, 0).firstCursorPosition();
        insertcolumn(column, false);
        QTextCursor inside = t->cellAt(1, 1).lastCursorPosition();
        inside.insertBlock();
        inside.insertText(QStringLiteral("tweede alinea "), styled(3));
        insertlink(inside, QStringLiteral("link"), QStringLiteral("http://a.nl/"), styled(4));
        c = t->lastCursorPosition();
        c.movePosition(QTextCursor::NextBlock);
        c.insertText(QStringLiteral("na"), styled(0));
    }) << none;
    QTest::newRow("table first in the document") << maker([](QTextDocument *doc) {
        fresh(doc);
        QTextCursor c(doc);
        QTextTable *t = inserttable(c, 1, 2);
        t->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("a"), styled(0));
        t->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("b"), styled(0));
    }) << none;
    QTest::newRow("document background and margins") << maker([](QTextDocument *doc) {
        fresh(doc);
        applybackground(doc, QColor(255, 255, 0));
        QTextFrameFormat f = doc->rootFrame()->frameFormat();
        f.setMargin(12);
        doc->rootFrame()->setFrameFormat(f);
        QTextCursor(doc).insertText(QStringLiteral("geel"), styled(0));
    }) << none;

    // Only the rows with a changed value in RVF expect a warning, here 10.5 points. The expected
    // messages are compared exactly.
    QTest::newRow("half points are rounded")
        << maker(
               merged(QStringLiteral("half"), [](QTextCharFormat &f) { f.setFontPointSize(10.5); }))
        << QStringList { QStringLiteral(
               "Lettergroottes die geen hele punten zijn, zijn afgerond op hele punten.") };
    QTest::newRow("cell backgrounds") << maker([](QTextDocument *doc) {
        fresh(doc);
        QTextCursor c(doc);
        QTextTable *t = inserttable(c, 1, 2);
        QTextCursor in = t->cellAt(0, 0).firstCursorPosition();
        in.insertText(QStringLiteral("geel"), styled(0));
        setcellproperty(in, QTextFormat::BackgroundBrush, QBrush(Qt::yellow));
        QTextCursor other = t->cellAt(0, 1).firstCursorPosition();
        setcellproperty(other, QTextFormat::BackgroundBrush, QBrush(QColor(0x12, 0x34, 0x56)));
    }) << none;
    // After a warning only the message list is checked, because the cell border does not come
    // back.
    QTest::newRow("cell borders are left out")
        << maker([](QTextDocument *doc) {
               fresh(doc);
               QTextCursor c(doc);
               QTextTable *t = inserttable(c, 1, 1);
               QTextCursor in = t->cellAt(0, 0).firstCursorPosition();
               in.insertText(QStringLiteral("cel"), styled(0));
               togglecellborder(in, borderleft);
           })
        << QStringList { QStringLiteral(
               "Randen en verticale uitlijning van tabelcellen zijn niet opgeslagen.") };
}

void tst_rvfwriter::editorcommands()
{
    QFETCH(maker, make);
    QFETCH(QStringList, warnings);
    QTextDocument doc;
    make(&doc);
    QStringList given;
    QByteArray bytes;
    const QString back = throughrvf(doc, &given, &bytes);
    // The warnings must match in text and order.
    QCOMPARE(given, warnings);
    if (!warnings.isEmpty())
        return; // what was left out differs; the rest reads (checked above)
    QVERIFY(samelines(back, describe(doc)));
    // Written again from what was read: the same bytes.
    QTextDocument again;
    // Writing again from what was read must give the same bytes, so opening and saving a file does
    // not keep changing it.
    QVERIFY(rvfreader::read(bytes, &again));
    QCOMPARE(rvfwriter::write(again), bytes);
}

void tst_rvfwriter::stylenumbers()
{
    // A restyled run gets a style of its own made from its style, which the component sees
    // as such (BaseStyleNo, not standard) and which reads back under the old number.
    QTextDocument doc;
    fresh(&doc);
    QTextCursor c(&doc);
    // Style 3 with a changed colour becomes a style of its own; the plain style 3 run after it
    // keeps its number.
    QTextCharFormat red = styled(3);
    red.setForeground(QColor(255, 0, 0));
    c.insertText(QStringLiteral("rood"), red);
    c.insertText(QStringLiteral(" en gewoon"), styled(3));
    const QByteArray bytes = rvfwriter::write(doc);
    QVERIFY(bytes.contains("\x0B"
                           "BaseStyleNo\x02\x03\x09StyleName\x06\x08Keywords\x08Standard\x08"));
    QVERIFY(bytes.endsWith("6 1 0 0 0 0\r\nrood\r\n3 1 -1 1 0 0\r\n en gewoon\r\n"));
    QTextDocument back;
    QVERIFY(rvfreader::read(bytes, &back));
    // The derived style is counted among the style names read back.
    QCOMPARE(back.property(textstylenamesproperty).toStringList().size(), 7);
    const QTextCharFormat first = back.begin().begin().fragment().charFormat();
    // The derived run reads back under its original number, keeping its red.
    QCOMPARE(textstyleof(first), 3);
    QCOMPARE(first.foreground().color(), QColor(255, 0, 0));

    // A document without names of its own is written with the given sheet.
    QTextDocument window;
    QTextCursor(&window).insertText(
        QStringLiteral("x"), editorstylesheet::rvfwindow().charformat(2));
    // This document has no style names of its own, so the names in the written file come from the
    // sheet passed in.
    const QByteArray windowbytes = rvfwriter::write(window, nullptr, editorstylesheet::rvfwindow());
    QVERIFY(windowbytes.contains("\x0A"
                                 "Font Style"));
    QVERIFY(windowbytes.endsWith("2 1 0 0 0 0\r\nx\r\n"));
}

void tst_rvfwriter::warnings()
{
    // Circles, decimal tabs, fixed line heights and a table in a table: each said once, and
    // the rest still reads.
    QTextDocument doc;
    fresh(&doc);
    QTextCursor c(&doc);
    QTextBlockFormat fixed;
    fixed.setLineHeight(20, QTextBlockFormat::FixedHeight);
    fixed.setTabPositions({ QTextOption::Tab(50, QTextOption::DelimiterTab, QLatin1Char(',')) });
    c.setBlockFormat(fixed);
    c.insertText(QStringLiteral("vast"), styled(0));
    QTextListFormat circle;
    circle.setStyle(QTextListFormat::ListCircle);
    c.insertBlock(QTextBlockFormat());
    c.createList(circle);
    c.insertText(QStringLiteral("rondje"), styled(0));
    c.insertBlock(QTextBlockFormat());
    QTextTable *outer = c.insertTable(1, 1);
    QTextCursor in = outer->cellAt(0, 0).firstCursorPosition();
    in.insertText(QStringLiteral("buiten"), styled(0));
    QTextTable *inner = in.insertTable(1, 2);
    inner->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("binnen"), styled(0));
    QStringList warnings;
    const QByteArray bytes = rvfwriter::write(doc, &warnings);
    // Each loss is reported once, in this order, while the file stays readable.
    QCOMPARE(warnings,
        (QStringList { QStringLiteral("Een vaste of kleinste regelhoogte is niet opgeslagen."),
            QStringLiteral("Decimale tabs zijn opgeslagen als linkse tabs."),
            QStringLiteral(
                "Open rondjes en vierkantjes als opsommingsteken zijn opgeslagen als stip."),
            QStringLiteral("Een tabel in een tabel is opgeslagen als gewone alinea's.") }));
    QTextDocument back;
    bool damaged = true;
    QVERIFY(rvfreader::read(bytes, &back, editorstylesheet::editor(), &damaged));
    QVERIFY(!damaged);
    QVERIFY(back.toPlainText().contains(QStringLiteral("binnen")));
    // The circle list reads back as a disc.
    QCOMPARE(back.findBlockByNumber(1).textList()->format().style(), QTextListFormat::ListDisc);
}

void tst_rvfwriter::specialstrings()
{
    // Tags and checkpoint names: quotes doubled, line ends as 1 and 2, and UTF-8 with version
    // 1.3.1 only when Windows-1252 cannot hold one.
    QTextDocument doc;
    fresh(&doc);
    QTextCursor c(&doc);
    QTextCharFormat link = styled(4);
    link.setAnchor(true);
    link.setAnchorHref(QStringLiteral("http://é.nl/"));
    link.setAnchorNames({ QStringLiteral("regel\r\neen") });
    c.insertText(QStringLiteral("link"), link);
    QByteArray bytes = rvfwriter::write(doc);
    QVERIFY(bytes.startsWith("-8 1 3\r\n"));
    // The é in the target is one Windows-1252 byte, 0xE9, and the CR LF in the anchor name is
    // written as bytes 1 and 2.
    QVERIFY(bytes.contains("-2 1 0 0 0 0 0 0\r\nregel\x01\x02"
                           "een\r\n4 1 0 0 0 \"http://\xe9.nl/\"\r\nlink\r\n"));
    link.setAnchorHref(QStringLiteral("http://例え.jp/"));
    // The anchor name is removed, so only the target decides the version line.
    link.clearProperty(QTextFormat::AnchorName);
    QTextDocument wide;
    fresh(&wide);
    QTextCursor(&wide).insertText(QStringLiteral("ver"), link);
    bytes = rvfwriter::write(wide);
    QVERIFY(bytes.startsWith("-8 1 3 1\r\n"));
    QTextDocument back;
    QVERIFY(rvfreader::read(bytes, &back));
    // The UTF-8 target reads back unchanged.
    QCOMPARE(back.begin().begin().fragment().charFormat().anchorHref(),
        QStringLiteral("http://例え.jp/"));
}

void tst_rvfwriter::checkpoints_data()
{
    // Items after a bare version line, and the items our writer gives for what was read.
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<QByteArray>("items");
    QTest::addColumn<QByteArray>("written");

    const QByteArray last = "0 1 0 0 0 0\r\nlaatste\r\n";
    const QByteArray named = "-2 1 0 0 0 0 0 0\r\neinde\r\n";
    const QByteArray unnamed = "-2 1 0 0 0 0 0 0\r\n\r\n";
    const QByteArray empty = "0 1 0 0 0 0\r\n\r\n";
    const QByteArray after = "0 1 0 0 0 0\r\nna\r\n";
    const QByteArray line = "-1 0 0 0 0 0 536870911 0 1\r\n";
    const QByteArray bmp = picturebytes(Qt::red, "BMP");
    // A picture record with its four-byte size first zeroed and then patched.
    const QByteArray picture
        = "-3 3 0 0 2 0 0\r\n\r\nTBitmap\r\n" + QByteArray::fromRawData("\0\0\0\0", 4) + bmp;
    QByteArray sized = picture;
    // The size is written as little-endian right after "TBitmap\r\n", which is 9 bytes long. If
    // that text starts at offset k, the size goes at k + 9.
    qToLittleEndian<qint32>(qint32(bmp.size()), sized.data() + picture.indexOf("TBitmap\r\n") + 9);
    const QByteArray v13 = "-8 1 3";

    // Rows whose written items must equal the items read.
    const auto same = [&](const char *name, const QByteArray &items) {
        QTest::newRow(name) << v13 << items << items;
    };
    same("named, after the last item", last + named);
    same("without a name, after the last item", last + unnamed);
    same("with tag and both flags, after the last item",
        last + "-2 1 0 0 0 \"doel \"\"x\"\" 1\" 1 1\r\neinde\r\n");
    same("with one flag, after the last item", last + "-2 1 0 0 0 0 0 1\r\neinde\r\n");
    same("after an empty paragraph", last + empty + named);
    same("after a picture", sized + named);
    same("after a horizontal line", last + line + named);
    same("name with line ends, after the last item",
        last + "-2 1 0 0 0 0 0 0\r\nregel\x01\x02twee\r\n");
    QTest::newRow("outside Windows-1252, after the last item")
        << QByteArray("-8 1 3 1") << last + "-2 1 0 0 0 0 0 0\r\n\xe4\xbe\x8b\r\n"
        << last + "-2 1 0 0 0 0 0 0\r\n\xe4\xbe\x8b\r\n";
    // An empty document still has its paragraph: the checkpoint comes after its empty item.
    QTest::newRow("alone in an empty document") << v13 << named << empty + named;
    same("without a name, before an item", unnamed + last);
    same("before an empty paragraph", last + named + empty + after);
    same("without a name, before an empty paragraph", last + unnamed + empty + after);
    same("before a horizontal line", last + named + line + after);
    same("before a tab", named + "-12 0 0 0 0 0 0\r\n0 1 -1 1 0 0\r\nna\r\n");
    same("before a picture", last + named + sized);
    same("before and after the last item", named + last + unnamed);
    // A checkpoint before an item we only keep the place of goes to the item after it.
    QTest::newRow("before a control") << v13 << last + named + "-5 1 0 0 1 0 0\r\nknop\r\n" + after
                                      << last + empty + named + after;
}

void tst_rvfwriter::checkpoints()
{
    // Every checkpoint is written again where it was: before its item, or after the last
    // one, with its name, tag and flags; and written from what that reads as, it stays.
    QFETCH(QByteArray, version);
    QFETCH(QByteArray, items);
    QFETCH(QByteArray, written);
    QTextDocument doc;
    fresh(&doc);
    bool damaged = true;
    // A bare version line, then the items, form the whole file; the reader supplies the rest.
    QVERIFY(rvfreader::read(version + "\r\n" + items, &doc, editorstylesheet::editor(), &damaged));
    QVERIFY(!damaged);
    const QByteArray bytes = rvfwriter::write(doc);
    // The version line comes back unchanged, including whether it names the UTF-8 version.
    QVERIFY(bytes.startsWith(version + "\r\n"));
    // Both hex dumps are printed before the comparison, so the first differing byte can be found.
    if (itemsof(bytes) != written) {
        qWarning("written:  %s", itemsof(bytes).toHex(' ').constData());
        qWarning("expected: %s", written.toHex(' ').constData());
    }
    QCOMPARE(itemsof(bytes), written);
    QTextDocument back;
    fresh(&back);
    QVERIFY(rvfreader::read(bytes, &back, editorstylesheet::editor(), &damaged));
    QVERIFY(!damaged);
    // The read-back document must describe the same, and a further write must give the same bytes.
    QVERIFY(samelines(describe(back), describe(doc)));
    QCOMPARE(rvfwriter::write(back), bytes);
}

void tst_rvfwriter::linktargets_data()
{
    // A target and the tag that holds it: the target as it is, only quoted.
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<QByteArray>("version");

    const QByteArray v13 = "-8 1 3", v131 = "-8 1 3 1";
    // Each quote inside the target is doubled and the whole target is put in quotes. For example,
    // say="hi" becomes "say=""hi""".
    QTest::newRow("quotes") << QStringLiteral("say=\"hi\"") << QByteArray("\"say=\"\"hi\"\"\"")
                            << v13;
    QTest::newRow("only a quote") << QStringLiteral("\"") << QByteArray("\"\"\"\"") << v13;
    QTest::newRow("blanks inside")
        << QStringLiteral("mijn les.rvf") << QByteArray("\"mijn les.rvf\"") << v13;
    QTest::newRow("blanks around") << QStringLiteral(" rond ") << QByteArray("\" rond \"") << v13;
    QTest::newRow("percent signs")
        << QStringLiteral("100% en %22 en %") << QByteArray("\"100% en %22 en %\"") << v13;
    QTest::newRow("hash") << QStringLiteral("les.rvf#stap 2") << QByteArray("\"les.rvf#stap 2\"")
                          << v13;
    QTest::newRow("backslashes") << QStringLiteral("C:\\Les\\opgave 1.rvf")
                                 << QByteArray("\"C:\\Les\\opgave 1.rvf\"") << v13;
    QTest::newRow("network path ending in a backslash")
        << QStringLiteral("\\\\server\\les\\") << QByteArray("\"\\\\server\\les\\\"") << v13;
    QTest::newRow("query with quotes and blanks")
        << QStringLiteral("https://a.nl/?q=a b&x=\"y\"")
        << QByteArray("\"https://a.nl/?q=a b&x=\"\"y\"\"\"") << v13;
    QTest::newRow("Windows-1252 letters") << QStringLiteral("http://é.nl/über")
                                          << QByteArray("\"http://\xe9.nl/\xfc"
                                                        "ber\"")
                                          << v13;
    QTest::newRow("outside Windows-1252")
        << QStringLiteral("例え \"x\".rvf")
        << QByteArray("\"\xe4\xbe\x8b\xe3\x81\x88 \"\"x\"\".rvf\"") << v131;
    // Even the target 0 is quoted, which keeps it apart from the unquoted 0 that records of
    // unlinked runs carry in the same place.
    QTest::newRow("literally 0") << QStringLiteral("0") << QByteArray("\"0\"") << v13;
    // CR and LF are written as bytes 1 and 2, as in checkpoint names.
    QTest::newRow("line ends") << QStringLiteral("a\r\nb")
                               << QByteArray("\"a\x01\x02"
                                             "b\"")
                               << v13;
}

void tst_rvfwriter::linktargets()
{
    // A link's target is a plain string to the sibling programs: a text link and a picture
    // link keep it byte for byte, and it reads back the same.
    QFETCH(QString, target);
    QFETCH(QByteArray, tag);
    QFETCH(QByteArray, version);
    QTextDocument doc;
    fresh(&doc);
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("zie "), styled(0));
    QTextCharFormat link = styled(4);
    link.setAnchor(true);
    link.setAnchorHref(target);
    c.insertText(QStringLiteral("link"), link);
    c.insertBlock();
    doc.addResource(
        QTextDocument::ImageResource, QUrl(QStringLiteral("p")), picturebytes(Qt::red, "BMP"));
    QTextImageFormat picture;
    picture.setName(QStringLiteral("p"));
    picture.setAnchor(true);
    picture.setAnchorHref(target);
    c.insertImage(picture);

    const QByteArray bytes = rvfwriter::write(doc);
    QVERIFY(bytes.startsWith(version + "\r\n"));
    const QByteArray items = itemsof(bytes);
    // The text record and the picture record must carry the same tag bytes.
    QVERIFY2(items.contains("\r\n4 1 -1 1 0 " + tag + "\r\nlink\r\n"), items.constData());
    QVERIFY2(items.contains("\r\n-10 3 0 0 2 " + tag + " 0\r\n\r\nTBitmap\r\n"), items.constData());

    QTextDocument back;
    bool damaged = true;
    QVERIFY(rvfreader::read(bytes, &back, editorstylesheet::editor(), &damaged));
    QVERIFY(!damaged);
    // The first fragment is the plain "zie " run; the link is the second.
    auto second = back.begin().begin();
    ++second;
    const QTextCharFormat text = second.fragment().charFormat();
    QVERIFY(text.isAnchor());
    QCOMPARE(text.anchorHref(), target);
    // The picture is the only fragment of the last block.
    const QTextCharFormat image = back.lastBlock().begin().fragment().charFormat();
    QVERIFY(image.isImageFormat());
    QCOMPARE(image.anchorHref(), target);
    // Writing again gives the same bytes, so the target survives more than one round.
    QCOMPARE(rvfwriter::write(back), bytes);
}

void tst_rvfwriter::damage()
{
    // The reader says when it stopped at damage; a whole block, or one that ends in blank
    // lines, is not damaged.
    const QByteArray whole = fixture(QStringLiteral("01-basic-link-picture.rvf"));
    struct row {
        QByteArray bytes;
        bool damaged;
    } rows[] = {
        { whole, false },
        { whole + "\r\n\r\n", false },
        { whole.left(whole.size() - 5), true },
        { whole.left(0x2B0), true },
        { whole + "0 1 x\r\n", true },
        { fixture(QStringLiteral("09-table-skip.rvf")), true },
    };
    for (const row &r : rows) {
        QTextDocument doc;
        // The flag starts as the opposite of the expected value, so a reader that never sets it
        // fails the row.
        bool damaged = !r.damaged;
        // Only the damage flag is checked here; the return value is not.
        rvfreader::read(r.bytes, &doc, editorstylesheet::editor(), &damaged);
        QCOMPARE(damaged, r.damaged);
    }
}

// Unlike the command test, this one runs under a GUI application object, which the fonts and
// images built here use.
QTEST_MAIN(tst_rvfwriter)
#include "tst_rvfwriter.moc"
