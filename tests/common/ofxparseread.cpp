/*
 * Runs an embedded Python script that parses an OFX file with ofxparse and prints one
 * tab-separated ACCOUNT line per account. readWithOfxparse turns those lines into OfxParseAccount
 * entries, and ofxparseAvailable probes the setup once.
 */
#include "common/ofxparseread.h"

#include <QFileInfo>
#include <QProcess>

namespace {

constexpr int kFinishTimeoutMs = 120000;

// One line per account: id, currency, count and balance separated by tabs.
const char* const kScript = R"(
import sys
try:
    from ofxparse import OfxParser
except ImportError:
    print("NO-OFXPARSE")
    sys.exit(0)
with open(sys.argv[1], "rb") as f:
    ofx = OfxParser.parse(f)
for a in ofx.accounts:
    st = a.statement
    bal = getattr(st, "balance", None)
    print("ACCOUNT\t%s\t%s\t%d\t%s" % (a.account_id, (getattr(a, "curdef", None) or getattr(st, "currency", "") or "").upper(),
                                      len(st.transactions), "" if bal is None else bal))
)";

// The system's Python, where Debian installs python3-ofxparse.
QString python()
{
    return QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                : QStringLiteral("python3");
}

}  // namespace

OfxParseResult readWithOfxparse(const QString& path)
{
    OfxParseResult result;
    QProcess process;
    // With -c, the path after the script becomes sys.argv[1].
    process.start(python(), {QStringLiteral("-c"), QString::fromUtf8(kScript), path});
    if (!process.waitForStarted()) {
        result.error = QStringLiteral("python3 cannot be started");
        return result;
    }
    // A timeout still sets available, and the error says why the read failed.
    if (!process.waitForFinished(kFinishTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.available = true;
        result.error = QStringLiteral("ofxparse did not finish");
        return result;
    }
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    // When the import fails, the script prints NO-OFXPARSE and exits with 0, so the exit code
    // alone cannot tell.
    if (out.contains(QStringLiteral("NO-OFXPARSE"))) {
        result.error = QStringLiteral("python3-ofxparse is not installed");
        return result;
    }
    result.available = true;
    result.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!result.ok) {
        result.error = QString::fromUtf8(process.readAllStandardError());
        return result;
    }
    // Empty fields survive the split, so "ACCOUNT\t123\tEUR\t4\t" gives five fields with balance
    // "", while any other line is skipped.
    for (const QString& line : out.split(u'\n')) {
        const QStringList f = line.split(u'\t');
        if (f.size() == 5 && f[0] == QLatin1String("ACCOUNT"))
            result.accounts.append({f[1], f[2], f[3].toInt(), f[4]});
    }
    return result;
}

bool ofxparseAvailable()
{
    // A path that does not exist: the import runs, the read fails.
    static const bool available = readWithOfxparse(QStringLiteral("/nonexistent/brisvel-probe.ofx")).available;
    return available;
}
