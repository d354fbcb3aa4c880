/*
 * Wires four menu entries to handlers. Each handler does nothing without a shown guide and commits
 * the edited page into the guide before acting. The two read-only entries share one lambda and
 * pass their action's data as the tag, which Readonly1Click reads as 1 for read-only.
 */
#include "packagecommands.h"

#include "packagemenu.h"
#include "systemcommands.h"

#include "model/guidecontext.h"
#include "widgets/mainmenu.h"
#include "widgets/windowservices.h"

void connectpackagecommands(MainMenu &menu, GuideContext &context, WindowServices &services)
{
    // Each command works on what the author sees: the page goes back into the guide first.
    const auto readonly = [&context, &services](int tag) {
        if (!context.guide())
            return;
        services.commitpage();
        // The marking walks the guide's items, so it runs inside withitemlists.
        context.withitemlists(
            [&] { Readonly1Click(services.dialogparent(), *context.guide(), tag); });
    };
    menu.implement(menu.Readonly1, &menu, [readonly, &menu] { readonly(menu.Readonly1->data().toInt()); });
    menu.implement(
        menu.Nietreadonly1, &menu, [readonly, &menu] { readonly(menu.Nietreadonly1->data().toInt()); });
    menu.implement(menu.Zipbestandmaken1, &menu, [&context, &services] {
        if (!context.guide())
            return;
        services.commitpage();
        zipcommandcalls calls;
        // The false argument asks for the check without its "no errors found" message.
        calls.checkfiles = [&services] { return services.checkfiles(false); };
        calls.saveguide = [&services] { return services.saveguide(); };
        Zipbestandmaken1Click(services.dialogparent(), context, calls);
    });
    menu.implement(menu.Overzichtmaken, &menu, [&context, &services] {
        if (!context.guide())
            return;
        services.commitpage();
        OverzichtmakenClick(services.dialogparent(), context);
    });
}
