/*
 * Tests copying chosen parts of another guide file into a guide through copyfromguidefile and
 * copyguideparts. Before each test, init writes a fresh other guide in a new temporary folder,
 * with values that differ from the receiving guide's in every copyable field; target builds the
 * receiving guide. look turns a guide into a map from field name to text, and partfields says
 * which of those names each copypart covers, so a test can check every field for whether it came
 * over or stayed. Items are checked apart, by the tree's shape, because a copy returns them in
 * result.items for the caller to append.
 */
#include "guidebytes.h"
#include "guideshape.h"
#include "tempguide.h"

#include "model/guidecopy.h"
#include "model/guidefile.h"
#include "model/itemkind.h"
#include "model/pictureslot.h"
#include "model/tstarter.h"
#include "model/tstartplanning.h"

#include <QCryptographicHash>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

Q_DECLARE_METATYPE(copyselection)

namespace
{

// Joins all five font members, so a comparison fails when any single one differs.
QString fontvalue(const guidefont &f)
{
    return QStringLiteral("%1/%2/%3/%4/%5")
        .arg(f.name)
        .arg(f.style)
        .arg(f.height)
        .arg(f.pitch)
        .arg(f.colour);
}

QString picturevalue(const tstartplanning &guide, pictureplace place)
{
    // A bitmap is checked before a JPEG. The hex of the bytes makes two slots equal only when
    // their content is equal, and "none" marks an empty slot.
    const pictureslot slot = pictureof(guide, place);
    if (slot.bitmap)
        return QStringLiteral("bmp ") + QString::fromLatin1(slot.bitmap->toHex());
    if (slot.jpeg)
        return QStringLiteral("jpeg ") + QString::fromLatin1(slot.jpeg->data().toHex());
    return QStringLiteral("none");
}

// Everything of a guide that a copy may or must not change, by name.
QMap<QString, QString> look(const tstartplanning &g)
{
    // One character per restriction flag, in order, so any flag that changes shows up in the map.
    QString flags;
    for (bool f : g.restrictions)
        flags += f ? u'1' : u'0';
    return {
        { "headercolour", QString::number(g.headercolour) },
        { "hourhandcolour", QString::number(g.hourhandcolour) },
        { "minutehandcolour", QString::number(g.minutehandcolour) },
        { "secondhandcolour", QString::number(g.secondhandcolour) },
        { "showclock", QString::number(g.showclock) },
        { "centretitles", QString::number(g.centretitles) },
        { "leftpicture", picturevalue(g, pictureplace::left) },
        { "middlepicture", picturevalue(g, pictureplace::middle) },
        { "rightpicture", picturevalue(g, pictureplace::right) },
        { "titlefont1", fontvalue(g.titlefont1) },
        { "titlefont2", fontvalue(g.titlefont2) },
        { "titlefont3", fontvalue(g.titlefont3) },
        { "titletext1", g.titletext1 },
        { "titletext2", g.titletext2 },
        { "titletext3", g.titletext3 },
        { "updateaddress", g.updateaddress },
        { "listsubtitlefont", fontvalue(g.listsubtitlefont) },
        { "listtitlefont", fontvalue(g.listtitlefont) },
        { "listsubtitle", g.listsubtitle },
        { "listtitle", g.listtitle },
        { "listcolour", QString::number(g.listcolour) },
        { "headingcolour", QString::number(g.headingcolour) },
        { "backgroundpicture", picturevalue(g, pictureplace::background) },
        { "itemfont", fontvalue(g.itemfont) },
        { "textcaptionfont", fontvalue(g.textcaptionfont) },
        // Never copied.
        { "restrictions", flags },
        { "titleleft1", QString::number(g.titleleft1) },
        { "titletop2", QString::number(g.titletop2) },
        { "treewidth", QString::number(g.treewidth) },
        { "leftmargin", QString::number(g.leftmargin) },
        { "logbook", QString::number(g.logbook) },
        { "advicefile", g.advicefile },
        { "saverelative", QString::number(g.saverelative) },
    };
}

// Maps each copypart to the names in look that it covers. Items have no fields, because the shape
// checks them. The map is static, so each call returns the same object; locksofthereceivingguide
// needs this, since it takes cbegin and cend from two separate calls.
const QMap<copypart, QStringList> &partfields()
{
    static const QMap<copypart, QStringList> fields {
        { copypart::headerpictures,
            { "headercolour", "hourhandcolour", "minutehandcolour", "secondhandcolour", "showclock",
                "centretitles", "leftpicture", "middlepicture", "rightpicture" } },
        { copypart::titlelayout, { "titlefont1", "titlefont2", "titlefont3" } },
        { copypart::titles, { "titletext1", "titletext2", "titletext3" } },
        { copypart::updateaddress, { "updateaddress" } },
        { copypart::listtitlelayout, { "listsubtitlefont", "listtitlefont" } },
        { copypart::listtitles, { "listsubtitle", "listtitle" } },
        { copypart::background, { "listcolour", "headingcolour", "backgroundpicture" } },
        { copypart::itemlayout, { "itemfont", "textcaptionfont" } },
        { copypart::items, {} },
    };
    return fields;
}

guidefont font(const char *name, qint32 style, qint32 height, qint32 pitch, qint32 colour)
{
    guidefont f;
    f.name = QString::fromLatin1(name);
    f.style = style;
    f.height = height;
    f.pitch = pitch;
    f.colour = colour;
    return f;
}

// The other guide: every copyable value differs from the receiving guide's, in every member
// of every font; a bitmap left, JPEG middle and background, nothing right.
void othervalues(tstartplanning &g)
{
    // Every value here differs from the receiving guide's, so a copied field and an untouched one
    // can never look alike.
    g.headercolour = 0x112233;
    g.hourhandcolour = 0x000011;
    g.minutehandcolour = 0x000022;
    g.secondhandcolour = 0x000033;
    g.showclock = false;
    g.centretitles = false;
    // Against ownpictures, each place tests a different change: left goes from JPEG to bitmap,
    // middle from nothing to JPEG, right from bitmap to nothing, and the background from bitmap to
    // JPEG.
    g.leftbitmap = makebmp(3, 2);
    g.middlejpeg = std::make_unique<tjpegplaatje>(makejpeg(5, 4));
    g.backgroundjpeg = std::make_unique<tjpegplaatje>(makejpeg(7, 3));
    g.titlefont1 = font("Courier New", guidefont::italic, -20, guidefont::fixedpitch, 0x0000FF);
    g.titlefont2 = font("Verdana", guidefont::underline, -11, guidefont::variablepitch, 0x00FF00);
    g.titlefont3 = font("Georgia", guidefont::strikeout, 14, guidefont::fixedpitch, 0xFF0000);
    g.titletext1 = QStringLiteral("Statistiek");
    g.titletext2 = QStringLiteral("Klas 3");
    g.titletext3 = QStringLiteral("Periode één");
    g.updateaddress = QStringLiteral("www.school.nl/gidsen/");
    g.listsubtitlefont = font("Tahoma", guidefont::bold, -13, 1, 0x123456);
    g.listtitlefont = font("Garamond", guidefont::italic | guidefont::bold, -18, 2, 0x654321);
    g.listsubtitle = QStringLiteral("Opdrachten");
    g.listtitle = QStringLiteral("Lessen");
    g.listcolour = 0x00EEDD;
    g.headingcolour = 0x00CCBB;
    g.itemfont = font("Times New Roman", guidefont::underline, -15, 2, 0x0A0B0C);
    g.textcaptionfont = font("Trebuchet MS", guidefont::bold, -17, 1, 0x0C0B0A);
    // These fields are listed in look as never copied. Changing them here lets the tests see that
    // they stay the receiving guide's.
    g.titleleft1 = 5;
    g.titletop2 = 6;
    g.treewidth = 333;
    g.leftmargin = 12;
    g.logbook = true;
    g.advicefile = QStringLiteral("anders.htm");
    g.saverelative = true;
}

// The receiving guide's pictures: JPEG left, nothing middle, a bitmap right and behind.
void ownpictures(tstartplanning &g)
{
    g.leftjpeg = std::make_unique<tjpegplaatje>(makejpeg(2, 2));
    g.rightbitmap = makebmp(4, 4);
    g.backgroundbitmap = makebmp(6, 6);
}

// Used to prove that copying leaves the other guide's file unchanged.
QByteArray sha256(const QString &path)
{
    return QCryptographicHash::hash(readbytes(path), QCryptographicHash::Sha256);
}

copyselection only(std::initializer_list<copypart> parts)
{
    copyselection s;
    // All parts are cleared first, so only the listed parts are chosen and an empty list chooses
    // nothing.
    s.parts.fill(false);
    for (copypart p : parts)
        s.set(p, true);
    return s;
}

copyselection everything()
{
    copyselection s;
    s.parts.fill(true);
    return s;
}

} // namespace

