#pragma once

#include <QDialog>

// The about box of the intro window: the program's name and version.
class AboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit AboutBox(QWidget *parent = nullptr);

    static QString programname();
    static QString version();
    // The text the box shows.
    static QString text();
};
