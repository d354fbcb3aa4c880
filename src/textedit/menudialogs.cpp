#include "menudialogs.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QInputDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextTableFormat>

namespace {

MenuDialogs *testdialogs = nullptr;

// Lengths in the document are pixels at 96 per inch; the author sees centimetres.
constexpr double pixelspercm = 96 / 2.54;

// A dialog with a form and "OK"/"Annuleer".
class formdialog : public QDialog
{
public:
    formdialog(QWidget *parent, const QString &title)
        : QDialog(parent)
        , form(new QFormLayout(this))
    {
        setWindowTitle(title);
    }

    bool run()
    {
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuleer"));
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        form->addRow(buttons);
        return exec() == QDialog::Accepted;
    }

    QDoubleSpinBox *centimetres(const QString &label, double pixels, double minimum)
    {
        auto *box = new QDoubleSpinBox(this);
        box->setRange(minimum, 50);
        box->setDecimals(2);
        box->setSingleStep(0.25);
        box->setSuffix(QStringLiteral(" cm"));
        box->setValue(pixels / pixelspercm);
        form->addRow(label, box);
        return box;
    }

    QSpinBox *whole(const QString &label, int value, int minimum, int maximum, const QString &suffix)
    {
        auto *box = new QSpinBox(this);
        box->setRange(minimum, maximum);
        box->setSuffix(suffix);
        box->setValue(value);
        form->addRow(label, box);
        return box;
    }

    QComboBox *list(const QString &label, const QStringList &items, int index)
    {
        auto *box = new QComboBox(this);
        box->addItems(items);
        box->setCurrentIndex(qMax(0, index));
        form->addRow(label, box);
        return box;
    }

    QFormLayout *form;
};

} // namespace

MenuDialogs &MenuDialogs::current()
{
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
    const QString chosen =
        QInputDialog::getItem(parent, title, label, items, qMax(0, *index), false, &ok);
    if (!ok || !items.contains(chosen))
        return false;
    *index = int(items.indexOf(chosen));
    return true;
}

bool MenuDialogs::number(QWidget *parent, const QString &title, const QString &label, int *value,
    int minimum, int maximum)
{
    bool ok = false;
    const int n = QInputDialog::getInt(parent, title, label, *value, minimum, maximum, 1, &ok);
    if (ok)
        *value = n;
    return ok;
}

bool MenuDialogs::font(QWidget *parent, QFont *font)
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, *font, parent, QStringLiteral("Lettertype"));
    if (ok)
        *font = chosen;
    return ok;
}

bool MenuDialogs::paragraph(QWidget *parent, QTextBlockFormat *format)
{
    formdialog dialog(parent, QStringLiteral("Paragraaf"));
    const Qt::Alignment horizontal = format->alignment() & Qt::AlignHorizontal_Mask;
    const int current = horizontal & Qt::AlignHCenter ? 1
        : horizontal & Qt::AlignRight                 ? 2
        : horizontal & Qt::AlignJustify               ? 3
                                                      : 0;
    QComboBox *alignment = dialog.list(QStringLiteral("&Uitlijning:"),
        { QStringLiteral("Links"), QStringLiteral("Centreren"), QStringLiteral("Rechts"),
            QStringLiteral("Uitvullen") },
        current);
    QDoubleSpinBox *left = dialog.centimetres(QStringLiteral("Inspringen &links:"), format->leftMargin(), 0);
    QDoubleSpinBox *right = dialog.centimetres(QStringLiteral("Inspringen &rechts:"), format->rightMargin(), 0);
    QDoubleSpinBox *first = dialog.centimetres(QStringLiteral("&Eerste regel:"), format->textIndent(), -50);
    QSpinBox *before = dialog.whole(QStringLiteral("Ruimte &voor:"), qRound(format->topMargin()), 0, 500, QStringLiteral(" px"));
    QSpinBox *after = dialog.whole(QStringLiteral("Ruimte &na:"), qRound(format->bottomMargin()), 0, 500, QStringLiteral(" px"));
    if (!dialog.run())
        return false;
    static const Qt::Alignment alignments[4] = { Qt::AlignLeft | Qt::AlignAbsolute, Qt::AlignHCenter,
        Qt::AlignRight | Qt::AlignAbsolute, Qt::AlignJustify };
    format->setAlignment(alignments[qBound(0, alignment->currentIndex(), 3)]);
    format->setLeftMargin(left->value() * pixelspercm);
    format->setRightMargin(right->value() * pixelspercm);
    format->setTextIndent(first->value() * pixelspercm);
    format->setTopMargin(before->value());
    format->setBottomMargin(after->value());
    return true;
}

