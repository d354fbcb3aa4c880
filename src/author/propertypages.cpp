/*
 * Builds a stack of property pages, one per item kind, and a shared group of on-top position
 * controls, binding each control to a tstarter field through a member pointer. The kind-box row is
 * the page index: pages are added in row order, with 0 and 10 as the empty pages. fill points the
 * pages at an item and loads its fields while m_filling is set. After that, each control's change
 * handler writes into m_item and emits edited when canwrite() allows it. File edits with a
 * non-negative tag also forward double-clicks as filedoubleclicked.
 */
#include "propertypages.h"

#include "model/filetypes.h"
#include "model/sections.h"
#include "model/tstarter.h"
#include "model/tstartplanning.h"
#include "widgets/filenameedit.h"
#include "widgets/spinedit.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <climits>

namespace
{

QString programfilter(tsettings::program program)
{
    // Falls back to a single all-files filter when filetypesof knows no types for the program.
    const programfiletypes *types = filetypesof(program);
    return types ? filedialogfilter(types->types) : QStringLiteral("Alle bestanden (*)");
}

QString patterns(const QStringList &extensions)
{
    QStringList out;
    // Each extension is listed in both cases: {"doc", "rtf"} gives "*.doc *.DOC *.rtf *.RTF".
    for (const QString &e : extensions)
        out << QStringLiteral("*.") + e << QStringLiteral("*.") + e.toUpper();
    return out.join(u' ');
}

QString associationfilter()
{
    return QStringLiteral("Alle bestanden (*);;Word-documenten (%1);;Excel-werkbladen (%2);;"
                          "PowerPoint-presentaties (%3);;Access-databases (%4)")
        .arg(patterns({ "doc", "docx", "rtf" }), patterns({ "xls", "xlsx", "csv" }),
            patterns({ "ppt", "pptx", "pps" }), patterns({ "mdb", "accdb" }));
}

QString mediafilter()
{
    return QStringLiteral("Alle bestanden (*);;Afbeeldingen (%1);;Video (%2);;Flash (%3);;"
                          "HTML (%4);;Wave (%5)")
        .arg(patterns({ "jpg", "jpeg", "png", "gif", "bmp" }),
            patterns({ "avi", "mpg", "mpeg", "mp4", "wmv" }), patterns({ "swf" }),
            patterns({ "htm", "html" }), patterns({ "wav" }));
}

// The scroll area of the pages asks for the room of the page it shows now; QScrollArea keeps
// the size its widget asked for first, which was the empty page.
class PageScroll : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;
    // With the NoFrame shape set in the constructor, the frame width is 0, so this is the
    // notebook's own hint. QStackedWidget leaves pages with an Ignored policy out of its hint,
    // which makes it the shown page's size.
    QSize sizeHint() const override
    {
        const int frame = 2 * frameWidth();
        return widget() ? widget()->sizeHint() + QSize(frame, frame) : QScrollArea::sizeHint();
    }
};

// Rows of the map page's lists; the stored value is the row.
const QStringList levelrows { "Default", "Wijk", "Gemeente", "Corop", "Provincie", "Land" };
// Each list stores its row, so the order of these strings is the stored value: "Tabel" is stored
// as 2.
const QStringList viewrows { "Lege kaart", "Kaart", "Tabel", "Tabel en Kaart", "Data", "Lijst" };

} // namespace

QString PropertyPages::inifilter()
{
    return QStringLiteral("Inifile (*.ini *.INI)");
}

QString PropertyPages::ontopfilter()
{
    return QStringLiteral("RVF- en RTF-bestanden (*.rvf *.RVF *.rtf *.RTF)");
}

