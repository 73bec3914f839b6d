/*
 * Tells whether a line of statement text speaks of foreign money. It matches either an amount at a
 * rate, or one of a fixed list of phrases in several languages. The line and the phrases are both
 * folded by LabelWords and padded with spaces, so that only whole words match.
 */
#include "parser/foreignmoneylines.h"

#include "parser/labelwords.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Folded as LabelWords folds a line, so "Fremdwährung" and "Exchange Rates"
// match too.
QStringList folded(const QStringList& phrases)
{
    QStringList result;
    for (const QString& phrase : phrases)
        result << u' ' + LabelWords(phrase).join(u' ') + u' ';
    return result;
}

const QStringList& foreignPhrases()
{
    // Built once, on the first call.
    static const QStringList phrases = folded({
        QStringLiteral("FOREIGN CURRENCY"), QStringLiteral("FOREIGN AMOUNT"), QStringLiteral("ORIGINAL AMOUNT"),
        QStringLiteral("ORIGINAL CURRENCY"), QStringLiteral("EXCHANGE RATE"), QStringLiteral("CONVERSION RATE"),
        QStringLiteral("RATE OF EXCHANGE"), QStringLiteral("FX RATE"), QStringLiteral("FREMDWAHRUNG"),
        QStringLiteral("ORIGINALBETRAG"), QStringLiteral("ORIGINALWAHRUNG"), QStringLiteral("WECHSELKURS"),
        QStringLiteral("UMRECHNUNGSKURS"), QStringLiteral("DEVISENKURS"), QStringLiteral("KURS"),
        QStringLiteral("DEVISE"), QStringLiteral("TAUX DE CHANGE"), QStringLiteral("TIPO DE CAMBIO"),
        QStringLiteral("MONEDA ORIGEN"), QStringLiteral("TASSO DI CAMBIO"), QStringLiteral("VALUTA ESTERA"),
        QStringLiteral("IMPORTO IN VALUTA"), QStringLiteral("WISSELKOERS"), QStringLiteral("KOERS"),
        QStringLiteral("VREEMDE VALUTA"), QStringLiteral("TAXA DE CAMBIO"), QStringLiteral("MOEDA ESTRANGEIRA"),
        QStringLiteral("VALUTAKURS"),
    });
    return phrases;
}

}  // namespace

bool NamesForeignMoney(const QString& text)
{
    // An amount at a rate: "22.54 USD @ 1.10381".
    static const QRegularExpression atRate(QStringLiteral(R"(\d\s*[A-Za-z]{3}\s*@\s*\d|@\s*\d+[.,]\d{3,})"));
    // "45,00 USD @ 1,0934" matches the first alternative at "0 USD @ 1". "@ 1,0934" matches the
    // second because it has four digits after the comma.
    if (atRate.match(text).hasMatch())
        return true;
    // The outer spaces let a phrase at the very start or end of the line still match.
    const QString words = u' ' + LabelWords(text).join(u' ') + u' ';
    for (const QString& phrase : foreignPhrases()) {
        if (words.contains(phrase))
            return true;
    }
    return false;
}
