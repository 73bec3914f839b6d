/*
 * Runs ofxdump on an OFX file and turns its merged output into an OfxDumpResult: errors come from
 * lines holding "ERROR", and counts, FITIDs and names come from the transaction lines. describe
 * formats the result for a failing test.
 */
#include "common/ofxcheck.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

// Generous: the reader finishes in well under a second; this only keeps a
// hung process from blocking the suite.
constexpr int kFinishTimeoutMs = 120000;

// Gives the trimmed text after the first occurrence of the label, or an empty string when the line
// lacks it.
QString valueAfter(const QString& line, const QString& label)
{
    const qsizetype at = line.indexOf(label);
    return at < 0 ? QString() : line.mid(at + label.size()).trimmed();
}

}  // namespace

QString OfxDumpResult::describe() const
{
    // Without a run, output holds the reason that runOfxDump set.
    if (!ran)
        return QStringLiteral("ofxdump did not run: ") + output;
    return QStringLiteral("exit code %1; errors:\n%2\n--- output ---\n%3")
        .arg(exitCode)
        .arg(errors.join(u'\n'), output);
}

OfxDumpResult runOfxDump(const QString& path)
{
    OfxDumpResult result;
    // Falls back to the usual Debian path when the tool is not on PATH, so a failed start names a
    // program.
    QString program = QStandardPaths::findExecutable(QStringLiteral("ofxdump"));
    if (program.isEmpty())
        program = QStringLiteral("/usr/bin/ofxdump");

    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, {path});
    if (!process.waitForStarted()) {
        result.output = QStringLiteral("cannot start %1 (install the Debian package \"ofx\")").arg(program);
        return result;
    }
    // ofxdump gets no input, and closing stdin keeps any read of it from waiting.
    process.closeWriteChannel();
    if (!process.waitForFinished(kFinishTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.output = QStringLiteral("ofxdump did not finish");
        return result;
    }
    // A crash counts as not run, even though the process finished.
    result.ran = process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.output = QString::fromUtf8(process.readAll());

    static const QString kFitidLabel = QStringLiteral("Financial institution's ID for this transaction:");
    static const QString kNameLabel = QStringLiteral("Name of payee or transaction description:");
    // The match on "ERROR" is case-sensitive, so lower-case "error" notices are not counted, and a
    // line holding "ERROR" is never also counted as a transaction, FITID or name.
    const QStringList lines = result.output.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        // The parser's own message follows on the next line.
        if (line.contains(QStringLiteral("ERROR")))
            result.errors << line + (i + 1 < lines.size() ? u' ' + lines[i + 1] : QString());
        else if (line.startsWith(QStringLiteral("ofx_proc_transaction()")))
            ++result.transactions;
        else if (line.contains(kFitidLabel))
            result.fitids << valueAfter(line, kFitidLabel);
        else if (line.contains(kNameLabel))
            result.names << valueAfter(line, kNameLabel);
    }
    return result;
}
