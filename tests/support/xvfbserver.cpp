/*
 * Starts and stops a private Xvfb server for one test run. start forks Xvfb with `-displayfd` set
 * to a pipe's writing end, then reads the display number Xvfb writes there, which shows the server
 * is ready to take connections. The child process id is kept so that stop, which the destructor
 * also calls, can end and reap the server. installed checks the PATH without starting anything.
 */
#include "xvfbserver.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
constexpr int startmilliseconds = 10000;

// Walks the PATH folder by folder and asks whether `program` can be executed there. When PATH is
// unset it falls back to /usr/bin and /bin. Empty entries, as in "/a::/b" or a trailing colon, are
// skipped.
bool onpath(const char *program)
{
    const char *path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= folders.size()) {
        const size_t end = folders.find(':', start);
        const std::string folder
            = folders.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!folder.empty() && access((folder + '/' + program).c_str(), X_OK) == 0)
            return true;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return false;
}
} // namespace

XvfbServer::~XvfbServer()
{
    stop();
}

bool XvfbServer::installed()
{
    return onpath("Xvfb");
}

bool XvfbServer::start(int width, int height)
{
    int fds[2];
    if (pipe(fds) != 0) {
        m_error = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    const std::string screen = std::to_string(width) + 'x' + std::to_string(height) + "x24";
    // Xvfb writes the display number it chose to the pipe's writing end.
    const std::string displayfd = std::to_string(fds[1]);
    // The pipe is made before the fork so the child inherits the writing end whose number is
    // passed to Xvfb.
    m_pid = fork();
    if (m_pid == 0) {
        // The server goes when the test goes, also when the test crashes.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(fds[0]);
        const int null = open("/dev/null", O_WRONLY);
        // Xvfb's own output goes to /dev/null so it does not mix into the test's output.
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execlp("Xvfb", "Xvfb", "-displayfd", displayfd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
            "tcp", "-noreset", static_cast<char *>(nullptr));
        // Reached only when exec fails; `_exit` ends the forked copy without running the parent's
        // exit handlers.
        _exit(127);
    }
    // The parent drops its writing end so that a read returns 0 once the child has gone. Without
    // this, a failed exec would only show up after the full wait.
    close(fds[1]);
    if (m_pid < 0) {
        close(fds[0]);
        m_error = std::string("fork: ") + std::strerror(errno);
        return false;
    }
    // The number, then a newline, once the server takes connections.
    std::string number;
    pollfd wait { fds[0], POLLIN, 0 };
    // Reads until a newline arrives. Each poll waits up to ten seconds, so a server that writes in
    // pieces restarts the wait with every piece.
    while (number.find('\n') == std::string::npos && poll(&wait, 1, startmilliseconds) > 0) {
        char buffer[16];
        const ssize_t got = read(fds[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        number.append(buffer, size_t(got));
    }
    close(fds[0]);
    const size_t end = number.find('\n');
    // A line with nothing before the newline counts as no number. A failed start is stopped here,
    // so no half-started server is left behind.
    if (end == std::string::npos || end == 0) {
        m_error = "Xvfb gave no display number";
        stop();
        return false;
    }
    // Output "1\n" gives ":1".
    m_display = ':' + number.substr(0, end);
    return true;
}

void XvfbServer::stop()
{
    // Does nothing when no child was started, when the fork failed, or when the server is already
    // stopped, so the destructor can always call it.
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGTERM);
    // Waits for the server to exit, so the child is reaped and not left behind.
    waitpid(m_pid, nullptr, 0);
    m_pid = -1;
}
