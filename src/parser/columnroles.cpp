/*
 * Assigns a role to each header title of a table by keyword matching. Value-date titles are
 * matched first. Three TRolePass passes then run from exact matches to looser ones, all sharing
 * one excluded list, so a title taken once takes no later role, and a role found in an earlier
 * pass is not sought again. A posting date is split off the date column. The roles of a second and
 * third table are sought only once the first table is recognised. Answers are memoised per header
 * and flag, since pages repeat the same header.
 */
#include "parser/columnroles.h"

#include "parser/keywordlists.h"
#include "parser/keywordmatch.h"
#include "parser/sectionwords.h"
#include "parser/tablemodel.h"
#include "pdftext/textelement.h"
#include "pdftext/textline.h"
#include "textvalues/answermemo.h"
#include "textvalues/matchhelper.h"


namespace {

const QString kPostingDateWords = QStringLiteral("\"POST\",\"EFF DATE\"");
const QString kRowWords = QStringLiteral("\"ROW\"");
// A value date (the day the bank counts interest from) never dates a row
// while the table prints another date.
const QString kValueDateWords = QStringLiteral("\"VALUE DATE\",\"VALUTA\"");

// One pass of the search: the matching mode and the date list that goes
// with it; every title found is excluded from later searches of the table.
class TRolePass {
public:
    TRolePass(const QStringList& titles, QStringList& excluded, bool exact, bool start,
        const QString& dateWords)
        : m_titles(titles), m_excluded(excluded), m_exact(exact), m_start(start), m_dateWords(dateWords)
    {
    }

