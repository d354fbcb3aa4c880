/*
 * Builds and runs the Qt dialogs behind the editor window's menu-only questions, and keeps a
 * replaceable instance for tests. current() returns the built-in instance unless settest stored
 * another. List choices, whole numbers and fonts go through the standard Qt input and font
 * dialogs. The paragraph, extended font and table dialogs build a form with the helpers below,
 * remember what each box first showed, and after runform accepts write back only the fields whose
 * value moved. Lengths stay in pixels in the format and are shown in centimetres through
 * pixelspercm.
 */
#include "menudialogs.h"

#include "dialogform.h"

#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QInputDialog>
#include <QSpinBox>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextTableFormat>

namespace {

// Null means the built-in dialogs are used; settest is the only writer, and passing null restores
// them.
MenuDialogs *testdialogs = nullptr;

// Lengths in the document are pixels at 96 per inch; the author sees centimetres.
constexpr double pixelspercm = 96 / 2.54;

using dialogform::makeform;
using dialogform::runform;

// The first-line indent passes -50 as minimum so a hanging indent can be entered; margins pass 0.
// The spin box keeps two decimals, so 37.8 px shows as 1.00 cm (37.8 / 37.795 = 1.0001).
QDoubleSpinBox *centimetres(QFormLayout *form, const QString &label, double pixels, double minimum)
{
    auto *box = new QDoubleSpinBox;
    box->setRange(minimum, 50);
    box->setDecimals(2);
    box->setSingleStep(0.25);
    box->setSuffix(QStringLiteral(" cm"));
    box->setValue(pixels / pixelspercm);
    form->addRow(label, box);
    return box;
}

// Whether the author changed the length the box showed; rounded to hundredths of a
// centimetre, it only differs from the exact one when edited.
bool edited(const QDoubleSpinBox *box, double pixels)
{
    // The length is rounded exactly as the box rounded it when filled. One is added on both sides
    // because qFuzzyCompare compares relatively and never matches a value against zero. Example:
    // 37.8 px gives shown 1.00; an untouched box also holds 1.00, so nothing is written and 37.8
    // stays instead of becoming 37.795.
    const double shown = QString::number(pixels / pixelspercm, 'f', box->decimals()).toDouble();
    return !qFuzzyCompare(box->value() + 1, shown + 1);
}

QSpinBox *whole(QFormLayout *form, const QString &label, int value, int minimum, int maximum,
    const QString &suffix)
{
    auto *box = new QSpinBox;
    box->setRange(minimum, maximum);
    box->setSuffix(suffix);
    box->setValue(value);
    form->addRow(label, box);
    return box;
}

// A negative index, such as a format matching none of the items, starts the list on its first
// entry.
QComboBox *list(QFormLayout *form, const QString &label, const QStringList &items, int index)
{
    auto *box = new QComboBox;
    box->addItems(items);
    box->setCurrentIndex(qMax(0, index));
    form->addRow(label, box);
    return box;
}

} // namespace

MenuDialogs &MenuDialogs::current()
{
    // Built on first use and kept for the rest of the program; a test instance only shadows it
    // while set.
    static MenuDialogs real;
    return testdialogs ? *testdialogs : real;
}

void MenuDialogs::settest(MenuDialogs *dialogs)
{
    testdialogs = dialogs;
}

bool MenuDialogs::choose(QWidget *parent, const QString &title, const QString &label,
    const QStringList &items, int *index)
{
    bool ok = false;
    // The list is not editable, and a negative index starts on the first item.
    const QString chosen =
        QInputDialog::getItem(parent, title, label, items, qMax(0, *index), false, &ok);
    // Cancel, or a text not among the items, leaves *index unchanged.
    if (!ok || !items.contains(chosen))
        return false;
    *index = int(items.indexOf(chosen));
    return true;
}

bool MenuDialogs::number(QWidget *parent, const QString &title, const QString &label, int *value,
    int minimum, int maximum)
{
    bool ok = false;
    // Step 1; *value is the starting number and is overwritten only on OK.
    const int n = QInputDialog::getInt(parent, title, label, *value, minimum, maximum, 1, &ok);
    if (ok)
        *value = n;
    return ok;
}

