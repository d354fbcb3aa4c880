#pragma once

#include <QCursor>

// The hand shown over items that start something, from the program's own "HANDPOINTER" art.
class HandCursor
{
public:
    static QCursor cursor();
};
