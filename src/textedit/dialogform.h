#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

// The editors' small dialogs: a form of labelled fields with "OK" and "Annuleer" last.
namespace dialogform {

inline QFormLayout *makeform(QDialog &dialog, const QString &title)
{
    dialog.setWindowTitle(title);
    return new QFormLayout(&dialog);
}

// Adds the buttons and shows the dialog; true on "OK".
inline bool runform(QDialog &dialog, QFormLayout *form)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuleer"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace dialogform
