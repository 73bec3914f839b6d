#pragma once
// The command-line road: converts the statements named on the command line
// without any window, with the output choices the window saved in the
// settings file and the options given (app/commandoptions.h) over them.
// Needs no display; the process reads every statement of one call, so a
// folder of statements costs its conversions and one start.

#include <QStringList>

// Exit statuses of a conversion.
constexpr int kExitConverted = 0;      // every input gave transactions, every output was written
constexpr int kExitOutputFailed = 1;   // an output could not be written (or its folder is missing)
constexpr int kExitUsage = 2;          // the command line is wrong: nothing was read or written
constexpr int kExitInputFailed = 4;    // some input gave nothing; the others were converted and written
constexpr int kExitDoesNotAddUp = 3;  // --strict: a statement's printed balances do not add up (outputs written)

// Returns the exit status; --help prints the usage on stdout and gives 0.
// Every message goes to stderr, each failing input named with its reason.
int RunCommandLineConversion(const QStringList& params);

// The message for the road without a display: what was asked for cannot
// open a window here, and how to convert instead.
QString NoDisplayMessage();
