#include "parser/balancelines.h"

#include "model/parsedtransaction.h"
#include "model/statementbalances.h"
#include "textvalues/textutils.h"

#include <QStringList>

#include <cmath>
#include <initializer_list>

namespace {

// Phrases in upper case without accents; a line contains one of them.
const QStringList& openingPhrases()
{
    static const QStringList list {
        u"OPENING BALANCE"_qs, u"BEGINNING BALANCE"_qs, u"PREVIOUS BALANCE"_qs, u"STARTING BALANCE"_qs,
        u"START BALANCE"_qs, u"OPEN BALANCE"_qs, u"BALANCE BROUGHT FORWARD"_qs, u"BROUGHT FORWARD"_qs,
        u"BALANCE FORWARD"_qs, u"BALANCE B/F"_qs, u"ALTER KONTOSTAND"_qs, u"ANFANGSSALDO"_qs,
        u"SALDOVORTRAG"_qs, u"SALDO VORTRAG"_qs, u"SALDO ANTERIOR"_qs, u"SALDO INICIAL"_qs,
        u"BEGINSALDO"_qs, u"OPENINGSSALDO"_qs, u"OPENINGSALDO"_qs, u"VORIG SALDO"_qs, u"ANCIEN SOLDE"_qs,
        u"SOLDE PRECEDENT"_qs, u"SOLDE INITIAL"_qs, u"SOLDE D'OUVERTURE"_qs, u"SOLDE AU DEBUT"_qs,
        u"SOLDE CREDITEUR AU"_qs, u"SOLDE DEBITEUR AU"_qs,
        u"SALDO INIZIALE"_qs, u"SALDO PRECEDENTE"_qs, u"SALDO POCZATKOWE"_qs, u"SALDO OORGEBRING"_qs,
        u"ВХОДЯЩИИ ОСТАТОК"_qs, u"ОСТАТОК НА НАЧАЛО"_qs, u"НАЧАЛЬНЫИ ОСТАТОК"_qs, u"ВХІДНИИ ЗАЛИШОК"_qs,
        u"ЗАЛИШОК НА ПОЧАТОК"_qs};
    return list;
}

const QStringList& closingPhrases()
{
    static const QStringList list {
        u"CLOSING BALANCE"_qs, u"ENDING BALANCE"_qs, u"NEW BALANCE"_qs, u"CLOSE BALANCE"_qs,
        u"FINAL BALANCE"_qs, u"BALANCE CARRIED FORWARD"_qs, u"CARRIED FORWARD"_qs, u"BALANCE C/F"_qs,
        u"NEUER KONTOSTAND"_qs, u"ENDSALDO"_qs, u"SCHLUSSSALDO"_qs, u"SALDO ZU IHREN GUNSTEN"_qs,
        u"SALDO ZU IHREN LASTEN"_qs, u"SALDO FINAL"_qs, u"SALDO ACTUAL"_qs, u"EINDSALDO"_qs,
        u"AFSLUITINGSALDO"_qs, u"NIEUW SALDO"_qs, u"NOUVEAU SOLDE"_qs, u"SOLDE FINAL"_qs,
        u"SOLDE A REPORTER"_qs, u"SALDO FINALE"_qs, u"SALDO KONCOWE"_qs, u"ИСХОДЯЩИИ ОСТАТОК"_qs,
        u"ОСТАТОК НА КОНЕЦ"_qs, u"КОНЕЧНЫИ ОСТАТОК"_qs, u"ВИХІДНИИ ЗАЛИШОК"_qs, u"ЗАЛИШОК НА КІНЕЦЬ"_qs};
    return list;
}

const QStringList& dayPhrases()
{
    static const QStringList list {
        u"BALANCE OF THE DAY"_qs, u"DAILY BALANCE"_qs, u"END OF DAY BALANCE"_qs, u"SALDO DO DIA"_qs,
        u"SALDO DEL DIA"_qs, u"TAGESSALDO"_qs, u"SOLDE DU JOUR"_qs, u"SALDO DEL GIORNO"_qs,
        u"SALDO DZIENNE"_qs, u"DAGSALDO"_qs};
    return list;
}

const QStringList& totalOutPhrases()
{
    static const QStringList list {
        u"TOTAL DEBITS"_qs, u"TOTAL WITHDRAWALS"_qs, u"TOTAL PAID OUT"_qs, u"TOTAL MONEY OUT"_qs,
        u"TOTAL CARGOS"_qs, u"TOTAL DEBITOS"_qs, u"TOTAAL AF"_qs, u"TOTAL DES DEBITS"_qs, u"TOTAL DEBIT"_qs,
        u"SUMME SOLL"_qs, u"SUMME BELASTUNGEN"_qs, u"SUMME ZAHLUNGSAUSGANGE"_qs, u"SUMME AUSGANGE"_qs, u"TOTALE ADDEBITI"_qs, u"SUMA OBCIAZEN"_qs,
        u"ИТОГО СПИСАНО"_qs, u"ИТОГО РАСХОД"_qs};
    return list;
}

const QStringList& totalInPhrases()
{
    static const QStringList list {
        u"TOTAL CREDITS"_qs, u"TOTAL DEPOSITS"_qs, u"TOTAL PAID IN"_qs, u"TOTAL MONEY IN"_qs,
        u"TOTAL ABONOS"_qs, u"TOTAL CREDITOS"_qs, u"TOTAAL BIJ"_qs, u"TOTAL DES CREDITS"_qs, u"TOTAL CREDIT"_qs,
        u"SUMME HABEN"_qs, u"SUMME GUTSCHRIFTEN"_qs, u"SUMME ZAHLUNGSEINGANGE"_qs, u"SUMME EINGANGE"_qs, u"TOTALE ACCREDITI"_qs, u"SUMA UZNAN"_qs,
        u"ИТОГО ЗАЧИСЛЕНО"_qs, u"ИТОГО ПРИХОД"_qs};
    return list;
}

const QStringList& totalsPhrases()
{
    static const QStringList list {
        u"TOTAL DES OPERATIONS"_qs, u"SUMME DER UMSATZE"_qs, u"TOTAL UMSATZE"_qs, u"TOTALE MOVIMENTI"_qs,
        u"TOTAL MOVIMIENTOS"_qs, u"TOTAL DOS LANCAMENTOS"_qs, u"TOTAAL MUTATIES"_qs, u"OBROTY RAZEM"_qs,
        u"ИТОГО ОБОРОТЫ"_qs, u"ОБОРОТИ"_qs};
    return list;
}

// A line naming one of these is about some other figure (an average, a
// minimum, what is available, a year's total), whatever else it says.
const QStringList& otherFigurePhrases()
{
    static const QStringList list {
        u"AVERAGE"_qs, u"MINIMUM"_qs, u"AVAILABLE"_qs, u"YEAR"_qs, u"YTD"_qs, u"INTEREST"_qs,
        u"DURCHSCHNITT"_qs, u"MEDIO"_qs, u"MOYEN"_qs, u"GEMIDDELD"_qs, u"DISPONIBLE"_qs, u"SREDNI"_qs};
    return list;
}

// Upper case, accents and the marks of letters dropped, blanks reduced to
// one ("Й" loses its breve like any other letter's mark).
QString folded(const QString& text)
{
    return textutils::WithoutAccents(text.toUpper()).simplified();
}

bool containsAny(const QString& text, const QStringList& phrases)
{
    for (const QString& phrase : phrases) {
        if (text.contains(phrase))
            return true;
    }
    return false;
}

bool startsWithAny(const QString& text, const QStringList& phrases)
{
    for (const QString& phrase : phrases) {
        if (text.startsWith(phrase))
            return true;
    }
    return false;
}

}  // namespace