PropertyPages::PropertyPages(QWidget *parent)
    : QWidget(parent)
    , m_notebook(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("propertypages"));
    m_notebook->setObjectName(QStringLiteral("Notebook2"));
    // Made before the pages, since showkindpage and the top row both use m_ontop.
    buildontopgroup();

    // Pages go in kind-box order, so the page index equals the row: Numora 1, Curvix 2, up to
    // Kaart 9. The checks in showkindpage for 0, 10 and the on-top rows 1, 2, 7 and 9 depend on
    // this order.
    addpage(QString()); // 0 "Geen"
    QWidget *numora = addpage(QStringLiteral("Numora-Statistiek "));
    addsections(numora, "ComboBox2", &tstarter::numorasection, true);
    // A tag of -1, as for the inifile below, gives an edit no double-click forwarding; any other
    // tag travels with the double-click.
    addfile(numora, "bestandnumora", QStringLiteral("Naam bestand"), &tstarter::numoradocument, 1,
        programfilter(tsettings::numora));
    addfile(numora, "ininumora", QStringLiteral("Inifile"), &tstarter::numoraini, -1, inifilter());
    addfile(numora, "NUMORARTFbestand", QStringLiteral("Ontop RVF-bestand"), &tstarter::numoraontop,
        10, ontopfilter());
    addfile(numora, "Numoralesbestand", QStringLiteral("Ontop Lectoro bestand"),
        &tstarter::numoralessons, 8, programfilter(tsettings::tutorix));

    QWidget *curvix = addpage(QStringLiteral("Curvix"));
    addsections(curvix, "ComboBox1", &tstarter::curvixsection, false);
    addfile(curvix, "CURVbestand", QStringLiteral("Naam bestand"), &tstarter::curvixdocument, 2,
        programfilter(tsettings::gc));
    addfile(curvix, "CURVinifile", QStringLiteral("Inifile"), &tstarter::curvixini, -1, inifilter());
    addfile(curvix, "CURVRTFbestand", QStringLiteral("Ontop RVF-bestand"), &tstarter::curvixontop,
        10, ontopfilter());
    addfile(curvix, "curvlesbestand", QStringLiteral("Ontop Lectoro bestand"),
        &tstarter::curvixlessons, 8, programfilter(tsettings::tutorix));

    QWidget *association = addpage(
        QStringLiteral("Associaties (Word, Excel etc.)"), QStringLiteral("Programma opstarten via bestand"));
    addfile(association, "LMDFileOpenEdit2", QStringLiteral("Naam bestand"),
        &tstarter::associationfile, 0, associationfilter());

    QWidget *media = addpage(QStringLiteral("Beeld en geluid"));
    addfile(media, "LMDFileOpenEdit3", QStringLiteral("Naam bestand"), &tstarter::mediafile, -1,
        mediafilter());

    QWidget *extra = addpage(QStringLiteral("Starten Extra programma"));
    addfile(extra, "LMDFileOpenEdit4", QStringLiteral("Naam Programma"), &tstarter::extraprogram,
        -1, QStringLiteral("Alle bestanden (*)"));
    addfile(extra, "LMDFileOpenEdit1", QStringLiteral("Naam bestand"), &tstarter::extradocument, -1,
        QStringLiteral("Alle bestanden (*)"));

    QWidget *guide = addpage(QStringLiteral("Routello"));
    addfile(guide, "bestandstarter", QStringLiteral("Naam bestand"), &tstarter::linkedguide, -1,
        QStringLiteral("Routello (*.RTO *.rto)"));

    QWidget *breinix = addpage(QStringLiteral("Breinix"));
    addfile(breinix, "bestandmindmap", QStringLiteral("Naam bestand"), &tstarter::breinixdocument,
        7, programfilter(tsettings::mindmap));
    addfile(breinix, "MindmapRVFbestand", QStringLiteral("Ontop RVF-bestand"),
        &tstarter::breinixontop, 10, ontopfilter());

    QWidget *lectoro = addpage(QStringLiteral("Lectoro"));
    addfile(lectoro, "bestandvragen", QStringLiteral("Naam bestand"), &tstarter::lectorodocument, 8,
        programfilter(tsettings::vragen));

    QWidget *map = addpage(QStringLiteral("Kaart"));
    addfile(map, "bestandkaart", QStringLiteral("Naam bestand"), &tstarter::atlarodocument, 0,
        programfilter(tsettings::kaart));
    addspin(map, "SpinEdit1", QStringLiteral("Nummer Kaart"), &tstarter::atlaronumber, INT_MIN);
    addlist(map, "ComboBox3", QStringLiteral("Niveau kaart"), &tstarter::atlarolevel, levelrows);
    addlist(map, "ComboBox5", QStringLiteral("Opkomen met"), &tstarter::atlaroview, viewrows);
    addfile(map, "kaartRVFbestand", QStringLiteral("Ontop RVF-bestand"), &tstarter::atlaroontop, 10,
        ontopfilter());

    // The last row of the kind box; like row 0, it has no heading and no controls.
    addpage(QString()); // 10 "Einde"

    // The pages scroll rather than push the item text off a small screen; a page too wide for
    // a narrow area can still be reached sideways.
    auto *scroll = m_scroll = new PageScroll(this);
    scroll->setObjectName(QStringLiteral("pagescroll"));
    scroll->setWidget(m_notebook);
    // Resizable: the notebook fills the area, and scroll bars appear only when the area is smaller
    // than the notebook's minimum.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setMinimumHeight(60);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    // The kind group and the on-top group share the top row, so the page below has the whole
    // width for its file names; when the row is too narrow for both, the on-top group goes
    // below the kind group.
    m_toprow = new QBoxLayout(QBoxLayout::LeftToRight);
    // For now the row holds only the on-top group; placekindgroup later puts the kind group in
    // front and rearranges.
    m_toprow->addWidget(m_ontop);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(m_toprow);
    layout->addWidget(scroll, 1);
    // Starts on the empty page 0, which hides the scroll area and the on-top group until an item
    // is filled.
    showkindpage(0);
}

