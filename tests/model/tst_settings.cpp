/*
 * Tests how program settings are read from and written to the guide.INI file in the program
 * folder, using the global settings() object that loadsettings and savesettings fill and flush.
 * Each case runs after init, which makes a fresh temporary folder the program folder and leaves
 * non-default values in memory, so a load that fails to reset a field shows up. Most cases write
 * raw bytes with writebytes, call loadsettings or savesettings, and then compare
 * settings().stored, the two flags, the derived absolute paths, the bytes on disk and the current
 * folder. A successful load or save is expected to make the program folder the current folder.
 */
#include "model/settings.h"

#include "tempguide.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/resource.h>

// The settings file guide.INI beside the program.
class tst_settings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();
    void missingfile();
    void read_data();
    void read();
    void writtenfile();
    void writereadback();
    void keepsotherlines();
    void fileofotherletters();
    void relativelocations_data();
    void relativelocations();
    void failingwrite_data();
    void failingwrite();
    void unencodabletext();
    void utf8file();
    void readonlyprogramfolder();
    void locationsmaderelative_data();
    void locationsmaderelative();

private:
    // canonicalPath resolves symbolic links in the temporary location, so paths built here compare
    // equal to the paths the settings code reports.
    QString folder() const { return QDir(m_dir->path()).canonicalPath(); }
    // Replaced in init for every case, which destroys the previous QTemporaryDir and with it the
    // files an earlier case left behind.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Captured when the test object is built, before any load changes the current folder, so init
    // and cleanupTestCase can return to it.
    const QString m_startfolder = QDir::currentPath();
};

namespace {

// A default-constructed tsettings that cases use as the reference for fields the file does not
// set.
const tsettings defaults;

// The exact bytes savesettings writes for default settings into a folder with no file: LF line
// ends and keys in write order. gc lets a case put its own GC value in place of the default.
QByteArray expectedfile(const QByteArray &gc = "CURVIX.EXE")
{
    return "[ROUTELLO]\nGC=" + gc + "\nNUMORA=NUMORA.EXE\nMINDMAP=BREINIX.exe\nKAART=Atlaro\n"
           "VRAGEN=LECTORO\nMENUROUTELLO=1\nBEWAARRELATIEF=0\nRVF=notaro.exe\nTUTORIX=Tutorix\n";
}

} // namespace

void tst_settings::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // From here on, settingspath and the base for relative locations point into the new temporary
    // folder.
    setprogramfolder(folder());
    // Whatever an earlier case left in memory must not leak into the next.
    settings() = tsettings();
    // Non-default leftovers: if a load kept them instead of resetting to defaults, missingfile and
    // the read rows would fail.
    settings().stored.fill("left over");
    settings().menuroutello = false;
    settings().bewaarrelatief = true;
    // A load or save in the previous case may have moved the current folder into that case's
    // temporary folder.
    QDir::setCurrent(m_startfolder);
}

void tst_settings::cleanupTestCase()
{
    // Leaves the temporary folder before the last QTemporaryDir is removed.
    QDir::setCurrent(m_startfolder);
    setprogramfolder(QString());
}

void tst_settings::missingfile()
{
    // With no file in the folder, the path is the lowercase name in the program folder.
    QCOMPARE(settingspath(), folder() + "/guide.INI");
    loadsettings();
    // Loading without a file still resets every stored text and both flags to their defaults,
    // replacing what init left.
    QCOMPARE(settings().stored, defaults.stored);
    QCOMPARE(settings().menuroutello, true);
    QCOMPARE(settings().bewaarrelatief, false);
    // Default locations are bare names, so their absolute form is the program folder joined with
    // the name.
    QCOMPARE(settings().absolute[tsettings::gc], folder() + "/CURVIX.EXE");
    QCOMPARE(settings().absolute[tsettings::kaart], folder() + "/Atlaro");
    QCOMPARE(settings().absolute[tsettings::rvf], folder() + "/notaro.exe");
    QCOMPARE(QDir::currentPath(), folder());
    QVERIFY(!QFile::exists(settingspath())); // reading creates nothing
}

