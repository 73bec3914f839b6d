/*
 * Maps column titles in several languages to the role they name. Each title is folded to
 * lower-case letters and digits, without accents, separators or a trailing currency word. The
 * folded title is then looked up in a hash built once from the non-English table and, failing
 * that, from the English one. The same two tables also supply the title words used for spotting
 * misread words, a two-letter prefilter for date titles, and the test for English titles the
 * parser already reads. EnglishTitleOf maps a role back to the title the header recognition reads.
 */
#include "parser/columntitles.h"

#include "textvalues/textutils.h"

#include <QHash>

#include <algorithm>
#include <vector>

#include <initializer_list>
#include <iterator>

namespace {

// One role and the folded titles that name it. A title's role is the role of the group it is
// listed in.
struct TTitles {
    TTitleRole role;
    std::initializer_list<const char16_t*> titles;
};

// Folded titles per role. Dutch, German, French, Spanish, Portuguese,
// Italian, Polish, Russian; English only where another language writes
// the same word (French 'Date', 'Débit', 'Crédit').
const TTitles kTitles[] = {
    {TTitleRole::BookingDate,
        {u"datum", u"buchungstag", u"butag", u"buchungsdatum", u"buchung", u"buchdatum", u"boekdatum",
            u"boekingsdatum", u"transactiedatum", u"date", u"dateoperation", u"datedoperation",
            u"datecomptable", u"fecha", u"fechaoperacion", u"foper", u"foperacion", u"fechaop",
            u"fechacontable", u"data", u"datamovimento", u"datamov", u"datalancamento", u"dataoperacao",
            u"dataoperazione", u"dataoper", u"datacontabile", u"dataoperacji", u"dataksiegowania",
            u"дата", u"датаоперации", u"датапроводки"}},
    {TTitleRole::ValueDate,
        {u"wert", u"valuta", u"wertstellung", u"valutadatum", u"rentedatum", u"valeur", u"datevaleur",
            u"datedevaleur", u"fechavalor", u"fvalor", u"datavaluta", u"datavalor", u"datawaluty",
            u"датавалютирования"}},
    {TTitleRole::Description,
        {u"vorgang", u"verwendungszweck", u"buchungstext", u"text", u"beschreibung", u"erlauterung",
            u"umsatzart", u"omschrijving", u"naamomschrijving", u"naam", u"mededelingen", u"libelle",
            u"libelleoperation", u"libelledeloperation", u"natureoperation", u"concepto", u"descripcion",
            u"detalle", u"movimiento", u"historico", u"descricao", u"lancamento", u"descrizione", u"causale",
            u"descrizioneoperazione", u"opis", u"opisoperacji", u"tytul", u"tytulem", u"описание",
            u"назначениеплатежа", u"содержаниеоперации",
            // English titles the parser's own lists do not read
            u"narration", u"remarks", u"transactionremarks"}},
    {TTitleRole::Debit,
        {u"soll", u"belastung", u"belastungen", u"ausgang", u"ausgange", u"lastschrift", u"af", u"debet",
            u"debit", u"debits", u"cargos", u"cargo", u"debe", u"debito", u"debitos", u"saidas", u"uscite",
            u"dare", u"addebiti", u"obciazenia", u"obciazenie", u"wyplaty", u"списание", u"расход",
            u"дебет", u"withdrawaldr", u"withdrawalsdr", u"debitdr"}},
    {TTitleRole::Credit,
        {u"haben", u"gutschrift", u"gutschriften", u"eingang", u"eingange", u"bij", u"credit", u"credits",
            u"abonos", u"abono", u"haber", u"credito", u"creditos", u"entradas", u"entrate", u"avere",
            u"accrediti", u"uznania", u"uznanie", u"wplaty", u"зачисление", u"приход", u"кредит",
            u"depositcr", u"depositscr", u"creditcr"}},
    {TTitleRole::Amount,
        {u"betrag", u"umsatz", u"bedrag", u"importe", u"valor", u"montante", u"importo", u"montant",
            u"kwota", u"сумма", u"суммаоперации"}},
    {TTitleRole::Balance,
        {u"saldo", u"kontostand", u"solde", u"остаток", u"saldocontable", u"saldodisponible"}},
    {TTitleRole::Direction,
        {u"afbij", u"bijaf", u"drcr", u"crdr", u"sh", u"dc", u"cd", u"sollhaben", u"debetcredit"}},
    {TTitleRole::Reference,
        {u"documento", u"referenz", u"referentie", u"referencia", u"riferimento", u"numerdokumentu"}},
};

// English titles the parser's own lists read as they are: they count
// towards a title row (an Indian 'Date / Particulars / Amount / Dr/Cr /
// Balance' row is one through its direction column) but are never renamed.
const TTitles kEnglishTitles[] = {
    {TTitleRole::BookingDate,
        {u"date", u"txndate", u"transactiondate", u"trandate", u"transdate", u"postingdate", u"postdate",
            u"bookingdate", u"entrydate"}},
    {TTitleRole::ValueDate, {u"valuedate", u"valuedt"}},
    {TTitleRole::Description,
        {u"description", u"details", u"particulars", u"narrative", u"transactiondetails", u"text"}},
    {TTitleRole::Debit, {u"debit", u"debits", u"withdrawal", u"withdrawals", u"paidout", u"moneyout"}},
    {TTitleRole::Credit, {u"credit", u"credits", u"deposit", u"deposits", u"paidin", u"moneyin"}},
    {TTitleRole::Amount, {u"amount", u"transactionamount"}},
    {TTitleRole::Balance, {u"balance", u"runningbalance", u"closingbalance"}},
    {TTitleRole::Reference, {u"reference", u"refno", u"chqrefno", u"chqno", u"chequeno", u"checkno"}},
};

// The words a title may end with that name the currency of its column.
const char16_t* const kCurrencySuffixes[] = {
    u"eur", u"chf", u"usd", u"gbp", u"inr", u"brl", u"pln", u"rub", u"czk", u"huf", u"sek", u"nok", u"dkk",
    u"r", u"zl", u"руб", u"rs",
};

// A linear search over a short list, run on an already folded word, so 'Valor (R$)' reaches it as
// 'r', the '$' having split nothing off.
bool isCurrencySuffix(QStringView word)
{
    for (const char16_t* suffix : kCurrencySuffixes) {
        if (word == QStringView(suffix))
            return true;
    }
    return false;
}

QHash<QString, TTitleRole> titleMap(const TTitles* groups, std::size_t count)
{
    QHash<QString, TTitleRole> map;
    for (std::size_t i = 0; i < count; ++i) {
        for (const char16_t* title : groups[i].titles)
            map.insert(QString::fromUtf16(title), groups[i].role);
    }
    return map;
}

const QHash<QString, TTitleRole>& rolesByTitle()
{
    // Built on first use and kept for the program's life; C++ runs this initialisation once even
    // with concurrent callers.
    static const QHash<QString, TTitleRole> roles = titleMap(kTitles, std::size(kTitles));
    return roles;
}

const QHash<QString, TTitleRole>& rolesByEnglishTitle()
{
    static const QHash<QString, TTitleRole> roles = titleMap(kEnglishTitles, std::size(kEnglishTitles));
    return roles;
}

}  // namespace

