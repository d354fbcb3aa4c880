#pragma once

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>

#include <initializer_list>

// Controls made with an object name after their handler, so tests and other windows find them.
inline QPushButton *namedbutton(QWidget *parent, const char *name, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

inline QCheckBox *namedcheckbox(
    QWidget *parent, const char *name, const QString &text, bool checked = false)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    box->setChecked(checked);
    return box;
}

// A dialog's closing buttons, right-aligned in the order given.
inline QHBoxLayout *buttonrow(std::initializer_list<QPushButton *> buttons)
{
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton *button : buttons)
        row->addWidget(button);
    return row;
}
