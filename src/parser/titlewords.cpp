/*
 * Names the role a column title stands for by its words. FoldedTitleWords turns a title into a
 * list of comparable words. TitleRoleOfWords then walks the ordered phrase table and takes the
 * first phrase found as a run of whole words, and only when none matches does it fall back on
 * RoleOfTitle. TitleRolesOfRow applies this to every title of a row and then reads 'Payments'
 * against the rest of the row. The abbreviation map and the cache of split phrases are function
 * statics, built on first use.
 */
#include "parser/titlewords.h"

#include "textvalues/textutils.h"

#include <QHash>

#include <initializer_list>

namespace {

// Words that are one title written short or glued.
const QHash<QString, QString>& abbreviations()
{
    // Keys are folded words, already upper case and with a plural S dropped, so 'AMTS' reaches
    // this map as AMT. A value of two words is split into two words by the caller.
    static const QHash<QString, QString> map {
        {u"AMT"_qs, u"AMOUNT"_qs}, {u"TXN"_qs, u"TRANSACTION"_qs}, {u"TRANS"_qs, u"TRANSACTION"_qs},
        {u"TRAN"_qs, u"TRANSACTION"_qs}, {u"TRN"_qs, u"TRANSACTION"_qs}, {u"DESC"_qs, u"DESCRIPTION"_qs},
        {u"DESCR"_qs, u"DESCRIPTION"_qs}, {u"BAL"_qs, u"BALANCE"_qs}, {u"TRANSDATE"_qs, u"TRANSACTION DATE"_qs},
        {u"VALUEDATE"_qs, u"VALUE DATE"_qs}, {u"POSTDATE"_qs, u"POST DATE"_qs}, {u"REF"_qs, u"REFERENCE"_qs},
        {u"CHQ"_qs, u"CHEQUE"_qs}, {u"CHECK"_qs, u"CHEQUE"_qs}, {u"WITHDRAWL"_qs, u"WITHDRAWAL"_qs}};
    return map;
}

struct TPhraseRole {
    // Matched as consecutive whole words, so 'DATE' matches inside 'TRANSACTION DATE' but not
    // inside 'UPDATED'.
    const char16_t* phrase;  // folded words, one blank between them
    TTitleRole role;
};

// In the order they are tried: the first phrase a title holds names it.
// Amounts in a foreign currency first, value dates before dates, descriptions before the German "Buchung" that
// also heads a booking-text column, balances and directions before plain
// amounts.
const TPhraseRole kPhrases[] = {
    // The amount in the currency paid, beside the account's own amount: no
    // money of the account, kept with the description.
    {u"FOREIGN CURRENCY", TTitleRole::None}, {u"FOREIGN AMOUNT", TTitleRole::None},
    {u"ORIGINAL AMOUNT", TTitleRole::None}, {u"ORIGINAL CURRENCY", TTitleRole::None},
    {u"AMOUNT IN CURRENCY", TTitleRole::None}, {u"FREMDWAHRUNG", TTitleRole::None},
    {u"ORIGINALBETRAG", TTitleRole::None}, {u"ORIGINALWAHRUNG", TTitleRole::None},
    {u"DEVISE", TTitleRole::None}, {u"MONTANT EN DEVISE", TTitleRole::None},
    {u"DIVISA", TTitleRole::None}, {u"MONEDA ORIGEN", TTitleRole::None}, {u"VALUTA ESTERA", TTitleRole::None},
    {u"IMPORTO IN VALUTA", TTitleRole::None}, {u"VREEMDE VALUTA", TTitleRole::None},
    {u"VALUE DATE", TTitleRole::ValueDate}, {u"VALUTA", TTitleRole::ValueDate},
    {u"WERT", TTitleRole::ValueDate}, {u"EFFECTIVE DATE", TTitleRole::ValueDate},
    {u"DATE", TTitleRole::BookingDate}, {u"DATUM", TTitleRole::BookingDate},
    {u"DESCRIPTION", TTitleRole::Description}, {u"DETAIL", TTitleRole::Description},
    {u"PARTICULAR", TTitleRole::Description}, {u"NARRATION", TTitleRole::Description},
    {u"NARRATIVE", TTitleRole::Description}, {u"MEMO", TTitleRole::Description},
    {u"PAYEE", TTitleRole::Description}, {u"VERWENDUNGSZWECK", TTitleRole::Description},
    {u"BUCHUNGSINFORMATION", TTitleRole::Description}, {u"VORGANG", TTitleRole::Description},
    {u"BUCHUNGSTEXT", TTitleRole::Description}, {u"ACTIVITY", TTitleRole::Description},
    {u"WHY WE ARE PAYING YOU", TTitleRole::Description},
    {u"BUCHUNG", TTitleRole::BookingDate}, {u"BUCHUNGSTAG", TTitleRole::BookingDate},
    {u"BALANCE", TTitleRole::Balance}, {u"SALDO", TTitleRole::Balance},
    {u"KONTOSTAND", TTitleRole::Balance}, {u"SOLDE", TTitleRole::Balance},
    {u"MONEY OUT", TTitleRole::Debit}, {u"PAID OUT", TTitleRole::Debit}, {u"AMOUNT OUT", TTitleRole::Debit},
    {u"MONEY IN", TTitleRole::Credit}, {u"PAID IN", TTitleRole::Credit}, {u"AMOUNT IN", TTitleRole::Credit},
    {u"DEBIT", TTitleRole::Debit}, {u"WITHDRAWAL", TTitleRole::Debit}, {u"SOLL", TTitleRole::Debit},
    {u"CREDIT", TTitleRole::Credit}, {u"DEPOSIT", TTitleRole::Credit}, {u"RECEIPT", TTitleRole::Credit},
    {u"HABEN", TTitleRole::Credit}, {u"LODGEMENT", TTitleRole::Credit},
    {u"AMOUNT", TTitleRole::Amount}, {u"BETRAG", TTitleRole::Amount},
    {u"REFERENCE", TTitleRole::Reference}, {u"CHEQUE", TTitleRole::Reference},
};

// True when phrase appears in words as a contiguous run, in order; for example [TRANSACTION, DATE]
// holds [DATE] at start 1.
bool holdsPhrase(const QStringList& words, const QStringList& phrase)
{
    for (qsizetype start = 0; start + phrase.size() <= words.size(); ++start) {
        bool all = true;
        for (qsizetype k = 0; all && k < phrase.size(); ++k)
            all = words[start + k] == phrase[k];
        if (all)
            return true;
    }
    return false;
}

// Only a title that folds to the single word PAYMENT counts, so 'Payments Received' does not.
bool isPaymentsTitle(const QString& title)
{
    const QStringList words = FoldedTitleWords(title);
    return words.size() == 1 && words.front() == u"PAYMENT"_qs;
}

}  // namespace

