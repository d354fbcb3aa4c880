/*
 * A main window holding one RichTextPanel built on the RVF window style sheet, with Dutch menus
 * that reuse the panel's actions next to those of a MenuCommands object. The constructor calls
 * FormCreate, which starts a new, unmodified document and builds the menus. The first show centres
 * the window, and FormActivate then opens a .rvf file named as the first argument. The title
 * follows the panel's documentfilechanged signal. showmodal runs a local event loop that closing
 * or hiding ends, and every close goes through the panel's closequery, which can refuse.
 */
#include "trichviewform.h"

#include "menucommands.h"
#include "model/paths.h"
#include "richtext/editorstylesheet.h"
#include "richtextedit.h"
#include "richtextpanel.h"
#include "textprinter.h"
#include "widgets/themeicons.h"

#include <QAction>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTextDocument>
#include <QWindow>

namespace {

// titleupdate appends this to every title it sets; FormActivate uses a suffix of its own.
const QString titlesuffix = QStringLiteral(" - RVF texteditor");

} // namespace

Trichviewform::Trichviewform(const QStringList &arguments, QWidget *parent)
    : QMainWindow(parent)
    , m_arguments(arguments)
    , m_panel(new RichTextPanel(richtext::editorstylesheet::rvfwindow(), this))
{
    setObjectName(QStringLiteral("richviewform"));
    setCentralWidget(m_panel);
    // One panel showing the long part of the current hint.
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    // The button is created with its object name and kept hidden, and nothing here lays it out.
    auto *language = new QPushButton(QStringLiteral("Language"), this);
    language->setObjectName(QStringLiteral("btnLanguage"));
    language->hide();
    // This is the starting size; showEvent later bounds it to the screen's available area.
    resize(800, 600);
    FormCreate();
}

void Trichviewform::FormCreate()
{
    // The connection is made before newdocument, so the new document's signal already sets the
    // title.
    connect(m_panel, &RichTextPanel::documentfilechanged, this, &Trichviewform::titleupdate);
    m_panel->setfocusafterfontname(true);
    // This window's hint of the decrease-indent button.
    m_panel->actionIndentDec->setToolTip(QStringLiteral("Inspringen verkleinen"));
    m_panel->actionIndentDec->setStatusTip(QStringLiteral("Verkleint inspringen in paragraaf"));
    m_panel->newdocument();
    buildmenus();
    // newdocument leaves the document modified. Clearing both the document's flag and the panel's
    // lets a fresh window close without a save question.
    m_panel->editor()->document()->setModified(false);
    m_panel->setmodified(false);
    // The next show opens the argument file, and only once.
    m_firstactivation = true;
}

