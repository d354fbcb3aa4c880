// Pasting under a real X server into every kind of edit the program has, from a clipboard that
// no program owns (as right after logging in) and from one another program fills. Each edit is
// tried in a child process of its own, started as main() starts the program, so a crash fails
// its case and the run goes on.

#include "guidebuilder.h"
#include "mainwindowtest.h"
#include "xvfbserver.h"

#include "app/appstart.h"
#include "author/itemtexteditor.h"
#include "author/makepage.h"
#include "model/itemkind.h"
#include "run/tstarterform.h"
#include "textedit/menudialogs.h"
#include "textedit/richtextedit.h"
#include "textedit/trichviewform.h"
#include "widgets/filenameedit.h"
#include "widgets/inputbox.h"
#include "widgets/spinedit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>

#include <cstdio>
#include <functional>

namespace
{

// What the filling program puts on the clipboard and in the selection: digits, so that a spin
// box takes them too.
const QString pastedtext = QStringLiteral("4321");

// The child's side: the clipboard as the parent left it, and what a paste must give.
QString expectedpaste()
{
    return qEnvironmentVariable("PASTE_EXPECTED");
}

// One way of pasting into an edit.
struct pasteway {
    QString name;
    std::function<void()> paste;
};

// Opens the context menu of `receiver` at `where` and clicks its paste entry (`paste`, or the
// one of Qt's own menus, known by the paste key it shows) as a user does; a disabled entry does
// nothing.
void contextmenupaste(QWidget *receiver, QPoint where, const QAction *paste = nullptr)
{
    const QString key
        = u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    bool found = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        poll.stop();
        for (QAction *action : menu->actions()) {
            if (action == paste || (!paste && action->text().endsWith(key))) {
                found = true;
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            }
        }
        if (menu->isVisible())
            menu->close();
    });
    poll.start();
    QContextMenuEvent click(QContextMenuEvent::Mouse, where, receiver->mapToGlobal(where));
    QApplication::sendEvent(receiver, &click);
    // Some menus run modally inside sendEvent, a line edit's pops up and returns.
    QVERIFY(QTest::qWaitFor([&] { return !poll.isActive(); }));
    QVERIFY2(found, "the context menu has no paste entry");
}

// Where a text field takes each kind of input: keys, a middle click, a right click.
struct fieldparts {
    QWidget *keys;
    QWidget *middle;
    QWidget *menu;
};

// The ways every text field takes a paste: the keys, a middle click and its context menu. The
// parts are looked up when a way runs, as the tree makes a new rename editor each time.
QList<pasteway> fieldways(const std::function<fieldparts()> &parts)
{
    return {
        { QStringLiteral("Ctrl+V"),
            [=] { QTest::keyClick(parts().keys, Qt::Key_V, Qt::ControlModifier); } },
        { QStringLiteral("Shift+Insert"),
            [=] { QTest::keyClick(parts().keys, Qt::Key_Insert, Qt::ShiftModifier); } },
        { QStringLiteral("middle click"),
            [=] {
                QWidget *middle = parts().middle;
                QTest::mouseClick(middle, Qt::MiddleButton, {}, middle->rect().center());
            } },
        { QStringLiteral("context menu"),
            [=] {
                QWidget *menu = parts().menu;
                contextmenupaste(menu, menu->rect().center());
            } },
    };
}

// The ways a rich-text editor takes a paste: keys, middle click, its own context menu and the
// toolbar button "Plakken".
QList<pasteway> editorways(RichTextPanel *panel)
{
    RichTextEdit *editor = panel->editor();
    QWidget *viewport = editor->viewport();
    return {
        { QStringLiteral("Ctrl+V"),
            [=] { QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier); } },
        { QStringLiteral("Shift+Insert"),
            [=] { QTest::keyClick(editor, Qt::Key_Insert, Qt::ShiftModifier); } },
        { QStringLiteral("middle click"),
            [=] { QTest::mouseClick(viewport, Qt::MiddleButton, {}, QPoint(20, 10)); } },
        { QStringLiteral("context menu"),
            [=] { contextmenupaste(viewport, QPoint(20, 10), panel->actionPaste); } },
        { QStringLiteral("toolbar button"),
            [=] {
                QWidget *button = panel->toolbar(0)->widgetForAction(panel->actionPaste);
                QVERIFY2(button && button->isVisible(), "no Plakken button on the toolbar");
                QTest::mouseClick(button, Qt::LeftButton);
            } },
    };
}