bool MenuDialogs::font(QWidget *parent, QFont *font)
{
    bool ok = false;
    // On cancel the font the caller passed stays as it was.
    const QFont chosen = QFontDialog::getFont(&ok, *font, parent, QStringLiteral("Lettertype"));
    if (ok)
        *font = chosen;
    return ok;
}

// Each dialog writes back only the fields the author changed: a field that merely shows a
// rounded or mixed value never overwrites the exact one.

bool MenuDialogs::paragraph(QWidget *parent, QTextBlockFormat *format)
{
    // The dialog lives on the stack, so the form's boxes, parented to it by the form layout, go
    // with it when this returns.
    QDialog dialog(parent);
    QFormLayout *form = makeform(dialog, QStringLiteral("Paragraaf"));
    // The mask keeps only horizontal bits. AlignLeft|AlignAbsolute and a bare AlignLeft both fall
    // through to 0, since only centre, right and justify are tested.
    const Qt::Alignment horizontal = format->alignment() & Qt::AlignHorizontal_Mask;
    const int current = horizontal & Qt::AlignHCenter ? 1
        : horizontal & Qt::AlignRight                 ? 2
        : horizontal & Qt::AlignJustify               ? 3
                                                      : 0;
    // The order of these items must match the alignments table below, because the chosen index is
    // looked up there.
    QComboBox *alignment = list(form, QStringLiteral("&Uitlijning:"),
        { QStringLiteral("Links"), QStringLiteral("Centreren"), QStringLiteral("Rechts"),
            QStringLiteral("Uitvullen") },
        current);
    QDoubleSpinBox *left = centimetres(form, QStringLiteral("Inspringen &links:"), format->leftMargin(), 0);
    QDoubleSpinBox *right = centimetres(form, QStringLiteral("Inspringen &rechts:"), format->rightMargin(), 0);
    QDoubleSpinBox *first = centimetres(form, QStringLiteral("&Eerste regel:"), format->textIndent(), -50);
    QSpinBox *before = whole(form, QStringLiteral("Ruimte &voor:"), qRound(format->topMargin()), 0, 500, QStringLiteral(" px"));
    QSpinBox *after = whole(form, QStringLiteral("Ruimte &na:"), qRound(format->bottomMargin()), 0, 500, QStringLiteral(" px"));
    // The whole-pixel values shown are remembered because qRound may have changed them; a top
    // margin of 6.4 px shows 6 and is left at 6.4 unless edited.
    const int shownbefore = before->value();
    const int shownafter = after->value();
    if (!runform(dialog, form))
        return false;
    // AlignAbsolute keeps left and right literal in right-to-left text, as the toolbar's alignment
    // actions do.
    static const Qt::Alignment alignments[4] = { Qt::AlignLeft | Qt::AlignAbsolute, Qt::AlignHCenter,
        Qt::AlignRight | Qt::AlignAbsolute, Qt::AlignJustify };
    // qBound keeps any out-of-range index inside the four-entry table.
    if (alignment->currentIndex() != current)
        format->setAlignment(alignments[qBound(0, alignment->currentIndex(), 3)]);
    if (edited(left, format->leftMargin()))
        format->setLeftMargin(left->value() * pixelspercm);
    if (edited(right, format->rightMargin()))
        format->setRightMargin(right->value() * pixelspercm);
    if (edited(first, format->textIndent()))
        format->setTextIndent(first->value() * pixelspercm);
    if (before->value() != shownbefore)
        format->setTopMargin(before->value());
    if (after->value() != shownafter)
        format->setBottomMargin(after->value());
    return true;
}

