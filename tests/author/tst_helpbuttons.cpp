#include "mainwindowtest.h"
#include "manualpages.h"
#include "modaldriver.h"
#include "recordingplatform.h"

#include "intro/tmenuform.h"
#include "package/windows/tmaakzipform.h"
#include "platform/desktop/desktopplatform.h"
#include "platform/helpfile.h"
#include "run/tstarterform.h"
#include "widgets/mainmenu.h"
#include "widgets/messagedialog.h"

#include <QApplication>
#include <QDir>
#include <QDialog>
#include <QPushButton>
#include <QTest>

namespace
{

// The dialog's "Help" button, found by its text as the author finds it.
QPushButton *helpbutton(QWidget &dialog)
{
    for (QPushButton *button : dialog.findChildren<QPushButton *>())
        if (button->text().remove(u'&') == QStringLiteral("Help") && button->isVisible())
            return button;
    return nullptr;
}

QString manualfolder()
{
    return manualfolderfor(QCoreApplication::applicationFilePath());
}

} // namespace

// Each "Help" opens the manual where it speaks of its window: the main and intro windows the
// contents, each dialog its own section. The pages opened exist in the manual the build tree
// puts beside the programs, anchors included.
class tst_helpbuttons : public QObject
{
    Q_OBJECT

    mainwindowtest m_env;
    RecordingPlatform m_platform;
    std::unique_ptr<TstarterForm> m_form;

    // The one page opened since the last clear, checked against the manual.
    void checkopened(helptopic topic)
    {
        QCOMPARE(m_platform.opens.size(), 1);
        const QUrl url = m_platform.opens.first().target;
        QCOMPARE(url, helpurlfor(QCoreApplication::applicationFilePath(), topic));
        const QString problem = deadhelpurl(manualfolder(), url);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY(!m_platform.opens.first().image);
    }

private slots:
    void initTestCase()
    {
        m_env.begin();
        setactiveplatform(&m_platform);
    }
    void cleanupTestCase()
    {
        setactiveplatform(nullptr);
        m_env.end();
    }
    void init()
    {
        QVERIFY(m_env.init());
        m_env.startwith(m_form, "A(A1),B", QSize(1024, 768));
        m_form->setplatform(&m_platform);
        m_platform.clear();
    }
    void cleanup()
    {
        if (m_form)
            m_form->guide()->changed = false;
        m_form.reset();
    }

    void mainwindowopenscontents()
    {
        m_form->menu()->Help1->trigger();
        checkopened(helptopic::contents);
    }

    void dialogopensitssection_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("topic");
        QTest::newRow("Titels en vormgeving") << "Plek1" << int(helptopic::titles);
        QTest::newRow("Aanpassen font en achtergrond")
            << "Aanpassenfontenachtergrond1" << int(helptopic::adjustment);
        QTest::newRow("Relatieve paden") << "Verandermappen1" << int(helptopic::relativepaths);
        QTest::newRow("Kopieer vanaf andere routello")
            << "Kopieervanafandereroutello1" << int(helptopic::copying);
        QTest::newRow("Overzicht maken") << "Overzichtmaken" << int(helptopic::overview);
    }
    void dialogopensitssection()
    {
        QFETCH(QString, entry);
        QFETCH(int, topic);
        QAction *action = m_form->findChild<QAction *>(entry);
        QVERIFY(action);
        bool clicked = false;
        QVERIFY(drivemodal<QDialog>([action] { action->trigger(); },
            [&](QDialog &dialog) {
                QPushButton *help = helpbutton(dialog);
                QVERIFY(help);
                QTest::mouseClick(help, Qt::LeftButton, {}, help->rect().center());
                clicked = true;
                // The manual opens beside the dialog, which stays for the author's choice.
                QVERIFY(dialog.isVisible());
            }));
        QVERIFY(clicked);
        checkopened(helptopic(topic));
    }

    void zipdialogopensitssection()
    {
        Tmaakzipform form(m_form.get());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QPushButton *help = helpbutton(form);
        QVERIFY(help);
        QTest::mouseClick(help, Qt::LeftButton, {}, help->rect().center());
        checkopened(helptopic::zip);
    }

    // Without a web browser "Help" says so and where the manual is, also when the desktop's
    // opener tells it only after the call; a dialog's "Help" says it over the dialog.
    void helpWithoutABrowserSays_data()
    {
        QTest::addColumn<bool>("late");
        QTest::newRow("at once") << false;
        QTest::newRow("told later") << true;
    }
    void helpWithoutABrowserSays()
    {
        QFETCH(bool, late);
        m_platform.openfailure = launchfailure::noopener;
        m_platform.failslate = late;
        m_form->menu()->Help1->trigger();
        QTRY_COMPARE(MessageDialog::shown().size(), 1);
        const MessageDialog::Record said = MessageDialog::shown().first();
        QCOMPARE(said.type, MessageDialog::Error);
        QVERIFY2(said.text.contains("De handleiding kan niet worden geopend"), qPrintable(said.text));
        QVERIFY2(said.text.contains("geen webbrowser"), qPrintable(said.text));
        QVERIFY2(said.text.contains(QDir::toNativeSeparators(manualfolder())), qPrintable(said.text));
        MessageDialog::clearshown();

        Tmaakzipform form(m_form.get());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QPushButton *help = helpbutton(form);
        QTest::mouseClick(help, Qt::LeftButton, {}, help->rect().center());
        QTRY_COMPARE(MessageDialog::shown().size(), 1);
        QVERIFY(MessageDialog::shown().first().text.contains("geen webbrowser"));
        m_platform.clear();
    }

    void introwindowopenscontents()
    {
        m_form.reset();
        Tmenuform intro;
        intro.resize(1024, 768);
        intro.show();
        QVERIFY(QTest::qWaitForWindowExposed(&intro));
        QTest::mouseClick(&intro, Qt::LeftButton, {}, intro.page().buttons[1].rect.center());
        checkopened(helptopic::contents);
    }
};

QTEST_MAIN(tst_helpbuttons)
#include "tst_helpbuttons.moc"
