#include "parser/statementidentity.h"

#include "parser/foreignmoneylines.h"
#include "parser/pagelines.h"
#include "pdftext/textelement.h"
#include "pdftext/textpage.h"
#include "textvalues/accountnumbers.h"
#include "textvalues/datehelper.h"
#include "textvalues/periodtext.h"
#include "textvalues/textutils.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// A row that stands this close to a table's row line, or its left edge,
// belongs to that line.
constexpr int kSameRowTolerance = 3;
// The least gap, in points, that still separates two words of one phrase
// (half the text height is taken when larger).
constexpr int kWordGap = 3;
// A period longer than this is no statement's.
constexpr double kMaxPeriodDays = 400;
// The longest bank name worth showing.
constexpr int kMaxBankNameLength = 60;

// Labels after which an account number is printed, folded (lower case, no
// accents), longest first within a language so that "account number" wins
// over "account". The ten window languages and Dutch.
const QStringList& accountLabels()
{
    static const QStringList labels {
        QStringLiteral("account number"), QStringLiteral("account no."), QStringLiteral("account no"),
        QStringLiteral("account #"), QStringLiteral("acct no."), QStringLiteral("acct no"), QStringLiteral("acct #"),
        QStringLiteral("a/c no"), QStringLiteral("card number"), QStringLiteral("account"),
        QStringLiteral("kontonummer"), QStringLiteral("konto-nr."), QStringLiteral("konto-nr"),
        QStringLiteral("konto nr."), QStringLiteral("kto-nr."), QStringLiteral("kontonr."), QStringLiteral("konto"),
        QStringLiteral("numero de compte"), QStringLiteral("n° de compte"), QStringLiteral("no de compte"),
        QStringLiteral("compte n°"), QStringLiteral("compte no"), QStringLiteral("compte"),
        QStringLiteral("numero de cuenta"), QStringLiteral("nº de cuenta"), QStringLiteral("n.º de cuenta"),
        QStringLiteral("cuenta nº"), QStringLiteral("cuenta"),
        QStringLiteral("numero di conto"), QStringLiteral("conto corrente n."), QStringLiteral("conto n."),
        QStringLiteral("n. conto"), QStringLiteral("conto"),
        QStringLiteral("numero da conta"), QStringLiteral("nº da conta"), QStringLiteral("conta nº"),
        QStringLiteral("conta n.º"), QStringLiteral("c/c"), QStringLiteral("conta"),
        QStringLiteral("numer rachunku"), QStringLiteral("nr rachunku"), QStringLiteral("numer konta"),
        QStringLiteral("nr konta"), QStringLiteral("rachunek nr"), QStringLiteral("rachunek"),
        QStringLiteral("номер счета"), QStringLiteral("номер счёта"), QStringLiteral("счет №"),
        QStringLiteral("счёт №"), QStringLiteral("№ счета"), QStringLiteral("счет"), QStringLiteral("счёт"),
        QStringLiteral("номер рахунку"), QStringLiteral("рахунок №"), QStringLiteral("№ рахунку"),
        QStringLiteral("рахунок"),
        QStringLiteral("rekeningnummer"), QStringLiteral("rekening nr."), QStringLiteral("rekening"),
    };
    return labels;
}

// Labels after which only the last digits of a number are printed.
const QStringList& endingLabels()
{
    static const QStringList labels {
        QStringLiteral("ending in"), QStringLiteral("ending"), QStringLiteral("endet auf"),
        QStringLiteral("se terminant par"), QStringLiteral("terminada en"), QStringLiteral("che termina con"),
        QStringLiteral("terminada em"), QStringLiteral("eindigend op"),
    };
    return labels;
}

const QStringList& currencyLabels()
{
    static const QStringList labels {
        QStringLiteral("account currency"), QStringLiteral("currency"), QStringLiteral("kontowahrung"),
        QStringLiteral("wahrung"), QStringLiteral("devise"), QStringLiteral("monnaie"), QStringLiteral("moneda"),
        QStringLiteral("divisa"), QStringLiteral("valuta"), QStringLiteral("moeda"), QStringLiteral("waluta"),
        QStringLiteral("валюта счета"), QStringLiteral("валюта рахунку"), QStringLiteral("валюта"),
    };
    return labels;
}

// Words of the lines that print balances: the account's own currency is
// the one they print it in, whatever a foreign purchase shows.
const QStringList& balanceWords()
{
    static const QStringList words {
        QStringLiteral("balance"), QStringLiteral("saldo"), QStringLiteral("solde"), QStringLiteral("kontostand"),
        QStringLiteral("остаток"), QStringLiteral("залишок"), QStringLiteral("sumario"), QStringLiteral("summary"),
    };
    return words;
}

