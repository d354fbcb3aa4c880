#pragma once

#include <QMainWindow>

class QAction;
class QEventLoop;
class QMenu;
class RichTextPanel;

// The separate rich-text editor window for documents on disk (on-top texts and any other
// rich text): the editor panel with its own style sheet, the Dutch main menu, the title that
// follows the document's file, and the save question on closing.
class Trichviewform : public QMainWindow
{
    Q_OBJECT
public:
    // `arguments` are the program's command-line arguments (without the program).
    explicit Trichviewform(const QStringList &arguments = QStringList(), QWidget *parent = nullptr);

    RichTextPanel *panel() const { return m_panel; }

    // Shows the window modally and returns when it is closed.
    void showmodal();

    void FormActivate();
    // The document's name in the caption; " (*)" for a new document.
    void titleupdate(const QString &filename, bool isnew);
    bool FormCloseQuery();
    void mitExitClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void buildmenus();
    QMenu *addmenu(QMenu *parent, const QString &caption, const char *name);
    void additem(QMenu *menu, QAction *action, const QString &caption);

    QStringList m_arguments;
    RichTextPanel *m_panel;
    QAction *m_exit = nullptr;
    QEventLoop *m_loop = nullptr;
    bool m_firstactivation = true;
    bool m_centred = false;
};