// Copying parts of another guide file into a guide: each part's fields and nothing else, the
// restriction flags of both guides, items taken over with their own ownership, and files that
// give no sound guide.
class tst_guidecopy : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void eachpart_data();
    void eachpart();
    void locksofthereceivingguide_data();
    void locksofthereceivingguide();
    void otherguidemaynotbeused();
    void itemscopiedtwice();
    void picturesleavetheotherguide();
    void unusablefile_data();
    void unusablefile();

private:
    // The receiving guide; its item lists hold its structure, as without a window.
    std::unique_ptr<tstartplanning> target();
    void writeother(const std::function<void(tstartplanning &)> &adjust = {});

    // init creates this again for each test function, so each test starts with a new, empty
    // folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_other;
};

void tst_guidecopy::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_other = m_dir->filePath(QStringLiteral("ander.rto"));
    writeother();
}

std::unique_ptr<tstartplanning> tst_guidecopy::target()
{
    // Two top-level items, X and Y. The full path lies in the temporary folder, so the guide can
    // be saved and read back.
    auto guide = buildguide(QStringLiteral("X,Y"));
    ownpictures(*guide);
    guide->fullpath = m_dir->filePath(QStringLiteral("eigen.rto"));
    return guide;
}

void tst_guidecopy::writeother(const std::function<void(tstartplanning &)> &adjust)
{
    // The shape gives five items: A holds A1 and A2, A1 holds A1a, and B follows A. Five is the
    // count the item tests add up.
    QVERIFY(writeguideat(m_other, QStringLiteral("A(A1(A1a),A2),B"), [&](tstartplanning &g) {
        othervalues(g);
        // A1, the first child of A, gets a text and numora fields, so a copy can be checked field
        // by field.
        tstarter *a1 = g.root->children.at(0)->children.at(0);
        setitemtext(a1, "{\\rtf1\\ansi Lees dit\\par}");
        a1->kind = kindnumora;
        a1->numoradocument = QStringLiteral("data\\A1.sta");
        a1->numorasection = 7;
        a1->gapwidth = 77;
        g.root->children.at(1)->kind = kindend;
        // adjust runs last, so it can override any value set above, the restriction flags
        // included.
        if (adjust)
            adjust(g);
    }));
}

