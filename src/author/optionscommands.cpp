/*
 * Wires three "Opties" menu entries to their handlers and carries them out against the shown
 * guide. Before a dialog reads or changes the guide, the handlers that use it commit the page
 * through WindowServices, so edits still in the page reach the guide first. The restyle goes from
 * the form to a dry-run count and a question, then to restyleguide, the RVF editor panel and a
 * report. It ends by showing the selected item again. The lambdas capture context, services and
 * rvfwindow by reference, so these must outlive the menu.
 */
#include "optionscommands.h"

#include "taanpassenform.h"

#include "model/guidecontext.h"
#include "model/settings.h"
#include "model/tstartplanning.h"
#include "richtext/restylepass.h"
#include "textedit/richtextpanel.h"
#include "textedit/trichviewform.h"
#include "widgets/inputbox.h"
#include "widgets/mainmenu.h"
#include "widgets/messagedialog.h"
#include "widgets/windowservices.h"

void connectoptionscommands(
    MainMenu &menu, GuideContext &context, WindowServices &services, Trichviewform &rvfwindow)
{
    QObject *owner = &menu;
    menu.implement(menu.Updateadres1, owner, [&context, &services] {
        // Without a guide there is no address to edit, and nothing is committed.
        if (!context.guide())
            return;
        services.commitpage();
        Updateadres1Click(services.dialogparent(), *context.guide());
    });
    menu.implement(menu.Menutonen1, owner, [&services] {
        services.commitpage();
        Menutonen1Click(services.dialogparent());
    });
    menu.implement(menu.Aanpassenfontenachtergrond1, owner, [&context, &services, &rvfwindow] {
        Aanpassenfontenachtergrond1Click(context, services, rvfwindow);
    });
}

bool Updateadres1Click(QWidget *parent, tstartplanning &guide)
{
    const QString prompt = QStringLiteral("www adres (Bijv: %1)")
                               .arg(QLatin1String(tstartplanning::defaultupdateaddress));
    QString address = guide.updateaddress;
    // The box starts with the current address. Cancelling, or confirming it unchanged, returns
    // false and leaves the guide unmarked.
    if (!InputBox::ask(parent, QStringLiteral("Update adres"), prompt, address)
        || address == guide.updateaddress)
        return false;
    guide.updateaddress = address;
    guide.changed = true;
    return true;
}

bool Menutonen1Click(QWidget *parent)
{
    const MessageDialog::Button answer = MessageDialog::show(parent, MessageDialog::Information,
        QStringLiteral("Menu routello tonen"),
        MessageDialog::Yes | MessageDialog::No | MessageDialog::Cancel);
    // "Annuleer", or closing the box, counts as neither answer, so the option and the file are
    // left alone.
    if (answer != MessageDialog::Yes && answer != MessageDialog::No)
        return false;
    settings().menuroutello = answer == MessageDialog::Yes;
    QString error;
    if (savesettings(&error))
        return true;
    MessageDialog::showmessage(
        parent, QStringLiteral("Saving does not work. The file guide") + u'\n' + error);
    return false;
}

bool confirmrestyle(
    GuideContext &context, WindowServices &services, const richtext::restylechoice &choice)
{
    const tstartplanning *guide = context.guide();
    // A dry run on a const guide: previewrestyle only counts what would change, so the author can
    // refuse before anything is written.
    const richtext::restylesummary will = richtext::summarise(
        context.withitemlists([&] { return richtext::previewrestyle(*guide, choice); }));
    // Item texts of the shown guide alone change nothing on disk until the guide is saved.
    if (!will.writesfiles())
        return true;
    // Only nonzero counts get a line. With 3 item texts, no on-top files and 2 linked guides, the
    // message lists two lines.
    QStringList lines;
    if (will.itemtexts > 0)
        lines.append(QStringLiteral("- de itemteksten van deze routello: %1").arg(will.itemtexts));
    if (will.ontopfiles > 0)
        lines.append(QStringLiteral("- on-top bestanden: %1").arg(will.ontopfiles));
    if (will.linkedguides > 0)
        lines.append(QStringLiteral("- gelinkte routelloen: %1").arg(will.linkedguides));
    const QString text = QStringLiteral("Dit wordt aangepast:\n%1\n\nDe bestanden op schijf worden "
                                        "meteen overschreven; dat kan niet ongedaan worden "
                                        "gemaakt.\nDoorgaan?")
                             .arg(lines.join(u'\n'));
    // Only "Ja" goes on; "Nee" or closing the dialog returns false.
    return MessageDialog::show(services.dialogparent(), MessageDialog::Confirmation, text,
               MessageDialog::Yes | MessageDialog::No,
               QStringLiteral("Aanpassen font en achtergrond"))
        == MessageDialog::Yes;
}

void Aanpassenfontenachtergrond1Click(
    GuideContext &context, WindowServices &services, Trichviewform &rvfwindow)
{
    tstartplanning *guide = context.guide();
    if (!guide)
        return;
    // The form and the restyle must see the text that is still being edited in the page.
    services.commitpage();
    Taanpassenform form(services.dialogparent());
    QObject::connect(
        &form, &Taanpassenform::helprequested, &form, [&services] { services.openhelp(helptopic::adjustment); });
    if (form.exec() == QDialog::Accepted) {
        const richtext::restylechoice choice = form.choice();
        // A refusal still shows the item again, as the end of the method does.
        if (!confirmrestyle(context, services, choice)) {
            services.showitem();
            return;
        }
        const richtext::restylereport report
            = context.withitemlists([&] { return richtext::restyleguide(*guide, choice); });
        // Without a changed font colour, the panel gets a default-constructed QColor.
        rvfwindow.panel()->restyle(choice.fontname,
            form.fontcolourchanged() ? form.fontcolour() : QColor(), choice.background);
        // The report is shown as a warning when it says something was left unrestyled.
        MessageDialog::show(services.dialogparent(),
            report.anythingleft() ? MessageDialog::Warning : MessageDialog::Information,
            report.message(), MessageDialog::Ok, form.windowTitle());
    }
    // Reached after OK and after cancel alike, so the page is refilled from the item, which may
    // have been restyled.
    services.showitem();
}
