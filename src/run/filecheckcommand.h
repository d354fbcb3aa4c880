#pragma once

class GuideContext;
class QWidget;
class TForm5;

// How the file check of the shown guide ended.
enum class filecheckoutcome {
    clean, // it ran and found nothing
    problems, // the results window showed what it found
    failed, // it could not run to the end (the message said why)
};

// The file check of the shown guide of `context` and its linked guides, as "Test files" and
// the zip package run it: the reader's warnings and an error in message boxes, the problems in
// `results`, shown modally. "Geen fouten gevonden" only with `owncontrol` (the zip package
// wants no message when all is well).
filecheckoutcome runfilecheck(
    QWidget *parent, GuideContext &context, TForm5 &results, bool owncontrol);