const QStringList& bankWords()
{
    static const QStringList words {
        QStringLiteral("bank"), QStringLiteral("banque"), QStringLiteral("banco"), QStringLiteral("banca"),
        QStringLiteral("sparkasse"), QStringLiteral("credit union"), QStringLiteral("caisse"),
        QStringLiteral("банк"), QStringLiteral("bancaria"), QStringLiteral("building society"),
    };
    return words;
}

QString fold(const QString& text) { return textutils::WithoutAccents(text).toLower(); }

bool isLetter(QChar c) { return c.isLetter(); }

// Where label stands in folded as a word of its own, -1 when it does not.
qsizetype wordAt(const QString& folded, const QString& label, qsizetype from = 0)
{
    for (qsizetype at = folded.indexOf(label, from); at >= 0; at = folded.indexOf(label, at + 1)) {
        const qsizetype end = at + label.size();
        const bool startsWord = at == 0 || !isLetter(folded.at(at - 1));
        const bool endsWord = end >= folded.size() || !isLetter(folded.at(end)) || !isLetter(label.back());
        if (startsWord && endsWord)
            return at;
    }
    return -1;
}

// The text after a label: the rest of its cell, else the next cell.
QString valueAfter(const QStringList& cells, int cell, qsizetype end)
{
    QString rest = cells.at(cell).mid(end);
    static const QRegularExpression lead(QStringLiteral(R"(^[\s:#№°º.]+)"));
    rest.remove(lead);
    if (rest.trimmed().isEmpty() && cell + 1 < cells.size())
        rest = cells.at(cell + 1);
    return rest.trimmed();
}

// The leading number of a value: groups of digits, letters and masks
// joined by single separators, without trailing words ("1234567 EUR").
QString leadingNumber(const QString& value)
{
    static const QRegularExpression number(
        QStringLiteral(R"(^([0-9A-Za-z*•]+(?:[ ./-][0-9A-Za-z*•]+)*))"));
    QString found = number.match(value).captured(1);
    QStringList groups = found.split(u' ');
    while (!groups.isEmpty() && std::none_of(groups.last().cbegin(), groups.last().cend(),
                                             [](QChar c) { return c.isDigit() || c == u'*' || c == u'•'; }))
        groups.removeLast();
    return groups.join(u' ');
}

QString numberOfValue(const QString& value, bool endingOnly)
{
    const QString number = leadingNumber(value);
    if (number.isEmpty())
        return {};
    const QString visible = VisiblePartOfMasked(number);
    if (!visible.isEmpty())
        return visible;
    if (endingOnly) {
        static const QRegularExpression lastDigits(QStringLiteral(R"(^\d{2,6}$)"));
        return lastDigits.match(number).hasMatch() ? number : QString();
    }
    return AccountNumberOf(number);
}

QString currencyOfValue(const QString& value)
{
    static const QRegularExpression lead(QStringLiteral(R"(^[\s:·()]+)"));
    QString rest = value;
    rest.remove(lead);
    const QString token = rest.section(QRegularExpression(QStringLiteral(R"([\s()·,;]+)")), 0, 0,
                                       QString::SectionSkipEmpty);
    const TCurrencyMark mark = CurrencyOfToken(token);
    return mark.evidence == TCurrencyEvidence::Strong ? mark.code : QString();
}

// Whether a printed line shows an amount with cents, as a row of a
// transaction does on its first line.
bool showsAmount(const TTextRow& row)
{
    static const QRegularExpression money(QStringLiteral(R"(\d[.,']?\d*[.,]\d{2}(?!\d))"));
    return money.match(row.Text()).hasMatch();
}

// A printed line that is part of a row: a row's first line that shows an
// amount, or a line below it indented like a memo. What the table took in
// at the rows' left edge without an amount is a heading (the title of the
// next account, under a closing balance line or as a row of its own).
bool insideTable(const TTextRow& row, const std::vector<TTableSpan>& tables)
{
    return std::any_of(tables.cbegin(), tables.cend(), [&row](const TTableSpan& t) {
        return t.page == row.page && std::any_of(t.lines.cbegin(), t.lines.cend(), [&row](const TLineBox& line) {
                   if (row.top < line.top || row.top > line.bottom)
                       return false;
                   if (row.left > line.left + kSameRowTolerance)
                       return true;
                   return row.top <= line.top + kSameRowTolerance && showsAmount(row);
               });
    });
}

bool isBalanceRow(const QString& folded)
{
    return std::any_of(balanceWords().cbegin(), balanceWords().cend(),
                       [&folded](const QString& w) { return folded.contains(w); });
}

