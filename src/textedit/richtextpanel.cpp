/*
 * Assembles a rich-text editing panel: a RichTextEdit with an RVRuler above it, font name and size
 * boxes, and three toolbars whose actions work on the editor's cursor through the richtext
 * helpers. The toolbars follow the text. editorCurTextStyleChanged refreshes the font boxes while
 * m_updating is set and then calls updatestates, which sets check marks and enables table commands
 * only inside a table. Files go through newdocument, opendocument, savedocument, savedocumentas
 * and writefile, which share m_filename, m_damaged and m_openedbytes. m_modified records any
 * change of the text, while the document's own modified flag records a difference from the file
 * and drives closequery.
 */
#include "richtextpanel.h"
#include "platform/desktop/desktopplatform.h"

#include "editordialogs.h"
#include "finddialog.h"
#include "platform/savefile.h"
#include "richtext/documentconvert.h"
#include "richtext/documentfile.h"
#include "richtext/itemtext.h"
#include "richtext/restyle.h"
#include "richtext/textcommands.h"
#include "richtext/textproperties.h"
#include "richtextedit.h"
#include "ruler.h"
#include "textprinter.h"
#include "widgets/messagedialog.h"
#include "widgets/themeicons.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The background a new document gets; one setting for every editor of the program.
QColor sharedcolour = Qt::white;

// A hint is "tooltip|status text", as the buttons carry it.
void sethint(QAction *action, const QString &hint)
{
    // Example: "Nieuw|Opent een nieuw blanco document" gives tooltip "Nieuw" and status text
    // "Opent een nieuw blanco document"; a hint without a bar becomes the whole tooltip with no
    // status text.
    const qsizetype bar = hint.indexOf(u'|');
    action->setToolTip(bar < 0 ? hint : hint.left(bar));
    action->setStatusTip(bar < 0 ? QString() : hint.mid(bar + 1));
}

// The object name is how the action can be looked up afterwards, for example with findChildren; an
// empty hint leaves both tips unset.
QAction *makeaction(QObject *parent, const char *name, const QString &text, const QString &hint)
{
    auto *action = new QAction(text, parent);
    action->setObjectName(QLatin1String(name));
    if (!hint.isEmpty())
        sethint(action, hint);
    return action;
}

// Shown as the document name and used as the print title whenever there is no file name.
const QString untitled = QStringLiteral("Untitled.rvf");

} // namespace

// Construction order matters here. The ruler needs the editor. All actions must exist before the
// toolbars are filled and before themeicons::apply sees them. The final editorCurTextStyleChanged
// and updatestates calls bring boxes and check marks in line with the empty document.
RichTextPanel::RichTextPanel(const richtext::editorstylesheet &sheet, QWidget *parent)
    : QWidget(parent)
    , m_sheet(sheet)
    , m_editor(new RichTextEdit(this))
    , m_ruler(nullptr)
    , m_cmbFont(new QFontComboBox(this))
    , m_cmbFontSize(new QComboBox(this))
    , m_printer(new TextPrinter)
{
    m_cmbFont->setObjectName(QStringLiteral("cmbFont"));
    m_cmbFontSize->setObjectName(QStringLiteral("cmbFontSize"));
    // Editable so a size can be typed. NoInsert keeps typed sizes out of the list, which fillsizes
    // alone fills.
    m_cmbFontSize->setEditable(true);
    m_cmbFontSize->setInsertPolicy(QComboBox::NoInsert);
    m_cmbFontSize->setMinimumContentsLength(3);
    // A typed name is looked up exactly, never completed into another font.
    m_cmbFont->setCompleter(nullptr);
    // Both boxes lose completion, so a typed name or size is taken as typed.
    m_cmbFontSize->setCompleter(nullptr);
    // The ruler is given the editor, so it is made only after m_editor exists.
    m_ruler = new RVRuler(m_editor, this);
    m_ruler->setObjectName(QStringLiteral("RVRuler1"));

    applysheet();

    buildactions();
    buildtableactions();
    buildtoolbars();
    themeicons::apply(this);

    // No margins or spacing: toolbars, ruler and editor sit flush. The editor alone takes extra
    // height through its stretch of 1.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolBar *bar : m_toolbars)
        layout->addWidget(bar);
    layout->addWidget(m_ruler);
    layout->addWidget(m_editor, 1);

    // Every change sets m_modified; restyle puts the old value back afterwards because restyling
    // is not an edit by the author.
    connect(m_editor->document(), &QTextDocument::contentsChanged, this,
        [this] { m_modified = true; });
    connect(m_editor, &QTextEdit::currentCharFormatChanged, this,
        &RichTextPanel::editorCurTextStyleChanged);
    connect(m_editor, &QTextEdit::cursorPositionChanged, this, &RichTextPanel::updatestates);
    connect(m_editor, &RichTextEdit::editorJump, this, &RichTextPanel::editorJump);
    // The panel builds its own menu in contextmenu instead of QTextEdit's standard one.
    m_editor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_editor, &QWidget::customContextMenuRequested, this, &RichTextPanel::contextmenu);
    // activated covers a pick from the list, and returnPressed covers a name or size typed and
    // confirmed with Enter.
    connect(m_cmbFont, &QComboBox::activated, this, &RichTextPanel::cmbFontClick);
    connect(m_cmbFont->lineEdit(), &QLineEdit::returnPressed, this, &RichTextPanel::cmbFontClick);
    connect(m_cmbFontSize, &QComboBox::activated, this, &RichTextPanel::cmbFontSizeClick);
    connect(m_cmbFontSize->lineEdit(), &QLineEdit::returnPressed, this,
        &RichTextPanel::cmbFontSizeClick);
    // Fills the font boxes and check marks for the empty document before anything is typed.
    editorCurTextStyleChanged();
    updatestates();
}

RichTextPanel::~RichTextPanel()
{
    // The printer is not parented to the panel, so it is deleted here.
    delete m_printer;
}

QComboBox *RichTextPanel::cmbFont() const
{
    return m_cmbFont;
}

QToolBar *RichTextPanel::toolbar(int index) const
{
    // Indexes outside 0..2 give null rather than reading past the array.
    return index >= 0 && index < 3 ? m_toolbars[index] : nullptr;
}

FindDialog *RichTextPanel::finddialog()
{
    // Made on first use and kept, so the last search text stays available to Zoek volgende.
    if (!m_finddialog)
        m_finddialog = new FindDialog(m_editor, this);
    return m_finddialog;
}

void RichTextPanel::setmodified(bool modified)
{
    // Both flags move together here, unlike opendocument, which sets them differently.
    m_modified = modified;
    m_editor->document()->setModified(modified);
}

void RichTextPanel::setbackground(const QColor &colour)
{
    // A new background counts as a change on both flags, so closequery will ask about it.
    richtext::applybackground(m_editor->document(), colour);
    setmodified(true);
}

