#include "copycommand.h"

#include "appenditemscommand.h"
#include "makepage.h"
#include "tkopieerform.h"

#include "model/guidecontext.h"
#include "model/guidecopy.h"
#include "model/tstartplanning.h"
#include "widgets/mainmenu.h"
#include "widgets/messagedialog.h"
#include "widgets/windowservices.h"

#include <QDir>
#include <QUndoStack>

void connectcopycommand(
    MainMenu &menu, MakePage &page, GuideContext &context, WindowServices &services)
{
    menu.implement(menu.Kopieervanafandereroutello1, &page, [&page, &context, &services] {
        Kopieervanafandereroutello1Click(page, context, services);
    });
}

namespace
{

// Says why nothing came from `path`; false when the copy went through and the dialog may go.
bool reportfailure(QWidget *parent, const QString &path, const guidecopyresult &result)
{
    const QString nothing = QStringLiteral("Er is niets gekopieerd.");
    switch (result.outcome) {
    case copyoutcome::unreadable:
        MessageDialog::show(parent, MessageDialog::Error, result.error + u'\n' + nothing);
        return true;
    case copyoutcome::damaged:
        // What a damaged file gave may be defaults in place of its own values.
        MessageDialog::show(parent, MessageDialog::Warning,
            QStringLiteral("Routello %1 is beschadigd en kon niet goed gelezen worden:\n%2\n%3")
                .arg(QDir::toNativeSeparators(path), result.warnings.join(u'\n'), nothing));
        return true;
    case copyoutcome::copied:
    case copyoutcome::nothing:
    case copyoutcome::locked:
        break;
    }
    return false;
}

} // namespace

void Kopieervanafandereroutello1Click(
    MakePage &page, GuideContext &context, WindowServices &services)
{
    tstartplanning *guide = context.guide();
    if (!guide)
        return;
    services.commitpage();
    // Only the guide the author opened is edited; one opened through a guide item is shown.
    if (context.canreturntoparent()) {
        MessageDialog::show(services.dialogparent(), MessageDialog::Information,
            QStringLiteral("In een routello die vanuit een andere routello geopend is, kan niet "
                           "gekopieerd worden."));
        return;
    }
    services.showmainpage();

    TKopieerform form(services.dialogparent());
    form.prepareform(*guide);
    guidecopyresult result;
    form.setconfirm([&] {
        result = copyfromguidefile(*guide, form.filename(), form.selection());
        return !reportfailure(&form, form.filename(), result);
    });
    form.exec();

    if (!result.items.isEmpty())
        services.showauthoring();
    services.prepareform();
    if (!result.items.isEmpty())
        page.undostack()->push(new AppendItemsCommand(page, result.items));
}
