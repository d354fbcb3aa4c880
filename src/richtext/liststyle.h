#pragma once

#include <QString>
#include <QVector>

namespace richtext
{

// One list style of a style sheet: the QTextListFormat::Style of each of its levels.
struct liststyle {
    QString name;
    QVector<int> levels;
};

} // namespace richtext