void RichTextPanel::applysheet()
{
    // Style 0 gives the document's default font. The first style marked as a jump gives the link
    // look; if there is none, or it carries no properties, links fall back to blue and underlined.
    m_editor->document()->setDefaultFont(m_sheet.charformat(0).font());
    QTextCharFormat link;
    for (int n = 0; n < m_sheet.text.size(); ++n) {
        if (m_sheet.text.at(n).jump) {
            link = m_sheet.charformat(n);
            break;
        }
    }
    if (!link.isValid() || link.properties().isEmpty()) {
        link.setForeground(QColor(0, 0, 255));
        link.setFontUnderline(true);
    }
    m_editor->setlinkstyle(link);
}

void RichTextPanel::restyle(const QString &family, const QColor &colour, const QColor &background)
{
    // Both modified flags are saved first and restored at the end, since restyling after a
    // settings change must not make the document look edited or prompt a save.
    const bool modified = m_modified;
    QTextDocument *doc = m_editor->document();
    const bool docmodified = doc->isModified();
    richtext::restylesheet(m_sheet, family, colour);
    applysheet();
    // One step for undo.
    QTextCursor block(doc);
    // One edit block, so a single undo takes back the restyle and the colour change together.
    block.beginEditBlock();
    richtext::restyledocument(doc, family, background);
    if (colour.isValid())
        richtext::applyfontcolour(doc, colour);
    block.endEditBlock();
    m_modified = modified;
    doc->setModified(docmodified);
    editorCurTextStyleChanged();
}

QColor RichTextPanel::defaultcolour()
{
    return sharedcolour;
}

void RichTextPanel::setdefaultcolour(const QColor &colour)
{
    sharedcolour = colour;
}