QStringList ColumnTitleWords()
{
    // A title that begins another one leaves a word of its own behind only
    // when both are real words, not a few letters of an abbreviation
    // ('dataoper').
    constexpr qsizetype kShortestFirst = 4;
    constexpr qsizetype kShortestRest = 5;
    QStringList titles;
    for (const TTitles* groups : {std::begin(kTitles), std::begin(kEnglishTitles)}) {
        // Both tables are walked; which count applies is told by which table's start the pointer
        // holds.
        const std::size_t count = groups == std::begin(kTitles) ? std::size(kTitles) : std::size(kEnglishTitles);
        for (std::size_t i = 0; i < count; ++i) {
            for (const char16_t* title : groups[i].titles)
                titles << QString::fromUtf16(title);
        }
    }
    QStringList words = titles;
    for (const QString& title : std::as_const(titles)) {
        for (const QString& first : std::as_const(titles)) {
            // Every title stays a word. A title that begins with another adds the remainder only
            // when the leading title has at least 4 letters and the remainder at least 5. So
            // 'fechaoperacion' after 'fecha' adds 'operacion', while 'dataoper' after 'data'
            // leaves 'oper', too short, and adds nothing. A title paired with itself leaves
            // nothing.
            if (first.size() >= kShortestFirst && title.size() - first.size() >= kShortestRest
                && title.startsWith(first))
                words << title.mid(first.size());
        }
    }
    // Titles listed in both tables ('date', 'text', 'debit') and remainders found twice are kept
    // once, at their first place.
    words.removeDuplicates();
    return words;
}

