// Rich-text benchmark: a large item text (about 1 MB of text, pictures, a table) saved and
// loaded through our RTF and RVF writers and readers, side by side in one run with Qt's own
// HTML export and import of the same document. Prints the times, sizes and the ratios to HTML.
#include "richtext/rtfreader.h"
#include "richtext/rtfwriter.h"
#include "richtext/rvfreader.h"
#include "richtext/rvfwriter.h"
#include "richtext/textproperties.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Paragraphs are appended until the sentence text alone reaches 1,000,000 characters; headings and
// links are not counted. The sentence is 71 characters, so each paragraph adds 568 and the loop
// stops after 1,761 paragraphs.
void build(QTextDocument *doc)
{
    QTextCursor c(doc);
    QTextCharFormat plain;
    plain.setFontFamilies({QStringLiteral("Arial")});
    plain.setFontPointSize(10);
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    bold.setProperty(richtext::textstyleproperty, 1);
    QTextCharFormat link = plain;
    link.setAnchor(true);
    link.setFontUnderline(true);
    link.setProperty(richtext::textstyleproperty, 4);
    const QString sentence = QStringLiteral("De leerling opent het programma en bekijkt de grafiek van één functie; ");
    // 20 pictures of 64x64, as PNG bytes like the reader keeps them.
    for (int i = 0; i < 20; ++i) {
        QImage image(64, 64, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 17, 200, 200));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        // Each picture is stored as a resource under the name p0 to p19; the image formats
        // inserted below refer to these names, so the two must match.
        doc->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("p%1").arg(i)), png);
    }
    qsizetype written = 0;
    int paragraph = 0;
    while (written < 1000000) {
        // The document already has one empty block, so paragraph 0 uses it and no empty first
        // paragraph is left.
        if (paragraph > 0)
            c.insertBlock();
        c.insertText(QStringLiteral("Paragraaf %1 ").arg(paragraph), bold);
        for (int s = 0; s < 8; ++s) {
            c.insertText(sentence, plain);
            written += sentence.size();
        }
        // The one link format is reused, and only its target changes per paragraph, so every link
        // points somewhere else.
        link.setAnchorHref(QStringLiteral("https://example.com/%1").arg(paragraph));
        c.insertText(QStringLiteral("meer"), link);
        // A picture goes into every hundredth paragraph, and only while a p-name below p20 exists.
        // With 1,761 paragraphs that is p0 to p17.
        if (paragraph % 100 == 0 && paragraph / 100 < 20) {
            QTextImageFormat image;
            image.setName(QStringLiteral("p%1").arg(paragraph / 100));
            c.insertImage(image);
        }
        if (paragraph == 500) {
            QTextTable *table = c.insertTable(50, 4);
            for (int r = 0; r < 50; ++r)
                for (int col = 0; col < 4; ++col)
                    table->cellAt(r, col).firstCursorPosition().insertText(QStringLiteral("cel %1,%2").arg(r).arg(col), plain);
            // After filling the cells, the cursor moves to the block that follows the table.
            // Without this, later paragraphs would be typed into the last cell.
            c = table->lastCursorPosition();
            c.movePosition(QTextCursor::NextBlock);
        }
        ++paragraph;
    }
}

// The best of a few runs, in milliseconds.
double best(const std::function<void()> &work, int runs = 3)
{
    // Takes the minimum of the runs. Whatever the work assigns to captured variables is left from
    // the last run, and later steps use that.
    double fastest = 1e12;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        fastest = std::min(fastest, t.nsecsElapsed() / 1e6);
    }
    return fastest;
}

} // namespace

int main(int argc, char **argv)
{
    // QGuiApplication needs a platform plugin; offscreen lets the bench run without a display,
    // unless the caller has chosen a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextDocument doc;
    build(&doc);
    std::printf("document: %lld characters, %d blocks\n", (long long)doc.characterCount(), doc.blockCount());

    QByteArray rtf;
    // The load below reads the bytes left by the last save, so each save has to run before its
    // load.
    const double rtfsave = best([&] { rtf = richtext::rtfwriter::write(doc); });
    const double rtfload = best([&] {
        // A new document on each run, so loads do not pile onto the content of earlier runs.
        QTextDocument back;
        richtext::rtfreader::read(rtf, &back);
    });
    QByteArray rvf;
    const double rvfsave = best([&] { rvf = richtext::rvfwriter::write(doc); });
    const double rvfload = best([&] {
        QTextDocument back;
        richtext::rvfreader::read(rvf, &back);
    });
    QString html;
    const double htmlsave = best([&] { html = doc.toHtml(); });
    const double htmlload = best([&] {
        QTextDocument back;
        // Qt's HTML names the pictures; give the reading document the same resources.
        for (int i = 0; i < 20; ++i) {
            const QUrl name(QStringLiteral("p%1").arg(i));
            // Copying the resources happens inside the timed work, so the HTML load time includes
            // it.
            back.addResource(QTextDocument::ImageResource, name, doc.resource(QTextDocument::ImageResource, name));
        }
        back.setHtml(html);
    });
    std::printf("%-28s %10s %10s %10s\n", "", "save ms", "load ms", "size KB");
    std::printf("%-28s %10.1f %10.1f %10lld\n", "RTF (ours, pictures inside)", rtfsave, rtfload, (long long)rtf.size() / 1024);
    std::printf("%-28s %10.1f %10.1f %10lld\n", "RVF (ours, pictures inside)", rvfsave, rvfload, (long long)rvf.size() / 1024);
    // The HTML is a QString, so its size is taken as UTF-8 bytes to compare with the byte sizes of
    // RTF and RVF.
    std::printf("%-28s %10.1f %10.1f %10lld\n", "HTML (Qt, pictures by name)", htmlsave, htmlload, (long long)html.toUtf8().size() / 1024);
    // A ratio below 1 means our format took less time than Qt's HTML.
    std::printf("ratio RTF/HTML: save %.2f, load %.2f, save+load %.2f (target <= 1)\n", rtfsave / htmlsave,
                rtfload / htmlload, (rtfsave + rtfload) / (htmlsave + htmlload));
    std::printf("ratio RVF/HTML: save %.2f, load %.2f (target <= 1 each)\n", rvfsave / htmlsave, rvfload / htmlload);
    std::printf("size RVF/RTF: %.2f (target <= 1)\n", double(rvf.size()) / double(rtf.size()));
    return 0;
}
