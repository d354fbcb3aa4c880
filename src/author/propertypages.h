#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class FileNameEdit;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QScrollArea;
class QSpinBox;
class QStackedWidget;
class tstarter;
struct section;

// The property page of the selected item: the on-top position group and the notebook
// `Notebook2` with one page of file names and options per kind. Each control writes its field
// into the item the page shows as soon as it changes, and marks the guide changed.
class PropertyPages : public QWidget
{
    Q_OBJECT
public:
    explicit PropertyPages(QWidget *parent = nullptr);

    // Shows the notebook page of a kind box row, and the on-top group only for the rows of
    // programs that show an on-top text (Numora, Curvix, Breinix, Kaart).
    void showkindpage(int row);
    // The kind box's group goes in the top row, the on-top group beside it when there is room.
    void placekindgroup(QWidget *group);
    // The folder the file edits' dialogs take relative names against (the guide's).
    void setbasefolder(const std::function<QString()> &folder);
    // Fills every control from `item` without writing anything back; null: nothing can be
    // edited until an item is shown again, and the page keeps what it showed.
    void fill(tstarter *item, int row);
    tstarter *item() const { return m_item; }

    QStackedWidget *notebook() const { return m_notebook; }
    QGroupBox *ontopgroup() const { return m_ontop; }

    // The file dialog filters of the edits, in one place.
    static QString inifilter();
    static QString ontopfilter();

signals:
    // A file edit with a double-click tag was double-clicked.
    void filedoubleclicked(int tag, const QString &text);
    // The author changed a field of the shown item.
    void edited();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The on-top group beside the kind group when both fit, else below it.
    void arrange();
    QWidget *addpage(const QString &heading, const QString &line = QString());
    FileNameEdit *addfile(QWidget *page, const char *name, const QString &label,
        QString tstarter::*field, int tag, const QString &filter);
    QSpinBox *addspin(QWidget *page, const char *name, const QString &label,
        qint32 tstarter::*field, int minimum);
    QComboBox *addlist(QWidget *page, const char *name, const QString &label,
        qint32 tstarter::*field, const QStringList &rows);
    QComboBox *addsections(QWidget *page, const char *name, qint32 tstarter::*field, bool numora);
    void buildontopgroup();
    // The page writes into its item only outside a fill and with an item shown.
    bool canwrite() const { return !m_filling && m_item; }
    void markchanged();

    QGroupBox *m_ontop = nullptr;
    QWidget *m_kindgroup = nullptr;
    QBoxLayout *m_toprow = nullptr;
    QStackedWidget *m_notebook = nullptr;
    QScrollArea *m_scroll = nullptr;
    QCheckBox *m_showontop = nullptr;
    QList<std::pair<FileNameEdit *, QString tstarter::*>> m_files;
    QList<std::pair<QSpinBox *, qint32 tstarter::*>> m_spins;
    QList<std::pair<QComboBox *, qint32 tstarter::*>> m_lists;
    struct sectionlist
    {
        QComboBox *list;
        qint32 tstarter::*field;
        const QList<section> *table;
    };
    QList<sectionlist> m_sections;
    tstarter *m_item = nullptr;
    bool m_filling = false;
};
