#include "itemtexteditor.h"

#include "richtext/editorstylesheet.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// A hint is "tooltip|status text", as the buttons carry it.
void sethint(QAction *action, const QString &hint)
{
    const qsizetype bar = hint.indexOf(u'|');
    action->setToolTip(bar < 0 ? hint : hint.left(bar));
    action->setStatusTip(bar < 0 ? QString() : hint.mid(bar + 1));
}

QAction *makeaction(QObject *parent, const QString &name, const QString &text,
    QStyle::StandardPixmap icon, const QString &hint)
{
    auto *action = new QAction(text, parent);
    action->setObjectName(name);
    if (icon != QStyle::SP_CustomBase)
        action->setIcon(QApplication::style()->standardIcon(icon));
    sethint(action, hint);
    return action;
}

} // namespace

ItemTextEditor::ItemTextEditor(QWidget *parent)
    : QWidget(parent)
    , m_editor(new QTextEdit(this))
    , m_cmbFont(new QFontComboBox(this))
    , m_cmbFontSize(new QComboBox(this))
{
    setObjectName(QStringLiteral("itemtexteditor"));
    m_editor->setObjectName(QStringLiteral("editor"));
    m_cmbFont->setObjectName(QStringLiteral("cmbFont"));
    m_cmbFontSize->setObjectName(QStringLiteral("cmbFontSize"));
    m_cmbFontSize->setEditable(true);
    m_editor->setAcceptRichText(true);

    // New text starts in the sheet's plain style.
    const richtext::editorstylesheet sheet = richtext::editorstylesheet::editor();
    m_editor->document()->setDefaultFont(sheet.charformat(0).font());

    buildactions();
    buildtoolbars();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolBar *bar : m_toolbars)
        layout->addWidget(bar);
    layout->addWidget(m_editor, 1);

    connect(m_editor, &QTextEdit::currentCharFormatChanged, this,
        &ItemTextEditor::editorCurTextStyleChanged);
    connect(m_editor, &QTextEdit::cursorPositionChanged, this, &ItemTextEditor::updatestates);
    connect(m_cmbFont, &QComboBox::activated, this, &ItemTextEditor::cmbFontClick);
    connect(m_cmbFontSize, &QComboBox::activated, this, &ItemTextEditor::cmbFontSizeClick);
    connect(m_cmbFontSize->lineEdit(), &QLineEdit::returnPressed, this,
        &ItemTextEditor::cmbFontSizeClick);
    editorCurTextStyleChanged();
    updatestates();
}

QComboBox *ItemTextEditor::cmbFont() const
{
    return m_cmbFont;
}

QToolBar *ItemTextEditor::toolbar(int index) const
{
    return index >= 0 && index < 3 ? m_toolbars[index] : nullptr;
}

bool ItemTextEditor::modified() const
{
    return m_editor->document()->isModified();
}

void ItemTextEditor::setmodified(bool modified)
{
    m_editor->document()->setModified(modified);
}