void PropertyPages::placekindgroup(QWidget *group)
{
    m_kindgroup = group;
    // Index 0 puts the kind group first, to the left or above, and stretch 1 gives it the row's
    // spare width.
    m_toprow->insertWidget(0, group, 1);
    // The width needed to sit side by side has just grown by the kind group's width.
    arrange();
}

void PropertyPages::setbasefolder(const std::function<QString()> &folder)
{
    for (auto &[edit, field] : m_files)
        edit->setBaseFolder(folder);
}

void PropertyPages::arrange()
{
    // Before a kind group is placed, only the on-top group counts.
    const int kind = m_kindgroup ? m_kindgroup->minimumSizeHint().width() : 0;
    // A negative spacing means the layout uses the style's spacing, which the pixel metric
    // supplies. Example: a kind group of 300, spacing 6 and an on-top group of 250 need 556
    // pixels, so at a width of 500 the groups stack.
    const int spacing = m_toprow->spacing() >= 0
        ? m_toprow->spacing()
        : style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    const bool sidebyside = width() >= kind + qMax(0, spacing) + m_ontop->sizeHint().width();
    const auto direction = sidebyside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    // The direction is set only when it differs, so a resize that keeps it leaves the layout
    // alone.
    if (m_toprow->direction() != direction)
        m_toprow->setDirection(direction);
}

void PropertyPages::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Any width change can cross the side-by-side threshold.
    arrange();
}

void PropertyPages::buildontopgroup()
{
    m_ontop = new QGroupBox(QStringLiteral("Positie ontop tekst in %"), this);
    m_ontop->setObjectName(QStringLiteral("ontopgroup"));
    // Position over size, "Toon" beside: low enough to share a row with the kind box.
    auto *form = new QGridLayout(m_ontop);
    form->setContentsMargins(6, 2, 6, 4);
    form->setVerticalSpacing(2);
    const struct {
        const char *name;
        const char *label;
        qint32 tstarter::*field;
        int row;
        int column;
    } spins[] = {
        { "LMDSpinEdit1", "Links", &tstarter::ontopleft, 0, 0 },
        { "LMDSpinEdit3", "Boven", &tstarter::ontoptop, 0, 2 },
        { "LMDSpinEdit2", "Breedte", &tstarter::ontopwidth, 1, 0 },
        { "LMDSpinEdit4", "Hoogte", &tstarter::ontopheight, 1, 2 },
    };
    for (const auto &s : spins) {
        auto *spin = new SpinEdit(m_ontop);
        spin->setObjectName(QString::fromLatin1(s.name));
        spin->setRange(-1, INT_MAX);
        auto *label = new QLabel(QString::fromLatin1(s.label), m_ontop);
        label->setBuddy(spin);
        // Else a screen reader names all four after the group.
        spin->setAccessibleName(label->text());
        // Labels sit in columns 0 and 2 with their spins in 1 and 3; "Toon" takes column 4 of the
        // first row.
        form->addWidget(label, s.row, s.column);
        form->addWidget(spin, s.row, s.column + 1);
        // The on-top spins join m_spins together with the page spins; fill tells them apart by
        // their parent.
        m_spins.append({ spin, s.field });
        // Each spin captures its own field pointer, so it writes only that field of the item shown
        // at the moment.
        connect(spin, &QSpinBox::valueChanged, this, [this, field = s.field](int value) {
            if (!canwrite())
                return;
            m_item->*field = value;
            markchanged();
        });
    }
    m_showontop = new QCheckBox(QStringLiteral("Toon"), m_ontop);
    m_showontop->setObjectName(QStringLiteral("LMDCheckBox1"));
    // Stays checked until an item is filled in.
    m_showontop->setChecked(true);
    form->addWidget(m_showontop, 0, 4);
    connect(m_showontop, &QCheckBox::toggled, this, [this](bool checked) {
        if (!canwrite())
            return;
        m_item->showontop = checked;
        // Like every other control: closing must not drop it without the question.
        markchanged();
    });
}