void RichTextPanel::buildactions()
{
    // Every action is parented to the panel, which buildtoolbars relies on when it collects them
    // with findChildren.
    actionNew = makeaction(this, "rvActionNew1", QStringLiteral("Nieuw"),
        QStringLiteral("Nieuw|Opent een nieuw blanco document"));
    actionOpen = makeaction(this, "rvActionOpen1", QStringLiteral("Open"),
        QStringLiteral("Open|Opent een document van schijf"));
    actionSave = makeaction(this, "rvActionSave1", QStringLiteral("Opslaan"),
        QStringLiteral("Opslaan|Opslaan van document op schijf"));
    // An empty hint leaves no tooltip beyond the text.
    actionSaveAs = makeaction(this, "rvActionSaveAs1", QStringLiteral("Opslaan als"), QString());
    actionExport = makeaction(this, "rvActionExport1", QStringLiteral("Exporteer"), QString());
    actionPrintPreview
        = makeaction(this, "rvActionPrintPreview1", QStringLiteral("Afdrukvoorbeeld"),
            QStringLiteral("Afdrukvoorbeeld|Toont document zoals het wordt afgedrukt"));
    actionPrint = makeaction(this, "rvActionPrint1", QStringLiteral("Afdrukken"), QString());
    actionQuickPrint = makeaction(this, "rvActionQuickPrint1", QStringLiteral("Afdrukken"),
        QStringLiteral("Afdrukken|Afdrukken van het document"));
    actionPageSetup
        = makeaction(this, "rvActionPageSetup1", QStringLiteral("Pagina instellingen"), QString());
    actionFind = makeaction(this, "rvActionFind1", QStringLiteral("Zoek"),
        QStringLiteral("Zoek|Zoekt opgegeven tekst in het document"));
    actionFindNext
        = makeaction(this, "rvActionFindNext1", QStringLiteral("Zoek volgende"), QString());
    actionReplace = makeaction(this, "rvActionReplace1", QStringLiteral("Vervang"), QString());
    actionCut = makeaction(this, "rvActionCut1", QStringLiteral("Knip"),
        QStringLiteral("Knip|Knippen van selectie en plaatst dit op het klembord"));
    actionCopy = makeaction(this, "rvActionCopy1", QStringLiteral("Kopieer"),
        QStringLiteral("Kopieer|Kopieeren van selectie en plaatst dit op het klembord"));
    actionPaste = makeaction(this, "rvActionPaste1", QStringLiteral("Plakken"),
        QStringLiteral("Plakken|Plakt de inhoud van het klembord"));
    actionUndo = makeaction(this, "rvActionUndo1", QStringLiteral("Ongedaan maken"),
        QStringLiteral("Ongedaan maken|Maakt de laatste actie ongedaan"));
    actionRedo = makeaction(this, "rvActionRedo1", QStringLiteral("Opnieuw uitvoeren"),
        QStringLiteral("Opnieuw uitvoeren|Voert de laatste actie opnieuw uit"));
    actionSelectAll
        = makeaction(this, "rvActionSelectAll1", QStringLiteral("Selecteer alles"), QString());
    actionInsertPicture = makeaction(this, "rvActionInsertPicture1", QStringLiteral("Illustratie"),
        QStringLiteral("Invoegen illustratie|Invoegen van illustratie van schijf"));
    // Its hint is the action's own.
    actionBackground = makeaction(this, "rvActionColor1", QStringLiteral("Achtergrondkleur"),
        QStringLiteral("Achtergrondkleur|Instellen van de achtergrondkleur van het document"));

    // Standard key sequences, so each platform gets its usual keys.
    actionNew->setShortcut(QKeySequence::New);
    actionOpen->setShortcut(QKeySequence::Open);
    actionSave->setShortcut(QKeySequence::Save);
    actionPrint->setShortcut(QKeySequence::Print);
    actionFind->setShortcut(QKeySequence::Find);
    actionFindNext->setShortcut(QKeySequence::FindNext);
    actionReplace->setShortcut(QKeySequence::Replace);
    actionCut->setShortcut(QKeySequence::Cut);
    actionCopy->setShortcut(QKeySequence::Copy);
    actionPaste->setShortcut(QKeySequence::Paste);
    actionUndo->setShortcut(QKeySequence::Undo);
    actionRedo->setShortcut(QKeySequence::Redo);
    actionSelectAll->setShortcut(QKeySequence::SelectAll);
    // Disabled until the editor's undoAvailable, redoAvailable and copyAvailable signals,
    // connected below, enable them.
    actionUndo->setEnabled(false);
    actionRedo->setEnabled(false);
    actionCut->setEnabled(false);
    actionCopy->setEnabled(false);

    connect(actionNew, &QAction::triggered, this, &RichTextPanel::newdocument);
    // An empty path means the dialog was cancelled and nothing is opened.
    connect(actionOpen, &QAction::triggered, this, [this] {
        const QString path = EditorDialogs::current().openfilename(this,
            QStringLiteral("Open"),
            QStringLiteral("RichView Files (*.rvf);;RTF-bestanden (*.rtf);;Alle bestanden (*)"));
        if (!path.isEmpty())
            opendocument(path);
    });
    connect(actionSave, &QAction::triggered, this, &RichTextPanel::savedocument);
    connect(actionSaveAs, &QAction::triggered, this, &RichTextPanel::savedocumentas);
    connect(actionExport, &QAction::triggered, this, &RichTextPanel::exportdocument);
    connect(actionPrintPreview, &QAction::triggered, this,
        [this] { m_printer->preview(*m_editor->document(), this); });
    connect(actionPrint, &QAction::triggered, this,
        [this] { m_printer->print(*m_editor->document(), this); });
    connect(actionQuickPrint, &QAction::triggered, this,
        [this] { m_printer->quickprint(*m_editor->document()); });
    connect(actionPageSetup, &QAction::triggered, this, [this] {
        m_printer->pagesetup(this);
        // The ruler follows the margins of the page.
        const QMarginsF margins =
            m_printer->printer()->pageLayout().margins(QPageLayout::Millimeter);
        // The page layout gives millimetres and the ruler takes centimetres: a 25 mm left margin
        // becomes 2.5.
        m_ruler->setmargins(margins.left() / 10, margins.right() / 10, margins.top() / 10,
            margins.bottom() / 10);
    });
    connect(actionFind, &QAction::triggered, this, [this] { finddialog()->showfind(); });
    // With nothing searched for yet, the find dialog opens instead; a search with no further match
    // beeps.
    connect(actionFindNext, &QAction::triggered, this, [this] {
        if (finddialog()->searchtext().isEmpty())
            finddialog()->showfind();
        else if (!finddialog()->findnext())
            activeplatform().beep();
    });
    connect(actionReplace, &QAction::triggered, this, [this] { finddialog()->showreplace(); });
    connect(actionUndo, &QAction::triggered, m_editor, &QTextEdit::undo);
    connect(actionRedo, &QAction::triggered, m_editor, &QTextEdit::redo);
    connect(actionCut, &QAction::triggered, m_editor, &QTextEdit::cut);
    connect(actionCopy, &QAction::triggered, m_editor, &QTextEdit::copy);
    connect(actionPaste, &QAction::triggered, m_editor, &QTextEdit::paste);
    connect(actionSelectAll, &QAction::triggered, m_editor, &QTextEdit::selectAll);
    connect(m_editor, &QTextEdit::undoAvailable, actionUndo, &QAction::setEnabled);
    connect(m_editor, &QTextEdit::redoAvailable, actionRedo, &QAction::setEnabled);
    connect(m_editor, &QTextEdit::copyAvailable, actionCut, &QAction::setEnabled);
    connect(m_editor, &QTextEdit::copyAvailable, actionCopy, &QAction::setEnabled);
    connect(actionInsertPicture, &QAction::triggered, this, &RichTextPanel::insertpicture);
    // The picker starts from the root frame's current background colour; a cancelled pick, an
    // invalid colour, changes nothing.
    connect(actionBackground, &QAction::triggered, this, [this] {
        const QColor colour = pickcolour(actionBackground,
            m_editor->document()->rootFrame()->frameFormat().background().color());
        if (colour.isValid())
            setbackground(colour);
    });

    actionParaBackground = makeaction(this, "rvActionParaColor1",
        QStringLiteral("Paragraaf achtergrondkleur"),
        QStringLiteral("Paragraaf Achtergrond Kleur|Instellen van paragraaf achtergrond kleur"));
    connect(actionParaBackground, &QAction::triggered, this, [this] {
        const QColor colour = pickcolour(
            actionParaBackground, m_editor->textCursor().blockFormat().background().color());
        if (colour.isValid()) {
            QTextCursor cursor = m_editor->textCursor();
            richtext::setparagraphbackground(cursor, colour);
        }
    });

    // Captures by reference and reads m_alignment when called, so the group must exist before the
    // first call below. The button text is the hint up to its bar.
    auto alignaction = [&](const char *name, Qt::Alignment alignment, const QString &hint) {
        QAction *action = makeaction(this, name, hint.left(hint.indexOf(u'|')), hint);
        action->setCheckable(true);
        m_alignment->addAction(action);
        connect(action, &QAction::triggered, this,
            [this, alignment] { m_editor->setAlignment(alignment); });
        return action;
    };
    // Exclusive, so checking one alignment unchecks the others, as updatestates relies on.
    m_alignment = new QActionGroup(this);
    m_alignment->setExclusive(true);
    actionAlignLeft = alignaction("rvActionAlignLeft1", Qt::AlignLeft | Qt::AlignAbsolute,
        QStringLiteral("Links uitlijnen|Links uitlijnen van tekst"));
    actionAlignCenter = alignaction(
        "rvActionAlignCenter1", Qt::AlignHCenter, QStringLiteral("Centreren|Centreert de tekst"));
    actionAlignRight = alignaction("rvActionAlignRight1", Qt::AlignRight | Qt::AlignAbsolute,
        QStringLiteral("Rechts uitlijnen|Rechts uitlijnen van tekst"));
    actionAlignJustify = alignaction(
        "rvActionJustify1", Qt::AlignJustify, QStringLiteral("Uitvullen|Uitvullen van de tekst"));

    actionBullets = makeaction(this, "rvActionParaBullets1", QStringLiteral("Opsommingstekens"),
        QStringLiteral("Opsommingstekens|Voegt toe of verwijderd opsommingstekens"));
    actionNumbering = makeaction(this, "rvActionParaNumbering1", QStringLiteral("Nummering"),
        QStringLiteral("Nummering|Voegt toe of verwijderd opsommingstekens"));
    actionBullets->setCheckable(true);
    actionNumbering->setCheckable(true);
    // updatestates runs right away, because toggling a list moves no cursor and would otherwise
    // leave the check marks stale.
    connect(actionBullets, &QAction::triggered, this, [this] {
        QTextCursor cursor = m_editor->textCursor();
        richtext::togglelist(cursor, richtext::listkind::bullets);
        updatestates();
    });
    connect(actionNumbering, &QAction::triggered, this, [this] {
        QTextCursor cursor = m_editor->textCursor();
        richtext::togglelist(cursor, richtext::listkind::numbering);
        updatestates();
    });
    // Indent steps go to richtext::changeindent through indent(), with +1 or -1.
    actionIndentInc = makeaction(this, "rvActionIndentInc1", QStringLiteral("Inspringen vergroten"),
        QStringLiteral("Inspringen vergroten|Vergroot inspringen in paragraaf"));
    actionIndentDec = makeaction(this, "rvActionIndentDec1",
        QStringLiteral("Inspringen verkleinen"), QStringLiteral("Inspringen verkleinen"));
    connect(actionIndentInc, &QAction::triggered, this, [this] { indent(1); });
    connect(actionIndentDec, &QAction::triggered, this, [this] { indent(-1); });

    // Checkable so updatestates can show the current style; the key sequence may be empty, as for
    // strike-out and overline.
    auto styleaction
        = [&](const char *name, const QString &text, const QString &hint, const QKeySequence &key) {
              QAction *action = makeaction(this, name, text, hint);
              action->setCheckable(true);
              action->setShortcut(key);
              return action;
          };
    actionBold = styleaction("rvActionFontBold1", QStringLiteral("Vet"),
        QStringLiteral("Vet|Verandert de style van geselecteerde tekst naar vet"),
        QKeySequence::Bold);
    actionItalic = styleaction("rvActionFontItalic1", QStringLiteral("Schuin"),
        QStringLiteral("Schuin|Verandert de style van geselecteerde tekst naar schuin"),
        QKeySequence::Italic);
    actionUnderline = styleaction("rvActionFontUnderline1", QStringLiteral("Onderstrepen"),
        QStringLiteral("Onderstrepen|Verandert de stijl van geselecteerde tekst naar onderstreept"),
        QKeySequence::Underline);
    actionStrikeOut = styleaction("rvActionFontStrikeOut1", QStringLiteral("Doorhalen"),
        QStringLiteral("Doorhalen|Verandert de style van geselecteerde tekst naar doorhalen"),
        QKeySequence());
    actionOverline = styleaction("rvActionFontOverline1", QStringLiteral("Bovenstreep"),
        QStringLiteral("Bovenstreep|Plaatst een lijn boven geselecteerde tekst"), QKeySequence());
    // The action's new checked state decides the value: checked gives Bold, unchecked Normal. Only
    // the weight is merged, so other properties stay.
    connect(actionBold, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat format;
        format.setFontWeight(on ? QFont::Bold : QFont::Normal);
        mergeformat(format);
    });
    connect(actionItalic, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat format;
        format.setFontItalic(on);
        mergeformat(format);
    });
    connect(actionUnderline, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat format;
        format.setFontUnderline(on);
        mergeformat(format);
    });
    connect(actionStrikeOut, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat format;
        format.setFontStrikeOut(on);
        mergeformat(format);
    });
    connect(actionOverline, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat format;
        format.setFontOverline(on);
        mergeformat(format);
    });
    // Step by one point, unlike the standard-size steps in the menus.
    actionFontGrow = makeaction(this, "rvActionFontGrowOnePoint1", QStringLiteral("Groter"),
        QStringLiteral("Vergroot letterype met 1 punt|Vergroot lettertype van tekst met 1 punt"));
    actionFontShrink = makeaction(this, "rvActionFontShrinkOnePoint1", QStringLiteral("Kleiner"),
        QStringLiteral("Verklein letterype met 1 punt|Verkleint lettertype van tekst met 1 punt"));
    connect(actionFontGrow, &QAction::triggered, this, [this] { growfont(1); });
    connect(actionFontShrink, &QAction::triggered, this, [this] { growfont(-1); });

    actionTextColour = makeaction(this, "rvActionFontColor1", QStringLiteral("Tekstkleur"),
        QStringLiteral("Tekst kleur|Past kleur aan van geselecteerde text"));
    actionTextBackground = makeaction(this, "rvActionFontBackColor1",
        QStringLiteral("Tekst achtergrondkleur"),
        QStringLiteral("Tekst achtergrond kleur|Past achtergrond kleur aan van geselecteerde text"));
    // The picker starts from the colour at the cursor. The cursor is handed back to the editor so
    // the selection and typing format match what was applied.
    connect(actionTextColour, &QAction::triggered, this, [this] {
        const QColor colour =
            pickcolour(actionTextColour, m_editor->currentCharFormat().foreground().color());
        if (colour.isValid()) {
            QTextCursor cursor = m_editor->textCursor();
            richtext::settextcolour(cursor, colour);
            m_editor->setTextCursor(cursor);
        }
    });
    connect(actionTextBackground, &QAction::triggered, this, [this] {
        const QColor colour =
            pickcolour(actionTextBackground, m_editor->currentCharFormat().background().color());
        if (colour.isValid()) {
            QTextCursor cursor = m_editor->textCursor();
            richtext::settextbackground(cursor, colour);
            m_editor->setTextCursor(cursor);
        }
    });
    // insertlink decides whether to edit an existing link or make a new one.
    actionInsertLink = makeaction(this, "rvActionInsertHyperlink1", QStringLiteral("Hyperlink"),
        QStringLiteral("Invoegen Hyperlink|Invoegen van een hypertekst link"));
    connect(actionInsertLink, &QAction::triggered, this, &RichTextPanel::insertlink);
}