// Each way in turn on an edit brought back to its starting text with the cursor at the end; the
// edit then holds that text followed by exactly what was on the clipboard.
void pasteeach(const QList<pasteway> &ways, const std::function<void()> &start,
    const std::function<QString()> &text)
{
    const QString expected = expectedpaste();
    for (const pasteway &way : ways) {
        if (expected.isEmpty()) {
            // As after logging in: the clipboard and the selection offer nothing at all.
            for (QClipboard::Mode mode : { QClipboard::Clipboard, QClipboard::Selection }) {
                const QMimeData *data = QGuiApplication::clipboard()->mimeData(mode);
                QVERIFY(!data || data->formats().isEmpty());
            }
        }
        start();
        if (QTest::currentTestFailed())
            return;
        const QString before = text();
        // Named before it runs, so a crash shows which way it was.
        std::fprintf(stderr, "pasting by %s\n", qPrintable(way.name));
        way.paste();
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(text() == before + expected,
            qPrintable(QStringLiteral("%1 gave \"%2\"").arg(way.name, text())));
    }
}

// Paste special picks the first kind of content offered.
class firstchoice : public MenuDialogs
{
public:
    bool choose(
        QWidget *, const QString &, const QString &, const QStringList &items, int *index) override
    {
        *index = 0;
        return !items.isEmpty();
    }
};

QAction *menuaction(QMenuBar *bar, const QString &menu, const QString &entry)
{
    for (QAction *top : bar->actions()) {
        if (top->text() != menu || !top->menu())
            continue;
        for (QAction *action : top->menu()->actions()) {
            if (action->text() == entry)
                return action;
        }
    }
    return nullptr;
}

} // namespace