QStringList FoldedTitleWords(const QString& title)
{
    // Upper case comes before accent removal, and every character that is not a letter or digit
    // becomes a blank, so 'Amount($)' folds to the single word AMOUNT.
    QString text = textutils::WithoutAccents(title.toUpper());
    for (QChar& c : text) {
        if (!c.isLetterOrNumber())
            c = u' ';
    }
    QStringList words;
    for (const QString& raw : text.split(u' ', Qt::SkipEmptyParts)) {
        QString word = raw;
        // 'TRANS' becomes 'TRAN', which the map still writes out as TRANSACTION. Words of three
        // letters, such as 'BAS', and words ending in SS, such as 'CLASS', keep their last letter.
        if (word.size() >= 4 && word.endsWith(u'S') && !word.endsWith(u"SS"_qs))
            word.chop(1);
        const auto expanded = abbreviations().constFind(word);
        if (expanded != abbreviations().constEnd())
            words.append(expanded->split(u' '));
        else
            words.append(word);
    }
    return words;
}

// A phrase that maps to None ends the search, so 'Foreign Amount' names nothing and never reaches
// RoleOfTitle. Order matters here: 'Value Date' is caught by VALUE DATE before DATE can claim it.
TTitleRole TitleRoleOfWords(const QString& title)
{
    const QStringList words = FoldedTitleWords(title);
    if (words.isEmpty())
        return TTitleRole::None;
    for (const TPhraseRole& entry : kPhrases) {
        // Caches each phrase's word list, keyed by the literal's address, so each phrase is split
        // only once.
        static QHash<const char16_t*, QStringList> split;
        auto it = split.constFind(entry.phrase);
        if (it == split.constEnd())
            it = split.insert(entry.phrase, QString::fromUtf16(entry.phrase).split(u' '));
        if (holdsPhrase(words, *it))
            return entry.role;
    }
    return RoleOfTitle(title);
}

// Returns one role per title, in the same order as the titles.
std::vector<TTitleRole> TitleRolesOfRow(const QStringList& titles)
{
    std::vector<TTitleRole> roles;
    roles.reserve(static_cast<std::size_t>(titles.size()));
    bool moneyIn = false;
    for (const QString& title : titles) {
        roles.push_back(TitleRoleOfWords(title));
        // Remembers whether any title of the row names money in.
        moneyIn = moneyIn || roles.back() == TTitleRole::Credit;
    }
    // 'Payments' alone is no role: on a card it is money in, beside money in
    // it is money out.
    if (moneyIn) {
        for (qsizetype k = 0; k < titles.size(); ++k) {
            // Only a title that named nothing on its own is re-read here. For example, in the row
            // 'Date' 'Payments' 'Deposits', 'Deposits' folds to DEPOSIT and is a Credit, so
            // 'Payments' becomes a Debit.
            if (roles[static_cast<std::size_t>(k)] == TTitleRole::None && isPaymentsTitle(titles[k]))
                roles[static_cast<std::size_t>(k)] = TTitleRole::Debit;
        }
    }
    return roles;
}

// Matches the set that titlerows.cpp tests for its money title.
bool IsMoneyRole(TTitleRole role)
{
    return role == TTitleRole::Debit || role == TTitleRole::Credit || role == TTitleRole::Amount
        || role == TTitleRole::Balance;
}