void RichTextPanel::buildtableactions()
{
    // Table commands report whether they could act; a false result beeps. updatestates runs either
    // way, because a table may have appeared or gone.
    auto tableaction = [&](const char *name, const QString &hint, bool (*command)(QTextCursor &)) {
        QAction *action = makeaction(this, name, hint.left(hint.indexOf(u'|')), hint);
        connect(action, &QAction::triggered, this, [this, command] {
            QTextCursor cursor = m_editor->textCursor();
            if (!command(cursor))
                activeplatform().beep();
            updatestates();
        });
        return action;
    };
    actionInsertTable = makeaction(this, "rvActionInsertTable1", QStringLiteral("Invoegen tabel"),
        QStringLiteral("Invoegen tabel|Invoegen nieuwe tabel"));
    // The size dialog starts at 2 by 2; cancelling it inserts nothing.
    connect(actionInsertTable, &QAction::triggered, this, [this] {
        int rows = 2;
        int columns = 2;
        if (!EditorDialogs::current().tablesize(this, &rows, &columns))
            return;
        QTextCursor cursor = m_editor->textCursor();
        richtext::inserttable(cursor, rows, columns);
        m_editor->setTextCursor(cursor);
        updatestates();
    });
    actionColumnLeft = tableaction("rvActionTableInsertColLeft1",
        QStringLiteral("Invoegen kolom links|Invoegen van kolom links van geselecteerde cel"),
        [](QTextCursor &c) { return richtext::insertcolumn(c, false); });
    actionColumnRight = tableaction("rvActionTableInsertColRight1",
        QStringLiteral("Invoegen kolom rechts|Invoegen van kolom rechts van geselecteerde cel"),
        [](QTextCursor &c) { return richtext::insertcolumn(c, true); });
    actionRowAbove = tableaction("rvActionTableInsertRowsAbove1",
        QStringLiteral("Invoegen rij boven|Invoegen van rij boven geselecteerde cel"),
        [](QTextCursor &c) { return richtext::insertrow(c, false); });
    actionRowBelow = tableaction("rvActionTableInsertRowsBelow1",
        QStringLiteral("Invoegen rij onder|Invoegen van rij onder geselecteerde cel"),
        [](QTextCursor &c) { return richtext::insertrow(c, true); });
    actionDeleteRows = tableaction("rvActionTableDeleteRows1",
        QStringLiteral("Verwijder rijen|Verwijder rij met geselecteerde cellen"),
        [](QTextCursor &c) { return richtext::deleterows(c); });
    actionDeleteColumns = tableaction("rvActionTableDeleteCols1",
        QStringLiteral("Verwijder kolommen|Verwijder kolommen met geselecteerde cellen"),
        [](QTextCursor &c) { return richtext::deletecolumns(c); });
    actionDeleteTable = tableaction("rvActionTableDeleteTable1",
        QStringLiteral("Verwijder tabel|Verwijdert geselecteerde tabel"),
        [](QTextCursor &c) { return richtext::deletetable(c); });
    actionMergeCells = tableaction("rvActionTableMergeCells1",
        QStringLiteral("Samenvoegen van cellen|Voegt geselecteerde cellen samen"),
        [](QTextCursor &c) { return richtext::mergecells(c); });
    actionSplitCells = tableaction("rvActionTableSplitCells1",
        QStringLiteral("Splitsen van cellen|Splitst de geselecteerde cel"),
        [](QTextCursor &c) { return richtext::splitcells(c); });

    // Side value 0 clears every border of the cell; any other value toggles those sides, which can
    // be combined bit values such as borderall.
    auto borderaction = [&](const char *name, const QString &hint, int sides) {
        QAction *action = makeaction(this, name, hint.left(hint.indexOf(u'|')), hint);
        connect(action, &QAction::triggered, this, [this, sides] {
            QTextCursor cursor = m_editor->textCursor();
            const bool done = sides == 0 ? richtext::clearcellborders(cursor)
                                         : richtext::togglecellborder(cursor, sides);
            if (!done)
                activeplatform().beep();
            updatestates();
        });
        return action;
    };
    actionBorderLeft = borderaction("rvActionTableCellLeftBorder1",
        QStringLiteral("Rand links|Toont of verbergt linkerrand van cel"), richtext::borderleft);
    actionBorderRight = borderaction("rvActionTableCellRightBorder1",
        QStringLiteral("Rand rechts|Toont of verbergt rechterrand van cel"), richtext::borderright);
    actionBorderTop = borderaction("rvActionTableCellTopBorder1",
        QStringLiteral("Rand boven|Toont of verbergt bovenrand van cel"), richtext::bordertop);
    actionBorderBottom = borderaction("rvActionTableCellBottomBorder1",
        QStringLiteral("Rand onder|Toont of verbergt onderrand van cel"), richtext::borderbottom);
    actionBorderAll = borderaction("rvActionTableCellAllBorders1",
        QStringLiteral("Alle randen|Toont of verbergt alle randen van een cel"),
        richtext::borderall);
    actionBorderNone = borderaction(
        "rvActionTableCellNoBorders1", QStringLiteral("Geen randen|Verbergt alle celranden"), 0);
    // Only the per-side and all-sides buttons show a state; Geen randen is a plain command.
    for (QAction *action : { actionBorderLeft, actionBorderRight, actionBorderTop,
             actionBorderBottom, actionBorderAll }) {
        action->setCheckable(true);
    }
}