    int search(const QString& list) const { return search(list, m_exact, m_start); }
    int search(const QString& list, bool exact, bool start) const
    {
        return TMatchHelper::MatchList(m_titles, list, exact, start, QString(), &m_excluded, false);
    }
    void searchIfUnknown(int& role, const QString& list) const
    {
        // Keeps a role found by an earlier, stricter pass; runPass relies on this across its three
        // calls.
        if (role == kNoColumn)
            role = search(list);
    }
    const QString& dateWords() const { return m_dateWords; }

private:
    const QStringList& m_titles;
    QStringList& m_excluded;
    bool m_exact;
    bool m_start;
    const QString& m_dateWords;
};

void findPostingDate(const QStringList& titles, const TRolePass& pass, TColumnRoles& roles)
{
    if (roles.postingDate != kNoColumn || roles.date == kNoColumn)
        return;
    // The title over the date column begins with a posting word, so that column is the posting
    // date. The date is then sought again among the titles not yet excluded.
    if (startsWithEntry(titles.value(roles.date), kPostingDateWords)) {
        roles.postingDate = roles.date;
        roles.date = pass.search(pass.dateWords());
        return;
    }
    // This search always uses loose, prefix-bound matching, whatever the pass's own mode. With the
    // date at column 1, a posting date at column 2 is kept and one at column 3 or beyond is
    // dropped; a posting date left of the date is always kept.
    roles.postingDate = pass.search(kPostingDateWords, false, true);
    // A posting date further right belongs to another table printed beside
    // this one; its title stays excluded all the same.
    if (roles.postingDate != kNoColumn && roles.date + 1 < roles.postingDate)
        roles.postingDate = kNoColumn;
}

void runPass(const QStringList& titles, const TRolePass& pass, bool checksTable, TColumnRoles& roles)
{
    // The result is dropped: this search runs only so that ignored titles are excluded before any
    // role is sought, and so never take one.
    pass.search(IgnoredTitleWords());
    pass.searchIfUnknown(roles.date, pass.dateWords());
    findPostingDate(titles, pass, roles);

    pass.searchIfUnknown(roles.credit, CreditHeaderWords());
    pass.searchIfUnknown(roles.debit, DebitHeaderWords());
    // Amount is sought only while neither credit nor debit is known, so split debit and credit
    // columns keep a title like 'Amount' free.
    if (roles.credit == kNoColumn && roles.debit == kNoColumn)
        pass.searchIfUnknown(roles.amount, AmountHeaderWords());

    pass.searchIfUnknown(roles.check, CheckHeaderWords());
    // 'ROW' names the check column only in a checks table, and only when no check title was found
    // in this pass or an earlier one.
    if (roles.check == kNoColumn && checksTable)
        roles.check = pass.search(kRowWords);

    pass.searchIfUnknown(roles.description, DescriptionHeaderWords());
    pass.searchIfUnknown(roles.type, TypeHeaderWords());
    pass.searchIfUnknown(roles.balance, BalanceHeaderWords());
    pass.searchIfUnknown(roles.reference, ReferenceHeaderWords());
    pass.searchIfUnknown(roles.currency, CurrencyHeaderWords());

    // A second and third table are sought only when the first has a date plus a description, type,
    // check or amount. Their searches skip every title the first table took, so date2 is always a
    // different title from date.
    const bool firstTableKnown = roles.date != kNoColumn
        && (roles.description != kNoColumn || roles.type != kNoColumn || roles.check != kNoColumn
            || roles.amount != kNoColumn);
    if (!firstTableKnown)
        return;

    pass.searchIfUnknown(roles.date2, pass.dateWords());
    pass.searchIfUnknown(roles.check2, CheckHeaderWords());
    pass.searchIfUnknown(roles.description2, DescriptionHeaderWords());
    pass.searchIfUnknown(roles.type2, TypeHeaderWords());
    pass.searchIfUnknown(roles.amount2, AmountHeaderWords());
    pass.searchIfUnknown(roles.balance2, BalanceHeaderWords());

    pass.searchIfUnknown(roles.date3, pass.dateWords());
    pass.searchIfUnknown(roles.check3, CheckHeaderWords());
    pass.searchIfUnknown(roles.description3, DescriptionHeaderWords());
    pass.searchIfUnknown(roles.type3, TypeHeaderWords());
    pass.searchIfUnknown(roles.amount3, AmountHeaderWords());
}

TColumnRoles findRoles(const QStringList& titles, bool checksTable)
{
    TColumnRoles roles;
    QStringList excluded;
    // Matched before every pass, so value-date titles are already excluded when any date is
    // sought.
    roles.valueDate = TMatchHelper::MatchList(titles, kValueDateWords, true, true, QString(), &excluded, false);
    runPass(titles, TRolePass(titles, excluded, true, true, DateHeaderWords()), checksTable, roles);
    runPass(titles, TRolePass(titles, excluded, false, true, DateHeaderStartWords()), checksTable, roles);
    runPass(titles, TRolePass(titles, excluded, false, false, DateHeaderExactWords()), checksTable, roles);
    if (roles.date == kNoColumn)
        roles.date = roles.valueDate;
    return roles;
}

// The roles depend on the titles and the flag alone (the keyword lists are
// constants), and a statement repeats one header on every page.
struct TRoleQuestion {
    QStringList titles;
    bool checksTable = false;
    bool operator==(const TRoleQuestion& other) const
    {
        return checksTable == other.checksTable && titles == other.titles;
    }
};

size_t qHash(const TRoleQuestion& question, size_t seed = 0)
{
    // Hashes the same two fields operator== compares, so equal questions land in the same slot.
    return qHashMulti(seed, question.titles, question.checksTable);
}

constexpr qsizetype kKnownHeaders = 64;

}  // namespace

TColumnRoles FindColumnRoles(const QStringList& titles, bool checksTable)
{
    // One memo per thread, sized by kKnownHeaders. The lambda runs findRoles only when this header
    // and flag have no stored answer.
    thread_local TAnswerMemo<TRoleQuestion, TColumnRoles, kKnownHeaders> memo;
    return memo.get({titles, checksTable}, [&] { return findRoles(titles, checksTable); });
}

TColumnRoles FindColumnRoles(const TCompleteTable& table)
{
    QStringList titles;
    // Titles are taken in header order, so every role is an index into table.Header->Texts.
    for (const TTextElement* title : table.Header->Texts)
        titles.append(title->Value());
    return FindColumnRoles(titles, table.checks);
}