bool MenuDialogs::extendedfont(QWidget *parent, QTextCharFormat *format)
{
    formdialog dialog(parent, QStringLiteral("Lettertype uitgebreid"));
    const int spacing = format->hasProperty(QTextFormat::FontLetterSpacing)
        ? qRound(format->fontLetterSpacing())
        : 100;
    QSpinBox *letters = dialog.whole(QStringLiteral("&Letterafstand:"), spacing, 50, 300, QStringLiteral(" %"));
    const int position = format->verticalAlignment() == QTextCharFormat::AlignSuperScript ? 1
        : format->verticalAlignment() == QTextCharFormat::AlignSubScript                  ? 2
                                                                                          : 0;
    QComboBox *vertical = dialog.list(QStringLiteral("&Positie:"),
        { QStringLiteral("Normaal"), QStringLiteral("Superschrift"), QStringLiteral("Subschrift") },
        position);
    QComboBox *capitals = dialog.list(QStringLiteral("&Hoofdletters:"),
        { QStringLiteral("Normaal"), QStringLiteral("Klein kapitaal") },
        format->fontCapitalization() == QFont::SmallCaps ? 1 : 0);
    if (!dialog.run())
        return false;
    format->setFontLetterSpacingType(QFont::PercentageSpacing);
    format->setFontLetterSpacing(letters->value());
    static const QTextCharFormat::VerticalAlignment positions[3] = { QTextCharFormat::AlignNormal,
        QTextCharFormat::AlignSuperScript, QTextCharFormat::AlignSubScript };
    format->setVerticalAlignment(positions[qBound(0, vertical->currentIndex(), 2)]);
    format->setFontCapitalization(capitals->currentIndex() == 1 ? QFont::SmallCaps : QFont::MixedCase);
    return true;
}

bool MenuDialogs::tableproperties(QWidget *parent, QTextTableFormat *format)
{
    formdialog dialog(parent, QStringLiteral("Tabel eigenschappen"));
    QSpinBox *border = dialog.whole(QStringLiteral("&Rand:"), qRound(format->border()), 0, 20, QStringLiteral(" px"));
    QSpinBox *padding = dialog.whole(QStringLiteral("&Celopvulling:"), qRound(format->cellPadding()), 0, 100, QStringLiteral(" px"));
    QSpinBox *spacing = dialog.whole(QStringLiteral("Cel&afstand:"), qRound(format->cellSpacing()), 0, 100, QStringLiteral(" px"));
    const QTextLength width = format->width();
    QSpinBox *percent = dialog.whole(QStringLiteral("&Breedte:"),
        width.type() == QTextLength::PercentageLength ? qRound(width.rawValue()) : 0, 0, 100,
        QStringLiteral(" %"));
    percent->setSpecialValueText(QStringLiteral("Automatisch"));
    if (!dialog.run())
        return false;
    format->setBorder(border->value());
    format->setCellPadding(padding->value());
    format->setCellSpacing(spacing->value());
    if (percent->value() > 0)
        format->setWidth(QTextLength(QTextLength::PercentageLength, percent->value()));
    else
        format->setWidth(QTextLength());
    return true;
}
