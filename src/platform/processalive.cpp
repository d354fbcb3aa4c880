#include "processalive.h"

#include <cerrno>
#include <csignal>

bool processalive(qint64 pid)
{
    if (pid <= 0)
        return false;
    // Signal 0 only asks whether the process exists; EPERM means it does, but is not ours.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}