void tst_guidecopy::eachpart_data()
{
    QTest::addColumn<copyselection>("selection");
    QTest::addColumn<QStringList>("copied");
    QTest::addColumn<QString>("shape");
    const QString own = QStringLiteral("X,Y");
    // Choosing items appends the other guide's whole tree after the receiving guide's own items.
    const QString appended = QStringLiteral("X,Y,A(A1(A1a),A2),B");
    const auto fields = partfields();
    QTest::newRow("Plaatjes kop en klok")
        << only({ copypart::headerpictures }) << fields[copypart::headerpictures] << own;
    QTest::newRow("Layout titels kop")
        << only({ copypart::titlelayout }) << fields[copypart::titlelayout] << own;
    QTest::newRow("Titels") << only({ copypart::titles }) << fields[copypart::titles] << own;
    QTest::newRow("www adres") << only({ copypart::updateaddress })
                               << fields[copypart::updateaddress] << own;
    QTest::newRow("Lay-out titels")
        << only({ copypart::listtitlelayout }) << fields[copypart::listtitlelayout] << own;
    QTest::newRow("Titels items") << only({ copypart::listtitles }) << fields[copypart::listtitles]
                                  << own;
    QTest::newRow("Achtergrond") << only({ copypart::background }) << fields[copypart::background]
                                 << own;
    QTest::newRow("Layout items") << only({ copypart::itemlayout }) << fields[copypart::itemlayout]
                                  << own;
    QTest::newRow("Items") << only({ copypart::items }) << QStringList() << appended;
    // Together with the row below, expects a default copyselection to choose every part but items,
    // and so to copy all their fields and leave the tree as it was.
    QStringList allbutitems;
    for (copypart p : fields.keys())
        allbutitems += fields[p];
    QTest::newRow("the dialog's defaults") << copyselection() << allbutitems << own;
    QTest::newRow("nothing chosen") << only({}) << QStringList() << own;
}