void RichTextPanel::buildtoolbars()
{
    // The names give each toolbar a fixed object name, for example for saving window state.
    static const char *const names[3] = { "ToolBar1", "ToolBar2", "ToolBar3" };
    for (int i = 0; i < 3; ++i) {
        m_toolbars[i] = new QToolBar(this);
        m_toolbars[i]->setObjectName(QLatin1String(names[i]));
        m_toolbars[i]->setIconSize(QSize(16, 16));
    }
    // The first bar mixes file, edit and cell-border commands; the order here is the order
    // showShowtoolbarbuttons restores buttons to.
    m_toolbars[0]->addActions({ actionNew, actionOpen, actionSave, actionPrintPreview,
        actionQuickPrint, actionFind, actionCut, actionCopy, actionPaste, actionUndo, actionRedo,
        actionInsertPicture, actionBackground, actionBorderLeft, actionBorderRight,
        actionBorderTop, actionBorderBottom, actionBorderAll, actionBorderNone });
    m_toolbars[1]->addAction(actionParaBackground);
    m_toolbars[1]->addActions(m_alignment->actions());
    m_toolbars[1]->addActions({ actionBullets, actionNumbering, actionIndentInc,
        actionIndentDec, actionInsertTable, actionColumnLeft, actionColumnRight, actionRowAbove,
        actionRowBelow, actionDeleteRows, actionDeleteColumns, actionDeleteTable,
        actionMergeCells, actionSplitCells });
    // Size box first, then font box, then the character styles.
    m_toolbars[2]->addWidget(m_cmbFontSize);
    m_toolbars[2]->addWidget(m_cmbFont);
    m_toolbars[2]->addActions({ actionBold, actionItalic, actionUnderline, actionStrikeOut,
        actionOverline, actionFontGrow, actionFontShrink, actionTextColour, actionTextBackground,
        actionInsertLink });
    // The original order of each bar is recorded here; showtoolbarbuttons uses it to put a removed
    // button back in its place.
    for (int i = 0; i < 3; ++i)
        m_toolbaractions[i] = m_toolbars[i]->actions();
    // The editor's shortcuts work while the text has the focus; menus of a window that holds
    // the panel carry the same actions.
    const QList<QAction *> all = findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly);
    for (QAction *action : all)
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Find next, replace and select all sit on no toolbar, and a shortcut works only for an action
    // added to some widget; adding these to the panel makes their keys work while the focus is
    // inside it.
    addActions({ actionNew, actionOpen, actionSave, actionFind, actionFindNext, actionReplace,
        actionUndo, actionRedo, actionSelectAll, actionBold, actionItalic, actionUnderline });
}

void RichTextPanel::showtoolbarbuttons(const QList<QAction *> &actions, bool shown)
{
    // Hiding a toolbar's button widget does not last (the toolbar shows it again at its next
    // layout) and hiding the action would take it out of the menus too: the button goes.
    for (int i = 0; i < 3; ++i) {
        // Each bar is checked separately, since an action belongs to at most the bars it was first
        // placed on.
        QToolBar *bar = m_toolbars[i];
        const QList<QAction *> &all = m_toolbaractions[i];
        for (QAction *action : actions) {
            const qsizetype place = all.indexOf(action);
            // Actions that were never on this bar, or already shown or hidden as asked, are
            // skipped, so repeated calls change nothing.
            if (place < 0 || bar->actions().contains(action) == shown)
                continue;
            if (!shown) {
                bar->removeAction(action);
                continue;
            }
            QAction *before = nullptr;
            // The button goes before the next action of the original order that is still on the
            // bar. With original [A, B, C] and bar [A, C], showing B inserts it before C; with no
            // later action present, before stays null and insertAction appends.
            for (qsizetype n = place + 1; n < all.size() && !before; ++n) {
                if (bar->actions().contains(all.at(n)))
                    before = all.at(n);
            }
            bar->insertAction(before, action);
        }
    }
}

// Without a selection only the format for the next typed text changes; with one, every run in it
// gets the merged properties.
void RichTextPanel::mergeformat(const QTextCharFormat &format)
{
    // The selection, or the format that typing continues with.
    m_editor->mergeCurrentCharFormat(format);
}