// In the child: the windows of the program with their edits, pasted into every way.
class pastechild : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_env.begin();
        InputBox::setInteractive(false);
    }
    void init() { QVERIFY(m_env.init()); }
    void cleanup()
    {
        m_form.reset();
        m_env.end();
    }

    void itemTextEditor()
    {
        startform();
        ItemTextEditor *panel = m_form->makepage()->itemtexteditor();
        RichTextEdit *editor = panel->editor();
        QVERIFY(!editor->isReadOnly());
        pasteeach(
            editorways(panel), [=] { emptyeditor(editor); }, [=] { return editor->toPlainText(); });
    }

    void rvfEditorWindow()
    {
        Trichviewform form;
        form.resize(1000, 700);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        RichTextPanel *panel = form.panel();
        RichTextEdit *editor = panel->editor();
        firstchoice choices;
        MenuDialogs::settest(&choices);
        QList<pasteway> ways = editorways(panel);
        for (const QString &entry :
            { QStringLiteral("&Plakken"), QStringLiteral("Plakken &Speciaal...") }) {
            QAction *action = menuaction(form.menuBar(), QStringLiteral("&Wijzig"), entry);
            QVERIFY(action);
            ways.append({ QStringLiteral("menu entry ") + entry, [action] { action->trigger(); } });
        }
        pasteeach(
            ways, [=] { emptyeditor(editor); }, [=] { return editor->toPlainText(); });
        MenuDialogs::settest(nullptr);
        // No save question on closing.
        editor->document()->setModified(false);
    }

    void lineEdit()
    {
        startform();
        QLineEdit *line = nullptr;
        for (FileNameEdit *edit : m_form->findChildren<FileNameEdit *>()) {
            if (!line && edit->isVisible() && edit->isEnabled())
                line = edit->edit();
        }
        QVERIFY(line);
        pasteeach(
            fieldways([=] {
                return fieldparts { line, line, line };
            }),
            [=] { focusfield(line, line); }, [=] { return line->text(); });
    }

    void spinBox()
    {
        startform();
        SpinEdit *spin = nullptr;
        for (SpinEdit *edit : m_form->findChildren<SpinEdit *>()) {
            if (!spin && edit->isVisible() && edit->isEnabled())
                spin = edit;
        }
        QVERIFY(spin);
        auto *line = spin->findChild<QLineEdit *>();
        QVERIFY(line);
        // A number to start from: an empty spin box shows its value again when the focus moves
        // to the context menu.
        pasteeach(
            fieldways([=] {
                return fieldparts { spin, line, spin };
            }),
            [=] {
                spin->setValue(1);
                line->end(false);
                spin->setFocus();
                QTRY_VERIFY(spin->hasFocus());
            },
            [=] { return spin->text(); });
    }

    void treeRenameEditor()
    {
        startform();
        QTreeWidget *tree = m_form->authoringtree();
        QPointer<QLineEdit> line;
        // The rename editor opened with F2 and emptied; opened again should a way close it.
        const auto open = [&] {
            if (!line) {
                tree->setFocus();
                QTest::keyClick(tree, Qt::Key_F2);
                line = qobject_cast<QLineEdit *>(QApplication::focusWidget());
                QVERIFY(line);
                QVERIFY(tree->isAncestorOf(line));
            }
            focusfield(line, line);
        };
        pasteeach(fieldways([&] {
            return fieldparts { line, line, line };
        }),
            open, [&] { return line ? line->text() : QStringLiteral("(closed)"); });
        if (line)
            QTest::keyClick(line, Qt::Key_Escape);
        QCOMPARE(shapeof(tree), QStringLiteral("A,B"));
    }

    // A text edit of Qt's own, as a window might add one: the guard of the whole program keeps
    // it too from the empty clipboard.
    void qtTextEdit()
    {
        QTextEdit edit;
        edit.resize(400, 300);
        edit.show();
        edit.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&edit));
        QWidget *viewport = edit.viewport();
        pasteeach(
            fieldways([&] {
                return fieldparts { &edit, viewport, viewport };
            }),
            [&] {
                edit.clear();
                edit.setFocus();
                QTRY_VERIFY(edit.hasFocus());
            },
            [&] { return edit.toPlainText(); });
    }

private:
    // The main window on a guide whose item A is a map, the kind with both a file edit and a
    // spin box, shown as A's page.
    void startform()
    {
        m_env.startwith(m_form, QStringLiteral("A,B"), QSize(1000, 700),
            [](tstartplanning &guide) { guide.root->children.first()->kind = kindatlaro; });
        QTreeWidget *tree = m_form->authoringtree();
        clicknode(tree, findnode(tree, QStringLiteral("A")));
        QTRY_VERIFY(findnode(tree, QStringLiteral("A"))->isSelected());
    }
    static void emptyeditor(RichTextEdit *editor)
    {
        editor->clear();
        editor->setFocus();
        QTRY_VERIFY(editor->hasFocus());
    }
    static void focusfield(QWidget *field, QLineEdit *line)
    {
        line->clear();
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
    }

    mainwindowtest m_env;
    std::unique_ptr<TstarterForm> m_form;
};

// In the parent: the X server, and a child for each edit.
class tst_paste : public QObject
{
    Q_OBJECT
public:
    explicit tst_paste(const QString &display)
        : m_display(display)
    {
    }

private slots:
    void initTestCase() { QVERIFY(m_home.isValid()); }

