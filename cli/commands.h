#ifndef FESTREL_CLI_COMMANDS_H
#define FESTREL_CLI_COMMANDS_H

#include <QStringList>

// Exit statuses shared by every subcommand.
enum ExitStatus { ExitOk = 0, ExitNo = 1, ExitError = 2 };

// One subcommand: its name, a one-line summary, and its entry point, which
// gets the arguments after the subcommand name (arguments[0] is "festrel NAME").
struct Command {
    const char *name;
    const char *summary;
    int (*run)(const QStringList &arguments);
};

int runSeasons(const QStringList &arguments);

#endif
