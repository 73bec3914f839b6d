#include "parser/datecolumnchoice.h"

#include "parser/titlewords.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace {

// Folded title words (titlewords.h: capitals, no accents, no plural S,
// TRANS and TXN written out) and the kind of date they name.
const std::initializer_list<const char16_t*> kValueWords {u"VALUE", u"VALUTA", u"WERT", u"WERTSTELLUNG",
    u"VALEUR", u"VALOR", u"VALUTADATUM", u"WALUTY", u"EFFECTIVE", u"VALUEDATE", u"VALUTADATO"};
const std::initializer_list<const char16_t*> kPostingWords {u"POST", u"POSTED", u"POSTING", u"BOOKING",
    u"BOOKED", u"ENTRY", u"BUCHUNG", u"BUCHUNGSTAG", u"BUCHUNGSDATUM", u"GEBUCHT", u"BOEKDATUM",
    u"BOEKING", u"BOEKINGSDATUM", u"CONTABILE", u"CONTABLE", u"COMPTABLE", u"CONTABIL", u"INSCRIPTION",
    u"KSIEGOWANIA", u"BOKFORINGSDATUM", u"BOKFDATUM", u"BOGFORT", u"BOGFORINGSDATO", u"BOKFORT",
    u"KIRJAUSPAIVA"};
const std::initializer_list<const char16_t*> kTransactionWords {u"TRANSACTION", u"PURCHASE", u"SALE",
    u"OPERATION", u"OPERACION", u"OPERAZIONE", u"OPERACAO", u"UMSATZ", u"UMSATZTAG", u"BELEG",
    u"BELEGDATUM", u"KAUFDATUM", u"TRANSAKTION", u"TRANSAKTIONSDATUM", u"TRANSACTIE", u"TRANSACTIEDATUM",
    u"TRANSAKCJI", u"TRANSAKSJONSDATO"};

bool holdsAny(const QStringList& words, std::initializer_list<const char16_t*> list)
{
    return std::any_of(list.begin(), list.end(),
        [&](const char16_t* word) { return words.contains(QString::fromUtf16(word)); });
}

// Dates out of the printed order: the fewer of the rises and the falls
// between neighbouring printed dates, so a list printed newest first is in
// order too.
int datesOutOfOrder(const std::vector<TDateTime>& dates)
{
    int rises = 0;
    int falls = 0;
    TDateTime previous = 0;
    for (const TDateTime date : dates) {
        if (date <= 0)
            continue;
        const TDateTime day = DateOf(date);
        if (previous > 0 && day > previous)
            ++rises;
        else if (previous > 0 && day < previous)
            ++falls;
        previous = day;
    }
    return std::min(rises, falls);
}

int datesOutsidePeriod(const std::vector<TDateTime>& dates, const TDatePeriod& period)
{
    int outside = 0;
    for (const TDateTime date : dates) {
        if (date <= 0)
            continue;
        const TDateTime day = DateOf(date);
        if ((period.start > 0 && day < DateOf(period.start)) || (period.end > 0 && day > DateOf(period.end)))
            ++outside;
    }
    return outside;
}

// The column the titles name to date the rows; -1 when they do not tell.
int columnByTitles(const std::vector<TDateColumnMeaning>& meanings)
{
    const auto count = [&](TDateColumnMeaning m) { return std::count(meanings.cbegin(), meanings.cend(), m); };
    const auto first = [&](TDateColumnMeaning m) {
        return static_cast<int>(std::find(meanings.cbegin(), meanings.cend(), m) - meanings.cbegin());
    };
    if (count(TDateColumnMeaning::Posting) == 1)
        return first(TDateColumnMeaning::Posting);
    // Beside value dates, the one other date dates the row.
    const auto others = static_cast<std::ptrdiff_t>(meanings.size()) - count(TDateColumnMeaning::Value);
    if (count(TDateColumnMeaning::Posting) == 0 && others == 1) {
        for (std::size_t c = 0; c < meanings.size(); ++c) {
            if (meanings[c] != TDateColumnMeaning::Value)
                return static_cast<int>(c);
        }
    }
    return -1;
}

}  // namespace

TDateColumnMeaning DateColumnMeaning(const QString& title)
{
    const QStringList words = FoldedTitleWords(title);
    if (holdsAny(words, kValueWords))
        return TDateColumnMeaning::Value;
    if (holdsAny(words, kPostingWords))
        return TDateColumnMeaning::Posting;
    if (holdsAny(words, kTransactionWords))
        return TDateColumnMeaning::Transaction;
    return TDateColumnMeaning::Unknown;
}

TDateColumnChoice ChooseDateColumn(const std::vector<TDateColumnMeaning>& meanings,
    const std::vector<std::vector<TDateTime>>& columns, const TDatePeriod& period)
{
    TDateColumnChoice choice;
    if (columns.size() < 2 || meanings.size() != columns.size())
        return choice;
    const int titled = columnByTitles(meanings);
    if (titled >= 0) {
        choice.rowColumn = titled;
        choice.byTitles = true;
    } else {
        // Only the columns the titles leave open compete: never a value
        // date beside another date.
        const bool allValue = std::all_of(meanings.cbegin(), meanings.cend(),
            [](TDateColumnMeaning m) { return m == TDateColumnMeaning::Value; });
        int bestScore = -1;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (meanings[c] == TDateColumnMeaning::Value && !allValue)
                continue;
            const int score = datesOutOfOrder(columns[c]) + datesOutsidePeriod(columns[c], period);
            if (bestScore < 0 || score < bestScore) {
                bestScore = score;
                choice.rowColumn = static_cast<int>(c);
            }
        }
    }
    // The transaction's own date: a column that is neither the row's date,
    // a value date nor a second posting date.
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const TDateColumnMeaning m = meanings[c];
        if (static_cast<int>(c) != choice.rowColumn && m != TDateColumnMeaning::Value
            && m != TDateColumnMeaning::Posting) {
            choice.userColumn = static_cast<int>(c);
            break;
        }
    }
    return choice;
}

int DaysFromRowDate(TDateTime rowDate, TDateTime otherDate)
{
    if (rowDate <= 0 || otherDate <= 0)
        return 0;
    const TDateTime row = DateOf(rowDate);
    TDateTime other = DateOf(otherDate);
    int year = 0;
    int month = 0;
    int day = 0;
    // Two dates of one row lie days apart; half a year or more means the
    // yearless one was given the other year.
    constexpr int kHalfYear = 183;
    if (std::abs(static_cast<int>(std::lround(other - row))) >= kHalfYear && DecodeDate(other, year, month, day)) {
        TDateTime moved = 0;
        if (TryEncodeDate(other > row ? year - 1 : year + 1, month, day, moved))
            other = moved;
    }
    return static_cast<int>(std::lround(other - row));
}
