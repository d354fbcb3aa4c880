#pragma once

#include <QCursor>
#include <QDateTime>
#include <QMainWindow>
#include <QPixmap>
#include <QStringList>

#include <functional>
#include <memory>

class HeaderPanel;
class QAction;
class MainMenu;
class MakePage;
class Platform;
class TForm5;
class QStackedWidget;
class QTabBar;
class QTreeWidget;
class QTreeWidgetItem;
class TestPage;
class Trichviewform;
class tstartplanning;
class tstarter;

// The main window: creates the pages, opens the first guide on its first activation, shows
// the current guide and moves the author between the authoring page and the test page.
class TstarterForm : public QMainWindow
{
    Q_OBJECT
public:
    // `arguments` are the guide files named on the command line (without the program).
    explicit TstarterForm(const QStringList &arguments = QStringList(), QWidget *parent = nullptr);
    ~TstarterForm() override;

    // First activation: runs once, on the first show or when called.
    void activate();
    void FormActivate() { activate(); }

    void starteerstekeer();
    void prepareform();
    void prepform();

    // The item lists of the current guide: emptied, rebuilt from the authoring tree.
    void clearitemlists();
    void createtree();
    // The item lists rebuilt afresh from the authoring tree.
    void buildlists();
    // Runs `use` while the item lists hold the tree's structure; they are emptied afterwards.
    void withitemlists(const std::function<void()> &use);
    void filltesttree();

    void showtestpage();
    void showmakepage();
    void selecttab(int index);

    // Front page ("voorpagina") or main page.
    void showfrontpage();
    void showmainpage();
    bool isfrontpageshown() const;
    bool istestpageshown() const;

    // Starts the selected item of the test tree (double-click or Enter).
    void TreeView2DblClick();
    // Opens the guide a guide item links to in place of the current one; false when it could
    // not be opened (everything then stays as it was).
    bool openlinkedguide(tstarter *item);
    // The end item: one level back up the guide chain, or the warning at the top level.
    void endreturn();

    // The file check of the current guide and its linked guides. `owncontrol` is false when
    // the zip package runs it, which wants no message when all is well. Afterwards
    // problemsfound() says whether the results window was shown.
    void Test1Click() { checkfiles(true); }
    void checkfiles(bool owncontrol);
    bool problemsfound() const { return m_problemsfound; }
    TForm5 *form5() const { return m_form5; }

    // Where items are started; the desktop unless a test puts a fake in its place (null
    // puts the desktop back).
    Platform &platform() const { return *m_platform; }
    void setplatform(Platform *platform);

    // Closing with a linked guide open returns to its parent instead; true when it did.
    bool returntoparentguide();
    // Enables or disables the controls that only a top-level guide may use.
    void updatelinkedguidecontrols();

    // The window caption for the current guide.
    static QString captionfor(const tstartplanning *guide);

    // Seams that the property page, the item text editor and the test page fill in.
    void afsluitenstarter();
    void toonstarter();
    void afsluitenstarter2();
    void toonstarter2();
    void toonkop();
    void toonklok();
    // Sizes the background strip under the test tree.
    void fitbottomstrip();
    void paintagain();
    void formresize();
    // "Reset posities": the guide's layout values back to their starting values, shown again.
    void Resetposities1Click();
    // A hyperlink clicked in the item text: opened through the desktop, at most once a second.
    void openitemtextlink(const QString &target);
    void rvfactiveren();
    // "RVF Tekstverwerker": the text goes back into its item, then the editor window opens
    // modally in the guide's folder, where new documents start white.
    void Tekstopdracht1Click();
    Trichviewform *richviewform() const { return m_richviewform; }
    // The kind box changed: the item gets the chosen kind and its page is shown again.
    void ComboBox4Change(int row);
    // A screen exactly 800 pixels wide has no room for the table and rarer style buttons of
    // the item text editor.
    void hidesmallscreenbuttons(int screenwidth);
    // After a new item is made: the font boxes' selections at the last write-back are applied
    // again, so the new text starts in the font the author was using.
    void carryfontover();
    // The changed-guide question before closing; false keeps the window open.
    bool asksavechanges();
    // "Nieuw": a new guide in place of the current one, without a question.
    void Nieuw1Click();
    // "Open": asks about unsaved changes, then reads the chosen guide in place of this one.
    void Open1Click();
    // Test seam: answers the open dialog with the returned name (empty: cancelled).
    void setopendialog(std::function<QString(const QString &folder)> dialog)
    {
        m_opendialog = std::move(dialog);
    }
    // "Bewaar": to the guide's full path, or "Bewaar als" when it has none.
    void Bewaar1Click();
    // "Bewaar", and whether the guide is saved now (false: failed or cancelled).
    bool saveguide();
    // "Bewaar als": asks a name, then writes the guide there.
    void Bewaarals1Click();
    // Writes the current guide to its full path; false (reported) when that fails.
    bool planningbewaren();
    // Test seam: answers the save dialog with the returned name (empty: cancelled).
    void setsavedialog(std::function<QString(const QString &proposed)> dialog)
    {
        m_savedialog = std::move(dialog);
    }