void tst_settings::read_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("gc");
    QTest::addColumn<QString>("vragen");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<bool>("relative");

    // Expected values for rows that never set GC or VRAGEN.
    const QString gc = defaults.stored[tsettings::gc];
    const QString vragen = defaults.stored[tsettings::vragen];
    QTest::newRow("values") << QByteArray("[ROUTELLO]\nGC=c.exe\nVRAGEN=v\nMENUROUTELLO=0\nBEWAARRELATIEF=1\n")
                            << "c.exe" << "v" << false << true;
    // Section and key names match regardless of letter case.
    QTest::newRow("key and section case") << QByteArray("[routello]\ngc=c.exe\nVragen=v\nmenuRoutello=0\n")
                                          << "c.exe" << "v" << false << false;
    // Spaces around the key and the value are trimmed and the CR is dropped, but the space inside
    // "c d.exe" stays.
    QTest::newRow("spaces and CRLF") << QByteArray("[ROUTELLO]\r\n GC = c d.exe \r\nBEWAARRELATIEF = 1\r\n")
                                     << "c d.exe" << vragen << true << true;
    // An empty text replaces the default instead of keeping it, unlike the empty flags in a later
    // row.
    QTest::newRow("empty text is a value") << QByteArray("[ROUTELLO]\nGC=\n") << "" << vragen << true << false;
    // One pair of surrounding double quotes is removed; backslashes inside are kept literally.
    QTest::newRow("quotes dropped") << QByteArray("[ROUTELLO]\nGC=\"C:\\Program Files\\c.exe\"\n")
                                    << "C:\\Program Files\\c.exe" << vragen << true << false;
    // Without a signature, each byte is read as one character in the single-byte encoding the row
    // is named after.
    QTest::newRow("Windows-1252") << QByteArray("[ROUTELLO]\nGC=\x80\xe9\x81.exe\n")
                                  << QString::fromUtf16(u"\u20ac\u00e9\u0081.exe") << vragen << true << false;
    // The signature switches decoding to UTF-8 and is not part of the first line.
    QTest::newRow("UTF-8 signature") << QByteArray("\xEF\xBB\xBF[ROUTELLO]\nGC=\xE2\x82\xAC.exe\n")
                                     << QString::fromUtf16(u"\u20ac.exe") << vragen << true << false;
    // When a key appears twice, the first value wins.
    QTest::newRow("first of a doubled key") << QByteArray("[ROUTELLO]\nGC=one\nGC=two\n")
                                            << "one" << vragen << true << false;
    // Keys outside the [ROUTELLO] section are ignored, so both GC and MENUROUTELLO keep their
    // defaults.
    QTest::newRow("other section") << QByteArray("[OTHER]\nGC=c.exe\nMENUROUTELLO=0\n")
                                   << gc << vragen << true << false;
    // Flags use the leading digits: "0abc" gives 0, so false; "12abc" gives 12, which is non-zero,
    // so true.
    QTest::newRow("leading digits") << QByteArray("[ROUTELLO]\nMENUROUTELLO=0abc\nBEWAARRELATIEF=12abc\n")
                                    << gc << vragen << false << true;
    // A sign is accepted: "-0" is zero and false, "-1" is non-zero and true.
    QTest::newRow("signs") << QByteArray("[ROUTELLO]\nMENUROUTELLO=-0\nBEWAARRELATIEF=-1\n")
                           << gc << vragen << false << true;
    // A value with no leading number keeps the default rather than counting as false.
    QTest::newRow("non-numeric keeps default") << QByteArray("[ROUTELLO]\nMENUROUTELLO=no\nBEWAARRELATIEF=ja\n")
                                               << gc << vragen << true << false;
    QTest::newRow("empty bool keeps default") << QByteArray("[ROUTELLO]\nMENUROUTELLO=\nBEWAARRELATIEF=\n")
                                              << gc << vragen << true << false;
    QTest::newRow("line without =") << QByteArray("[ROUTELLO]\nGC\nMENUROUTELLO\n")
                                    << gc << vragen << true << false;
    // The explicit length keeps the embedded NUL bytes; built from the literal alone, the array
    // would end at the first byte and be empty.
    QTest::newRow("binary garbage") << QByteArray("\0\xff[ROUT\0ELLO\n=\n[\n", 16) << gc << vragen << true << false;
    // An existing but empty file gives the same result as a missing one.
    QTest::newRow("empty file") << QByteArray() << gc << vragen << true << false;
}

