/*
 * Formats the one-line summary of a statement's balance check. verdictLine assembles the file
 * name, the transaction count, a scan note and a tail chosen by the proof's verdict. It uses
 * disagreement and repairText for the details and PrintedBalance for the balances shown.
 * ProofSummaryLine then appends the assumed year when one was used.
 */
#include "app/proofsummary.h"

#include "model/parsedtransaction.h"
#include "textvalues/datetime.h"

#include <QFileInfo>
#include <QLocale>
#include <QStringList>

#include <cmath>

namespace {

// A long payee would push the line off a terminal.
constexpr int kMaxPayeeLength = 40;

QString amountText(double value)
{
    // A fixed English locale gives the same text on every machine: 1234.5 becomes "1,234.50".
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(value, 'f', 2);
}

QString rowText(const TParsedTransaction& t)
{
    const QString payee = t.Description().simplified().left(kMaxPayeeLength);
    const QString date = ToQDate(t.Date()).toString(QStringLiteral("MM/dd"));
    // An invalid date formats as empty text, and the payee then stands alone.
    return date.isEmpty() ? payee : date + u' ' + payee;
}

QString disagreement(const QList<TParsedTransaction*>& transactions, const TBalanceProof& proof)
{
    // Only the size of the difference is shown; the row position tells where the gap is.
    const QString size = amountText(std::fabs(proof.difference));
    // afterRow selects the wording: negative means only the printed totals differ, 0 means a gap
    // before the first row, and n means a gap after 1-based row n. With afterRow 3 and difference
    // -12.5, the text is "12.50 missing after row 3" plus row 3's date and payee.
    if (proof.afterRow < 0)
        return QStringLiteral("the printed totals differ by %1").arg(size);
    if (proof.afterRow == 0) {
        const QString first = transactions.isEmpty() ? QString() : QStringLiteral(" (") + rowText(*transactions.first()) + u')';
        return QStringLiteral("%1 missing before row 1%2").arg(size, first);
    }
    const qsizetype index = proof.afterRow - 1;
    // A row number past the end of the list gets no row text.
    const QString row = index < transactions.size() ? QStringLiteral(" (") + rowText(*transactions[index]) + u')' : QString();
    return QStringLiteral("%1 missing after row %2%3").arg(size).arg(proof.afterRow).arg(row);
}

QString counted(std::size_t count, const char* singular, const char* plural)
{
    // The singular form is used only for exactly 1; a count of 0 gives "0 signs".
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? singular : plural));
}

// "3 signs taken from the balances", "1 amount mended from the balances",
// "1 printed balance misread"; joined with "; ".
QString repairText(const TBalanceProof& proof)
{
    QStringList parts;
    if (!proof.flipped.empty())
        parts << counted(proof.flipped.size(), "sign", "signs") + QStringLiteral(" taken from the balances");
    if (!proof.mended.empty())
        parts << counted(proof.mended.size(), "amount", "amounts") + QStringLiteral(" mended from the balances");
    if (proof.misreadBalances > 0)
        parts << counted(static_cast<std::size_t>(proof.misreadBalances), "printed balance", "printed balances")
                + QStringLiteral(" misread by OCR, left out");
    return parts.join(QStringLiteral("; "));
}

}  // namespace

double PrintedBalance(double accountSign, const TStatementBalances& balances)
{
    // The sign is flipped for card statements: with balances.card set, a value of 250 is shown as
    // -250.
    return balances.card ? -accountSign : accountSign;
}

namespace {

QString verdictLine(const QString& fileName, const QList<TParsedTransaction*>& transactions,
    const TBalanceProof& proof, const TStatementBalances& balances, bool fromScan)
{
    const qsizetype count = transactions.size();
    QString line = QFileInfo(fileName).fileName() + QStringLiteral(": %1 transaction").arg(count);
    if (count != 1)
        line += u's';
    line += QStringLiteral(", ");
    if (fromScan)
        line += QStringLiteral("read from a scan (OCR), ");
    const QString range = QStringLiteral(" (%1 -> %2)")
                              .arg(amountText(PrintedBalance(proof.first, balances)),
                                  amountText(PrintedBalance(proof.last, balances)));
    switch (proof.verdict) {
    case TProofVerdict::Proven:
        return line + QStringLiteral("balance proven") + range;
    case TProofVerdict::Repaired:
        return line + QStringLiteral("balance repaired, ") + repairText(proof) + range;
    case TProofVerdict::DoesNotAddUp: {
        // An OCR'd statement keeps the repairs of the stretches its
        // balances confirmed; they are named after what stays wrong.
        const QString repairs = fromScan ? repairText(proof) : QString();
        return line + QStringLiteral("does not add up: ") + disagreement(transactions, proof)
            + (repairs.isEmpty() ? QString() : QStringLiteral("; ") + repairs);
    }
    // NoBalances leaves the switch and reaches the shared ending below.
    case TProofVerdict::NoBalances:
        break;
    }
    return line + QStringLiteral("no balances printed");
}

}  // namespace

QString ProofSummaryLine(const QString& fileName, const QList<TParsedTransaction*>& transactions,
    const TBalanceProof& proof, const TStatementBalances& balances, bool fromScan)
{
    const QString line = verdictLine(fileName, transactions, proof, balances, fromScan);
    // An assumedYear of 0 or less adds nothing, and the line is returned as it is.
    if (balances.assumedYear <= 0)
        return line;
    return line + QStringLiteral("; no year printed, %1 assumed").arg(balances.assumedYear);
}