void RichTextPanel::growfont(int delta)
{
    // A run with no point size of its own uses the document's default size. Sizes never drop below
    // 1: 11 + 1 gives 12, and 1 - 1 stays 1.
    const double fallback = m_editor->document()->defaultFont().pointSizeF();
    auto grown = [&](const QTextCharFormat &format) {
        const double size = format.fontPointSize() > 0 ? format.fontPointSize() : fallback;
        QTextCharFormat change;
        change.setFontPointSize(qMax(1.0, size + delta));
        return change;
    };
    QTextCursor cursor = m_editor->textCursor();
    // With no selection only the format for typing grows.
    if (!cursor.hasSelection()) {
        m_editor->mergeCurrentCharFormat(grown(m_editor->currentCharFormat()));
        return;
    }
    // Runs keep their own sizes relative to each other: one piece at a time.
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    // A single edit block, so one undo takes back all pieces.
    cursor.beginEditBlock();
    int position = start;
    // A cursor's charFormat is that of the character before its position, so position + 1 reads
    // the character at position. Each piece runs while that format stays equal. Example: with
    // 10..14 at 12 pt and 15..19 at 10 pt, selection 10..20 becomes 10..15 at 13 pt and 15..20 at
    // 11 pt.
    while (position < end) {
        QTextCursor piece(m_editor->document());
        piece.setPosition(position + 1);
        const QTextCharFormat format = piece.charFormat();
        int next = position + 1;
        while (next < end) {
            piece.setPosition(next + 1);
            if (piece.charFormat() != format)
                break;
            ++next;
        }
        piece.setPosition(position);
        piece.setPosition(next, QTextCursor::KeepAnchor);
        piece.mergeCharFormat(grown(format));
        position = next;
    }
    cursor.endEditBlock();
    // The size box shows the new size at the cursor.
    editorCurTextStyleChanged();
}

void RichTextPanel::indent(int delta)
{
    QTextCursor cursor = m_editor->textCursor();
    richtext::changeindent(cursor, delta);
}

QColor RichTextPanel::pickcolour(QAction *action, const QColor &initial)
{
    // The button that called the picker stays pressed while it is open.
    QList<QToolButton *> buttons;
    // The action can have a button on more than one bar; each is held down while the picker is
    // open and released when it closes, whether or not a colour was chosen.
    for (QToolBar *bar : m_toolbars) {
        if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action)))
            buttons.append(button);
    }
    for (QToolButton *button : std::as_const(buttons))
        button->setDown(true);
    // The action's tooltip serves as the dialog's title, and the caller gets an invalid colour on
    // cancel.
    const QColor colour =
        EditorDialogs::current().colour(this, initial, action->toolTip());
    for (QToolButton *button : std::as_const(buttons))
        button->setDown(false);
    return colour;
}

void RichTextPanel::insertpicture()
{
    const QString path = EditorDialogs::current().openfilename(this,
        QStringLiteral("Invoegen illustratie"),
        QStringLiteral("Illustraties (*.bmp *.jpg *.jpeg *.png *.gif);;Alle bestanden (*)"));
    // Empty path: the dialog was cancelled.
    if (path.isEmpty())
        return;
    QTextCursor cursor = m_editor->textCursor();
    QString error;
    // On failure the error text from richtext is shown and the view's cursor stays where it was.
    if (!richtext::insertpicturefile(cursor, path, &error)) {
        MessageDialog::show(this, MessageDialog::Error, error);
        return;
    }
    m_editor->setTextCursor(cursor);
}

void RichTextPanel::insertlink()
{
    QTextCursor cursor = m_editor->textCursor();
    EditorDialogs::Link link;
    // The link is looked up at the selection start, which is the cursor position when nothing is
    // selected. With no selection on a link, the whole link is then selected, so the dialog edits
    // and replaces it entirely.
    link.target = richtext::linkat(*m_editor->document(), cursor.selectionStart());
    // Editing the link under the cursor replaces the whole of it.
    if (!cursor.hasSelection() && !link.target.isEmpty())
        cursor = richtext::selectlinkat(*m_editor->document(), cursor.position());
    // Prefilled with the selected text, which is empty for a new link typed at the caret.
    link.text = cursor.selectedText();
    if (!EditorDialogs::current().link(this, &link))
        return;
    richtext::insertlink(cursor, link.text, link.target, m_editor->linkstyle());
    m_editor->setTextCursor(cursor);
}

void RichTextPanel::updatestates()
{
    const QTextCharFormat format = m_editor->currentCharFormat();
    // Any weight from Bold up checks the button, so heavier weights also show as bold.
    actionBold->setChecked(format.fontWeight() >= QFont::Bold);
    actionItalic->setChecked(format.fontItalic());
    actionUnderline->setChecked(format.fontUnderline());
    actionStrikeOut->setChecked(format.fontStrikeOut());
    actionOverline->setChecked(format.fontOverline());
    // The tests run centre, right, justify; anything else, including no alignment bits at all,
    // checks Links uitlijnen.
    const Qt::Alignment alignment = m_editor->alignment() & Qt::AlignHorizontal_Mask;
    if (alignment & Qt::AlignHCenter)
        actionAlignCenter->setChecked(true);
    else if (alignment & Qt::AlignRight)
        actionAlignRight->setChecked(true);
    else if (alignment & Qt::AlignJustify)
        actionAlignJustify->setChecked(true);
    else
        actionAlignLeft->setChecked(true);
    const QTextCursor cursor = m_editor->textCursor();
    // Both checks come from the list at the cursor, so at most one of them is normally on.
    actionBullets->setChecked(richtext::haslist(cursor, richtext::listkind::bullets));
    actionNumbering->setChecked(richtext::haslist(cursor, richtext::listkind::numbering));
    // Table commands only where there is a table.
    const bool intable = cursor.currentTable() != nullptr;
    // Table commands are enabled only when the cursor is inside a table.
    for (QAction *action : { actionColumnLeft, actionColumnRight, actionRowAbove, actionRowBelow,
             actionDeleteRows, actionDeleteColumns, actionDeleteTable, actionMergeCells,
             actionSplitCells, actionBorderLeft, actionBorderRight, actionBorderTop,
             actionBorderBottom, actionBorderAll, actionBorderNone }) {
        action->setEnabled(intable);
    }
    // Border checks are false outside a table, so disabled buttons never show as pressed.
    actionBorderLeft->setChecked(intable && richtext::cellbordershown(cursor, richtext::borderleft));
    actionBorderRight->setChecked(
        intable && richtext::cellbordershown(cursor, richtext::borderright));
    actionBorderTop->setChecked(intable && richtext::cellbordershown(cursor, richtext::bordertop));
    actionBorderBottom->setChecked(
        intable && richtext::cellbordershown(cursor, richtext::borderbottom));
    actionBorderAll->setChecked(intable && richtext::cellbordershown(cursor, richtext::borderall));
}