QString FoldedTitle(const QString& title)
{
    constexpr qsizetype kLongestTitle = 45;
    // Over 45 characters the fold is empty; RoleOfTitle reads that as None without any lookup.
    if (title.size() > kLongestTitle)
        return {};
    // Words of letters, accents dropped; everything else separates words.
    QStringList words;
    QString word;
    // The text is lower-cased before accents are dropped. Digits join a word, while every other
    // character ends one: 'F. Oper.' gives 'f' and 'oper', and 'Dr/Cr' gives 'dr' and 'cr'.
    for (const QChar c : textutils::WithoutAccents(title.toLower())) {
        if (c.isLetterOrNumber()) {
            word += c;
        } else if (!word.isEmpty()) {
            words << word;
            word.clear();
        }
    }
    if (!word.isEmpty())
        words << word;
    // A trailing currency word is dropped only when another word precedes it. So 'Soll EUR' folds
    // to 'soll', but 'EUR' alone stays 'eur'.
    if (words.size() > 1 && isCurrencySuffix(words.back()))
        words.removeLast();
    return words.join(QString());
}

TTitleRole RoleOfTitle(const QString& title)
{
    const QString folded = FoldedTitle(title);
    // Empty means the title was too long or had no letters or digits; no map holds the empty
    // string's role here.
    if (folded.isEmpty())
        return TTitleRole::None;
    const TTitleRole role = rolesByTitle().value(folded, TTitleRole::None);
    // The non-English table is read first. The titles found in both tables ('date', 'text',
    // 'debit', 'credit') hold the same role in each, so the order decides nothing for them.
    return role != TTitleRole::None ? role : rolesByEnglishTitle().value(folded, TTitleRole::None);
}

namespace {

// The first two letters of a text, lower-cased, other characters skipped,
// as one number (0 when the text has fewer letters).
quint32 firstTwoLetters(QStringView text)
{
    quint32 letters = 0;
    int count = 0;
    for (const QChar c : text) {
        if (!c.isLetter())
            continue;
        // The first letter ends up in the high 16 bits and the second in the low. Non-letters,
        // digits included, are skipped, so 'F. Oper.' packs 'f' and 'o'.
        letters = (letters << 16) | c.toLower().unicode();
        if (++count == 2)
            return letters;
    }
    return 0;
}

}  // namespace

bool MayBeDateTitle(const QString& text)
{
    // A handful of beginnings: a plain search beats hashing every run.
    static const std::vector<quint32> beginnings = [] {
        std::vector<quint32> list;
        const auto add = [&list](const TTitles* groups, std::size_t count) {
            for (std::size_t i = 0; i < count; ++i) {
                // Only the two date roles of both tables feed the list, and each distinct
                // beginning is added once.
                if (groups[i].role != TTitleRole::BookingDate && groups[i].role != TTitleRole::ValueDate)
                    continue;
                for (const char16_t* title : groups[i].titles) {
                    const quint32 first = firstTwoLetters(QStringView(title));
                    if (std::find(list.begin(), list.end(), first) == list.end())
                        list.push_back(first);
                }
            }
        };
        add(kTitles, std::size(kTitles));
        add(kEnglishTitles, std::size(kEnglishTitles));
        return list;
    }();
    constexpr qsizetype kLongestDateTitle = 30;
    // The length is checked on the raw text, before any letter is read, so a long run costs
    // nothing more.
    if (text.size() > kLongestDateTitle)
        return false;
    const quint32 first = firstTwoLetters(text);
    // Every date title has at least two letters, so 0 is never among the beginnings. A text with
    // fewer than two letters is therefore never taken for a date title.
    return std::find(beginnings.begin(), beginnings.end(), first) != beginnings.end();
}

bool IsEnglishTitle(const QString& title)
{
    // Only the English map is read, so titles found in both tables, such as 'Date' or 'Debit',
    // count as English too.
    return rolesByEnglishTitle().contains(FoldedTitle(title));
}

QString EnglishTitleOf(TTitleRole role)
{
    switch (role) {
    case TTitleRole::BookingDate:
        return QStringLiteral("DATE");
    case TTitleRole::ValueDate:
        return QStringLiteral("VALUE DATE");
    case TTitleRole::Description:
        return QStringLiteral("DESCRIPTION");
    case TTitleRole::Debit:
        return QStringLiteral("DEBIT");
    case TTitleRole::Credit:
        return QStringLiteral("CREDIT");
    case TTitleRole::Amount:
        return QStringLiteral("AMOUNT");
    case TTitleRole::Balance:
        return QStringLiteral("BALANCE");
    case TTitleRole::Direction:
        // A direction column is read under the title 'TYPE', not a title of its own.
        return QStringLiteral("TYPE");
    case TTitleRole::Reference:
        return QStringLiteral("REFERENCE");
    case TTitleRole::None:
        break;
    }
    // Reached by None and by any value outside the enumerators handled above.
    return {};
}
