#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

// One page of the manual as its readers follow it: the anchors it offers and what it points to.
struct manualpage {
    QSet<QString> ids;
    QStringList links; // href of <a> and <link>
    QStringList pictures; // src of <img>
    QString error; // where the page is not well formed, else empty
};

// Reads the XHTML page at `path`.
manualpage readmanualpage(const QString &path);

// What is wrong with `reference` (a link or picture of the page at `pagepath`) in the manual
// whose folder is `manualfolder`: a missing file, a file outside the manual, a missing anchor.
// Empty when it resolves. Addresses with a scheme (a web page) are not followed.
QString deadreference(
    const QString &manualfolder, const QString &pagepath, const QString &reference);

// The same for a URL the help commands open: a local file in the manual, and its anchor.
QString deadhelpurl(const QString &manualfolder, const QUrl &url);
