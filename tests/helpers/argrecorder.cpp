// A stand-in for a sibling program: writes the arguments and the working folder it was started
// with as JSON to the file named by ARGRECORDER_OUT (through a temporary file, so a reader never
// sees half of it), so tests can compare what a started program really received.

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString target = qEnvironmentVariable("ARGRECORDER_OUT");
    if (target.isEmpty())
        return 2;
    QJsonArray arguments;
    // Not QCoreApplication::arguments(): Qt may take some arguments out for itself.
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QJsonObject record;
    record.insert(QStringLiteral("program"), QString::fromLocal8Bit(argv[0]));
    record.insert(QStringLiteral("arguments"), arguments);
    record.insert(QStringLiteral("workingfolder"), QDir::currentPath());
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(QJsonDocument(record).toJson());
    return file.commit() ? 0 : 1;
}