QMenu *Trichviewform::addmenu(QMenu *parent, const QString &caption, const char *name)
{
    // A null parent makes a top-level menu on the menu bar.
    QMenu *menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

void Trichviewform::additem(QMenu *menu, QAction *action, const QString &caption)
{
    // The toolbars show icons and keep their own tooltips; the text is the menu's.
    action->setText(caption);
    menu->addAction(action);
}

void Trichviewform::buildmenus()
{
    RichTextPanel *p = m_panel;
    // The MenuCommands object is built on the panel, and its actions fill the items the panel has
    // no action for.
    auto *c = new MenuCommands(p);
    // Exit belongs to the window, because it closes the window and not just the document.
    m_exit = new QAction(this);
    m_exit->setObjectName(QStringLiteral("mitExit"));
    connect(m_exit, &QAction::triggered, this, &Trichviewform::mitExitClick);

    QMenu *file = addmenu(nullptr, QStringLiteral("&Bestand"), "mnuFile");
    additem(file, p->actionNew, QStringLiteral("&Nieuw"));
    additem(file, p->actionOpen, QStringLiteral("&Open..."));
    additem(file, p->actionSave, QStringLiteral("&Opslaan"));
    additem(file, p->actionSaveAs, QStringLiteral("Opslaan &Als..."));
    additem(file, p->actionExport, QStringLiteral("&Exporteer..."));
    file->addSeparator();
    additem(file, p->actionPageSetup, QStringLiteral("Pa&gina Instellingen..."));
    additem(file, p->actionPrintPreview, QStringLiteral("A&fdrukvoorbeeld"));
    additem(file, p->actionPrint, QStringLiteral("&Afdrukken..."));
    file->addSeparator();
    additem(file, m_exit, QStringLiteral("&Afsluiten"));

    QMenu *edit = addmenu(nullptr, QStringLiteral("&Wijzig"), "mnuEdit");
    additem(edit, p->actionUndo, QStringLiteral("&Ongedaan maken"));
    additem(edit, p->actionRedo, QStringLiteral("&Opnieuw uitvoeren"));
    edit->addSeparator();
    additem(edit, p->actionCut, QStringLiteral("K&nip"));
    additem(edit, p->actionCopy, QStringLiteral("&Kopieer"));
    additem(edit, p->actionPaste, QStringLiteral("&Plakken"));
    additem(edit, c->actionPasteSpecial, QStringLiteral("Plakken &Speciaal..."));
    edit->addSeparator();
    additem(edit, p->actionFind, QStringLiteral("&Zoek..."));
    additem(edit, p->actionFindNext, QStringLiteral("Zoek &Volgende"));
    additem(edit, p->actionReplace, QStringLiteral("Ver&vang..."));
    edit->addSeparator();
    additem(edit, c->actionCharacterCase, QStringLiteral("Character Case"));
    edit->addSeparator();
    additem(edit, c->actionInsertPageBreak, QStringLiteral("Invoegen &Pagina einde"));
    additem(edit, c->actionRemovePageBreak, QStringLiteral("&Verwijder pagina einde"));
    edit->addSeparator();
    additem(edit, p->actionSelectAll, QStringLiteral("Selecteer &Alles"));

    QMenu *para = addmenu(nullptr, QStringLiteral("&Paragraaf"), "mnuParagraph");
    additem(para, c->actionParagraph, QStringLiteral("&Paragraaf..."));
    additem(para, c->actionParaBorders, QStringLiteral("Paragraaf &Randen en achtergrond..."));
    para->addSeparator();
    additem(para, p->actionAlignLeft, QStringLiteral("&Links uitlijnen"));
    additem(para, p->actionAlignCenter, QStringLiteral("&Centreren"));
    additem(para, p->actionAlignRight, QStringLiteral("&Rechts uitlijnen"));
    additem(para, p->actionAlignJustify, QStringLiteral("&Uitvullen"));
    para->addSeparator();
    additem(para, c->actionListDialog, QStringLiteral("&Opsommingstekens en nummering..."));
    additem(para, p->actionBullets, QStringLiteral("O&psommingstekens"));
    additem(para, p->actionNumbering, QStringLiteral("&Nummering"));
    para->addSeparator();
    additem(para, c->actionWordWrap, QStringLiteral("&Afbreken woorden"));
    para->addSeparator();
    additem(para, p->actionIndentDec, QStringLiteral("Inspringen verkleinen"));
    additem(para, p->actionIndentInc, QStringLiteral("Inspringen ver&groten"));
    para->addSeparator();
    additem(para, c->actionSpacing1, QStringLiteral("&Enkele regelruimte"));
    additem(para, c->actionSpacing15, QStringLiteral("1.5 Re&gelruimte"));
    additem(para, c->actionSpacing2, QStringLiteral("&Dubbele regelruimte"));
    para->addSeparator();
    additem(para, p->actionParaBackground, QStringLiteral("Paragraaf &Achtergrond Kleur..."));

    QMenu *font = addmenu(nullptr, QStringLiteral("Le&ttertype"), "mnuFont");
    additem(font, c->actionFontDialog, QStringLiteral("&Lettertype..."));
    // The extended font command keeps a caption of its own, marked as the advanced one.
    additem(font, c->actionFontExtended, QStringLiteral("Lettertype &uitgebreid... (Advanced)"));
    font->addSeparator();
    QMenu *style = addmenu(font, QStringLiteral("Stijl"), "mnuFontStyle");
    additem(style, p->actionBold, QStringLiteral("&Vet"));
    additem(style, p->actionItalic, QStringLiteral("&Schuin"));
    additem(style, p->actionUnderline, QStringLiteral("&Onderstreept"));
    additem(style, p->actionStrikeOut, QStringLiteral("&Doorhalen"));
    style->addSeparator();
    additem(style, c->actionAllCaps, QStringLiteral("Alleen &Hoofdletters"));
    additem(style, p->actionOverline, QStringLiteral("&Bovenstreep"));
    QMenu *size = addmenu(font, QStringLiteral("&Grootte"), "mnuFontSize");
    additem(size, c->actionFontShrinkStep, QStringLiteral("Ver&klein lettertype"));
    additem(size, c->actionFontGrowStep, QStringLiteral("&Vergroot lettertype"));
    size->addSeparator();
    additem(size, p->actionFontShrink, QStringLiteral("Verk&lein letterype met 1 punt"));
    additem(size, p->actionFontGrow, QStringLiteral("Ver&groot letterype met 1 punt"));
    font->addSeparator();
    additem(font, p->actionTextColour, QStringLiteral("Tekst &Kleur..."));
    additem(font, p->actionTextBackground, QStringLiteral("Tekst Ach&tergrond kleur..."));

    QMenu *view = addmenu(nullptr, QStringLiteral("&Beeld"), "mnuView");
    additem(view, c->actionBackgroundDialog, QStringLiteral("&Achtergrond..."));
    additem(view, p->actionBackground, QStringLiteral("Achtergrond&kleur ..."));
    additem(view, c->actionFillColour, QStringLiteral("&Vul kleur..."));
    additem(view, c->actionObjectProperties, QStringLiteral("Object &Eigenschappen..."));

    QMenu *insert = addmenu(nullptr, QStringLiteral("&Invoegen"), "mnuInsert");
    additem(insert, c->actionInsertFile, QStringLiteral("&Invoegen Bestand..."));
    additem(insert, p->actionInsertPicture, QStringLiteral("&Illustratie..."));
    additem(insert, c->actionHorizontalLine, QStringLiteral("&Horizontale Lijn"));
    additem(insert, p->actionInsertLink, QStringLiteral("Hypertekst &Link..."));
    additem(insert, c->actionSymbol, QStringLiteral("&Symbool..."));

    QMenu *table = addmenu(nullptr, QStringLiteral("&Tabel"), "mnuTable");
    additem(table, p->actionInsertTable, QStringLiteral("Invoegen &Tabel..."));
    table->addSeparator();
    additem(table, p->actionColumnLeft, QStringLiteral("Invoegen kolom &Links"));
    additem(table, p->actionColumnRight, QStringLiteral("Invoegen kolom &Rechts"));
    additem(table, p->actionRowAbove, QStringLiteral("Invoegen rij &Boven"));
    additem(table, p->actionRowBelow, QStringLiteral("Invoegen rij &Onder"));
    table->addSeparator();
    additem(table, p->actionDeleteRows, QStringLiteral("Verwijder R&ijen"));
    additem(table, p->actionDeleteColumns, QStringLiteral("Verwijder &Kolommen"));
    additem(table, p->actionDeleteTable, QStringLiteral("&Verwijder tabel"));
    table->addSeparator();
    QMenu *select = addmenu(table, QStringLiteral("S&elect"), "mnuTableSelect");
    additem(select, c->actionSelectTable, QStringLiteral("&Selecteer tabel"));
    additem(select, c->actionSelectColumns, QStringLiteral("Selecteer k&olommen"));
    additem(select, c->actionSelectRows, QStringLiteral("Selecteer r&ijen"));
    additem(select, c->actionSelectCell, QStringLiteral("Selecteer c&el"));
    QMenu *align = addmenu(table, QStringLiteral("Align Cell Contents"), "mnuTableAlign");
    additem(align, c->actionCellTop, QStringLiteral("Celuitlijning &boven"));
    additem(align, c->actionCellMiddle, QStringLiteral("Celuitlijning &Midden"));
    additem(align, c->actionCellBottom, QStringLiteral("Celuitlijning  &Onder"));
    align->addSeparator();
    additem(align, c->actionCellDefault, QStringLiteral("Standaard &verticale celuitlijning"));
    QMenu *borders = addmenu(table, QStringLiteral("Cell Borders"), "mnuTableBorders");
    additem(borders, p->actionBorderLeft, QStringLiteral("Rand &Links"));
    additem(borders, p->actionBorderTop, QStringLiteral("Rand &Boven"));
    additem(borders, p->actionBorderRight, QStringLiteral("Rand &Rechts"));
    additem(borders, p->actionBorderBottom, QStringLiteral("Rand &Onder"));
    borders->addSeparator();
    additem(borders, p->actionBorderAll, QStringLiteral("&Alle randen"));
    additem(borders, p->actionBorderNone, QStringLiteral("&Geen randen"));
    table->addSeparator();
    additem(table, p->actionSplitCells, QStringLiteral("Cellen S&plitsen..."));
    additem(table, p->actionMergeCells, QStringLiteral("Cellen &Samenvoegen"));
    table->addSeparator();
    additem(table, c->actionGridLines, QStringLiteral("Toon &tabel lijnen"));
    additem(table, c->actionTableProperties, QStringLiteral("Tabel &Eigenschappen..."));
    themeicons::apply(this);
}

void Trichviewform::showmodal()
{
    // An already shown window returns at once, with no nested loop.
    if (isVisible())
        return;
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    // closeEvent uses m_loop to end the loop once a close is accepted.
    m_loop = &loop;
    show();
    // However the window goes away, the showing ends; minimised it stays visible.
    if (QWindow *window = windowHandle()) {
        connect(window, &QWindow::visibleChanged, &loop, [&loop](bool visible) {
            if (!visible)
                loop.quit();
        });
    }
    // The loop is entered only if show left the window visible; otherwise exec would wait for a
    // hide that never comes.
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
    // Afterwards the window is no longer modal and m_loop no longer points at the finished loop.
    m_loop = nullptr;
    setWindowModality(Qt::NonModal);
}

void Trichviewform::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Centring happens on the first show only. The size is first bounded to the available area:
    // 800×600 on an 1024×500 area becomes 800×500, and then the frame's centre is put on the
    // area's centre.
    if (!m_centred) {
        m_centred = true;
        if (QScreen *where = screen()) {
            const QRect area = where->availableGeometry();
            resize(size().boundedTo(area.size()));
            QRect frame = frameGeometry();
            frame.moveCenter(area.center());
            move(frame.topLeft());
        }
    }
    // FormActivate runs on every show, but acts only on the first.
    FormActivate();
}

