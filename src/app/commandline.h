#pragma once
// The program's command line and the choice between its three roads:
// finishing an update ("setup" and the installed program's path), converting
// PDF files named on the command line without a window, or the interactive
// start.

#include <QStringList>

enum class TStartRoad {
    SelfCopy,     // exactly "setup" and a path
    CommandLine,  // an option, or two or more parameters with the last ending in ".ofx", ".qif" or ".csv"
    Interactive,
};

class TCommandLine {
public:
    // The parameters after the program name. main() sets them once; tests
    // set their own.
    static void SetParams(const QStringList& params);
    static const QStringList& Params();

    // Set when the self-copy road does not end the process: from then on the
    // command line is neither loaded nor converted.
    static void SetIgnoreCommandLine(bool ignore);
    static bool IgnoreCommandLine();

    // Not ignored, and a conversion is asked for (IsConversionRequest in
    // app/commandoptions.h).
    static bool isCommandLineQuiet();

    // Exactly two parameters, the first exactly "setup" (case matters).
    static bool isSelfCopyRequest();

    // The road to take now, given the flag and the parameters.
    static TStartRoad Road();
};

// The parameters of a process, decoded from the system's encoding.
QStringList ParamsFromArgv(int argc, char** argv);

// What the command line asks for: an optional mapping profile, the input
// files in order, and the output file when a conversion is requested.
struct TCommandLineRequest {
    QString profile;
    QStringList inputs;
    QString output;
    bool convert = false;
};

// Sorts the parameters: the first one is a mapping profile when a file of
// that name and ".csvmap" exists in profilesFolder; the last one is the
// output when its extension names an output format (".ofx", ".qif", ".csv",
// any case) and an input position is
// left before it. Inputs are returned whether or not they exist.
TCommandLineRequest SortCommandLine(const QStringList& params, const QString& profilesFolder);