void ItemTextEditor::buildactions()
{
    const QStyle::StandardPixmap none = QStyle::SP_CustomBase;

    actionUndo = makeaction(this, QStringLiteral("rvActionUndo1"), QStringLiteral("Ongedaan maken"),
        QStyle::SP_ArrowBack, QStringLiteral("Ongedaan maken|Maakt de laatste actie ongedaan"));
    actionRedo = makeaction(this, QStringLiteral("rvActionRedo1"),
        QStringLiteral("Opnieuw uitvoeren"), QStyle::SP_ArrowForward,
        QStringLiteral("Opnieuw uitvoeren|Voert de laatste actie opnieuw uit"));
    actionCut = makeaction(this, QStringLiteral("rvActionCut1"), QStringLiteral("Knip"), none,
        QStringLiteral("Knip|Knippen van selectie en plaatst dit op het klembord"));
    actionCopy = makeaction(this, QStringLiteral("rvActionCopy1"), QStringLiteral("Kopieer"), none,
        QStringLiteral("Kopieer|Kopieeren van selectie en plaatst dit op het klembord"));
    actionPaste = makeaction(this, QStringLiteral("rvActionPaste1"), QStringLiteral("Plakken"),
        none, QStringLiteral("Plakken|Plakt de inhoud van het klembord"));
    actionUndo->setShortcut(QKeySequence::Undo);
    actionRedo->setShortcut(QKeySequence::Redo);
    actionUndo->setEnabled(false);
    actionRedo->setEnabled(false);
    actionCut->setEnabled(false);
    actionCopy->setEnabled(false);
    connect(actionUndo, &QAction::triggered, m_editor, &QTextEdit::undo);
    connect(actionRedo, &QAction::triggered, m_editor, &QTextEdit::redo);
    connect(actionCut, &QAction::triggered, m_editor, &QTextEdit::cut);
    connect(actionCopy, &QAction::triggered, m_editor, &QTextEdit::copy);
    connect(actionPaste, &QAction::triggered, m_editor, &QTextEdit::paste);
    connect(m_editor, &QTextEdit::undoAvailable, actionUndo, &QAction::setEnabled);
    connect(m_editor, &QTextEdit::redoAvailable, actionRedo, &QAction::setEnabled);
    connect(m_editor, &QTextEdit::copyAvailable, actionCut, &QAction::setEnabled);
    connect(m_editor, &QTextEdit::copyAvailable, actionCopy, &QAction::setEnabled);

    auto alignaction = [&](const QString &name, const QString &text, Qt::Alignment alignment,
                           const QString &hint) {
        QAction *action = makeaction(this, name, text, none, hint);
        action->setCheckable(true);
        action->setData(int(alignment));
        m_alignment->addAction(action);
        connect(action, &QAction::triggered, this, [this, alignment] {
            m_editor->setAlignment(alignment);
        });
        return action;
    };
    m_alignment = new QActionGroup(this);
    m_alignment->setExclusive(true);
    actionAlignLeft = alignaction(QStringLiteral("rvActionAlignLeft1"), QStringLiteral("Links"),
        Qt::AlignLeft | Qt::AlignAbsolute,
        QStringLiteral("Links uitlijnen|Links uitlijnen van tekst"));
    actionAlignCenter = alignaction(QStringLiteral("rvActionAlignCenter1"),
        QStringLiteral("Centreren"), Qt::AlignHCenter,
        QStringLiteral("Centreren|Centreert de tekst"));
    actionAlignRight = alignaction(QStringLiteral("rvActionAlignRight1"), QStringLiteral("Rechts"),
        Qt::AlignRight | Qt::AlignAbsolute,
        QStringLiteral("Rechts uitlijnen|Rechts uitlijnen van tekst"));
    actionAlignJustify = alignaction(QStringLiteral("rvActionJustify1"),
        QStringLiteral("Uitvullen"), Qt::AlignJustify,
        QStringLiteral("Uitvullen|Uitvullen van de tekst"));

    auto styleaction = [&](const QString &name, const QString &text, const QString &hint,
                           const QKeySequence &key) {
        QAction *action = makeaction(this, name, text, none, hint);
        action->setCheckable(true);
        action->setShortcut(key);
        return action;
    };
    actionBold = styleaction(QStringLiteral("rvActionFontBold1"), QStringLiteral("Vet"),
        QStringLiteral("Vet|Verandert de style van geselecteerde tekst naar vet"),
        QKeySequence::Bold);
    actionItalic = styleaction(QStringLiteral("rvActionFontItalic1"), QStringLiteral("Schuin"),
        QStringLiteral("Schuin|Verandert de style van geselecteerde tekst naar schuin"),
        QKeySequence::Italic);
    actionUnderline = styleaction(QStringLiteral("rvActionFontUnderline1"),
        QStringLiteral("Onderstrepen"),
        QStringLiteral(
            "Onderstrepen|Verandert de stijl van geselecteerde tekst naar onderstreept"),
        QKeySequence::Underline);
    actionStrikeOut = styleaction(QStringLiteral("rvActionFontStrikeOut1"),
        QStringLiteral("Doorhalen"),
        QStringLiteral("Doorhalen|Verandert de style van geselecteerde tekst naar doorhalen"),
        QKeySequence());
    actionOverline = styleaction(QStringLiteral("rvActionFontOverline1"),
        QStringLiteral("Bovenstreep"),
        QStringLiteral("Bovenstreep|Plaatst een lijn boven geselecteerde tekst"), QKeySequence());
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
    actionFontGrow = makeaction(this, QStringLiteral("rvActionFontGrowOnePoint1"),
        QStringLiteral("Groter"), none,
        QStringLiteral("Vergroot letterype met 1 punt|Vergroot lettertype van tekst met 1 punt"));
    actionFontShrink = makeaction(this, QStringLiteral("rvActionFontShrinkOnePoint1"),
        QStringLiteral("Kleiner"), none,
        QStringLiteral(
            "Verklein letterype met 1 punt|Verkleint lettertype van tekst met 1 punt"));
    connect(actionFontGrow, &QAction::triggered, this, [this] { growfont(1); });
    connect(actionFontShrink, &QAction::triggered, this, [this] { growfont(-1); });
    actionIndentInc = makeaction(this, QStringLiteral("rvActionIndentInc1"),
        QStringLiteral("Inspringen vergroten"), none,
        QStringLiteral("Inspringen vergroten|Vergroot inspringen in paragraaf"));
    actionIndentDec = makeaction(this, QStringLiteral("rvActionIndentDec1"),
        QStringLiteral("Inspringen verkleinen"), none,
        QStringLiteral("Inspringen verkleinen"));
    connect(actionIndentInc, &QAction::triggered, this, [this] { indent(1); });
    connect(actionIndentDec, &QAction::triggered, this, [this] { indent(-1); });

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
}