bool MenuDialogs::extendedfont(QWidget *parent, QTextCharFormat *format)
{
    QDialog dialog(parent);
    QFormLayout *form = makeform(dialog, QStringLiteral("Lettertype uitgebreid"));
    const bool percentage = format->fontLetterSpacingType() == QFont::PercentageSpacing;
    // Only a percentage spacing is shown as such; an absolute spacing or none shows as 100 %, and
    // stays as it was unless the box is edited.
    const int spacing = format->hasProperty(QTextFormat::FontLetterSpacing) && percentage
        ? qRound(format->fontLetterSpacing())
        : 100;
    QSpinBox *letters = whole(form, QStringLiteral("&Letterafstand:"), spacing, 50, 300, QStringLiteral(" %"));
    const int shownspacing = letters->value();
    const int position = format->verticalAlignment() == QTextCharFormat::AlignSuperScript ? 1
        : format->verticalAlignment() == QTextCharFormat::AlignSubScript                  ? 2
                                                                                          : 0;
    QComboBox *vertical = list(form, QStringLiteral("&Positie:"),
        { QStringLiteral("Normaal"), QStringLiteral("Superschrift"), QStringLiteral("Subschrift") },
        position);
    const int smallcaps = format->fontCapitalization() == QFont::SmallCaps ? 1 : 0;
    QComboBox *capitals = list(form, QStringLiteral("&Hoofdletters:"),
        { QStringLiteral("Normaal"), QStringLiteral("Klein kapitaal") }, smallcaps);
    if (!runform(dialog, form))
        return false;
    if (letters->value() != shownspacing) {
        // An edited value always becomes percentage spacing, even where the format held absolute
        // spacing before.
        format->setFontLetterSpacingType(QFont::PercentageSpacing);
        format->setFontLetterSpacing(letters->value());
    }
    static const QTextCharFormat::VerticalAlignment positions[3] = { QTextCharFormat::AlignNormal,
        QTextCharFormat::AlignSuperScript, QTextCharFormat::AlignSubScript };
    if (vertical->currentIndex() != position)
        format->setVerticalAlignment(positions[qBound(0, vertical->currentIndex(), 2)]);
    if (capitals->currentIndex() != smallcaps)
        format->setFontCapitalization(capitals->currentIndex() == 1 ? QFont::SmallCaps : QFont::MixedCase);
    return true;
}

bool MenuDialogs::tableproperties(QWidget *parent, QTextTableFormat *format)
{
    QDialog dialog(parent);
    QFormLayout *form = makeform(dialog, QStringLiteral("Tabel eigenschappen"));
    QSpinBox *border = whole(form, QStringLiteral("&Rand:"), qRound(format->border()), 0, 20, QStringLiteral(" px"));
    QSpinBox *padding = whole(form, QStringLiteral("&Celopvulling:"), qRound(format->cellPadding()), 0, 100, QStringLiteral(" px"));
    QSpinBox *spacing = whole(form, QStringLiteral("Cel&afstand:"), qRound(format->cellSpacing()), 0, 100, QStringLiteral(" px"));
    const QTextLength width = format->width();
    // A fixed or automatic width shows as 0, which the box displays as Automatisch; a percentage
    // width shows its value, for example 75.
    QSpinBox *percent = whole(form, QStringLiteral("&Breedte:"),
        width.type() == QTextLength::PercentageLength ? qRound(width.rawValue()) : 0, 0, 100,
        QStringLiteral(" %"));
    percent->setSpecialValueText(QStringLiteral("Automatisch"));
    const int shown[4] = { border->value(), padding->value(), spacing->value(), percent->value() };
    if (!runform(dialog, form))
        return false;
    if (border->value() != shown[0])
        format->setBorder(border->value());
    if (padding->value() != shown[1])
        format->setCellPadding(padding->value());
    if (spacing->value() != shown[2])
        format->setCellSpacing(spacing->value());
    // 0 turns into a default QTextLength, which lets the table size itself; any other value
    // becomes a percentage of the available width.
    if (percent->value() != shown[3]) {
        if (percent->value() > 0)
            format->setWidth(QTextLength(QTextLength::PercentageLength, percent->value()));
        else
            format->setWidth(QTextLength());
    }
    return true;
}
