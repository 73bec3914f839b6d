/*
 * Turns a disagreeing record count into the message that stops a save, and counts an OFX
 * document's transaction records as exact tag lines.
 */
#include "output/recordcount.h"

#include <algorithm>

namespace {

const QString kFailurePattern =
    QStringLiteral("Nothing was written: %1 transactions were to be written, but the document holds %2.");

}  // namespace

QString RecordCountFailure(const TRecordCount& count, const QString& pattern)
{
    if (count.agrees())
        return QString();
    const QString& format = pattern.isEmpty() ? kFailurePattern : pattern;
    return format.arg(QString::number(count.handed), QString::number(count.written));
}

qsizetype CountOFXTransactionRecords(const QStringList& lines)
{
    const QString tag = QStringLiteral("<STMTTRN>");
    // Only lines equal to the bare tag count, so a line with extra blanks is missed.
    return std::count(lines.cbegin(), lines.cend(), tag);
}
