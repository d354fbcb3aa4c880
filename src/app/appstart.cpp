#include "appstart.h"

#include "intro/modalrun.h"
#include "intro/tmenuform.h"
#include "platform/desktop/desktopplatform.h"
#include "run/tstarterform.h"
#include "widgets/pasteguard.h"
#include "widgets/themeicons.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void prepareapplication(QTranslator &translator)
{
    QApplication::setApplicationName(QStringLiteral("maakroutello"));
    QApplication::setApplicationVersion(QStringLiteral(MAAKROUTELLO_VERSION));

    // Every window carries the program's icon, in each size it is drawn in (one folder a size).
    Q_INIT_RESOURCE(icons);
    QIcon icon;
    for (const QString &size : QDir(QStringLiteral(":/icons")).entryList(QDir::Dirs))
        icon.addFile(QStringLiteral(":/icons/%1/maakroutello.png").arg(size));
    QApplication::setWindowIcon(icon);
    // Toolbars and menus take their pictures from the desktop's icon theme, with breeze behind
    // it, so they look the same on any desktop.
    themeicons::install();
    // On Wayland the shell takes the icon from the installed desktop entry of this name.
    QApplication::setDesktopFileName(QStringLiteral("maakroutello"));

    // No text field is handed an empty clipboard to paste.
    PasteGuard::install();
    // A file that nothing opens, or Help without a web browser, is told to the author.
    DesktopPlatform::instance().setwatchedopens(true);

    // The standard dialogs speak Dutch like the rest of the program.
    if (translator.load(QLocale(QLocale::Dutch, QLocale::Netherlands), QStringLiteral("qtbase"),
            QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&translator);
}

std::unique_ptr<Tmenuform> showintro(const QStringList &guides)
{
    // The intro window comes first; a click hands over to the main window, run modally. When
    // that closes for good, the intro window closes.
    auto intro = std::make_unique<Tmenuform>();
    intro->setmainwindowfactory([guides] { return ModalRun::exec(new TstarterForm(guides)); });
    intro->showmaximised();
    return intro;
}
