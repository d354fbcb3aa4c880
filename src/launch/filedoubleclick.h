#pragma once

#include <QString>

struct tsettings;

// What a double-click on a file name of the property page opens, by the edit's tag: the named
// file (a program starts, a document opens in its program), or, when the tag's file is
// missing, "Lectoro.exe" found on the search path (tag 8 only), or nothing. A program (an
// executable, or a Windows ".exe") is started, any other file opened in its own program.
struct filedoubleclick
{
    enum action { nothing, openfile, startprogram, startlectoro };
    action what = nothing;
    // For openfile and startprogram the file as it exists on this system; otherwise the
    // missing file that was tried (empty: the edit and its program's location are empty).
    QString path;
    // The settings' program that an empty edit stands for; -1 when the edit is not empty.
    int program = -1;
};

// `text` is the edit's text, `folder` the guide's folder (for a guide never saved, the
// program's folder). Tags 1, 2, 7, 8, 9 and 10 take a relative name against the folder; an
// empty text takes, by tag, the location of Numora (1), Curvix (2), Breinix (7), Tutorix (8),
// Atlaro (9) or Notaro (10) from the settings.
filedoubleclick filedoubleclicktarget(int tag, const QString &text, const QString &folder,
    const tsettings &settings);
