/*
 * Lists a copy of the collected files, one checkable row each, sorted by case-folded name. Each
 * row keeps its entry's index in the collection under entryrole. tickedentries and rowof map rows
 * back to those indices. OKBtnClick turns the ticked indices into members, writes the archive, and
 * asks whether to renew it when writezip reports a damaged old archive. fill must run before
 * OKBtnClick, which uses the stored collection and archive path.
 */
#include "tmaakzipform.h"

#include "package/zippackage.h"
#include "platform/desktop/desktopplatform.h"
#include "platform/helpfile.h"
#include "widgets/messagedialog.h"
#include "widgets/manualopen.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

// The role that holds the entry's index in files.files; tickedentries and rowof read it back.
constexpr int entryrole = Qt::UserRole;
// The floor width of the date column, kept after it is resized to its contents.
constexpr int datecolumnwidth = 80;

// The "Pad" column: the folder as the guide sees it and, for a file from outside the guide's
// folder, where the archive keeps it.
QString foldertext(const tbestand &entry)
{
    // lastIndexOf gives -1 when the member name has no slash, so left(0) yields an empty folder.
    // For "docs/a.txt" the folder is "docs/".
    const qsizetype slash = entry.membername.lastIndexOf(u'/');
    const QString memberfolder = entry.membername.left(slash + 1);
    if (!entry.outside)
        return entry.relfolder;
    // The '/' replacement after toNativeSeparators gives backslashes on every platform. A member
    // folder "docs/" shows as the guide's folder, an arrow, then "docs\".
    return entry.relfolder + QStringLiteral("  \u2192 ")
        + QDir::toNativeSeparators(memberfolder).replace(u'/', u'\\');
}

} // namespace

Tmaakzipform::Tmaakzipform(QWidget *parent)
    : QDialog(parent)
    , m_label(new QLabel(this))
    , m_list(new QTreeWidget(this))
    , m_cancel(new QPushButton(QStringLiteral("Annuleren"), this))
    , m_help(new QPushButton(QStringLiteral("Help"), this))
    , m_zip(new QPushButton(QStringLiteral("Zip"), this))
{
    setObjectName(QStringLiteral("maakzipform"));
    setWindowTitle(QStringLiteral("Zip bestand maken"));
    m_label->setObjectName(QStringLiteral("Label1"));
    m_list->setObjectName(QStringLiteral("ListView1"));
    m_zip->setObjectName(QStringLiteral("OKBtn"));
    m_cancel->setObjectName(QStringLiteral("CancelBtn"));
    m_help->setObjectName(QStringLiteral("HelpBtn"));

    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setColumnCount(4);
    m_list->setHeaderLabels({ QStringLiteral("Bestand"), QStringLiteral("Pad"),
        QStringLiteral("Datum"), QStringLiteral("Omvang") });
    // The widths of Bestand, Pad, Datum and Omvang sum to 477; the resize below adds 60, giving a
    // width of 537.
    const int widths[] = { 164, 163, datecolumnwidth, 70 };
    for (int c = 0; c < 4; ++c)
        m_list->setColumnWidth(c, widths[c]);
    m_list->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    m_list->headerItem()->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    m_list->header()->setStretchLastSection(false);

    m_zip->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_help);
    buttons->addWidget(m_zip);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    resize(164 + 163 + 80 + 70 + 60, 420);

    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_help, &QPushButton::clicked, this,
        [this] { showmanual(this, helptopic::zip, activeplatform()); });
    connect(m_zip, &QPushButton::clicked, this, &Tmaakzipform::OKBtnClick);
}

void Tmaakzipform::fill(const filecollection &files, const QString &archive)
{
    // The collection is copied, so OKBtnClick can use it whatever happens to the caller's copy.
    m_files = files;
    m_archive = archive;
    m_list->clear();
    // Sorting runs over an index list, so each row can still carry its original collection index.
    QList<qsizetype> order;
    for (qsizetype i = 0; i < files.files.size(); ++i)
        order.append(i);
    // By file name as the list view sorts its captions: without regard to case.
    std::stable_sort(order.begin(), order.end(), [&files](qsizetype a, qsizetype b) {
        return QString::localeAwareCompare(
                   files.files.at(a).entry.name.toLower(), files.files.at(b).entry.name.toLower())
            < 0;
    });
    const QLocale locale = QLocale::system();
    for (qsizetype i : order) {
        const tbestand &entry = files.files.at(i).entry;
        auto *row = new QTreeWidgetItem(m_list);
        row->setText(0, entry.name);
        row->setText(1, foldertext(entry));
        // The date is converted to local time and shown in the system locale's short format.
        row->setText(2, locale.toString(entry.date.toLocalTime().date(), QLocale::ShortFormat));
        row->setText(3, QString::number(entry.size));
        row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        row->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        row->setToolTip(0, entry.path);
        row->setToolTip(1, row->text(1));
        // The stored index maps the row back to its entry after sorting.
        row->setData(0, entryrole, QVariant::fromValue(i));
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(0, tickedbydefault(entry) ? Qt::Checked : Qt::Unchecked);
    }
    // Some short date formats hold the month's name: the date is never cut off.
    m_list->resizeColumnToContents(2);
    // The date column fits its contents but never drops below 80.
    m_list->setColumnWidth(2, std::max(m_list->columnWidth(2), datecolumnwidth));
    m_label->setText(QStringLiteral("Het Zip bestand %1 zal worden aangemaakt.").arg(archive));
}

QList<qsizetype> Tmaakzipform::tickedentries() const
{
    QList<qsizetype> ticked;
    for (int r = 0; r < m_list->topLevelItemCount(); ++r) {
        const QTreeWidgetItem *row = m_list->topLevelItem(r);
        if (row->checkState(0) == Qt::Checked)
            ticked.append(row->data(0, entryrole).value<qsizetype>());
    }
    // Sorting turns display order back into collection order: ticked rows showing entries 2, 0 and
    // 1 give 0, 1, 2.
    std::sort(ticked.begin(), ticked.end());
    return ticked;
}

QTreeWidgetItem *Tmaakzipform::rowof(qsizetype index) const
{
    // This is a linear scan over the rows; null is returned when no row holds the index.
    for (int r = 0; r < m_list->topLevelItemCount(); ++r) {
        QTreeWidgetItem *row = m_list->topLevelItem(r);
        if (row->data(0, entryrole).value<qsizetype>() == index)
            return row;
    }
    return nullptr;
}

void Tmaakzipform::OKBtnClick()
{
    // Only ticked rows become members, in collection order.
    const QList<zipmember> members = zipmembers(m_files, tickedentries());
    zipwriteresult written = writezip(m_archive, members);
    // A damaged old archive is never updated; only the author can decide to replace it.
    if (written.damaged
        && MessageDialog::show(this, MessageDialog::Confirmation,
               written.error
                   + QStringLiteral("\nEen nieuw zipbestand maken in plaats van het oude?"),
               MessageDialog::Yes | MessageDialog::No)
            == MessageDialog::Yes)
        written = writezip(m_archive, members, zipmode::renew);
    // When the author declines the renewal, the result is still damaged and not ok, so neither
    // message appears. When the renewal itself fails, its error is shown unless it also reports
    // damage.
    if (written.ok())
        MessageDialog::show(
            this, MessageDialog::Information, zipreport(written), MessageDialog::Ok);
    else if (!written.damaged)
        MessageDialog::show(this, MessageDialog::Error, written.error, MessageDialog::Ok);
    // The dialog closes whatever the outcome.
    accept();
}
