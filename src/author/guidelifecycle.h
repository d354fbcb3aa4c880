#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class GuideContext;
class MakePage;
class RecoveryKeeper;
class WindowServices;
class tstartplanning;

// The file lifecycle of the shown guide: "Nieuw", "Open", "Bewaar", "Bewaar als", the
// changed-guide question before anything replaces or closes it, and the guides opened at start.
class GuideLifecycle : public QObject
{
    Q_OBJECT
public:
    GuideLifecycle(GuideContext &context, WindowServices &services, MakePage &page,
        QObject *parent = nullptr);

    // A new guide as the window's pages measure it now.
    void setnewguide(std::function<std::unique_ptr<tstartplanning>()> make)
    {
        m_newguide = std::move(make);
    }
    std::unique_ptr<tstartplanning> makenewguide() const;

    // At start: each guide named on the command line (relative names from `startfolder`), else
    // the first begin*.rto of the current folder. False when none was opened.
    bool openfirstguide(const QStringList &arguments, const QString &startfolder);
    // Reads a guide, shows its warnings and shows it; false when it cannot be opened.
    bool openguide(const QString &path, const QString &knownas);

    // "Nieuw": asks about unsaved changes, then a new guide in place of the shown one.
    void Nieuw1Click();
    // "Open": asks about unsaved changes, then reads the chosen guide in place of this one.
    void Open1Click();
    // "Bewaar": to the guide's full path, or "Bewaar als" when it has none.
    void Bewaar1Click();
    // "Bewaar als": asks a name (`proposed` first), then writes the guide there. A guide read
    // from a damaged file is saved under another name unless the author confirms.
    void Bewaarals1Click();
    void saveas(const QString &proposed);
    // Writes the shown guide to its full path; false (reported) when that fails.
    bool planningbewaren();
    // "Bewaar", and whether the guide is saved now (false: failed or cancelled).
    bool saveguide();
    // The changed-guide question before closing or replacing; false keeps things as they are.
    bool asksavechanges();

    // The file dialogs, which a test answers instead: the open dialog gets the folder it starts
    // in, the save dialog the proposed name; empty is "cancelled".
    using filedialog = std::function<QString(const QString &start)>;
    void setopendialog(filedialog dialog) { m_opendialog = std::move(dialog); }
    void setsavedialog(filedialog dialog) { m_savedialog = std::move(dialog); }

    QString opendialogfolder() const { return m_opendialogfolder; }
    // The recovery copy of the shown guide's unsaved changes.
    RecoveryKeeper *keeper() const { return m_keeper; }
    void setopendialogfolder(const QString &folder) { m_opendialogfolder = folder; }

signals:
    // The shown guide was written completely (its name and folder may be new).
    void saved();

private:
    QString askopenname();
    QString asksavename(const QString &proposed);
    // After "Open": looks for the programs the guide needs that the settings do not name.
    void findprogramsafteropen();

    GuideContext &m_context;
    WindowServices &m_services;
    MakePage &m_page;
    std::function<std::unique_ptr<tstartplanning>()> m_newguide;
    filedialog m_opendialog;
    filedialog m_savedialog;
    QString m_opendialogfolder;
    RecoveryKeeper *m_keeper;
};