void tst_settings::read()
{
    QFETCH(QByteArray, file);
    QVERIFY(writebytes(settingspath(), file));
    loadsettings();
    QTEST(settings().stored[tsettings::gc], "gc");
    QTEST(settings().stored[tsettings::vragen], "vragen");
    QTEST(settings().menuroutello, "menu");
    QTEST(settings().bewaarrelatief, "relative");
    // KAART is set by none of the rows, so it checks that an unrelated key is reset to its default
    // and not left as init's leftover.
    QCOMPARE(settings().stored[tsettings::kaart], defaults.stored[tsettings::kaart]);
}

void tst_settings::writtenfile()
{
    // Replaces init's leftovers so the file matches expectedfile byte for byte.
    settings() = tsettings();
    QString error;
    QVERIFY2(savesettings(&error), qPrintable(error));
    // Keys in the order the settings are written, bools as 1 and 0.
    QCOMPARE(readbytes(settingspath()), expectedfile());
    // Saving moves the current folder to the program folder and recomputes the absolute paths,
    // just as loading does.
    QCOMPARE(QDir::currentPath(), folder());
    QCOMPARE(settings().absolute[tsettings::tutorix], folder() + "/Tutorix");
}

void tst_settings::writereadback()
{
    // A reference to the global object, so the changes made through s are the ones savesettings
    // writes and loadsettings overwrites.
    tsettings &s = settings();
    s = tsettings();
    s.stored[tsettings::gc] = "..\\Curvix\\CURVIX.EXE";
    // Every character here exists in the single-byte file encoding, so the save succeeds; the next
    // test shows one that does not.
    s.stored[tsettings::numora] = QString::fromUtf16(u"C:\\Programma's\\Numor\u00e0 \u20ac\\NUMORA.EXE");
    s.stored[tsettings::rvf] = "/opt/notaro/notaro";
    // An empty location has to come back empty, not as the default.
    s.stored[tsettings::kaart] = "";
    s.menuroutello = false;
    s.bewaarrelatief = true;
    // A copy taken before saving, because s is cleared before the read-back.
    const tsettings written = s;
    QVERIFY(savesettings());
    // Texts are Windows-1252 in the file.
    QVERIFY(readbytes(settingspath()).contains("NUMORA=C:\\Programma's\\Numor\xe0 \x80\\NUMORA.EXE\n"));

    // Clears memory so that every value compared afterwards must have come from the file.
    s = tsettings();
    loadsettings();
    QCOMPARE(s.stored, written.stored);
    QCOMPARE(s.menuroutello, false);
    QCOMPARE(s.bewaarrelatief, true);
    // A drive-rooted location is kept as it is, so its absolute form equals the stored text.
    QCOMPARE(s.absolute[tsettings::numora], written.stored[tsettings::numora]);
    QCOMPARE(s.absolute[tsettings::rvf], "/opt/notaro/notaro");
}

void tst_settings::keepsotherlines()
{
    // A hand-made file with comments, other sections, CRLF line ends and keys spelled in lowercase
    // or mixed case.
    const QByteArray old = "; made by hand\r\n[Eerst]\r\nA=1\r\n\r\n[ROUTELLO]\r\nnumora=old.exe\r\n"
                           "EXTRA=blijft\r\n; about the map program\r\nKaart=oud\r\n\r\n[Daarna]\r\nB=2\r\n";
    QVERIFY(writebytes(settingspath(), old));
    loadsettings();
    // The lowercase key "numora" is matched to NUMORA.
    QCOMPARE(settings().stored[tsettings::numora], "old.exe");
    settings().stored[tsettings::numora] = "new.exe";
    // Keys missing from the file, GC through TUTORIX except NUMORA and KAART, are added after the
    // last [ROUTELLO] line in write order.
    QVERIFY(savesettings());

    // Keys already in the file keep their place and spelling; the rest follow in write order;
    // other sections, keys and comments stay; the file keeps its CRLF line ends.
    const QByteArray expected = "; made by hand\r\n\r\n\r\n[Eerst]\r\nA=1\r\n\r\n\r\n[ROUTELLO]\r\nnumora=new.exe\r\n"
                                "EXTRA=blijft\r\n\r\n; about the map program\r\nKaart=oud\r\n"
                                "GC=CURVIX.EXE\r\nMINDMAP=BREINIX.exe\r\nVRAGEN=LECTORO\r\nMENUROUTELLO=1\r\n"
                                "BEWAARRELATIEF=0\r\nRVF=notaro.exe\r\nTUTORIX=Tutorix\r\n\r\n\r\n[Daarna]\r\nB=2\r\n";
    QCOMPARE(readbytes(settingspath()), expected);
    QVERIFY(savesettings());
    // A second save produces identical bytes, so the rewritten layout stays stable from then on.
    QCOMPARE(readbytes(settingspath()), expected); // saving again changes nothing
    loadsettings();
    QCOMPARE(settings().stored[tsettings::numora], "new.exe");
    // A key that exists only in the file under its own spelling, "Kaart", is still read after the
    // rewrite.
    QCOMPARE(settings().stored[tsettings::kaart], "oud");
}