void RichTextPanel::editorCurTextStyleChanged()
{
    // While set, cmbFontClick and cmbFontSizeClick change nothing, so filling the boxes from the
    // text never writes a font back into it. The scope guard clears it on every way out.
    m_updating = true;
    const auto guard = qScopeGuard([this] { m_updating = false; });
    const QTextCharFormat format = m_editor->currentCharFormat();
    // resolve fills what the format leaves unset from the document's default font, so family and
    // size always have a value.
    const QFont font = format.font().resolve(m_editor->document()->defaultFont());
    const QStringList families = format.fontFamilies().toStringList();
    const QString family = families.isEmpty() ? font.family() : families.first();
    const int index = m_cmbFont->findText(family, Qt::MatchExactly);
    // A family missing from the box gives index -1; the box then shows the name as typed text
    // instead of a wrong entry.
    m_cmbFont->setCurrentIndex(index);
    if (index < 0)
        m_cmbFont->setEditText(family);
    fillsizes(m_cmbFont->currentText());
    const double points = format.fontPointSize() > 0 ? format.fontPointSize() : font.pointSizeF();
    // Rounded to whole points: 10.5 pt shows as 11.
    m_cmbFontSize->setEditText(QString::number(qRound(points)));
    updatestates();
}

// The size list shows the sizes of the font; it is filled again only for another font, since
// the boxes follow every move of the cursor.
void RichTextPanel::fillsizes(const QString &family)
{
    // Refilling is skipped for the same family once the list has entries, since this runs on every
    // cursor move.
    if (family == m_sizesfamily && m_cmbFontSize->count() > 0)
        return;
    m_sizesfamily = family;
    // clear() also empties the edit text, so the size shown is saved first and put back after
    // refilling.
    const QString sizetext = m_cmbFontSize->currentText();
    QList<int> sizes = QFontDatabase::pointSizes(family);
    // A family with no listed sizes gets the standard sizes instead of an empty list.
    if (sizes.isEmpty())
        sizes = QFontDatabase::standardSizes();
    m_cmbFontSize->clear();
    for (int size : std::as_const(sizes))
        m_cmbFontSize->addItem(QString::number(size));
    m_cmbFontSize->setEditText(sizetext);
}

void RichTextPanel::cmbFontClick()
{
    // The box is editable: its text is the selected entry or what was typed.
    const QString name = m_cmbFont->currentText();
    // The size list follows the box even during updates; only the change to the text is held back.
    fillsizes(name);
    if (m_updating)
        return;
    // Runs on every exit after this point, including the beep for an unknown name; focus moves
    // only when m_focusafterfontname is set.
    const auto focus = qScopeGuard([this] {
        if (m_focusafterfontname)
            m_editor->setFocus();
    });
    // Only an exact name from the list is applied; anything else beeps and leaves the text as it
    // was.
    const int index = m_cmbFont->findText(name, Qt::MatchExactly);
    if (index < 0) {
        activeplatform().beep();
        return;
    }
    // Selecting the entry makes the box show the list's spelling of the name.
    m_cmbFont->setCurrentIndex(index);
    QTextCharFormat format;
    format.setFontFamilies(QStringList { name });
    mergeformat(format);
}

void RichTextPanel::cmbFontSizeClick()
{
    if (m_updating)
        return;
    bool ok = false;
    // The typed text is trimmed and read as a whole number. "12 " gives 12; "abc", 0 or anything
    // above 1638 beeps and changes nothing. The focus returns to the text in both cases.
    const int size = m_cmbFontSize->currentText().trimmed().toInt(&ok);
    if (!ok || size <= 0 || size > 1638) {
        activeplatform().beep();
    } else {
        QTextCharFormat format;
        format.setFontPointSize(size);
        mergeformat(format);
    }
    m_editor->setFocus();
}

void RichTextPanel::setfilename(const QString &path)
{
    m_filename = path;
    // The printer's title is the bare file name, or Untitled.rvf with no file.
    m_printer->settitle(path.isEmpty() ? untitled : QFileInfo(path).fileName());
}

void RichTextPanel::newdocument()
{
    QTextDocument *doc = m_editor->document();
    // Undo history is cleared, so undo cannot bring back the previous document.
    m_editor->clear();
    doc->clearUndoRedoStacks();
    // The margin is set to 0 and the shared default background is applied to every new document.
    doc->setDocumentMargin(0);
    richtext::applybackground(doc, defaultcolour());
    // The styles of a document read before are not this one's.
    doc->setProperty(richtext::textstylenamesproperty, QVariant());
    // All three style properties are cleared, so a later save does not carry the previous
    // document's style names.
    doc->setProperty(richtext::parastylenamesproperty, QVariant());
    doc->setProperty(richtext::stylesheetproperty, QVariant());
    // Neither a damaged source nor saved file bytes exist for a new text, so writefile will always
    // write it in full.
    m_damaged = false;
    m_openedbytes.clear();
    setfilename(QString());
    // A new document counts as changed, as starting one is an edit of what was there.
    setmodified(true);
    // The true flag goes with every new, unnamed document, both here and in emptytext.
    emit documentfilechanged(untitled, true);
    // Last step, so the boxes show the format of the cleared text and not what the old cursor
    // typed with.
    cursortostart();
}

void RichTextPanel::emptytext()
{
    QTextDocument *doc = m_editor->document();
    QTextCursor cursor(doc);
    // Done as one edit block, so unlike newdocument a single undo restores the old text.
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    // What is left is one paragraph that still has the first one's looks.
    if (QTextList *list = cursor.currentList())
        list->remove(cursor.block());
    // The remaining paragraph also loses any list, block format and character format left from the
    // first paragraph.
    cursor.setBlockFormat(QTextBlockFormat());
    cursor.setBlockCharFormat(QTextCharFormat());
    richtext::applybackground(doc, defaultcolour());
    cursor.endEditBlock();
    // A new text: saving it never writes over the file the old one came from.
    m_damaged = false;
    m_openedbytes.clear();
    // Dropping the file name sends the next save through savedocumentas, never over the old file.
    setfilename(QString());
    emit documentfilechanged(untitled, true);
    cursortostart();
}

void RichTextPanel::cursortostart()
{
    // The editor's cursor keeps the format it typed with through clear() and through a load
    // by another cursor: a fresh one takes the format of the text itself.
    m_editor->setTextCursor(QTextCursor(m_editor->document()));
    // The boxes and check marks are refreshed for the fresh cursor.
    editorCurTextStyleChanged();
}

bool RichTextPanel::opendocument(const QString &path)
{
    QTextDocument *doc = m_editor->document();
    QString error;
    richtext::fileformat format = richtext::fileformat::text;
    bool damaged = false;
    // On failure the error is shown and the current text, file name and flags are left untouched.
    if (!richtext::openfile(path, doc, &format, &error, &damaged)) {
        MessageDialog::show(this, MessageDialog::Error, error);
        return false;
    }
    m_damaged = damaged;
    // The file's bytes are kept so an unchanged text can be saved as an exact copy. If reading
    // them fails they are dropped and writefile writes the document instead.
    if (!richtext::readbounded(path, &m_openedbytes, &error))
        m_openedbytes.clear();
    // The undo history of the previous text does not apply to the loaded one.
    doc->clearUndoRedoStacks();
    setfilename(path);
    // The text now differs from what it replaced; the file itself is unchanged.
    m_modified = true;
    // m_modified marks the text as changed from what was shown, while the document flag marks it
    // as equal to the file, so closequery does not ask right after opening.
    doc->setModified(false);
    emit documentfilechanged(path, false);
    // A fresh cursor at the start, so typing continues with the loaded text's format.
    cursortostart();
    return true;
}

