#include "app/commandline.h"

#include "support/sharedops.h"

namespace {

struct CommandLineState {
    QStringList params;
    bool ignore = false;
};

CommandLineState& state()
{
    static CommandLineState s;
    return s;
}

}  // namespace

void TCommandLine::SetParams(const QStringList& params) { state().params = params; }
const QStringList& TCommandLine::Params() { return state().params; }
void TCommandLine::SetIgnoreCommandLine(bool ignore) { state().ignore = ignore; }
bool TCommandLine::IgnoreCommandLine() { return state().ignore; }

bool TCommandLine::isCommandLineQuiet()
{
    const QStringList& params = state().params;
    if (state().ignore || params.size() < 2)
        return false;
    return ExtractFileExt(params.last()).toLower() == QStringLiteral(".ofx");
}

bool TCommandLine::isSelfCopyRequest()
{
    const QStringList& params = state().params;
    return params.size() == 2 && params.first() == QStringLiteral("setup");
}

TStartRoad TCommandLine::Road()
{
    if (!state().ignore && isSelfCopyRequest())
        return TStartRoad::SelfCopy;
    if (isCommandLineQuiet())
        return TStartRoad::CommandLine;
    return TStartRoad::Interactive;
}

QStringList ParamsFromArgv(int argc, char** argv)
{
    QStringList params;
    for (int i = 1; i < argc; ++i)
        params << QString::fromLocal8Bit(argv[i]);
    return params;
}
