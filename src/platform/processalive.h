#pragma once

#include <QtGlobal>

// Whether a process with this id runs now (one that belongs to another user counts too).
bool processalive(qint64 pid);
