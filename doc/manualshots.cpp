// Takes the manual's screenshots from the program's own windows on one guide, so the pictures
// always show the program as it is. scripts/screenshots runs it under Xvfb at 1024x768.

#include "app/appstart.h"
#include "intro/tmenuform.h"
#include "model/filecollection.h"
#include "model/settings.h"
#include "model/tstartplanning.h"
#include "package/windows/tmaakzipform.h"
#include "package/zippackage.h"
#include "platform/platform.h"
#include "run/tstarterform.h"
#include "widgets/analogclock.h"
#include "widgets/mainmenu.h"
#include "widgets/messagedialog.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>

#include <cstdio>

namespace
{

// Starts and opens nothing, and its clock stands still: the pictures do not change by the hour.
class stillplatform : public Platform
{
public:
    launchoutcome startcommandline(const QString &, const QString &) override { return {}; }
    launchoutcome openshell(const QUrl &, bool, const latefailure &) override { return {}; }
    void beep() override { }
    QString findprogram(const QString &) override { return {}; }
    QDateTime now() const override { return QDateTime(QDate(2026, 9, 1), QTime(10, 10, 30)); }
};

QString outfolder;
int failures = 0;

// Lets layouts settle and paints happen before a picture is taken.
void settle(int ms = 300)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void stillclocks(QWidget *window)
{
    for (AnalogClock *clock : window->findChildren<AnalogClock *>())
        clock->settimesource([] { return QTime(10, 10, 30); });
}

// The picture of `widget`, or of the part `part` of it.
void save(
    QWidget *widget, const QString &name, const QRect &part = QRect(QPoint(0, 0), QSize(-1, -1)))
{
    stillclocks(widget);
    settle();
    const QString path = QDir(outfolder).filePath(name + QStringLiteral(".png"));
    if (!widget->grab(part).save(path)) {
        std::fprintf(stderr, "manualshots: %s not written\n", qPrintable(path));
        ++failures;
        return;
    }
    std::printf("%s\n", qPrintable(path));
}

// A dialog's picture, and one per tab when it has tabs (`name`-1, `name`-2, ...).
void savedialog(QWidget *dialog, const QString &name)
{
    save(dialog, name);
    const QList<QTabWidget *> tabs = dialog->findChildren<QTabWidget *>();
    if (tabs.isEmpty())
        return;
    QTabWidget *tab = tabs.first();
    for (int i = 1; i < tab->count(); ++i) {
        tab->setCurrentIndex(i);
        save(dialog, name + QStringLiteral("-%1").arg(i + 1));
    }
}

// Triggers `action` and takes the picture of the modal window it opens, then closes it.
void shootmodal(QAction *action, const QString &name)
{
    bool shot = false;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *window = QApplication::activeModalWidget();
        if (!window || !window->isVisible())
            return;
        poll.stop();
        savedialog(window, name);
        shot = true;
        if (auto *dialog = qobject_cast<QDialog *>(window))
            dialog->reject();
        else
            window->close();
    });
    poll.start();
    action->trigger();
    if (!shot) {
        std::fprintf(stderr, "manualshots: %s showed no window\n", qPrintable(name));
        ++failures;
    }
}

// The first item inside a chapter (an item with a parent and no sub-items), else the first item:
// in a guide that is an item that starts something.
QTreeWidgetItem *showcaseitem(QTreeWidget *tree)
{
    QTreeWidgetItem *first = tree->topLevelItemCount() ? tree->topLevelItem(0) : nullptr;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->childCount() == 0 && (*it)->parent())
            return *it;
    return first;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Names, icons and Dutch standard dialogs as the program itself has them.
    QTranslator qttranslator;
    prepareapplication(qttranslator);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "gebruik: manualshots GIDS.RTO MAP\n");
        return 2;
    }
    const QString guide = QFileInfo(args.at(1)).absoluteFilePath();
    outfolder = args.at(2);
    QDir().mkpath(outfolder);

    // No settings file of this machine: the built-in program locations hold.
    QTemporaryDir programfolder;
    setprogramfolder(programfolder.path());
    // Nothing waits on a message: each takes its default answer.
    MessageDialog::setInteractive(false);
    stillplatform platform;

    {
        Tmenuform intro;
        intro.setGeometry(0, 0, 1024, 768);
        intro.show();
        save(&intro, QStringLiteral("intro"));
    }

    TstarterForm form({ guide });
    form.setplatform(&platform);
    form.setGeometry(0, 0, 1024, 768);
    form.show();
    while (!form.firstactivationdone())
        settle(50);
    form.showmakepage();
    QTreeWidget *tree = form.authoringtree();
    tree->expandAll();
    if (QTreeWidgetItem *item = showcaseitem(tree))
        tree->setCurrentItem(item);
    save(&form, QStringLiteral("maakomgeving"));
    // The item's properties without its text: the kind and the kind's page.
    if (auto *area = form.findChild<QWidget *>(QStringLiteral("propertyarea"))) {
        if (auto *pages = area->findChild<QWidget *>(QStringLiteral("propertypages")))
            save(area, QStringLiteral("eigenschappen"),
                QRect(0, 0, area->width(), pages->mapTo(area, QPoint(0, pages->height())).y()));
    }

    form.showtestpage();
    QTreeWidget *testtree = form.testtree();
    testtree->expandAll();
    if (QTreeWidgetItem *item = showcaseitem(testtree))
        testtree->setCurrentItem(item);
    save(&form, QStringLiteral("testomgeving"));
    form.showmakepage();

    MainMenu *menu = form.menu();
    shootmodal(menu->Plek1, QStringLiteral("titels"));
    shootmodal(menu->Aanpassenfontenachtergrond1, QStringLiteral("aanpassen"));
    shootmodal(menu->Verandermappen1, QStringLiteral("relatief"));
    shootmodal(menu->Inifile1, QStringLiteral("programmas"));
    shootmodal(menu->Kopieervanafandereroutello1, QStringLiteral("kopieren"));
    shootmodal(menu->Overzichtmaken, QStringLiteral("overzicht"));
    shootmodal(menu->Tekstopdracht1, QStringLiteral("rvfeditor"));
    shootmodal(menu->Test1, QStringLiteral("controle"));
    form.showmakepage();

    // The zip dialog as "Zipbestand maken" fills it, without the check and save before it.
    {
        Tmaakzipform zip(&form);
        tstartplanning &shown = *form.guide();
        const filecollection files = form.context().withitemlists(
            [&] { return collectfiles(shown, QFileInfo(guide).absolutePath()); });
        zip.fill(files, archivename(guide));
        zip.show();
        save(&zip, QStringLiteral("zip"));
    }

    form.setplatform(nullptr);
    form.guide()->changed = false;
    form.close();
    return failures ? 1 : 0;
}