QWidget *PropertyPages::addpage(const QString &heading, const QString &line)
{
    auto *page = new QWidget(m_notebook);
    // Named by the count before adding, so page0 to page10 match the page index and the kind row.
    page->setObjectName(QStringLiteral("page%1").arg(m_notebook->count()));
    auto *layout = new QFormLayout(page);
    layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // Rows close together, so a full page and the item text both fit an 800 by 600 screen.
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setVerticalSpacing(3);
    // The "Geen" and "Einde" pages pass an empty heading and get no title row.
    if (!heading.isEmpty()) {
        auto *title = new QLabel(heading, page);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        layout->addRow(title);
    }
    if (!line.isEmpty())
        layout->addRow(new QLabel(line, page));
    m_notebook->addWidget(page);
    return page;
}

FileNameEdit *PropertyPages::addfile(QWidget *page, const char *name, const QString &label,
    QString tstarter::*field, int tag, const QString &filter)
{
    auto *edit = new FileNameEdit(page);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setTag(tag);
    edit->setFilter(filter);
    edit->setDialogTitle(label);
    // Every page made by addpage has a QFormLayout, which is what this cast relies on.
    static_cast<QFormLayout *>(page->layout())->addRow(label, edit);
    // The label is the buddy of the whole edit; the line edit that takes the focus and the
    // button need names of their own.
    edit->edit()->setAccessibleName(label.trimmed());
    edit->button()->setAccessibleName(QStringLiteral("Bladeren: %1").arg(label.trimmed()));
    m_files.append({ edit, field });
    // The text goes into the item's field through the member pointer, and edited is emitted.
    connect(edit, &FileNameEdit::textChanged, this, [this, field](const QString &text) {
        if (!canwrite())
            return;
        m_item->*field = text;
        markchanged();
    });
    // Only a non-negative tag forwards double-clicks, carrying the edit's text at the moment of
    // the click.
    if (tag >= 0)
        connect(edit, &FileNameEdit::doubleClicked, this,
            [this, edit](int tag) { emit filedoubleclicked(tag, edit->text()); });
    return edit;
}

QSpinBox *PropertyPages::addspin(QWidget *page, const char *name, const QString &label,
    qint32 tstarter::*field, int minimum)
{
    auto *spin = new SpinEdit(page);
    spin->setObjectName(QString::fromLatin1(name));
    // The caller sets the minimum: the map number passes INT_MIN, which allows any qint32.
    spin->setRange(minimum, INT_MAX);
    static_cast<QFormLayout *>(page->layout())->addRow(label, spin);
    m_spins.append({ spin, field });
    connect(spin, &QSpinBox::valueChanged, this, [this, field](int value) {
        if (!canwrite())
            return;
        m_item->*field = value;
        markchanged();
    });
    return spin;
}

