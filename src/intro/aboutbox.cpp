/*
 * Builds a modal dialog that shows the program's name and version in a centred, enlarged
 * plain-text label with a single OK button that accepts it. The static text methods fall back to
 * built-in values when QCoreApplication has no name or version set, so the same text is available
 * without a running dialog.
 */
#include "aboutbox.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AboutBox::AboutBox(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("aboutbox"));
    setWindowTitle(QStringLiteral("Info"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(text(), this);
    label->setObjectName(QStringLiteral("abouttext"));
    label->setAlignment(Qt::AlignCenter);
    // Plain text, so a name holding markup characters shows as written rather than being read as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    QFont big = label->font();
    big.setPointSize(big.pointSize() + 2);
    label->setFont(big);
    layout->addWidget(label);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    // SetFixedSize makes the dialog take the size its label and button need and stops the user
    // resizing it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString AboutBox::programname()
{
    const QString name = QCoreApplication::applicationName();
    // An empty application name gives the fixed name instead, as does an empty version below.
    return name.isEmpty() ? QStringLiteral("maakroutello") : name;
}

QString AboutBox::version()
{
    const QString v = QCoreApplication::applicationVersion();
    return v.isEmpty() ? QStringLiteral(MAAKROUTELLO_VERSION) : v;
}

QString AboutBox::text()
{
    return programname() + QStringLiteral("\nversie ") + version();
}
