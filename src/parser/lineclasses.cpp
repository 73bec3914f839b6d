#include "parser/lineclasses.h"

#include "parser/labelwords.h"

#include <QHash>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

// Where in the label a phrase must stand.
enum class TPlace { Anywhere, First, Whole };

struct TPhrase {
    QString written;
    QStringList words;  // folded
    QString glued;      // the folded words without blanks
    TLineClass lineClass;
    TPlace place;
};

// A phrase naming one of these is about some other figure (an average, a
// minimum, what is available, a year's total), whatever else it says.
const QStringList& otherFigureWritten()
{
    static const QStringList words {u"AVERAGE"_qs, u"MINIMUM"_qs, u"AVAILABLE"_qs, u"YEAR"_qs, u"YTD"_qs,
        u"INTEREST"_qs, u"DURCHSCHNITT"_qs, u"MEDIO"_qs, u"MOYEN"_qs, u"GEMIDDELD"_qs, u"DISPONIBLE"_qs,
        u"SREDNI"_qs};
    return words;
}

const QStringList& otherFigureWords()
{
    static const QStringList words = [] {
        QStringList list;
        for (const QString& w : otherFigureWritten())
            list += LabelWords(w);
        return list;
    }();
    return words;
}

void add(std::vector<TPhrase>& table, TLineClass lineClass, TPlace place, std::initializer_list<const char16_t*> phrases)
{
    for (const char16_t* phrase : phrases) {
        const QString written = QString::fromUtf16(phrase);
        const QStringList words = LabelWords(written);
        table.push_back({written, words, words.join(QString()), lineClass, place});
    }
}

// In the order they are asked: a day's balance before a closing one ("Saldo
// do dia"), a closing before an opening ("NOUVEAU SOLDE CREDITEUR AU" holds
// both), balances before totals, named lines before the rules for "TOTAL"
// and "BALANCE" alone.
const std::vector<TPhrase>& balancePhrases()
{
    static const std::vector<TPhrase> table = [] {
        std::vector<TPhrase> t;
        add(t, TLineClass::DayBalance, TPlace::Anywhere,
            {u"BALANCE OF THE DAY", u"DAILY BALANCE", u"END OF DAY BALANCE", u"SALDO DO DIA", u"SALDO DEL DIA",
                u"TAGESSALDO", u"SOLDE DU JOUR", u"SALDO DEL GIORNO", u"SALDO DZIENNE", u"DAGSALDO"});
        add(t, TLineClass::Closing, TPlace::Anywhere,
            {u"CLOSING BALANCE", u"ENDING BALANCE", u"NEW BALANCE", u"CLOSE BALANCE", u"FINAL BALANCE",
                u"BALANCE CARRIED FORWARD", u"CARRIED FORWARD", u"BALANCE C/F", u"NEUER KONTOSTAND", u"ENDSALDO",
                u"SCHLUSSSALDO", u"SALDO ZU IHREN GUNSTEN", u"SALDO ZU IHREN LASTEN", u"SALDO FINAL",
                u"SALDO ACTUAL", u"EINDSALDO", u"AFSLUITINGSALDO", u"NIEUW SALDO", u"NOUVEAU SOLDE", u"SOLDE FINAL",
                u"SOLDE A REPORTER", u"ÜBERTRAG AUF BLATT", u"ÜBERTRAG AUF SEITE", u"SALDO FINALE",
                u"SALDO KONCOWE", u"ИСХОДЯЩИИ ОСТАТОК", u"ОСТАТОК НА КОНЕЦ", u"КОНЕЧНЫИ ОСТАТОК",
                u"ВИХІДНИИ ЗАЛИШОК", u"ЗАЛИШОК НА КІНЕЦЬ"});
        add(t, TLineClass::Opening, TPlace::Anywhere,
            {u"OPENING BALANCE", u"BEGINNING BALANCE", u"PREVIOUS BALANCE", u"STARTING BALANCE", u"START BALANCE",
                u"OPEN BALANCE", u"BALANCE BROUGHT FORWARD", u"BROUGHT FORWARD", u"BALANCE FORWARD", u"BALANCE B/F",
                u"ALTER KONTOSTAND", u"ANFANGSSALDO", u"SALDOVORTRAG", u"SALDO VORTRAG", u"SALDO ANTERIOR",
                u"SALDO INICIAL", u"ÜBERTRAG VON BLATT", u"ÜBERTRAG VON SEITE", u"BEGINSALDO", u"OPENINGSSALDO",
                u"OPENINGSALDO", u"VORIG SALDO", u"ANCIEN SOLDE", u"SOLDE PRECEDENT", u"SOLDE INITIAL",
                u"SOLDE D'OUVERTURE", u"SOLDE AU DEBUT", u"SOLDE CREDITEUR AU",
                u"SOLDE DEBITEUR AU", u"SALDO INIZIALE", u"SALDO PRECEDENTE", u"SALDO POCZATKOWE",
                u"SALDO OORGEBRING", u"ВХОДЯЩИИ ОСТАТОК", u"ОСТАТОК НА НАЧАЛО", u"НАЧАЛЬНЫИ ОСТАТОК",
                u"ВХІДНИИ ЗАЛИШОК", u"ЗАЛИШОК НА ПОЧАТОК"});
        add(t, TLineClass::Totals, TPlace::First,
            {u"TOTAL DES OPERATIONS", u"SUMME DER UMSATZE", u"TOTAL UMSATZE", u"TOTALE MOVIMENTI",
                u"TOTAL MOVIMIENTOS", u"TOTAL DOS LANCAMENTOS", u"TOTAAL MUTATIES", u"OBROTY RAZEM",
                u"ИТОГО ОБОРОТЫ", u"ОБОРОТИ"});
        add(t, TLineClass::TotalOut, TPlace::First,
            {u"TOTAL DEBITS", u"TOTAL WITHDRAWALS", u"TOTAL PAID OUT", u"TOTAL MONEY OUT", u"TOTAL CARGOS",
                u"TOTAL DEBITOS", u"TOTAAL AF", u"TOTAL DES DEBITS", u"SUMME SOLL", u"SUMME BELASTUNGEN",
                u"SUMME ZAHLUNGSAUSGANGE", u"SUMME AUSGANGE", u"TOTALE ADDEBITI", u"SUMA OBCIAZEN",
                u"ИТОГО СПИСАНО", u"ИТОГО РАСХОД"});
        add(t, TLineClass::TotalIn, TPlace::First,
            {u"TOTAL CREDITS", u"TOTAL DEPOSITS", u"TOTAL PAID IN", u"TOTAL MONEY IN", u"TOTAL ABONOS",
                u"TOTAL CREDITOS", u"TOTAAL BIJ", u"TOTAL DES CREDITS", u"SUMME HABEN", u"SUMME GUTSCHRIFTEN",
                u"SUMME ZAHLUNGSEINGANGE", u"SUMME EINGANGE", u"TOTALE ACCREDITI", u"SUMA UZNAN", u"ИТОГО ЗАЧИСЛЕНО",
                u"ИТОГО ПРИХОД"});
        // A balance line printed as one word, its letters maybe spaced out.
        add(t, TLineClass::Closing, TPlace::Whole, {u"SALDO", u"BALANCE", u"SOLDE"});
        return t;
    }();
    return table;
}