    // What the guard is for: on this server a bare Qt text edit does crash on the paste.
    void bareTextEditCrashesOnTheEmptyClipboard()
    {
        QProcess child;
        run(child, { QStringLiteral("--bare-text-edit") }, QString());
        if (child.exitStatus() == QProcess::NormalExit)
            QSKIP("This Qt pastes an empty clipboard into a text edit without crashing.");
    }

    void emptyClipboardPastesNothing_data() { edits(); }
    void emptyClipboardPastesNothing()
    {
        QFETCH(QString, edit);
        QProcess child;
        run(child, { QStringLiteral("--paste-in"), edit }, QString());
        verifypassed(child);
    }

    void clipboardContentIsPasted_data() { edits(); }
    void clipboardContentIsPasted()
    {
        QFETCH(QString, edit);
        QProcess owner;
        owner.setProcessEnvironment(environment(QString()));
        owner.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--own-clipboard"), pastedtext });
        QVERIFY(owner.waitForReadyRead(30000));
        QCOMPARE(owner.readLine().trimmed(), QByteArray("owner ready"));
        QProcess child;
        run(child, { QStringLiteral("--paste-in"), edit }, pastedtext);
        owner.kill();
        owner.waitForFinished();
        verifypassed(child);
    }

private:
    static void edits()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("item text editor") << "itemTextEditor";
        QTest::newRow("RVF editor window") << "rvfEditorWindow";
        QTest::newRow("line edit") << "lineEdit";
        QTest::newRow("spin box") << "spinBox";
        QTest::newRow("rename editor of the tree") << "treeRenameEditor";
        QTest::newRow("Qt's own text edit") << "qtTextEdit";
    }
    QProcessEnvironment environment(const QString &expected) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // Nothing of the user's desktop.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("share")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("PASTE_EXPECTED"), expected);
        return env;
    }
    void run(QProcess &child, const QStringList &arguments, const QString &expected)
    {
        child.setProcessEnvironment(environment(expected));
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), arguments);
        QVERIFY(child.waitForFinished(240000));
    }
    static void verifypassed(QProcess &child)
    {
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit,
            qPrintable(QStringLiteral("the child crashed:\n") + QString::fromLocal8Bit(output)));
        QVERIFY2(child.exitCode() == 0, output.constData());
    }

    QString m_display;
    QTemporaryDir m_home;
};

namespace
{

// Holds `text` on the clipboard and in the selection until killed.
int ownclipboard(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString text = QString::fromLocal8Bit(argv[2]);
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
    std::puts("owner ready");
    std::fflush(stdout);
    return app.exec();
}

// A Qt text edit with nothing of the program, pasted into with Ctrl+V.
int baretextedit(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTextEdit edit;
    edit.show();
    if (!QTest::qWaitForWindowExposed(&edit))
        return 2;
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    return 0;
}

// One function of the child's test, in the program as main() prepares it.
int pastein(char **argv)
{
    int childargc = 1;
    QApplication app(childargc, argv);
    QTranslator translator;
    prepareapplication(translator);
    pastechild test;
    return QTest::qExec(
        &test, { QString::fromLocal8Bit(argv[0]), QString::fromLocal8Bit(argv[2]) });
}

} // namespace

int main(int argc, char **argv)
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "--own-clipboard" && argc > 2)
        return ownclipboard(argc, argv);
    if (mode == "--bare-text-edit")
        return baretextedit(argc, argv);
    if (mode == "--paste-in" && argc > 2)
        return pastein(argv);

    if (!XvfbServer::installed()) {
        std::puts("SKIP: Xvfb is not installed; pasting is tried on a real X server.");
        return 77;
    }
    XvfbServer server;
    if (!server.start(1280, 1024)) {
        std::fprintf(stderr, "Xvfb did not start: %s\n", server.error().c_str());
        return 1;
    }
    QCoreApplication app(argc, argv);
    tst_paste test(QString::fromStdString(server.display()));
    return QTest::qExec(&test, argc, argv);
}

#include "tst_paste.moc"
