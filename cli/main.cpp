#include "commands.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace
{
const Command commandTable[] = {
    {"seasons", "Equinoxes and solstices of a year", runSeasons},
};

void printUsage(QTextStream &out)
{
    out << "Usage: festrel COMMAND [OPTIONS] [ARGUMENTS]\n\n"
        << "Holidays of regions and calendar astronomy.\n\nCommands:\n";
    for (const Command &command : commandTable) {
        out << QStringLiteral("  %1%2\n").arg(QLatin1String(command.name), -16).arg(QLatin1String(command.summary));
    }
    out << "\nRun 'festrel COMMAND --help' for the options of a command.\n";
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("festrel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(FESTREL_VERSION_STRING));

    QStringList arguments = QCoreApplication::arguments();
    QTextStream out(stdout);
    if (arguments.size() < 2) {
        printUsage(out);
        out << "\n";
        out.flush();
        return runSeasons({QStringLiteral("festrel seasons"), QStringLiteral("--next")});
    }
    const QString name = arguments.at(1);
    if (name == QLatin1String("--help") || name == QLatin1String("-h") || name == QLatin1String("help")) {
        printUsage(out);
        return ExitOk;
    }
    if (name == QLatin1String("--version")) {
        out << "festrel " << QCoreApplication::applicationVersion() << "\n";
        return ExitOk;
    }
    for (const Command &command : commandTable) {
        if (name == QLatin1String(command.name)) {
            arguments.removeFirst();
            arguments[0] = QStringLiteral("festrel ") + name;
            return command.run(arguments);
        }
    }
    QTextStream err(stderr);
    err << "festrel: unknown command '" << name << "'; run 'festrel --help' for the list\n";
    return ExitError;
}