// Lines of a summary that name no balance the proof checks.
const std::vector<TPhrase>& summaryPhrases()
{
    static const std::vector<TPhrase> table = [] {
        std::vector<TPhrase> t;
        add(t, TLineClass::Summary, TPlace::Anywhere,
            {// English
                u"MINIMUM DUE", u"PLEASE PAY AT LEAST", u"PLEASE DETACH HERE", u"NET AMOUNT ACTIVITY",
                // German and Swiss
                u"KONTOSTAND", u"SALDOVORTRAG", u"SUMME DER UMSÄTZE", u"UMSATZTOTAL", u"TOTAL DER UMSÄTZE",
                u"TOTAL UMSÄTZE", u"SALDO ZU IHREN", u"ANFANGSSALDO", u"ENDSALDO", u"SCHLUSSSALDO", u"NEUER SALDO",
                u"ALTER SALDO",
                // Dutch
                u"BEGINSALDO", u"EINDSALDO", u"TOTAAL AF", u"TOTAAL BIJ", u"NIEUW SALDO", u"VORIG SALDO",
                u"OUD SALDO",
                // Spanish and Portuguese
                u"SALDO ANTERIOR", u"SALDO FINAL", u"SALDO INICIAL", u"TOTAL CARGOS", u"TOTAL ABONOS",
                u"SALDO A SU FAVOR", u"TOTALES", u"SALDO DO DIA", u"SALDO DISPONÍVEL", u"TOTAL DÉBITOS",
                u"TOTAL CRÉDITOS",
                // French
                u"SOLDE CRÉDITEUR", u"SOLDE DÉBITEUR", u"NOUVEAU SOLDE", u"ANCIEN SOLDE", u"SOLDE PRÉCÉDENT",
                u"SOLDE AU", u"TOTAL DES OPÉRATIONS", u"TOTAL DES MOUVEMENTS", u"REPORT DU SOLDE", u"À REPORTER",
                // Italian
                u"SALDO INIZIALE", u"SALDO FINALE", u"SALDO CONTABILE", u"TOTALE MOVIMENTI", u"TOTALE DARE",
                u"TOTALE AVERE", u"SALDO PRECEDENTE",
                // Polish
                u"SALDO POCZĄTKOWE", u"SALDO KOŃCOWE", u"SALDO OTWARCIA", u"SALDO ZAMKNIĘCIA", u"SUMA OBCIĄŻEŃ",
                u"SUMA UZNAŃ", u"Z PRZENIESIENIA", u"DO PRZENIESIENIA",
                // Russian
                u"ВХОДЯЩИЙ ОСТАТОК", u"ИСХОДЯЩИЙ ОСТАТОК", u"ОСТАТОК НА", u"ИТОГО ОБОРОТЫ", u"ОБОРОТЫ ЗА",
                // Czech
                u"ZŮSTATEK"});
        add(t, TLineClass::Summary, TPlace::Whole,
            {u"SUMME", u"TOTAAL", u"TOTALE", u"SUMA", u"ИТОГО", u"TOTAL GERAL", u"ÜBERTRAG", u"NIL"});
        add(t, TLineClass::OtherTotal, TPlace::Anywhere,
            {u"TOTAL OF", u"SUBTOTAL", u"SUB TOTAL", u"CLOSING TOTAL", u"GRAND TOTAL"});
        add(t, TLineClass::OtherTotal, TPlace::Whole, {u"TOTAL"});
        return t;
    }();
    return table;
}