void tst_settings::fileofotherletters()
{
    // A Windows install may have the file as GUIDE.INI; it is read and written in place.
    const QString upper = folder() + "/GUIDE.INI";
    QVERIFY(writebytes(upper, "[ROUTELLO]\nGC=c.exe\n"));
    loadsettings();
    QCOMPARE(settings().stored[tsettings::gc], "c.exe");
    QVERIFY(savesettings());
    // The save rewrites the uppercase file and does not create a second, lowercase one next to it.
    QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList{"GUIDE.INI"});
    // The whole file comes out with LF line ends and every key, because the original used LF.
    QCOMPARE(readbytes(upper), expectedfile("c.exe"));

    // The exact name wins when both exist.
    QVERIFY(writebytes(settingspath(), "[ROUTELLO]\nGC=exact.exe\n"));
    loadsettings();
    QCOMPARE(settings().stored[tsettings::gc], "exact.exe");
}

void tst_settings::relativelocations_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("absolute"); // below the temporary folder, or '=' for as stored
    // From prog, "..\x" points at folder/x; the existing file is spelled numora.exe, so the
    // absolute path takes the spelling on disk.
    QTest::newRow("up from the program folder") << "..\\x\\NUMORA.EXE" << "x/numora.exe";
    // Backslashes become slashes. No such file exists, so the stored spelling is kept under prog.
    QTest::newRow("below") << "sub\\Prog.exe" << "prog/sub/Prog.exe";
    // Nothing exists at that place, so the letter case stays as stored.
    QTest::newRow("missing") << "..\\y\\NUMORA.EXE" << "y/NUMORA.EXE";
    QTest::newRow("drive") << "C:\\Numora\\NUMORA.EXE" << "=";
    QTest::newRow("slash-rooted") << "/usr/bin/numora" << "=";
}

void tst_settings::relativelocations()
{
    QFETCH(QString, stored);
    QFETCH(QString, absolute);
    // The only real program file, spelled in a different case than the "up" row stores it.
    QVERIFY(writebytes(folder() + "/x/numora.exe", "exe"));
    // mkpath also creates prog itself, which becomes the program folder.
    QVERIFY(QDir().mkpath(folder() + "/prog/elsewhere"));
    QVERIFY(QDir().mkpath(folder() + "/guidefolder/x"));
    setprogramfolder(folder() + "/prog");
    // The stored texts are plain ASCII, so toLatin1 writes them unchanged.
    QVERIFY(writebytes(settingspath(), "[ROUTELLO]\nNUMORA=" + stored.toLatin1() + "\n"));
    // Resolved against the program folder, not where the process happens to be.
    QVERIFY(QDir::setCurrent(folder() + "/guidefolder"));
    loadsettings();
    QCOMPARE(settings().stored[tsettings::numora], stored);
    QCOMPARE(settings().absolute[tsettings::numora], absolute == "=" ? stored : folder() + "/" + absolute);
    // Loading switched the current folder from guidefolder to the program folder.
    QCOMPARE(QDir::currentPath(), folder() + "/prog");
}

void tst_settings::failingwrite_data()
{
    QTest::addColumn<bool>("fullfile");
    QTest::newRow("file size limit") << true;   // the file exists and cannot grow
    QTest::newRow("folder is a file") << false; // nothing can be created there
}

