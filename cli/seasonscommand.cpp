#include "commands.h"

#include <astroseasons.h>

#include <QCommandLineParser>
#include <QDate>
#include <QTextStream>

using namespace Festrel;

namespace
{
// Chronological order within a year; the enumeration order is not.
const AstroSeasons::Season chronological[] = {
    AstroSeasons::MarchEquinox,
    AstroSeasons::JuneSolstice,
    AstroSeasons::SeptemberEquinox,
    AstroSeasons::DecemberSolstice,
};

void printSeason(QTextStream &out, AstroSeasons::Season season, int year)
{
    out << AstroSeasons::seasonDate(season, year).toString(Qt::ISODate) << "  " << AstroSeasons::seasonName(season)
        << "\n";
}
} // namespace

int runSeasons(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Prints the dates of the equinoxes and solstices of YEAR "
                                                    "(default: the current year), in UTC."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("YEAR"), QStringLiteral("Gregorian year; negative years are BC."),
                                 QStringLiteral("[YEAR]"));
    const QCommandLineOption nextOption(QStringLiteral("next"), QStringLiteral("Print only the next season start."));
    parser.addOption(nextOption);

    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!parser.parse(arguments)) {
        err << "festrel seasons: " << parser.errorText() << "\n";
        return ExitError;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        out << parser.helpText();
        return ExitOk;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        err << "festrel seasons: too many arguments\n";
        return ExitError;
    }

    const QDate today = QDate::currentDate();
    if (parser.isSet(nextOption)) {
        for (int year = today.year(); year <= today.year() + 1; ++year) {
            for (AstroSeasons::Season season : chronological) {
                if (AstroSeasons::seasonDate(season, year) >= today) {
                    out << "Next season start: ";
                    printSeason(out, season, year);
                    return ExitOk;
                }
            }
        }
        return ExitOk;
    }

    int year = today.year();
    if (!positional.isEmpty()) {
        bool ok = false;
        year = positional.first().toInt(&ok);
        if (!ok || year == 0) {
            err << "festrel seasons: not a year: '" << positional.first() << "'\n";
            return ExitError;
        }
    }
    for (AstroSeasons::Season season : chronological) {
        printSeason(out, season, year);
    }
    return ExitOk;
}