// The beginnings of the word after "TOTAL" on a totals line: checks paid,
// charges, withdrawals, electronic payments, additions, subtractions.
const QStringList& totalHeadStems()
{
    static const QStringList stems {u"DEBIT"_qs, u"CREDIT"_qs, u"INTEREST"_qs, u"DEPOSIT"_qs, u"WITH"_qs,
        u"CHAR"_qs, u"PAY"_qs, u"EL"_qs, u"ADD"_qs, u"SUB"_qs, u"NEW"_qs, u"CHE"_qs, u"ATM"_qs, u"FEE"_qs,
        u"OTHER"_qs, u"TRANSACTION"_qs, u"PURCHASE"_qs};
    return stems;
}

// Words that may follow "BALANCE" on a balance line: "Balance on 31 March",
// "Balance as of", "Balance this statement", "Balance USD".
const QStringList& balanceFollowers()
{
    static const QStringList words {u"ON"_qs, u"AS"_qs, u"AT"_qs, u"OF"_qs, u"FOR"_qs, u"THIS"_qs, u"THE"_qs,
        u"IN"_qs, u"TO"_qs, u"FROM"_qs, u"DUE"_qs, u"BROUGHT"_qs, u"CARRIED"_qs, u"FORWARD"_qs, u"LAST"_qs,
        u"PER"_qs, u"END"_qs, u"BY"_qs, u"AFTER"_qs, u"BEFORE"_qs, u"SUMMARY"_qs, u"TOTAL"_qs, u"USD"_qs,
        u"EUR"_qs, u"GBP"_qs, u"CAD"_qs, u"AUD"_qs, u"CHF"_qs, u"INR"_qs, u"NGN"_qs, u"ZAR"_qs, u"NZD"_qs};
    return words;
}

bool isLetterWord(const QString& word)
{
    for (const QChar c : word) {
        if (!c.isLetter())
            return false;
    }
    return true;
}

bool matchesAt(const QStringList& words, qsizetype at, const TPhrase& phrase)
{
    if (at + phrase.words.size() > words.size())
        return false;
    for (qsizetype k = 0; k < phrase.words.size(); ++k) {
        if (words.at(at + k) != phrase.words.at(k))
            return false;
    }
    return true;
}

// Every phrase in the order they are asked, found by its first word or by
// its words glued into one.
struct TPhraseIndex {
    std::vector<const TPhrase*> phrases;
    std::size_t balanceCount = 0;  // the balance phrases come first
    QHash<QString, std::vector<std::size_t>> byFirstWord;
    QHash<QString, std::vector<std::size_t>> byGlued;
};

const TPhraseIndex& phraseIndex()
{
    static const TPhraseIndex index = [] {
        TPhraseIndex built;
        for (const TPhrase& phrase : balancePhrases())
            built.phrases.push_back(&phrase);
        built.balanceCount = built.phrases.size();
        for (const TPhrase& phrase : summaryPhrases())
            built.phrases.push_back(&phrase);
        for (std::size_t k = 0; k < built.phrases.size(); ++k) {
            const TPhrase& phrase = *built.phrases[k];
            if (phrase.words.isEmpty())
                continue;
            built.byFirstWord[phrase.words.front()].push_back(k);
            if (phrase.words.size() > 1)
                built.byGlued[phrase.glued].push_back(k);
        }
        return built;
    }();
    return index;
}

