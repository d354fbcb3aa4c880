#include "appstart.h"

#include "intro/tmenuform.h"

#include <QApplication>
#include <QTranslator>

#include <csignal>

int main(int argc, char **argv)
{
    // Past the file size limit a save fails and is reported, instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QTranslator translator;
    prepareapplication(translator);

    // Every argument after the program is a guide file.
    QStringList guides = QCoreApplication::arguments();
    if (!guides.isEmpty())
        guides.removeFirst();

    // The process ends when the intro window has closed after the main window.
    const std::unique_ptr<Tmenuform> intro = showintro(guides);
    return app.exec();
}
