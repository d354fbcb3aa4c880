/*
 * Implements the real colour, font and picture dialogs behind a swappable LookDialogs object.
 * current() hands out the test object when settest installed one, else a single static instance.
 * The font dialog builds its own window: the toolkit's font chooser embedded as a widget, a colour
 * swatch with a picker, and OK and cancel buttons.
 */
#include "lookdialogs.h"

#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

LookDialogs *testdialogs = nullptr;

void showcolour(QPushButton *button, const QColor &colour)
{
    button->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid palette(mid);"
                                         " background: %1; min-width: 48px; min-height: 20px; }")
                              .arg(colour.name()));
}

} // namespace

LookDialogs &LookDialogs::current()
{
    static LookDialogs real;
    // The test object is not owned here; it must stay alive until settest(nullptr) is called.
    return testdialogs ? *testdialogs : real;
}

void LookDialogs::settest(LookDialogs *dialogs)
{
    testdialogs = dialogs;
}

QColor LookDialogs::colour(QWidget *parent, const QColor &initial)
{
    // An invalid start colour opens the picker on black; cancelling returns an invalid colour.
    return QColorDialog::getColor(initial.isValid() ? initial : QColor(Qt::black), parent,
        QStringLiteral("Kleur"));
}

bool LookDialogs::font(QWidget *parent, QFont &font, QColor &colour)
{
    // The toolkit's font dialog has no colour; the guide's fonts carry one.
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Lettertype"));
    auto *layout = new QVBoxLayout(&dialog);
    // The dialog lists installed families: start it on the one the guide's name resolves to
    // (Arial shows as its stand-in), and keep the guide's name when that one is kept.
    QFont start = font;
    const QFontInfo info(font);
    const QString resolved = info.family();
    start.setFamily(resolved);
    start.setStyleName(info.styleName());
    auto *fonts = new QFontDialog(start, &dialog);
    // No buttons of its own and plain widget flags, so it sits inside the outer dialog and the
    // outer OK and cancel decide.
    fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fonts->setWindowFlags(Qt::Widget);
    layout->addWidget(fonts, 1);

    QColor chosen = colour.isValid() ? colour : QColor(Qt::black);
    auto *row = new QHBoxLayout;
    auto *colourbutton = new QPushButton(&dialog);
    colourbutton->setObjectName(QStringLiteral("fontcolour"));
    colourbutton->setAccessibleName(QStringLiteral("Kleur"));
    colourbutton->setToolTip(QStringLiteral("Kleur"));
    showcolour(colourbutton, chosen);
    auto *label = new QPushButton(QStringLiteral("&Kleur..."), &dialog);
    row->addWidget(label);
    row->addWidget(colourbutton);
    row->addStretch(1);
    layout->addLayout(row);
    // Captures locals by reference; it can only run during dialog.exec() below, while they exist.
    // A cancelled picker returns an invalid colour and leaves `chosen` and the swatch as they
    // were.
    const auto pick = [&] {
        const QColor c = QColorDialog::getColor(chosen, &dialog, QStringLiteral("Kleur"));
        if (c.isValid()) {
            chosen = c;
            showcolour(colourbutton, chosen);
        }
    };
    QObject::connect(label, &QPushButton::clicked, &dialog, pick);
    QObject::connect(colourbutton, &QPushButton::clicked, &dialog, pick);

    auto *buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Annuleren"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);

    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Read before `font` is overwritten. If the author kept the family the guide's name resolved
    // to, the guide's own name is put back, so saving keeps it; a family the author picked is
    // stored as chosen.
    const QString family = font.family();
    font = fonts->currentFont();
    if (font.family() == resolved)
        font.setFamily(family);
    colour = chosen;
    return true;
}

QString LookDialogs::openpicture(QWidget *parent, const QString &filter, const QString &startname)
{
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Openen"), startname, filter);
}
