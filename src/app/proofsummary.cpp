#include "app/proofsummary.h"

#include "model/parsedtransaction.h"
#include "textvalues/datetime.h"

#include <QFileInfo>
#include <QLocale>

#include <cmath>

namespace {

// A long payee would push the line off a terminal.
constexpr int kMaxPayeeLength = 40;

QString amountText(double value)
{
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(value, 'f', 2);
}

QString rowText(const TParsedTransaction& t)
{
    const QString payee = t.Description().simplified().left(kMaxPayeeLength);
    const QString date = ToQDate(t.Date()).toString(QStringLiteral("MM/dd"));
    return date.isEmpty() ? payee : date + u' ' + payee;
}

QString disagreement(const QList<TParsedTransaction*>& transactions, const TBalanceProof& proof)
{
    const QString size = amountText(std::fabs(proof.difference));
    if (proof.afterRow < 0)
        return QStringLiteral("the printed totals differ by %1").arg(size);
    if (proof.afterRow == 0) {
        const QString first = transactions.isEmpty() ? QString() : QStringLiteral(" (") + rowText(*transactions.first()) + u')';
        return QStringLiteral("%1 missing before row 1%2").arg(size, first);
    }
    const qsizetype index = proof.afterRow - 1;
    const QString row = index < transactions.size() ? QStringLiteral(" (") + rowText(*transactions[index]) + u')' : QString();
    return QStringLiteral("%1 missing after row %2%3").arg(size).arg(proof.afterRow).arg(row);
}

}  // namespace

double PrintedBalance(double accountSign, const TStatementBalances& balances)
{
    return balances.card ? -accountSign : accountSign;
}

namespace {

QString verdictLine(const QString& fileName, const QList<TParsedTransaction*>& transactions,
    const TBalanceProof& proof, const TStatementBalances& balances)
{
    const qsizetype count = transactions.size();
    QString line = QFileInfo(fileName).fileName() + QStringLiteral(": %1 transaction").arg(count);
    if (count != 1)
        line += u's';
    line += QStringLiteral(", ");
    const QString range = QStringLiteral(" (%1 -> %2)")
                              .arg(amountText(PrintedBalance(proof.first, balances)),
                                  amountText(PrintedBalance(proof.last, balances)));
    switch (proof.verdict) {
    case TProofVerdict::Proven:
        return line + QStringLiteral("balance proven") + range;
    case TProofVerdict::Repaired: {
        const std::size_t signs = proof.flipped.size();
        return line + QStringLiteral("balance repaired, %1 sign%2 taken from the balances")
                          .arg(signs)
                          .arg(signs == 1 ? QString() : QStringLiteral("s"))
            + range;
    }
    case TProofVerdict::DoesNotAddUp:
        return line + QStringLiteral("does not add up: ") + disagreement(transactions, proof);
    case TProofVerdict::NoBalances:
        break;
    }
    return line + QStringLiteral("no balances printed");
}

}  // namespace

QString ProofSummaryLine(const QString& fileName, const QList<TParsedTransaction*>& transactions,
    const TBalanceProof& proof, const TStatementBalances& balances)
{
    const QString line = verdictLine(fileName, transactions, proof, balances);
    if (balances.assumedYear <= 0)
        return line;
    return line + QStringLiteral("; no year printed, %1 assumed").arg(balances.assumedYear);
}