void tst_settings::failingwrite()
{
    QFETCH(bool, fullfile);
    const QByteArray old = "[ROUTELLO]\nGC=old.exe\n";
    if (fullfile)
        QVERIFY(writebytes(settingspath(), old));
    else
        QVERIFY(writebytes(folder() + "/plain", "not a folder"));
    // The program folder is an ordinary file, so nothing can be created at settingspath.
    if (!fullfile)
        setprogramfolder(folder() + "/plain");
    loadsettings();
    // A copy of the state after the load, to show that a failed save does not recompute the
    // absolute paths.
    const tsettings before = settings();
    settings().stored[tsettings::gc] = "new.exe";
    settings().bewaarrelatief = true;
    // Moved away from the program folder, so the final check shows a failed save does not change
    // the current folder.
    QVERIFY(QDir::setCurrent(m_startfolder));

    QString error;
    bool saved = true;
    if (fullfile) {
        // Even root cannot write past the process's file size limit.
        rlimit limit{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
        // A 16-byte soft limit, with the hard limit kept as it is, so the old soft limit can be
        // restored afterwards.
        const rlimit small{16, limit.rlim_max};
        // Writing past the limit raises SIGXFSZ, whose default action ends the process; ignoring
        // it turns the overflow into a failed write.
        const auto oldhandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        saved = savesettings(&error);
        // Restored right after the save and before any check, because a failed QVERIFY returns
        // early and would leave the limit in place.
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, oldhandler);
    } else {
        saved = savesettings(&error);
    }

    QVERIFY(!saved);
    QVERIFY2(error.contains(settingspath()), qPrintable(error));
    // The message names the path on its first line and carries the system's reason after the first
    // newline.
    QVERIFY2(error.section(u'\n', 1).size() > 2, qPrintable(error)); // the system's reason
    if (fullfile)
        QCOMPARE(readbytes(settingspath()), old);
    // QDir::Hidden also lists dot-files, so a leftover temporary file from the save would be
    // caught.
    QCOMPARE(QDir(fullfile ? folder() : folder() + "/plain").entryList(QDir::Files | QDir::Hidden),
             fullfile ? QStringList{"guide.INI"} : QStringList{});
    // Memory keeps the new values; the absolute paths and the current folder stay as they were.
    QCOMPARE(settings().stored[tsettings::gc], "new.exe");
    QCOMPARE(settings().bewaarrelatief, true);
    QCOMPARE(settings().absolute, before.absolute);
    QCOMPARE(QDir::currentPath(), m_startfolder);
}

void tst_settings::unencodabletext()
{
    // Writes a file from whatever init left, to compare against after the failed saves.
    QVERIFY(savesettings());
    const QByteArray old = readbytes(settingspath());
    settings().stored[tsettings::tutorix] = QString::fromUtf16(u"Tutorix \u03a9");
    QString error;
    // Omega has no byte in the single-byte encoding, so the save is refused, names the key and
    // leaves the file as it was.
    QVERIFY(!savesettings(&error));
    QVERIFY2(error.contains("TUTORIX"), qPrintable(error));
    QCOMPARE(readbytes(settingspath()), old);

    // A newline would add a forged KAART line and a NUL would cut the value short, so both are
    // refused. fromLatin1 with length 7 keeps the NUL.
    for (const QString &forged : {QString("two\nKAART=forged"), QString::fromLatin1("cut\0off", 7)}) {
        settings().stored[tsettings::tutorix] = forged;
        QVERIFY(!savesettings(&error));
        QVERIFY2(error.contains("TUTORIX"), qPrintable(error));
        QCOMPARE(readbytes(settingspath()), old);
    }
}

void tst_settings::utf8file()
{
    // A file with the UTF-8 signature holds UTF-8 texts, so any character can be kept.
    QVERIFY(writebytes(settingspath(), "\xEF\xBB\xBF[ROUTELLO]\nGC=c.exe\n"));
    loadsettings();
    settings().stored[tsettings::tutorix] = QString::fromUtf16(u"Tutorix \u03a9");
    QVERIFY(savesettings());
    const QByteArray bytes = readbytes(settingspath());
    // The signature and the existing lines are kept, and the new text is written as UTF-8 bytes.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF[ROUTELLO]\nGC=c.exe\n"));
    QVERIFY(bytes.contains("TUTORIX=Tutorix \xCE\xA9\n"));
    loadsettings();
    QCOMPARE(settings().stored[tsettings::tutorix], QString::fromUtf16(u"Tutorix \u03a9"));
}