// Each option takes exactly its fields, fonts with every member; values of the other guide,
// pictures included, replace the receiving guide's even where the other guide has none.
void tst_guidecopy::eachpart()
{
    QFETCH(copyselection, selection);
    QFETCH(QStringList, copied);
    QFETCH(QString, shape);
    auto guide = target();
    const auto before = look(*guide);
    const auto other = look(*readguidefile(m_other).doc);

    const guidecopyresult result = copyfromguidefile(*guide, m_other, selection);
    // The copy hands back the items without attaching them; the test appends them to the root, as
    // a caller would.
    guide->root->children.append(result.items);

    const auto after = look(*guide);
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        // A field in the chosen list must now hold the other guide's value; every other field, the
        // never-copied ones included, must hold its value from before.
        const QString expected = copied.contains(it.key()) ? other[it.key()] : before[it.key()];
        if (it.value() != expected)
            QFAIL(
                qPrintable(QStringLiteral("%1 is %2, not %3").arg(it.key(), it.value(), expected)));
    }
    QCOMPARE(shapeof(guide->root), shape);
    // A copy counts as done if any field came over or the shape changed. For "nothing chosen",
    // both lists are empty and the shape stays X,Y, so the outcome is nothing and changed stays
    // false.
    const bool anything = !copied.isEmpty() || shape != QStringLiteral("X,Y");
    QCOMPARE(result.outcome, anything ? copyoutcome::copied : copyoutcome::nothing);
    // A copy is a change the author made: closing must ask.
    QCOMPARE(guide->changed, anything);
}

void tst_guidecopy::locksofthereceivingguide_data()
{
    QTest::addColumn<int>("flag");
    // Flag numbers start at 1; the test clears restrictions at flag - 1.
    QTest::addColumn<int>("part"); // -1: the flag locks no part
    const char *names[] = { "Plaatjes kop en klok", "Layout titels kop", "Titels", "www adres",
        "Lay-out titels", "Titels items", "Achtergrond", "Layout items", "Items" };
    for (int p = 0; p < copypartcount; ++p)
        QTest::addRow("flag %d, %s", copypartflag(copypart(p)), names[p])
            << copypartflag(copypart(p)) << p;
    // The test expects these flags to lock no part, so a full copy goes through with each of them
    // off.
    for (int flag : { 9, 11, 12, 13, 14, 15 })
        QTest::addRow("flag %d", flag) << flag << -1;
}

// A part the receiving guide locks stays as it was, whatever is chosen; the others come over.
void tst_guidecopy::locksofthereceivingguide()
{
    QFETCH(int, flag);
    QFETCH(int, part);
    auto guide = target();
    // Clearing one of the receiving guide's flags locks the part that flag belongs to, if any.
    guide->restrictions[flag - 1] = false;
    const auto before = look(*guide);
    const auto other = look(*readguidefile(m_other).doc);

    const guidecopyresult result = copyfromguidefile(*guide, m_other, everything());
    guide->root->children.append(result.items);

    const auto after = look(*guide);
    for (auto it = partfields().cbegin(); it != partfields().cend(); ++it) {
        for (const QString &field : it.value())
            QCOMPARE(after[field], int(it.key()) == part ? before[field] : other[field]);
    }
    // A copy never takes the other guide's restriction flags.
    QCOMPARE(after["restrictions"], before["restrictions"]);
    QCOMPARE(shapeof(guide->root),
        part == int(copypart::items) ? QStringLiteral("X,Y")
                                     : QStringLiteral("X,Y,A(A1(A1a),A2),B"));
    QVERIFY(guide->changed);
}

// "Gebruik andere routelloen" off: nothing comes over. The other guide's remaining flags lock
// nothing here: only the receiving guide's flags decide what it takes.
void tst_guidecopy::otherguidemaynotbeused()
{
    // With all of the other guide's flags off, the copy is refused whole: outcome locked, no
    // items, and no field, count or changed flag altered.
    writeother([](tstartplanning &g) { g.restrictions.fill(false); });
    auto guide = target();
    const auto before = look(*guide);
    const qsizetype items = guide->itemcount();
    const guidecopyresult refused = copyfromguidefile(*guide, m_other, everything());
    QCOMPARE(refused.outcome, copyoutcome::locked);
    QVERIFY(refused.items.isEmpty());
    QCOMPARE(look(*guide), before);
    QCOMPARE(guide->itemcount(), items);
    QVERIFY(!guide->changed);

    writeother([](tstartplanning &g) {
        g.restrictions.fill(false);
        // Setting only index 13 is enough to let the copy through. The receiving guide's flags are
        // all still on, so every part comes over: two top-level items, A and B, and the titles.
        // The receiving guide's flags stay as they were.
        g.restrictions[13] = true;
    });
    const guidecopyresult allowed = copyfromguidefile(*guide, m_other, everything());
    QCOMPARE(allowed.outcome, copyoutcome::copied);
    QCOMPARE(allowed.items.size(), 2);
    QCOMPARE(look(*guide)["titletext1"], QStringLiteral("Statistiek"));
    QCOMPARE(look(*guide)["restrictions"], before["restrictions"]);
}