bool standsWhereItMay(const TPhrase& phrase, qsizetype at, qsizetype length, qsizetype words)
{
    switch (phrase.place) {
    case TPlace::Whole:
        return at == 0 && length == words;
    case TPlace::First:
        return at == 0;
    case TPlace::Anywhere:
        return true;
    }
    return false;
}

// The first phrase, in the order asked, that the words hold where it may
// stand; firstOnly: only at the start. Returns the phrase's place in the
// index, or the number of phrases when none.
std::size_t firstPhraseIn(const QStringList& words, bool firstOnly)
{
    const TPhraseIndex& index = phraseIndex();
    std::size_t best = index.phrases.size();
    const qsizetype ends = firstOnly ? std::min<qsizetype>(words.size(), 1) : words.size();
    for (qsizetype at = 0; at < ends; ++at) {
        if (const auto it = index.byFirstWord.constFind(words.at(at)); it != index.byFirstWord.constEnd()) {
            for (const std::size_t k : *it) {
                const TPhrase& phrase = *index.phrases[k];
                if (k < best && (firstOnly ? phrase.place != TPlace::Whole
                                           : standsWhereItMay(phrase, at, phrase.words.size(), words.size()))
                    && matchesAt(words, at, phrase))
                    best = k;
            }
        }
        if (const auto it = index.byGlued.constFind(words.at(at)); it != index.byGlued.constEnd()) {
            for (const std::size_t k : *it) {
                const TPhrase& phrase = *index.phrases[k];
                if (k < best && (firstOnly ? phrase.place != TPlace::Whole : standsWhereItMay(phrase, at, 1, words.size())))
                    best = k;
            }
        }
    }
    return best;
}

bool containsAny(const QStringList& words, const QStringList& any)
{
    for (const QString& word : words) {
        if (any.contains(word))
            return true;
    }
    return false;
}

bool isTotalOfSomething(const QStringList& words)
{
    for (qsizetype k = 0; k + 1 < words.size(); ++k) {
        if (words.at(k) != u"TOTAL"_qs)
            continue;
        for (const QString& stem : totalHeadStems()) {
            if (words.at(k + 1).startsWith(stem))
                return true;
        }
    }
    // "Totals" with the column figures after it.
    if (words.isEmpty() || words.front() != u"TOTAL"_qs)
        return false;
    for (qsizetype k = 1; k < words.size(); ++k) {
        if (isLetterWord(words.at(k)))
            return false;
    }
    return true;
}

// "BALANCE" heading its phrase: last, or followed by a date, a figure or a
// word that goes on a balance ("as of"). A credit or debit balance named in
// a description is a transaction (a refund of one).
bool namesABalance(const QStringList& words)
{
    for (qsizetype k = 0; k < words.size(); ++k) {
        if (words.at(k) != u"BALANCE"_qs)
            continue;
        if (k > 0 && (words.at(k - 1) == u"CREDIT"_qs || words.at(k - 1) == u"DEBIT"_qs))
            continue;
        if (k + 1 == words.size() || !isLetterWord(words.at(k + 1)) || balanceFollowers().contains(words.at(k + 1)))
            return true;
    }
    return false;
}

}  // namespace

TLineClass ClassifyLine(const QString& text)
{
    const QStringList words = LabelWords(text);
    if (words.isEmpty())
        return TLineClass::Transaction;
    const bool otherFigure = containsAny(words, otherFigureWords());
    const TPhraseIndex& index = phraseIndex();
    const std::size_t found = firstPhraseIn(words, false);
    if (found < index.balanceCount)
        return otherFigure ? TLineClass::Summary : index.phrases[found]->lineClass;
    if (found < index.phrases.size())
        return index.phrases[found]->lineClass;
    if (isTotalOfSomething(words))
        return TLineClass::OtherTotal;
    if (otherFigure && words.contains(u"BALANCE"_qs))
        return TLineClass::Summary;
    if (namesABalance(words))
        return TLineClass::Summary;
    return TLineClass::Transaction;
}

bool StartsWithNonTransactionLabel(const QString& text)
{
    const QStringList words = LabelWords(text);
    return !words.isEmpty() && firstPhraseIn(words, true) < phraseIndex().phrases.size();
}

QStringList LineLabelPhrases()
{
    QStringList list;
    for (const auto* table : {&balancePhrases(), &summaryPhrases()}) {
        for (const TPhrase& phrase : *table)
            list << phrase.written;
    }
    return list + otherFigureWritten();
}
