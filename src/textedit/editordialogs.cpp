/*
 * Implements the real editor dialogs with Qt's standard colour and file dialogs and with two small
 * forms built through dialogform. current() hands out the test replacement when one is set, and
 * otherwise one shared real instance.
 */
#include "editordialogs.h"

#include "dialogform.h"

#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>

namespace {
EditorDialogs *testdialogs = nullptr;
}

EditorDialogs &EditorDialogs::current()
{
    // Built on the first call and kept until the program ends.
    static EditorDialogs real;
    return testdialogs ? *testdialogs : real;
}

void EditorDialogs::settest(EditorDialogs *dialogs)
{
    testdialogs = dialogs;
}

QColor EditorDialogs::colour(QWidget *parent, const QColor &initial, const QString &title)
{
    // An invalid starting colour opens the dialog on black.
    return QColorDialog::getColor(initial.isValid() ? initial : QColor(Qt::black), parent, title);
}

QString EditorDialogs::openfilename(QWidget *parent, const QString &title, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, title, QString(), filter);
}

QString EditorDialogs::savefilename(
    QWidget *parent, const QString &title, const QString &proposed, const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, title, proposed, filter);
}

bool EditorDialogs::link(QWidget *parent, Link *link)
{
    QDialog dialog(parent);
    QFormLayout *form = dialogform::makeform(dialog, QStringLiteral("Hyperlink"));
    auto *text = new QLineEdit(link->text, &dialog);
    auto *target = new QLineEdit(link->target, &dialog);
    form->addRow(QStringLiteral("&Tekst:"), text);
    form->addRow(QStringLiteral("&Doel:"), target);
    target->setFocus();
    // Cancel, or a target that is blank after trimming, returns false and leaves link untouched.
    if (!dialogform::runform(dialog, form) || target->text().trimmed().isEmpty())
        return false;
    link->text = text->text();
    // Only the target is trimmed; the text is kept as typed.
    link->target = target->text().trimmed();
    return true;
}

bool EditorDialogs::tablesize(QWidget *parent, int *rows, int *columns)
{
    QDialog dialog(parent);
    QFormLayout *form = dialogform::makeform(dialog, QStringLiteral("Invoegen tabel"));
    auto *rowbox = new QSpinBox(&dialog);
    auto *columnbox = new QSpinBox(&dialog);
    rowbox->setRange(1, 500);
    columnbox->setRange(1, 64);
    // Incoming values are clamped to the spin box ranges: 0 rows becomes 1, and 100 columns
    // becomes 64.
    rowbox->setValue(qBound(1, *rows, 500));
    columnbox->setValue(qBound(1, *columns, 64));
    form->addRow(QStringLiteral("&Kolommen:"), columnbox);
    form->addRow(QStringLiteral("&Rijen:"), rowbox);
    // On cancel, rows and columns keep their incoming values, not the clamped ones.
    if (!dialogform::runform(dialog, form))
        return false;
    *rows = rowbox->value();
    *columns = columnbox->value();
    return true;
}