    MainMenu *menu() const { return m_menu; }
    MakePage *makepage() const { return m_makepage; }
    TestPage *testpage() const { return m_testpage; }
    QTreeWidget *authoringtree() const;
    QTreeWidget *testtree() const;
    QTabBar *tabbar() const { return m_tabbar; }
    HeaderPanel *headerpanel() const { return m_header; }
    QWidget *frontpage() const { return m_frontpage; }

    bool firstactivationdone() const { return m_firstactivationdone; }
    bool filling() const { return m_filling; }
    void setfilling(bool filling) { m_filling = filling; }
    bool testtreefilling() const { return m_testtreefilling; }
    int scrollbarwidth() const { return m_scrollbarwidth; }
    QString helpfile() const { return m_helpfile; }
    QString opendialogfolder() const { return m_opendialogfolder; }
    QCursor handcursor() const { return m_handcursor; }
    QPixmap &backgroundbitmap() { return m_backgroundbitmap; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void buildpages();
    void connectcommands();
    void openfirstguide();
    // Reads a guide, shows its warnings and makes it current; false when it cannot be opened.
    bool openguide(const QString &path, const QString &knownas);
    std::unique_ptr<tstartplanning> makenewguide() const;

    void TabSet1Change(int index);
    void TreeView2Change();
    // Stores the test page's item sizes into `item` and the guide-wide values.
    void storetestlayout(tstarter *item);
    // The background bitmap for the page area as it is now.
    void makebackground();
    void Hoofdmenu1Click();
    void Help1Click();
    void Info1Click();
    // Shows `guide` in place of the current one (null: the current guide's parent again):
    // the page lets go of the old items, the trees are emptied and the authoring tree holds
    // the new guide's structure, its item lists emptied.
    void replaceguide(std::unique_ptr<tstartplanning> guide);
    // After "Open": looks for the programs the guide needs that the settings do not name.
    void findprogramsafteropen();
    void connecttoolcommands();
    void Inifile1Click();
    void Readonly1Click(QAction *entry);
    void Zipbestandmaken1Click();
    void OverzichtmakenClick();
    void Verandermappen1Click();
    // Starts an item of a kind that starts a program or opens a file.
    void startitem(const tstarter &item, const QString &folder);

    QStringList m_arguments;
    QString m_startfolder; // the working folder the program was started in
    MainMenu *m_menu = nullptr;
    QStackedWidget *m_mainnotebook = nullptr;
    QWidget *m_mainpage = nullptr;
    QWidget *m_frontpage = nullptr;
    HeaderPanel *m_header = nullptr;
    QStackedWidget *m_notebook1 = nullptr;
    MakePage *m_makepage = nullptr;
    TestPage *m_testpage = nullptr;
    QTabBar *m_tabbar = nullptr;
    TForm5 *m_form5 = nullptr;
    Trichviewform *m_richviewform = nullptr;
    std::function<QString(const QString &)> m_savedialog;
    std::function<QString(const QString &)> m_opendialog;
    Platform *m_platform = nullptr;
    bool m_problemsfound = false;

    bool m_firstactivationdone = false;
    bool m_activationqueued = false;
    bool m_filling = false;
    bool m_testtreefilling = false;
    int m_scrollbarwidth = 0;
    QDateTime m_lastlinktime;
    QString m_helpfile;
    QString m_opendialogfolder;
    QCursor m_handcursor;
    QPixmap m_backgroundbitmap;
    // The test item whose layout the test page shows; it keeps that layout when left.
    tstarter *m_shownitem = nullptr;
};
