/*
 * A null window counts any modal widget; otherwise window's top-level window is compared.
 */
#include "dialogopen.h"

#include <QApplication>
#include <QWidget>

bool dialogopenover(const QWidget *window)
{
    const QWidget *modal = QApplication::activeModalWidget();
    return modal && (!window || modal != window->window());
}
