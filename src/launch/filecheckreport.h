#pragma once

#include "fileproblem.h"

#include <QList>
#include <QStringList>

// The exact line the results window shows for a problem.
QString problemline(const fileproblem &problem);

// The lines of all problems, in order.
QStringList problemlines(const QList<fileproblem> &problems);

// The message when a check found nothing.
QString noproblemstext(); // "Geen fouten gevonden"