void tst_settings::readonlyprogramfolder()
{
    // An installed program's folder: the teacher cannot write there, so saving goes to their own
    // file, which keeps the rest of the installed one and is read from then on.
    const QString program = folder() + "/bin";
    QVERIFY(QDir().mkpath(program));
    const QByteArray installed = "; installed\n[ROUTELLO]\nGC=beside.exe\n[OTHER]\nKEY=1\n";
    QVERIFY(writebytes(program + "/guide.INI", installed));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder() + "/config"));

    // Root writes anywhere but into an immutable folder.
    const bool root = geteuid() == 0;
    const QByteArray lock = (root ? "chattr +i " : "chmod 0555 ") + QFile::encodeName(program);
    const QByteArray unlock = (root ? "chattr -i " : "chmod 0755 ") + QFile::encodeName(program);
    struct unlocker {
        QByteArray command;
        // Runs the unlock command on every way out of the function, including QSKIP and failed
        // checks, so the temporary folder can be removed.
        ~unlocker() { std::system(command.constData()); }
    } guard{unlock};
    // Skips the case when the lock command fails or the folder stays writable anyway; its error
    // output is discarded.
    if (std::system(lock.constData() + QByteArray(" 2>/dev/null")) != 0 || QFileInfo(program).isWritable())
        QSKIP("this machine cannot make a folder unwritable");

    setprogramfolder(program);
    loadsettings();
    QCOMPARE(settings().stored[tsettings::gc], "beside.exe");
    settings().stored[tsettings::gc] = "own.exe";
    QString error;
    // The save succeeds although the program folder cannot be written.
    QVERIFY2(savesettings(&error), qPrintable(error));

    QCOMPARE(usersettingspath(), folder() + "/config/maakroutello/guide.INI");
    const QByteArray own = readbytes(usersettingspath());
    // The user's file copies the other section of the installed file as well as the new GC value.
    QVERIFY2(own.contains("GC=own.exe") && own.contains("[OTHER]\nKEY=1"), own.constData());
    QCOMPARE(readbytes(program + "/guide.INI"), installed);
    settings() = tsettings();
    // Once the user's file exists, a load without an argument reads it instead of the installed
    // file.
    loadsettings();
    QCOMPARE(settings().stored[tsettings::gc], "own.exe");
    // The base of relative locations stays the program folder.
    QCOMPARE(settings().absolute[tsettings::gc], program + "/own.exe");
    // A file named on purpose is read as it is.
    loadsettings(program + "/guide.INI");
    QCOMPARE(settings().stored[tsettings::gc], "beside.exe");
}

void tst_settings::locationsmaderelative_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("relative");
    // "<>" stands for the temporary program folder and is replaced before the call; results use
    // backslashes.
    QTest::newRow("in the program folder") << "<>/NUMORA.EXE" << "NUMORA.EXE";
    // A location outside the program folder becomes relative with "..".
    QTest::newRow("beside it") << "<>/../Numora/NUMORA.EXE" << "..\\Numora\\NUMORA.EXE";
    QTest::newRow("bare name stays") << "NUMORA.EXE" << "NUMORA.EXE";
    // Locations outside the program folder that cannot be reached by a relative path are left
    // unchanged.
    QTest::newRow("other drive stays") << "C:\\Prog\\NUMORA.EXE" << "C:\\Prog\\NUMORA.EXE";
    QTest::newRow("network name stays") << "\\\\srv\\prog\\NUMORA.EXE" << "\\\\srv\\prog\\NUMORA.EXE";
}

void tst_settings::locationsmaderelative()
{
    QFETCH(QString, stored);
    settings() = tsettings();
    // Copied before replace, because replace works on the string it is called on.
    settings().stored[tsettings::numora] = QString(stored).replace("<>", folder());
    makeprogramlocationsrelative();
    QTEST(settings().stored[tsettings::numora], "relative");
    // GC holds a bare default name and must come through unchanged.
    QCOMPARE(settings().stored[tsettings::gc], defaults.stored[tsettings::gc]);
}

QTEST_GUILESS_MAIN(tst_settings)
#include "tst_settings.moc"