bool RichTextPanel::savedocument()
{
    // In place only for the formats the editor saves; anything else gets a new name.
    const richtext::namedformat format = richtext::formatofname(m_filename);
    // Only .rvf and .rtf names are saved in place. No name, or another extension such as
    // notes.htm, goes through the save-as dialog.
    if (m_filename.isEmpty() || (format != richtext::namedformat::rvf && format != richtext::namedformat::rtf))
        return savedocumentas();
    return writefile(m_filename);
}

bool RichTextPanel::savedocumentas()
{
    // The dialog starts from a name derived from the current one.
    QString proposed = richtext::proposedsavename(m_filename);
    QString path = EditorDialogs::current().savefilename(this, QStringLiteral("Opslaan als"), proposed,
        QStringLiteral("RichView Files (*.rvf);;RTF-bestanden (*.rtf)"));
    if (path.isEmpty())
        return false;
    // A name typed without an extension is saved as RVF: "brief" becomes "brief.rvf".
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".rvf");
    return writefile(path);
}

bool RichTextPanel::writefile(const QString &path)
{
    QTextDocument *doc = m_editor->document();
    const richtext::namedformat format = richtext::formatofname(path);
    // samefile compares absolute paths, so a relative and an absolute path to the same file count
    // as one.
    const bool samefile = !m_filename.isEmpty() && QFileInfo(path).absoluteFilePath() == QFileInfo(m_filename).absoluteFilePath();
    // An unchanged text opened from a file of this format is that file's own bytes.
    const bool unchanged = !doc->isModified() && !m_openedbytes.isEmpty() && format != richtext::namedformat::none
        && format == richtext::formatofname(m_filename);
    // Three cases follow. An unchanged text saved to another path copies the opened bytes. An
    // unchanged text saved to its own file writes nothing, since the file already holds it. A
    // changed text is written from the document.
    QString error;
    QStringList warnings;
    bool done = true;
    if (unchanged && !samefile) {
        done = savebytes(path, m_openedbytes, &error);
    } else if (!unchanged) {
        // A file that could not be read entirely would lose its unread part when overwritten, so
        // writing over it needs the author's confirmation; any other answer aborts the save.
        if (m_damaged && samefile) {
            const QString question = QStringLiteral(
                "%1 kon niet helemaal gelezen worden. Wat na de beschadiging stond gaat verloren als "
                "het bestand overschreven wordt. Toch opslaan?").arg(QFileInfo(path).fileName());
            if (MessageDialog::show(this, MessageDialog::Confirmation, question,
                    MessageDialog::Yes | MessageDialog::No) != MessageDialog::Yes)
                return false;
        }
        // A name whose extension maps to no format is written as RTF; all others go to
        // writedocumentfile, which may collect warnings.
        done = format == richtext::namedformat::none
            ? richtext::savertf(*doc, path, &error)
            : richtext::writedocumentfile(*doc, path, m_sheet, &warnings, &error);
        if (done) {
            // After a write the file no longer matches the opened bytes or the damaged source, so
            // both are dropped.
            m_damaged = false;
            m_openedbytes.clear();
        }
    }
    if (!done) {
        MessageDialog::show(this, MessageDialog::Error, error);
        return false;
    }
    // Warnings are shown only after a successful save and do not undo it.
    if (!warnings.isEmpty())
        MessageDialog::show(this, MessageDialog::Warning,
            QStringLiteral("Niet alles kon als RVF worden opgeslagen:\n") + warnings.join(QLatin1Char('\n')));
    // Reached in every successful case, including the one that wrote nothing, so the name, the
    // modified flag and the listeners always agree.
    setfilename(path);
    doc->setModified(false);
    emit documentfilechanged(path, false);
    return true;
}

bool RichTextPanel::exportdocument()
{
    // The proposal keeps the folder and the full base name: /docs/a.b.rvf gives /docs/a.b.htm.
    const QString base = m_filename.isEmpty() ? QStringLiteral("Untitled") :
        QFileInfo(m_filename).path() + u'/' + QFileInfo(m_filename).completeBaseName();
    QString path = EditorDialogs::current().savefilename(this, QStringLiteral("Exporteer"),
        base + QStringLiteral(".htm"),
        QStringLiteral("HTML-bestanden (*.htm *.html);;RTF-bestanden (*.rtf)"));
    if (path.isEmpty())
        return false;
    // The extension is compared in lower case, so .RTF also exports as RTF; any other extension,
    // or none, gives HTML, and a missing one is added as .htm.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix.isEmpty())
        path += QStringLiteral(".htm");
    QString error;
    const bool rtf = suffix == u"rtf";
    const bool done = rtf ? richtext::savertf(*m_editor->document(), path, &error)
                          : richtext::exporthtml(*m_editor->document(), path, &error);
    if (!done)
        MessageDialog::show(this, MessageDialog::Error, error);
    return done;
}

bool RichTextPanel::closequery()
{
    // Only the document's flag counts, so a text just opened or saved closes without a question.
    if (!m_editor->document()->isModified())
        return true;
    const QString name =
        m_filename.isEmpty() ? untitled : QFileInfo(m_filename).fileName();
    const MessageDialog::Button answer = MessageDialog::show(this, MessageDialog::Confirmation,
        QStringLiteral("Wijzigingen in %1 opslaan?").arg(name),
        MessageDialog::Yes | MessageDialog::No | MessageDialog::Cancel);
    // Yes closes only if the save succeeds; cancelling the save dialog keeps the panel open. No
    // closes without saving, and Cancel keeps it open.
    if (answer == MessageDialog::Yes)
        return savedocument();
    return answer == MessageDialog::No;
}

void RichTextPanel::contextmenu(const QPoint &position)
{
    // The editing commands where the author clicked; table commands inside a table.
    QMenu menu(this);
    // The menu reuses the panel's actions, so enabled states and shortcuts match the toolbars.
    menu.addActions({ actionCut, actionCopy, actionPaste });
    menu.addSeparator();
    menu.addActions({ actionBold, actionItalic, actionUnderline, actionTextColour,
        actionTextBackground });
    menu.addSeparator();
    menu.addActions({ actionInsertLink, actionInsertPicture, actionInsertTable });
    if (m_editor->textCursor().currentTable()) {
        // The table submenu is added only when the cursor is inside a table.
        QMenu *table = menu.addMenu(QStringLiteral("Tabel"));
        table->addActions({ actionRowAbove, actionRowBelow, actionColumnLeft, actionColumnRight,
            actionDeleteRows, actionDeleteColumns, actionDeleteTable, actionMergeCells,
            actionSplitCells });
    }
    // The position comes from the editor's context-menu signal and is mapped from the viewport to
    // the screen; exec blocks until the menu closes.
    menu.exec(m_editor->viewport()->mapToGlobal(position));
}