void ItemTextEditor::buildtoolbars()
{
    static const char *const names[3] = { "ToolBar1", "ToolBar2", "ToolBar3" };
    for (int i = 0; i < 3; ++i) {
        m_toolbars[i] = new QToolBar(this);
        m_toolbars[i]->setObjectName(QLatin1String(names[i]));
        m_toolbars[i]->setIconSize(QSize(16, 16));
    }
    m_toolbars[0]->addActions({ actionCut, actionCopy, actionPaste, actionUndo, actionRedo });
    m_toolbars[1]->addActions(m_alignment->actions());
    m_toolbars[1]->addActions({ actionIndentInc, actionIndentDec });
    m_toolbars[2]->addWidget(m_cmbFontSize);
    m_toolbars[2]->addWidget(m_cmbFont);
    m_toolbars[2]->addActions({ actionBold, actionItalic, actionUnderline, actionStrikeOut,
        actionOverline, actionFontGrow, actionFontShrink });
    // The editor's shortcuts work while the text has the focus.
    for (QAction *action : actions())
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addActions({ actionCut, actionCopy, actionPaste, actionUndo, actionRedo, actionBold,
        actionItalic, actionUnderline });
}

void ItemTextEditor::mergeformat(const QTextCharFormat &format)
{
    // The selection, or the format that typing continues with.
    m_editor->mergeCurrentCharFormat(format);
}

void ItemTextEditor::growfont(int delta)
{
    const double fallback = m_editor->document()->defaultFont().pointSizeF();
    auto grown = [&](const QTextCharFormat &format) {
        const double size = format.fontPointSize() > 0 ? format.fontPointSize() : fallback;
        QTextCharFormat change;
        change.setFontPointSize(qMax(1.0, size + delta));
        return change;
    };
    QTextCursor cursor = m_editor->textCursor();
    if (!cursor.hasSelection()) {
        m_editor->mergeCurrentCharFormat(grown(m_editor->currentCharFormat()));
        return;
    }
    // Runs keep their own sizes relative to each other: one piece at a time.
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    cursor.beginEditBlock();
    int position = start;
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
    editorCurTextStyleChanged();
}