// The same guide copied twice gives two sets of items that the receiving guide owns apart:
// freeing one leaves the other whole. The other guide's file is only read.
void tst_guidecopy::itemscopiedtwice()
{
    const QByteArray filehash = sha256(m_other);
    auto guide = target();
    const qsizetype owncount = guide->itemcount();
    const guidecopyresult first = copyfromguidefile(*guide, m_other, only({ copypart::items }));
    guide->root->children.append(first.items);
    const guidecopyresult second = copyfromguidefile(*guide, m_other, only({ copypart::items }));
    guide->root->children.append(second.items);
    QCOMPARE(sha256(m_other), filehash);

    QCOMPARE(shapeof(guide->root), QStringLiteral("X,Y,A(A1(A1a),A2),B,A(A1(A1a),A2),B"));
    // Two copies of the five-item tree add ten items.
    QCOMPARE(guide->itemcount(), owncount + 10);
    QList<tstarter *> all;
    walkitems(guide->root, [&](tstarter *item) { all.append(item); });
    // Each copied item must be owned by the receiving guide, and no pointer may appear twice.
    for (tstarter *item : all)
        QVERIFY(guide->ownsitem(item));
    QCOMPARE(QSet<tstarter *>(all.begin(), all.end()).size(), all.size());

    // Every field as the other guide stored it; the item text belongs to each copy alone.
    const tstarter *a1 = second.items.at(0)->children.at(0);
    QCOMPARE(a1->kind, qint32(kindnumora));
    QCOMPARE(a1->numoradocument, QStringLiteral("data\\A1.sta"));
    QCOMPARE(a1->numorasection, 7);
    QCOMPARE(a1->gapwidth, 77);
    QCOMPARE(a1->itemtext->bytes(), QByteArray("{\\rtf1\\ansi Lees dit\\par}"));
    // Each copy has its own text object, so freeing one copy cannot free the other's text.
    QVERIFY(a1->itemtext != first.items.at(0)->children.at(0)->itemtext);
    QCOMPARE(second.items.at(1)->kind, qint32(kindend));

    for (tstarter *top : first.items) {
        guide->root->children.removeOne(top);
        guide->freesubtree(top);
    }
    // Freeing the first copy's subtrees leaves the second copy's five items and its text whole.
    QCOMPARE(guide->itemcount(), owncount + 5);
    QCOMPARE(shapeof(guide->root), QStringLiteral("X,Y,A(A1(A1a),A2),B"));
    QCOMPARE(a1->itemtext->bytes(), QByteArray("{\\rtf1\\ansi Lees dit\\par}"));

    // Saved and read back: the copied tree is part of the guide.
    QString error;
    QVERIFY2(writeguidefile(*guide, &error), qPrintable(error));
    QVERIFY(!guide->changed);
    const guidereadresult back = readguidefile(guide->fullpath);
    QVERIFY(!back.damaged());
    QCOMPARE(shapeof(back.doc->root), QStringLiteral("X,Y,A(A1(A1a),A2),B"));
    // After X and Y, index 2 is the second copy's A, whose first child is A1.
    QCOMPARE(back.doc->root->children.at(2)->children.at(0)->numoradocument,
        QStringLiteral("data\\A1.sta"));
    QCOMPARE(sha256(m_other), filehash);
}

