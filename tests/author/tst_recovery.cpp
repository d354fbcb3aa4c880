#include "guidebuilder.h"
#include "mainwindowtest.h"
#include "programrun.h"
#include "tempguide.h"

#include "author/guidelifecycle.h"
#include "author/recoverykeeper.h"
#include "model/guidefile.h"
#include "model/recoverycopy.h"
#include "richtext/itemtext.h"
#include "widgets/mainmenu.h"
#include "widgets/treestate.h"

#include <QProcess>
#include <QTextDocument>
#include <QtTest>

// Unsaved work survives a crash: a real main window is killed after an edit, and the next one
// on the same guide offers the copy it left.
class tst_recovery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_env.begin(); }
    void init()
    {
        QVERIFY(m_env.init());
        m_guide = m_env.dir->filePath("les.rto");
        QVERIFY(writeguideat(m_guide, "A,B"));
        m_original = readbytes(m_guide);
    }
    void cleanup()
    {
        if (m_child.state() != QProcess::NotRunning) {
            m_child.kill();
            m_child.waitForFinished();
        }
        m_form.reset();
        m_env.end();
    }

    // The program started as a teacher starts it (intro window, then the main window run
    // modally) keeps a copy of unsaved typing, killed as a crash kills it; started again the
    // same way, it offers the copy. "Herstellen" shows it as changed under the guide's own name;
    // "Bewaar" writes it in place and the copy goes.
    void restoreAfterKill()
    {
        const QString copy = crashafter("Niet verloren");
        QVERIFY2(!copy.isEmpty(), "the program as started wrote no recovery copy");
        QCOMPARE(readbytes(m_guide), m_original);

        MessageDialog::setNextAnswer(MessageDialog::Restore);
        const bool started = programrun::run({ m_guide }, [&](TstarterForm &form) {
            QCOMPARE(MessageDialog::shown().size(), 1);
            QVERIFY(MessageDialog::shown().first().text.contains("Herstellen?"));
            QCOMPARE(MessageDialog::shown().first().buttons,
                MessageDialog::Restore | MessageDialog::Discard | MessageDialog::Cancel);
            QVERIFY(form.guide()->changed);
            QCOMPARE(form.guide()->fullpath, QFileInfo(m_guide).absoluteFilePath());
            QCOMPARE(textof(treestate::nodeitem(form.authoringtree()->topLevelItem(0))),
                QStringLiteral("Niet verloren"));

            form.menu()->Bewaar1->trigger();
            QVERIFY(!form.guide()->changed);
            QVERIFY(!QFile::exists(copy));
            QVERIFY(recovery::orphans(form.guide()->fullpath).isEmpty());
        });
        QVERIFY(started);
        const guidereadresult back = readguidefile(m_guide);
        QCOMPARE(textof(back.doc->root->children.value(0)), QStringLiteral("Niet verloren"));
    }

    // "Verwijderen" drops the copy and shows the guide as saved; "Annuleer" keeps the copy for
    // the next time.
    void discardOrKeep()
    {
        const QString copy = crashafter("Weg ermee");
        MessageDialog::setNextAnswer(MessageDialog::Cancel);
        mainwindowtest::showform(m_form, { m_guide }, QSize(900, 600));
        QVERIFY(QFile::exists(copy));
        QVERIFY(!m_form->guide()->changed);
        m_form.reset();

        MessageDialog::clearshown();
        MessageDialog::setNextAnswer(MessageDialog::Discard);
        mainwindowtest::showform(m_form, { m_guide }, QSize(900, 600));
        QCOMPARE(MessageDialog::shown().size(), 1);
        QVERIFY(!QFile::exists(copy));
        QVERIFY(!m_form->guide()->changed);
        QCOMPARE(textof(shownfirst()), QString());
    }

    // A copy is offered only for its own guide, and never while its program still runs.
    void onlyItsOwnGuideAndOnlyWhenGone()
    {
        const QString other = m_env.dir->filePath("ander.rto");
        QVERIFY(writeguideat(other, "A,B"));
        const QString copy = startchild("Van een ander", m_guide);
        mainwindowtest::showform(m_form, { m_guide }, QSize(900, 600));
        QVERIFY(MessageDialog::shown().isEmpty());
        m_form.reset();

        m_child.kill();
        QVERIFY(m_child.waitForFinished());
        mainwindowtest::showform(m_form, { other }, QSize(900, 600));
        QVERIFY(MessageDialog::shown().isEmpty());
        QVERIFY(QFile::exists(copy));
    }

    // Two programs on the same guide keep a copy each.
    void twoProgramsKeepTheirOwn()
    {
        const QString first = startchild("Eerste", m_guide);
        QProcess second;
        second.setProcessEnvironment(childenvironment());
        second.start(RECOVERYCHILD, { m_guide, "Tweede" });
        QVERIFY(second.waitForReadyRead(30000));
        const QString secondcopy = QString::fromLocal8Bit(second.readLine()).trimmed();
        QVERIFY(secondcopy != first);
        QVERIFY(QFile::exists(first) && QFile::exists(secondcopy));
        second.kill();
        second.waitForFinished();
        QCOMPARE(recovery::orphans(QFileInfo(m_guide).absoluteFilePath()).size(), 1);
    }

private:
    QProcessEnvironment childenvironment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_DATA_HOME", qEnvironmentVariable("XDG_DATA_HOME"));
        return env;
    }
    // A main window in its own process on `guide` that types `text`; returns its copy.
    QString startchild(const QString &text, const QString &guide)
    {
        m_child.setProcessEnvironment(childenvironment());
        m_child.start(RECOVERYCHILD, { guide, text });
        if (!m_child.waitForReadyRead(30000))
            return QString();
        const QString copy = QString::fromLocal8Bit(m_child.readLine()).trimmed();
        return QFile::exists(copy) ? copy : QString();
    }
    // The child killed once its copy is written, as a crash ends a program.
    QString crashafter(const QString &text)
    {
        const QString copy = startchild(text, m_guide);
        m_child.kill();
        m_child.waitForFinished();
        return copy;
    }
    // The first item as the authoring tree holds it.
    const tstarter *shownfirst() const
    {
        return treestate::nodeitem(m_form->authoringtree()->topLevelItem(0));
    }
    static QString textof(const tstarter *first)
    {
        if (!first || !first->itemtext)
            return QString();
        QTextDocument text;
        richtext::loadblock(first->itemtext->bytes(), first->itemtextisrtf, &text);
        return text.toPlainText();
    }

    mainwindowtest m_env;
    std::unique_ptr<TstarterForm> m_form;
    QProcess m_child;
    QString m_guide;
    QByteArray m_original;
};

QTEST_MAIN(tst_recovery)
#include "tst_recovery.moc"
