// Feeds arbitrary bytes to the RVF reader, then writes what it made as RTF and HTML and reads
// that RTF back with the same text: the reader stays inside its input and skips what it does
// not know.
#include "richtext/htmlwriter.h"
#include "richtext/plaintext.h"
#include "richtext/rtfreader.h"
#include "richtext/rtfwriter.h"
#include "richtext/rvfreader.h"
#include "richtext/textproperties.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFont>
#include <QTextBlock>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "rvf_fuzzer: %s\n", what);
        std::abort();
    }
}

// Per character: the character, its text style, link target, bold, italic, underline,
// strike-out; per paragraph: its alignment and paragraph style. Blind to how runs are split.
QString signature(const QTextDocument &doc)
{
    QString out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        out += QStringLiteral("|P%1,%2|").arg(int(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask))
                   .arg(b.blockFormat().intProperty(richtext::parastyleproperty));
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const QString attributes = QString::number(richtext::textstyleof(f)) + QLatin1Char(',')
                + (f.isAnchor() ? f.anchorHref() : QString()) + QLatin1Char(',')
                + QString::number(int(f.fontWeight() >= QFont::DemiBold)) + QString::number(int(f.fontItalic()))
                + QString::number(int(f.fontUnderline())) + QString::number(int(f.fontStrikeOut()))
                + QString::number(int(f.isImageFormat()));
            for (const QChar c : it.fragment().text())
                out += c + attributes;
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QTextDocument doc;
    richtext::rvfreader::read(input, &doc);
    check(doc.characterCount() <= qsizetype(size) + 2, "the document is larger than its input");
    const QByteArray written = richtext::rtfwriter::write(doc);
    richtext::htmlwriter::write(doc);
    QTextDocument back;
    check(richtext::rtfreader::read(written, &back), "our RTF of an RVF block does not read");
    check(richtext::plaintext(doc) == richtext::plaintext(back), "our RTF of an RVF block reads back with other text");
    if (signature(doc) != signature(back)) {
        std::fprintf(stderr, "A:%s\nB:%s\n", qPrintable(signature(doc)), qPrintable(signature(back)));
        check(false, "our RTF of an RVF block reads back with other formats, styles or links");
    }
    return 0;
}
