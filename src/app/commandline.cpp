/*
 * Keeps the arguments and an ignore flag in one function-local static shared by every TCommandLine
 * method, and from them picks the start road. Exactly "setup" plus one argument gives a self-copy,
 * arguments IsConversionRequest accepts give a quiet conversion, and anything else gives the
 * interactive window. Setting the ignore flag sends the first two to the window too.
 */
#include "app/commandline.h"

#include "app/commandoptions.h"
#include "app/outputformat.h"
#include "support/sharedops.h"

#include <QFileInfo>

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
    return !state().ignore && IsConversionRequest(state().params);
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
    // Index 0, the program itself, is skipped.
    for (int i = 1; i < argc; ++i)
        params << QString::fromLocal8Bit(argv[i]);
    return params;
}

TCommandLineRequest SortCommandLine(const QStringList& params, const QString& profilesFolder)
{
    TCommandLineRequest request;
    qsizetype first = 0;
    qsizetype last = params.size() - 1;
    if (!params.isEmpty() && !params.first().isEmpty()
        && QFileInfo::exists(IncludeTrailingSeparator(profilesFolder) + params.first() + QStringLiteral(".csvmap"))) {
        request.profile = params.first();
        first = 1;
    }
    // The last argument becomes the output only when at least one argument stays before it. With
    // bank.csvmap present and .ofx a known output format, ["bank", "a.pdf", "out.ofx"] gives
    // profile bank, input a.pdf and output out.ofx, while a lone "out.ofx" stays an input.
    if (first < last && OutputFormatOfFile(params[last])) {
        request.output = params[last];
        request.convert = true;
        --last;
    }
    for (qsizetype i = first; i <= last; ++i)
        request.inputs << params[i];
    return request;
}