TBalanceLineKind ClassifyBalanceLine(const QString& text)
{
    const QString line = folded(text);
    if (line.isEmpty() || containsAny(line, otherFigurePhrases()))
        return TBalanceLineKind::None;
    if (containsAny(line, dayPhrases()))
        return TBalanceLineKind::DayBalance;
    if (containsAny(line, closingPhrases()))
        return TBalanceLineKind::Closing;
    if (containsAny(line, openingPhrases()))
        return TBalanceLineKind::Opening;
    if (startsWithAny(line, totalsPhrases()))
        return TBalanceLineKind::Totals;
    if (startsWithAny(line, totalOutPhrases()))
        return TBalanceLineKind::TotalOut;
    if (startsWithAny(line, totalInPhrases()))
        return TBalanceLineKind::TotalIn;
    // A balance line printed with its letters spaced out ("S A L D O").
    QString letters = line;
    letters.remove(u' ');
    if (letters == u"SALDO"_qs || letters == u"BALANCE"_qs || letters == u"SOLDE"_qs)
        return TBalanceLineKind::Closing;
    return TBalanceLineKind::None;
}

void NoteDroppedLine(const TParsedTransaction& line, int afterRow, TStatementBalances& balances)
{
    const TBalanceLineKind kind = ClassifyBalanceLine(line.Memo() + u' ' + line.CheckNum());
    switch (kind) {
    case TBalanceLineKind::None:
        return;
    case TBalanceLineKind::Opening:
    case TBalanceLineKind::Closing:
    case TBalanceLineKind::DayBalance: {
        if (!line.BalancePrinted() && !line.HasAmount())
            return;
        const double value = line.BalancePrinted() ? line.Balance() : line.Amount();
        balances.lines.push_back({afterRow, value, kind == TBalanceLineKind::Closing});
        return;
    }
    case TBalanceLineKind::TotalOut:
        if (line.HasAmount())
            KeepPrintedTotal(balances.totalOut, balances.doubtfulOut, std::fabs(line.Amount()));
        return;
    case TBalanceLineKind::TotalIn:
        if (line.HasAmount())
            KeepPrintedTotal(balances.totalIn, balances.doubtfulIn, std::fabs(line.Amount()));
        return;
    case TBalanceLineKind::Totals:
        if (line.AmountOut() != 0)
            KeepPrintedTotal(balances.totalOut, balances.doubtfulOut, std::fabs(line.AmountOut()));
        if (line.AmountIn() != 0)
            KeepPrintedTotal(balances.totalIn, balances.doubtfulIn, std::fabs(line.AmountIn()));
        return;
    }
}

QStringList BalanceLinePhrases()
{
    return openingPhrases() + closingPhrases() + dayPhrases() + totalOutPhrases() + totalInPhrases()
        + totalsPhrases() + otherFigurePhrases();
}
