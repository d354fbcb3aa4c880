/*
 * Builds the Dutch message that tells the author what a restyle pass did. Each record of the
 * report becomes one line, either in the list of what was restyled or in the list of what was left
 * as it was, where the line also gives the reason. subject names the text or file a record is
 * about, why gives the reason for a record that was not restyled, and addlines appends one headed
 * list, cut off after a given number of lines.
 */
#include "restylereport.h"

#include <QDir>
#include <QStringList>

namespace richtext
{

namespace
{

using kind = restylerecord::kind;
using outcome = restylerecord::outcome;

// An empty path stands for the guide being shown, so its name is "deze routello"; any other path
// is shown with the platform's separators.
QString guidename(const QString &path)
{
    return path.isEmpty() ? QStringLiteral("deze routello") : QDir::toNativeSeparators(path);
}

QString subject(const restylerecord &r)
{
    switch (r.what) {
    case kind::itemtexts:
        // A restyled record counts the item texts, so 1 gives "1 itemtekst" and 3 gives "3
        // itemteksten". A record that was left is about one item, which it names by its caption.
        if (r.result == outcome::restyled)
            return (r.count == 1 ? QStringLiteral("1 itemtekst")
                                 : QStringLiteral("%1 itemteksten").arg(r.count))
                + QStringLiteral(" van ") + guidename(r.path);
        return QStringLiteral("itemtekst van \"%1\" in %2").arg(r.caption, guidename(r.path));
    case kind::ontopfile:
        return QStringLiteral("on-top tekst %1").arg(QDir::toNativeSeparators(r.path));
    case kind::linkedguide:
        return QStringLiteral("gelinkte routello %1").arg(QDir::toNativeSeparators(r.path));
    }
    // Reached only when what holds a value outside the three kinds; the subject is then empty.
    return QString();
}

QString why(const restylerecord &r)
{
    switch (r.result) {
    // A restyled record has no reason, and message never asks why for one.
    case outcome::restyled:
        break;
    case outcome::rtf:
        return QStringLiteral("RTF-bestand");
    case outcome::damaged:
        // Only a linked guide is written back, so only its damaged case adds that it was not
        // saved.
        return r.what == kind::linkedguide ? QStringLiteral("beschadigd, niet bewaard")
                                           : QStringLiteral("beschadigd");
    case outcome::notrichtext:
        return QStringLiteral("geen RVF-bestand");
    case outcome::missing:
        return QStringLiteral("niet gevonden");
    case outcome::failed:
        // A failed record carries its own reason text, which is shown as it is.
        return r.reason;
    }
    return QString();
}

void addlines(QStringList &out, const QString &heading, const QStringList &lines, int maxlines)
{
    // An empty list adds nothing, not even its heading, so a report with only restyled records
    // shows one list.
    if (lines.isEmpty())
        return;
    // A blank line separates the second list from the first.
    if (!out.isEmpty())
        out.append(QString());
    out.append(heading);
    for (int i = 0; i < lines.size() && i < maxlines; ++i)
        out.append(QStringLiteral("  ") + lines[i]);
    // With maxlines 25 and 30 lines, 25 are shown and then "... en nog 5".
    if (lines.size() > maxlines)
        out.append(QStringLiteral("  ... en nog %1").arg(lines.size() - maxlines));
}

} // namespace

bool restylereport::anythingleft() const
{
    // True as soon as one record has any outcome other than restyled; an empty report gives false.
    for (const restylerecord &r : records)
        if (r.result != outcome::restyled)
            return true;
    return false;
}

QString restylereport::message(int maxlines) const
{
    QStringList restyled, left;
    for (const restylerecord &r : records) {
        if (r.result == outcome::restyled) {
            QString line = subject(r);
            // A restyled linked guide was also written back, which its line says with ", bewaard".
            if (r.what == kind::linkedguide)
                line += QStringLiteral(", bewaard");
            restyled.append(line);
        } else {
            left.append(subject(r) + QStringLiteral(": ") + why(r));
        }
    }
    // Only a report without records reaches this: every record lands in one of the two lists.
    if (restyled.isEmpty() && left.isEmpty())
        return QStringLiteral("Er was geen tekst om aan te passen.");
    QStringList out;
    addlines(out, QStringLiteral("Aangepast:"), restyled, maxlines);
    addlines(out, QStringLiteral("Gelaten zoals het was:"), left, maxlines);
    return out.join(u'\n');
}

} // namespace richtext
