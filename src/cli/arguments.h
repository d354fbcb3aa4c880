#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

struct command;

// A command's arguments, read by QCommandLineParser under the rules every command shares:
// options before or after the other arguments, "--" ends the options, and an unknown option, a
// missing value, a single-valued option given twice or a wrong number of other arguments is
// wrong usage.
class arguments
{
public:
    // Reads `args` (what follows the command's name) for `c`; false, with the usage error
    // printed, when they break its rules.
    bool parse(const command &c, const QStringList &args);

    bool isset(const char *option) const;
    // The option's value; empty when it was not given.
    QString value(const char *option) const;
    QStringList values(const char *option) const;
    // The arguments that are not options, in their order.
    const QStringList &positional() const { return m_positional; }
    const QString &at(qsizetype i) const { return m_positional.at(i); }

    // Prints `why` (when given) and the command's usage on standard error; returns 2.
    int usageerror(const QString &why = QString()) const;

private:
    const command *m_command = nullptr;
    QCommandLineParser m_parser;
    QStringList m_positional;
};