void ItemTextEditor::indent(int delta)
{
    QTextCursor cursor = m_editor->textCursor();
    QTextCursor block(m_editor->document());
    block.setPosition(cursor.selectionStart());
    const int last = m_editor->document()->findBlock(cursor.selectionEnd()).blockNumber();
    cursor.beginEditBlock();
    for (;;) {
        QTextBlockFormat format = block.blockFormat();
        format.setIndent(qMax(0, format.indent() + delta));
        block.setBlockFormat(format);
        if (block.blockNumber() >= last || !block.movePosition(QTextCursor::NextBlock))
            break;
    }
    cursor.endEditBlock();
}

void ItemTextEditor::updatestates()
{
    const QTextCharFormat format = m_editor->currentCharFormat();
    actionBold->setChecked(format.fontWeight() >= QFont::Bold);
    actionItalic->setChecked(format.fontItalic());
    actionUnderline->setChecked(format.fontUnderline());
    actionStrikeOut->setChecked(format.fontStrikeOut());
    actionOverline->setChecked(format.fontOverline());
    const Qt::Alignment alignment = m_editor->alignment() & Qt::AlignHorizontal_Mask;
    if (alignment & Qt::AlignHCenter)
        actionAlignCenter->setChecked(true);
    else if (alignment & Qt::AlignRight)
        actionAlignRight->setChecked(true);
    else if (alignment & Qt::AlignJustify)
        actionAlignJustify->setChecked(true);
    else
        actionAlignLeft->setChecked(true);
}

void ItemTextEditor::editorCurTextStyleChanged()
{
    m_updating = true;
    const auto guard = qScopeGuard([this] { m_updating = false; });
    const QTextCharFormat format = m_editor->currentCharFormat();
    const QFont font = format.font().resolve(m_editor->document()->defaultFont());
    const QStringList families = format.fontFamilies().toStringList();
    const QString family = families.isEmpty() ? font.family() : families.first();
    const int index = m_cmbFont->findText(family, Qt::MatchExactly);
    m_cmbFont->setCurrentIndex(index);
    if (index < 0)
        m_cmbFont->setEditText(family);
    cmbFontClick();
    const double points = format.fontPointSize() > 0 ? format.fontPointSize() : font.pointSizeF();
    m_cmbFontSize->setEditText(QString::number(qRound(points)));
    updatestates();
}

void ItemTextEditor::cmbFontClick()
{
    // The box is editable: its text is the selected entry or what was typed.
    const QString name = m_cmbFont->currentText();
    // The size list shows the sizes of this font, also while the boxes are being updated.
    const QString sizetext = m_cmbFontSize->currentText();
    QList<int> sizes = QFontDatabase::pointSizes(name);
    if (sizes.isEmpty())
        sizes = QFontDatabase::standardSizes();
    m_cmbFontSize->clear();
    for (int size : std::as_const(sizes))
        m_cmbFontSize->addItem(QString::number(size));
    m_cmbFontSize->setEditText(sizetext);
    if (m_updating)
        return;
    const int index = m_cmbFont->findText(name, Qt::MatchExactly);
    if (index < 0) {
        QApplication::beep();
        return;
    }
    m_cmbFont->setCurrentIndex(index);
    QTextCharFormat format;
    format.setFontFamilies(QStringList { name });
    mergeformat(format);
}

void ItemTextEditor::cmbFontSizeClick()
{
    if (m_updating)
        return;
    bool ok = false;
    const int size = m_cmbFontSize->currentText().trimmed().toInt(&ok);
    if (!ok || size <= 0) {
        QApplication::beep();
    } else {
        QTextCharFormat format;
        format.setFontPointSize(size);
        mergeformat(format);
    }
    m_editor->setFocus();
}