// The period a row prints, when its end is not before its start and it is
// no longer than a statement's.
bool periodOfRow(const QString& text, TDateTime& start, TDateTime& end)
{
    TDateTime first = 0;
    TDateTime second = 0;
    if (!FindPeriodInText(text, first, second)) {
        const QString folded = fold(text);
        static const QStringList periodWords {QStringLiteral("period"), QStringLiteral("periode"),
                                              QStringLiteral("zeitraum"), QStringLiteral("periodo"),
                                              QStringLiteral("through"), QStringLiteral("from"), QStringLiteral("to")};
        const bool named = std::any_of(periodWords.cbegin(), periodWords.cend(),
                                       [&folded](const QString& w) { return wordAt(folded, w) >= 0; });
        if (!named || !TDateHelper::FindDateRange(text, first, second))
            return false;
    }
    if (first <= 0 || second <= 0 || second < first || second - first > kMaxPeriodDays)
        return false;
    // Whole days: the date reader gives the time it gives every date.
    start = std::floor(first);
    end = std::floor(second);
    return true;
}

QString bankNameOfRow(const QString& text)
{
    const QString folded = fold(text);
    const bool named = std::any_of(bankWords().cbegin(), bankWords().cend(),
                                   [&folded](const QString& w) { return wordAt(folded, w) >= 0; });
    if (!named || text.size() > kMaxBankNameLength)
        return {};
    // An address or a sentence that mentions a bank is no name.
    if (std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); }) || text.contains(u'.'))
        return {};
    return text.simplified();
}

// The account's currency from every mark of the document: a labelled one
// first, then the marks of balance rows, then all marks when one currency
// holds most of them. Weak or divided evidence gives nothing, and the
// currency of a purchase abroad is no evidence at all.
class TCurrencyVotes {
public:
    void addLabelled(const QString& code)
    {
        if (m_labelled.isEmpty())
            m_labelled = code;
    }
    void addRow(const QString& text)
    {
        if (NamesForeignMoney(text))
            return;
        const bool balance = isBalanceRow(fold(text));
        static const QRegularExpression split(QStringLiteral(R"([\s()·,;:/\[\]=]+)"));
        for (const QString& token : text.split(split, Qt::SkipEmptyParts)) {
            TCurrencyMark mark = CurrencyOfToken(token);
            if (mark.evidence == TCurrencyEvidence::None) {
                // A symbol glued to an amount: "€1.234,56", "1.234,56€", "-$45.00".
                static const QRegularExpression glued(QStringLiteral(R"(^[-+]?(\D{1,3}?)[\d.,]+(\D{1,3})?$)"));
                const QRegularExpressionMatch m = glued.match(token);
                if (m.hasMatch()) {
                    mark = CurrencyOfToken(m.captured(1));
                    if (mark.evidence == TCurrencyEvidence::None)
                        mark = CurrencyOfToken(m.captured(2));
                }
            }
            if (mark.evidence != TCurrencyEvidence::Strong)
                continue;
            ++m_all[mark.code];
            if (balance)
                ++m_balance[mark.code];
        }
    }
    QString Decide() const
    {
        if (!m_labelled.isEmpty())
            return m_labelled;
        const QString fromBalances = clearWinner(m_balance);
        return fromBalances.isEmpty() ? clearWinner(m_all) : fromBalances;
    }

private:
    // The currency that holds at least three quarters of the marks.
    static QString clearWinner(const QHash<QString, int>& votes)
    {
        int total = 0;
        QString best;
        int bestCount = 0;
        for (auto it = votes.cbegin(); it != votes.cend(); ++it) {
            total += it.value();
            if (it.value() > bestCount) {
                best = it.key();
                bestCount = it.value();
            }
        }
        return total > 0 && bestCount * 4 >= total * 3 ? best : QString();
    }

    QString m_labelled;
    QHash<QString, int> m_balance;
    QHash<QString, int> m_all;
};

// The number and currency a row names, for a mark.
TAccountIdentity identityOfRow(const TTextRow& row)
{
    TAccountIdentity id;
    const QString text = row.Text();
    const QString iban = FindIban(text);
    if (!iban.isEmpty()) {
        id.iban = iban;
        id.ibanValid = IbanChecksumValid(iban);
    }
    id.accountNumber = AccountNumberInRow(row.cells);
    // An IBAN also printed as the account number is one number.
    if (!id.iban.isEmpty() && id.iban.endsWith(id.accountNumber))
        id.accountNumber.clear();
    id.currency = LabelledCurrencyInRow(row.cells);
    return id;
}

}  // namespace

