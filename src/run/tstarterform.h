#pragma once

#include "model/guidecontext.h"
#include "widgets/windowservices.h"

#include <QMainWindow>
#include <QPixmap>
#include <QStringList>

#include <memory>

class FileMarks;
class GuideLauncher;
class GuideLifecycle;
class HeaderPanel;
class LookCommands;
class MainMenu;
class MakePage;
class Platform;
class QStackedWidget;
class QTabBar;
class QTreeWidget;
class TForm5;
class TestPage;
class Trichviewform;
class tstartplanning;

// The main window: the header, the authoring and test pages with their tab bar, and the front
// page. It shows the guide of its guide context and replaces it in one routine; each wing
// (authoring, packaging, the test page's launcher) connects its own commands.
class TstarterForm : public QMainWindow, public WindowServices
{
    Q_OBJECT
public:
    // `arguments` are the guide files named on the command line (without the program).
    explicit TstarterForm(const QStringList &arguments = QStringList(), QWidget *parent = nullptr);
    ~TstarterForm() override;

    GuideContext &context() { return m_context; }
    tstartplanning *guide() const { return m_context.guide(); }
    GuideLifecycle *lifecycle() const { return m_lifecycle; }
    GuideLauncher *launcher() const { return m_launcher; }
    LookCommands *lookcommands() const { return m_lookcommands; }
    // The marks of missing files in both trees.
    FileMarks *filemarks() const { return m_filemarks; }

    // First activation: runs once, on the first show or when called.
    void activate();
    void starteerstekeer();
    void paintagain();
    void formresize();
    void fitbottomstrip();

    void showtestpage();
    void showmakepage();
    void selecttab(int index);
    void showfrontpage();
    bool isfrontpageshown() const;
    bool istestpageshown() const;

    // While a linked guide is shown, the tab bar and the top-level commands are disabled.
    void setlinkedguidecontrols(bool linked);
    void updatelinkedguidecontrols();
    // Closing with a linked guide open returns to its parent instead; true when it did.
    bool returntoparentguide();

    // "Reset posities": the guide's layout values back to their starting values, shown again.
    void Resetposities1Click();
    // The file check; problemsfound() says whether its results window was shown.
    bool problemsfound() const { return m_problemsfound; }
    TForm5 *form5() const { return m_form5; }
    Trichviewform *richviewform() const { return m_richviewform; }

    // A screen exactly 800 pixels wide has no room for the table and rarer style buttons of
    // the item text editor.
    void hidesmallscreenbuttons(int screenwidth);
    // The window caption for a guide.
    static QString captionfor(const tstartplanning *guide);

    // Where items are started; the desktop unless a test puts a fake in its place (null puts
    // the desktop back).
    void setplatform(Platform *platform);

    MainMenu *menu() const { return m_menu; }
    MakePage *makepage() const { return m_makepage; }
    TestPage *testpage() const { return m_testpage; }
    QTreeWidget *authoringtree() const;
    QTreeWidget *testtree() const;
    QTabBar *tabbar() const { return m_tabbar; }
    HeaderPanel *headerpanel() const { return m_header; }
    QWidget *frontpage() const { return m_frontpage; }
    bool firstactivationdone() const { return m_firstactivationdone; }
    QPixmap &backgroundbitmap() { return m_backgroundbitmap; }

    // The services the wings' commands use.
    QWidget *dialogparent() override { return this; }
    Platform &platform() override { return *m_platform; }
    void commitpage() override;
    void showitem() override;
    void commitforsave() override;
    void replaceguide(std::unique_ptr<tstartplanning> guide) override;
    void prepareform() override;
    void prepform() override;
    void toonkop() override;
    void toonklok() override;
    void openhelp(helptopic topic) override;
    void showauthoring() override;
    void showmainpage() override;
    void updatecaption() override;
    bool checkfiles(bool owncontrol) override;
    bool saveguide() override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildpages();
    void connectcommands();
    void connectfilemarks();
    void FormCreate();
    void TabSet1Change(int index);
    // The background bitmap for the page area as it is now.
    void makebackground();
    void rvfactiveren();
    void Help1Click();
    void Info1Click();

    GuideContext m_context;
    std::unique_ptr<guidetree> m_authoringnodes;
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
    GuideLifecycle *m_lifecycle = nullptr;
    GuideLauncher *m_launcher = nullptr;
    LookCommands *m_lookcommands = nullptr;
    FileMarks *m_filemarks = nullptr;
    Platform *m_platform = nullptr;
    bool m_problemsfound = false;
    bool m_firstactivationdone = false;
    bool m_activationqueued = false;
    QPixmap m_backgroundbitmap;
};
