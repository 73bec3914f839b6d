#pragma once
// The command-line road: converts the PDF files named on the command line
// into the named OFX file without any window, with the output choices the
// window saved in the settings file. Needs no display.

#include <QStringList>

// Returns the process's exit status: 0 when the output was written or no
// conversion was asked for, 1 when the output could not be written (the
// reason goes to stderr).
int RunCommandLineConversion(const QStringList& params);