std::vector<TTextRow> TakeTextRows(const TPageList& pages)
{
    std::vector<TTextRow> rows;
    for (const std::unique_ptr<TPage>& page : pages) {
        if (!page)
            continue;
        for (const TPageLine& line : PageLines(*page)) {
            TTextRow row;
            row.page = page->Number;
            row.top = line.runs.front()->Top;
            row.left = line.left;
            qint64 lastRight = 0;
            for (const TTextElement* run : line.runs) {
                const QString value = textutils::Trim(run->Value());
                // Words placed one by one make one phrase when no more than
                // a blank stands between them.
                const qint64 gap = qint64(run->Left) - lastRight;
                if (!row.cells.isEmpty() && gap <= std::max<qint64>(kWordGap, run->Height / 2))
                    row.cells.last() += u' ' + value;
                else
                    row.cells.append(value);
                lastRight = qint64(run->Left) + run->Width;
            }
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

QString AccountNumberInRow(const QStringList& cells)
{
    for (int c = 0; c < cells.size(); ++c) {
        const QString folded = fold(cells.at(c));
        for (const QString& label : endingLabels()) {
            const qsizetype at = wordAt(folded, label);
            if (at < 0)
                continue;
            const QString number = numberOfValue(valueAfter(cells, c, at + label.size()), true);
            if (!number.isEmpty())
                return number;
        }
        for (const QString& label : accountLabels()) {
            const qsizetype at = wordAt(folded, label);
            if (at < 0)
                continue;
            const QString number = numberOfValue(valueAfter(cells, c, at + label.size()), false);
            if (!number.isEmpty())
                return number;
        }
    }
    return {};
}

QString LabelledCurrencyInRow(const QStringList& cells)
{
    for (int c = 0; c < cells.size(); ++c) {
        const QString folded = fold(cells.at(c));
        for (const QString& label : currencyLabels()) {
            const qsizetype at = wordAt(folded, label);
            if (at < 0)
                continue;
            const QString code = currencyOfValue(valueAfter(cells, c, at + label.size()));
            if (!code.isEmpty())
                return code;
        }
    }
    // Beside an account number: "Konto 1234567 · EUR", "IBAN ... · EUR".
    const QString text = cells.join(QStringLiteral("  "));
    const bool numbered = !AccountNumberInRow(cells).isEmpty() || !FindIban(text).isEmpty();
    if (!numbered)
        return {};
    static const QRegularExpression beside(QStringLiteral(R"((?:·|\|)\s*([^\s·|]{1,3})\s*$)"));
    const QRegularExpressionMatch m = beside.match(text);
    return m.hasMatch() ? currencyOfValue(m.captured(1)) : QString();
}

TIdentityReading ReadIdentityMarks(const std::vector<TTextRow>& rows, const std::vector<TTableSpan>& tables)
{
    TIdentityReading reading;
    TAccountIdentity& doc = reading.document;
    TCurrencyVotes votes;
    const int firstPage = rows.empty() ? 0 : rows.front().page;

    for (const TTextRow& row : rows) {
        const QString text = row.Text();
        votes.addRow(text);
        if (insideTable(row, tables))
            continue;
        const TAccountIdentity id = identityOfRow(row);
        if (!id.currency.isEmpty())
            votes.addLabelled(id.currency);
        if (id.HasNumber() || !id.currency.isEmpty())
            reading.marks.push_back({row.page, row.top, id});
        if (row.page != firstPage)
            continue;
        if (doc.iban.isEmpty() && !id.iban.isEmpty()) {
            doc.iban = id.iban;
            doc.ibanValid = id.ibanValid;
        }
        if (doc.accountNumber.isEmpty() && !id.accountNumber.isEmpty())
            doc.accountNumber = id.accountNumber;
        if (doc.bankName.isEmpty())
            doc.bankName = bankNameOfRow(text);
        if (doc.periodEnd == 0)
            periodOfRow(text, doc.periodStart, doc.periodEnd);
    }
    // A period printed only on a later page still is the statement's.
    for (const TTextRow& row : rows) {
        if (doc.periodEnd != 0)
            break;
        if (!insideTable(row, tables))
            periodOfRow(row.Text(), doc.periodStart, doc.periodEnd);
    }
    // A statement that prints its number only on a later page (a page
    // header) still names its account.
    for (const TIdentityMark& mark : reading.marks) {
        if (doc.HasNumber())
            break;
        doc.accountNumber = mark.identity.accountNumber;
        doc.iban = mark.identity.iban;
        doc.ibanValid = mark.identity.ibanValid;
    }
    doc.currency = votes.Decide();
    return reading;
}
