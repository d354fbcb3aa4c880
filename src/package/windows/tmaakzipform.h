#pragma once

#include "model/filecollection.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The dialog "Zip bestand maken": the collected files with a tick each, sorted by file name;
// "Zip" writes the ticked ones into the archive beside the guide.
class Tmaakzipform : public QDialog
{
    Q_OBJECT
public:
    explicit Tmaakzipform(QWidget *parent = nullptr);

    // One row per entry, ticked by the default rule, sorted by file name, and the header line
    // that names the archive.
    void fill(const filecollection &files, const QString &archive);

    // Writes the ticked rows' files into the archive and reports the count, or the error;
    // then closes.
    void OKBtnClick();

    // The entries of the ticked rows, in collection order.
    QList<qsizetype> tickedentries() const;

    QLabel *Label1() const { return m_label; }
    QTreeWidget *ListView1() const { return m_list; }
    QPushButton *zipbutton() const { return m_zip; }
    QPushButton *cancelbutton() const { return m_cancel; }
    // The row that shows entry `index` of the collection.
    QTreeWidgetItem *rowof(qsizetype index) const;

private:
    QLabel *m_label;
    QTreeWidget *m_list;
    QPushButton *m_cancel;
    QPushButton *m_help;
    QPushButton *m_zip;
    filecollection m_files;
    QString m_archive;
};
