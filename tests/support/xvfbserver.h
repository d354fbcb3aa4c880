#pragma once

#include <string>

#include <sys/types.h>

// A private X server (Xvfb) for one test run, on a display number it picks itself, so runs
// side by side never meet. Started before the application object exists, stopped at the end.
class XvfbServer
{
public:
    ~XvfbServer();

    // Whether Xvfb can be found on the PATH.
    static bool installed();
    // Starts a server with one screen of `width` by `height`; false (with `error` set) when it
    // did not come up within a few seconds.
    bool start(int width, int height);
    // ":NN", for DISPLAY.
    const std::string &display() const { return m_display; }
    const std::string &error() const { return m_error; }

private:
    void stop();

    pid_t m_pid = -1;
    std::string m_display;
    std::string m_error;
};
