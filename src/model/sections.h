#pragma once

#include <QList>
#include <QString>

// A section a sibling program can start in: the caption the author picks and the code that the
// item stores and the command line passes on.
struct section
{
    qint32 code;
    QString caption;
};

// The start sections of Numora (60, the first with code 0) and Curvix (22, codes grouped by
// thousands; those above 2000 need the newer Curvix).
const QList<section> &numorasections();
const QList<section> &curvixsections();

// The row of `code` in `sections`, or -1 when no row carries it.
int sectionrow(const QList<section> &sections, qint32 code);