QComboBox *PropertyPages::addlist(QWidget *page, const char *name, const QString &label,
    qint32 tstarter::*field, const QStringList &rows)
{
    auto *list = new QComboBox(page);
    list->setObjectName(QString::fromLatin1(name));
    list->addItems(rows);
    static_cast<QFormLayout *>(page->layout())->addRow(label, list);
    m_lists.append({ list, field });
    connect(list, &QComboBox::currentIndexChanged, this, [this, field](int row) {
        // Row -1 means no selection, which fill sets for an out-of-range value; it is not written
        // back.
        if (!canwrite() || row < 0)
            return;
        m_item->*field = row;
        markchanged();
    });
    return list;
}

QComboBox *PropertyPages::addsections(
    QWidget *page, const char *name, qint32 tstarter::*field, bool numora)
{
    auto *list = new QComboBox(page);
    list->setObjectName(QString::fromLatin1(name));
    list->setMaxVisibleItems(20);
    // The list entry keeps a pointer to this table, so fill can look up codes in it; the table is
    // taken by reference.
    const QList<section> &table = numora ? numorasections() : curvixsections();
    for (const section &s : table)
        list->addItem(s.caption, s.code);
    static_cast<QFormLayout *>(page->layout())->addRow(QStringLiteral("Starten met onderdeel "), list);
    m_sections.append({ list, field, &table });
    connect(list, &QComboBox::currentIndexChanged, this, [this, list, field](int row) {
        if (!canwrite() || row < 0)
            return;
        m_item->*field = list->itemData(row).toInt();
        markchanged();
    });
    return list;
}

void PropertyPages::showkindpage(int row)
{
    // An out-of-range row falls back to the empty page 0; for example, row 12 shows page 0.
    const int index = row >= 0 && row < m_notebook->count() ? row : 0;
    // Only the shown page asks for room, so a short page leaves it to the item text.
    for (int i = 0; i < m_notebook->count(); ++i)
        m_notebook->widget(i)->setSizePolicy(QSizePolicy::Preferred,
            i == index ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    m_notebook->setCurrentIndex(index);
    // Tells the enclosing layouts that the hints changed with the size policies, so the area takes
    // the new page's height.
    m_notebook->updateGeometry();
    m_scroll->updateGeometry();
    // "Geen" and "Einde" have nothing to show: their room goes to the item text.
    m_scroll->setVisible(index != 0 && index != 10);
    // Uses the raw row, not the fallback index. These are the four pages with an "Ontop
    // RVF-bestand" edit, and an out-of-range row shows no on-top group.
    m_ontop->setVisible(row == 1 || row == 2 || row == 7 || row == 9);
}

void PropertyPages::fill(tstarter *item, int row)
{
    m_filling = true;
    // The scope guard clears m_filling on every exit, including the early return when there is no
    // item.
    const auto filled = qScopeGuard([this] { m_filling = false; });
    m_item = item;
    // Without an item nothing typed could be kept: say so by refusing it.
    m_notebook->setEnabled(item);
    m_ontop->setEnabled(item);
    // Without an item, the pages keep the last item's page and values, only greyed.
    if (!item)
        return;
    // Called first, since whether the on-top group is hidden depends on the new row.
    showkindpage(row);
    // A hidden group keeps what it showed.
    if (!m_ontop->isHidden()) {
        for (auto &[spin, field] : m_spins)
            if (spin->parent() == m_ontop)
                spin->setValue(item->*field);
        m_showontop->setChecked(item->showontop);
    }
    for (auto &[edit, field] : m_files)
        edit->setText(item->*field);
    for (auto &[spin, field] : m_spins)
        if (spin->parent() != m_ontop)
            spin->setValue(item->*field);
    for (auto &[list, field] : m_lists)
        list->setCurrentIndex(item->*field >= 0 && item->*field < list->count() ? item->*field : -1);
    for (const sectionlist &s : m_sections) {
        // A code of -1 shows no selection.
        if (item->*s.field == -1) {
            s.list->setCurrentIndex(-1);
        } else if (const int found = sectionrow(*s.table, item->*s.field); found >= 0) {
            s.list->setCurrentIndex(found);
        }
        // A code no row carries is kept; the list stays as it was.
    }
}

void PropertyPages::markchanged()
{
    // Every control's write ends here, so all controls report to the page through this one signal.
    emit edited();
}