void Trichviewform::FormActivate()
{
    if (!m_firstactivation)
        return;
    m_firstactivation = false;
    // Only the first argument is looked at, and only when it ends in .rvf in any case.
    if (m_arguments.isEmpty())
        return;
    const QString lower = m_arguments.first().toLower();
    if (!lower.endsWith(u".rvf"))
        return;
    // The name is taken in lower case, as on the system where names ignore case; here the file
    // is found by its name without regard to case, so a file that has capitals still opens.
    QString path = m_arguments.first();
    // If the name as given is not a file, the lower-case name is resolved by findexistingpath. An
    // empty or non-file result ends here.
    if (!QFileInfo(path).isFile())
        path = findexistingpath(lower);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    // When opening fails, the title is left as it was.
    if (!m_panel->opendocument(path))
        return;
    // The title is built from the lower-case name with its own suffix, replacing the title set
    // from the open signal.
    setWindowTitle(QFileInfo(lower).fileName() + QStringLiteral("- RVF editor"));
}

void Trichviewform::titleupdate(const QString &filename, bool isnew)
{
    QString name = QFileInfo(filename).fileName();
    // The print job carries the bare file name, without the new-document marker.
    m_panel->printer()->settitle(name);
    // Example: a new document with an empty name shows " (*) - RVF texteditor", and a saved
    // "brief.rvf" shows "brief.rvf - RVF texteditor".
    if (isnew)
        name += QStringLiteral(" (*)");
    setWindowTitle(name + titlesuffix);
}

bool Trichviewform::FormCloseQuery()
{
    return m_panel->closequery();
}

void Trichviewform::mitExitClick()
{
    // close goes through closeEvent, so a modified document still gets the save question.
    close();
}

void Trichviewform::closeEvent(QCloseEvent *event)
{
    // A refused close leaves the window open and any modal loop running.
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    // An accepted close also ends showmodal's loop.
    if (m_loop)
        m_loop->quit();
}