// Pictures move out of the other guide: the receiving guide keeps them, whole, after the
// other guide is gone, and the other guide no longer holds them.
void tst_guidecopy::picturesleavetheotherguide()
{
    guidereadresult read = readguidefile(m_other);
    QVERIFY(read.doc && !read.damaged());
    // The document is held directly, so copyguideparts can be called on it and the test can free
    // it afterwards.
    std::unique_ptr<tstartplanning> other = std::move(read.doc);
    const QByteArray bitmap = *other->leftbitmap;
    const QByteArray jpeg = other->middlejpeg->data();
    const QByteArray background = other->backgroundjpeg->data();
    auto guide = target();

    const copiedparts done
        = copyguideparts(*guide, *other, only({ copypart::headerpictures, copypart::background }));
    QVERIFY(done.copied);
    for (pictureplace place :
        { pictureplace::left, pictureplace::middle, pictureplace::right, pictureplace::background })
        QVERIFY(pictureof(*other, place).empty());
    // Freeing the other guide now shows that the receiving guide's pictures do not depend on it.
    other.reset();

    QVERIFY(guide->leftbitmap);
    QCOMPARE(*guide->leftbitmap, bitmap);
    // The left place changed kind, so the receiving guide's own JPEG there is gone; likewise its
    // bitmaps on the right and behind.
    QVERIFY(!guide->leftjpeg);
    QCOMPARE(guide->middlejpeg->data(), jpeg);
    QVERIFY(!guide->middlebitmap);
    QVERIFY(!guide->rightbitmap && !guide->rightjpeg);
    QCOMPARE(guide->backgroundjpeg->data(), background);
    QVERIFY(!guide->backgroundbitmap);
    // The sizes match those given to makebmp and makejpeg in othervalues.
    QCOMPARE(pictureof(*guide, pictureplace::left).image().size(), QSize(3, 2));
    QCOMPARE(pictureof(*guide, pictureplace::middle).image().size(), QSize(5, 4));
    QCOMPARE(pictureof(*guide, pictureplace::background).image().size(), QSize(7, 3));
}

void tst_guidecopy::unusablefile_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("outcome");
    const int unreadable = int(copyoutcome::unreadable);
    const int damaged = int(copyoutcome::damaged);
    // "none" writes nothing, so the path does not exist.
    QTest::newRow("missing") << "none" << unreadable;
    QTest::newRow("a folder") << "folder" << unreadable;
    QTest::newRow("empty") << "empty" << damaged;
    QTest::newRow("a picture") << "jpeg" << damaged;
    // Swaps the file's first four bytes for another 32-bit value and keeps the rest.
    QTest::newRow("newer version") << "newer" << damaged;
    QTest::newRow("cut short") << "half" << damaged;
}

// A file that gives no sound guide gives nothing: the reader's reason or warnings come back,
// and the receiving guide stays as it was, unchanged.
void tst_guidecopy::unusablefile()
{
    QFETCH(QString, content);
    QFETCH(int, outcome);
    const QString path = m_dir->filePath(QStringLiteral("kapot.rto"));
    const QByteArray whole = readbytes(m_other);
    // The folder case puts a directory at the file's path, which the test expects to be
    // unreadable, not damaged.
    if (content == QStringLiteral("folder"))
        QVERIFY(QDir().mkpath(path));
    else if (content == QStringLiteral("empty"))
        QVERIFY(writebytes(path, QByteArray()));
    else if (content == QStringLiteral("jpeg"))
        QVERIFY(writebytes(path, makejpeg(4, 4)));
    else if (content == QStringLiteral("newer"))
        QVERIFY(writebytes(path, whole.mid(4).prepend(guidebytes().i32(39).bytes())));
    else if (content == QStringLiteral("half"))
        QVERIFY(writebytes(path, whole.left(whole.size() / 2)));

    auto guide = target();
    const auto before = look(*guide);
    const qsizetype items = guide->itemcount();
    const guidecopyresult result = copyfromguidefile(*guide, path, everything());
    QCOMPARE(int(result.outcome), outcome);
    // An unreadable file gives an error that names the path with native separators; a damaged one
    // gives the reader's warnings instead.
    if (outcome == int(copyoutcome::unreadable))
        QVERIFY2(result.error.contains(QDir::toNativeSeparators(path)), qPrintable(result.error));
    else
        QVERIFY(!result.warnings.isEmpty());
    // In every case nothing comes over: no items, no field changed, the shape still X,Y and
    // changed left unset.
    QVERIFY(result.items.isEmpty());
    QCOMPARE(look(*guide), before);
    QCOMPARE(guide->itemcount(), items);
    QCOMPARE(shapeof(guide->root), QStringLiteral("X,Y"));
    QVERIFY(!guide->changed);
}

QTEST_GUILESS_MAIN(tst_guidecopy)
#include "tst_guidecopy.moc"
