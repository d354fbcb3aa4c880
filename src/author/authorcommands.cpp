/*
 * Wires the authoring wing's menu entries and page buttons to their handlers. File commands go to
 * GuideLifecycle, copying goes to copycommand and options to optionscommands. Undo and redo act on
 * the page's undo stack, and the text editor, ini-file and folder commands are local lambdas. Most
 * of these handlers call services.commitpage before acting, so the page's pending edits reach the
 * item first.
 */
#include "authorcommands.h"

#include "copycommand.h"
#include "guidelifecycle.h"
#include "itemtexteditor.h"
#include "makepage.h"
#include "optionscommands.h"
#include "tform3.h"
#include "tform6.h"

#include "model/guidecontext.h"
#include "model/tstartplanning.h"
#include "textedit/trichviewform.h"
#include "widgets/mainmenu.h"
#include "widgets/messagedialog.h"
#include "widgets/themeicons.h"
#include "widgets/windowservices.h"

#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QUndoStack>

void connectauthorcommands(MainMenu &menu, MakePage &page, GuideLifecycle &lifecycle,
    GuideContext &context, WindowServices &services, Trichviewform &rvfwindow)
{
    GuideLifecycle *files = &lifecycle;
    menu.implement(menu.Nieuw1, files, &GuideLifecycle::Nieuw1Click);
    menu.implement(menu.Open1, files, &GuideLifecycle::Open1Click);
    menu.implement(menu.Bewaar1, files, &GuideLifecycle::Bewaar1Click);
    menu.Bewaar1->setShortcut(QKeySequence::Save);
    menu.implement(menu.Bewaarals1, files, &GuideLifecycle::Bewaarals1Click);
    // The page's open and save buttons share the menu's slots, so both paths behave the same.
    QObject::connect(page.openbutton(), &QAbstractButton::clicked, files, &GuideLifecycle::Open1Click);
    QObject::connect(page.savebutton(), &QAbstractButton::clicked, files, &GuideLifecycle::Bewaar1Click);
    connectcopycommand(menu, page, context, services);

    // These actions follow the page's undo stack: they are enabled only when there is something to
    // undo or redo, and their text names the command.
    QAction *undo = page.undostack()->createUndoAction(&page, QStringLiteral("Ongedaan maken"));
    undo->setObjectName(QStringLiteral("Ongedaanmaken1"));
    QAction *redo = page.undostack()->createRedoAction(&page, QStringLiteral("Opnieuw"));
    redo->setObjectName(QStringLiteral("Opnieuw1"));
    menu.addeditentries(undo, redo);
    themeicons::apply(undo);
    themeicons::apply(redo);

    QObject::connect(page.testfilesbutton(), &QAbstractButton::clicked, &page,
        [&services] { services.checkfiles(true); });
    // One lambda serves both the menu entry and the page button.
    const auto texteditor = [&context, &services, &rvfwindow] {
        Tekstopdracht1Click(context, services, rvfwindow);
    };
    menu.implement(menu.Tekstopdracht1, &page, texteditor);
    QObject::connect(page.rvfbutton(), &QAbstractButton::clicked, &page, texteditor);

    menu.implement(menu.Inifile1, &page, [&menu, &services] {
        services.commitpage();
        TForm3::Inifile1Click(services.dialogparent(), menu.Inifile1->text(),
            QCoreApplication::applicationFilePath());
    });
    connectoptionscommands(menu, context, services, rvfwindow);
    // Without a guide there is nothing to convert, so nothing is asked.
    menu.implement(menu.Verandermappen1, &page, [&context, &services] {
        if (!context.guide())
            return;
        services.commitpage();
        // The names shown on the page are the item's: show them again as converted.
        if (Verandermappen1Click(services.dialogparent(), context))
            services.showitem();
    });

    // The hidden "&Font" menu: the item text editor's font commands, never shown.
    ItemTextEditor *text = page.itemtexteditor();
    auto *fontmenu = new QMenu(QStringLiteral("&Font"), &page);
    fontmenu->setObjectName(QStringLiteral("Font1"));
    fontmenu->addActions({ text->actionBold, text->actionItalic, text->actionUnderline,
        text->actionStrikeOut, text->actionOverline, text->actionFontGrow, text->actionFontShrink,
        text->actionTextColour, text->actionTextBackground });
}

void Tekstopdracht1Click(GuideContext &context, WindowServices &services, Trichviewform &rvfwindow)
{
    services.commitpage();
    const tstartplanning *guide = context.guide();
    // The working folder changes only for a guide with a folder. Otherwise the current folder
    // stays, and a folder that no longer exists stops the command with a message.
    if (guide && !guide->folder.isEmpty() && !QDir::setCurrent(guide->folder)) {
        MessageDialog::show(services.dialogparent(), MessageDialog::Error,
            QStringLiteral("Map %1 bestaat niet.").arg(QDir::toNativeSeparators(guide->folder)));
        return;
    }
    // The scope guard restores the previous default colour however showmodal returns, so the white
    // applies only inside this editor session.
    const QColor saved = RichTextPanel::defaultcolour();
    RichTextPanel::setdefaultcolour(Qt::white);
    const auto restore = qScopeGuard([saved] { RichTextPanel::setdefaultcolour(saved); });
    rvfwindow.showmodal();
}
