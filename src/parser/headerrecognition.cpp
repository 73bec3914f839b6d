#include "parser/headerrecognition.h"

#include "parser/balancetables.h"
#include "parser/elementarena.h"
#include "parser/keywordlists.h"
#include "parser/sectionwords.h"
#include "parser/keywordmatch.h"
#include "parser/parserstate.h"
#include "parser/tablemodel.h"
#include "pdftext/elementcomparers.h"
#include "pdftext/geometry.h"
#include "pdftext/textelement.h"
#include "pdftext/textline.h"
#include "pdftext/textpage.h"
#include "textvalues/textutils.h"

#include <QHash>

#include <algorithm>
#include <cstdint>

using geometry::saturate;

namespace {

constexpr int kMaxTitleLength = 45;
constexpr int kMaxSureTitleLength = 30;
// Date, description, debit, credit and balance columns all present.
constexpr std::uint8_t kFullHeaderMap = 63;
// Debit, credit and balance, but neither date nor description.
constexpr std::uint8_t kAmountsOnlyMap = 14;

const QString& quoted(const char16_t* words)
{
    // Lists written inline below, one QString each for the whole process.
    static QHash<const char16_t*, QString> lists;
    auto it = lists.find(words);
    if (it == lists.end())
        it = lists.insert(words, QString::fromUtf16(words));
    return *it;
}

// The check-number titles as a title row prints them. Entries written with
// a dot ("CHECK NO.", "SERIAL NO.") can never equal a text, which loses its
// dots before matching; inside a checks section they must still start the
// header row, or its first check is read as part of the title row.
const QString& checkTitlesWithoutDots()
{
    static const QString list = QString(CheckHeaderWords()).remove(u'.');
    return list;
}

bool equalsIgnoringCase(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// Two title runs that a page prints apart but a reader sees as one title.
bool joinsAsPair(const QString& a, const QString& b, const TTextElement* item,
    const TTextElement* next)
{
    static const char* const kPairs[][2] = {
        {"PAYMENT", "TYPE AND DETAILS"}, {"CHECK", "TRANSACTIONS"}, {"CHECKING", "ACCOUNT"},
        {"CHECKING ACCOUNT", "TRANSACTIONS"}, {"TRANSACTION", "DESCRIPTION"},
        {"PAYMENT", "TYPE AND DETAILS"}, {"BALANCE", "BROUGHT"}, {"BALANCE", "FORWARD"},
        {"MONEY", "OUT"}, {"MONEY", "IN"}, {"DEBIT", "AMOUNT"}, {"CREDIT", "AMOUNT"},
        {"SERIAL", "#"}, {"ESKRIV", "NING"}, {"DATE OF", "TRANSACTION"}, {"Amount", "In"},
        {"Amount In", "GBP"}, {"BOOKED", "BALANCE"}, {"BOOKED", "AND"},
        {"BOOKED BALANCE", "IN"},
    };
    for (const auto& pair : kPairs) {
        if (equalsIgnoringCase(a, pair[0]) && equalsIgnoringCase(b, pair[1]))
            return true;
    }
    if ((equalsIgnoringCase(a, "FROM") || equalsIgnoringCase(a, "TO")) && equalsIgnoringCase(b, "YOUR"))
        return true;
    if ((equalsIgnoringCase(a, "FROM YOUR") || equalsIgnoringCase(a, "TO YOUR"))
        && b.startsWith(QLatin1String("ACCOUNT"), Qt::CaseInsensitive))
        return true;
    if (equalsIgnoringCase(a, "CHECK") && next->Top == item->Top
        && (b.contains(u'#') || b.contains(QLatin1String("NUM"), Qt::CaseInsensitive)
            || b.contains(QLatin1String("NO"), Qt::CaseInsensitive)))
        return true;
    return false;
}

// item takes next's text and reaches to next's right edge; next leaves the
// page.
void joinRuns(TPage& page, int index, TElementArena& arena, bool growHeight)
{
    TTextElement* item = page.At(index);
    TTextElement* next = page.At(index + 1);
    item->SetValue(item->Value() + QStringLiteral(" ") + next->Value());
    item->Width = std::max(1, saturate(std::int64_t {next->Right()} - item->Left));
    if (growHeight)
        item->Height = std::max(1, saturate(std::int64_t {next->Bottom()} - item->Top));
    arena.TakeFromPage(page, index + 1);
}

// A generic AMOUNT title keeps only that word, so that the column takes the
// amount role; debit, credit and tax amounts keep their own titles.
void renameAmountTitle(TTextElement* title)
{
    const QString value = title->Value();
    // An amount in the currency paid keeps its title: it is no amount of
    // the account (IgnoredTitleWords).
    if (containsEntry(value, quoted(u"\"AMOUNT\"")) && !containsEntry(value, quoted(u"\"TAX\""))
        && !value.contains(u'#') && !containsEntry(value, DebitHeaderWords())
        && !containsEntry(value, CreditHeaderWords()) && !containsEntry(value, IgnoredTitleWords()))
        title->SetValue(QStringLiteral("AMOUNT"));
}

bool hasTitle(const TLine& header, const QString& text)
{
    return std::any_of(header.Texts.cbegin(), header.Texts.cend(),
        [&](const TTextElement* title) { return title->Value() == text; });
}

// One of the two titles stands within the other's span, or they share an
// edge: one column.
bool stackedInOneColumn(const TTextElement* cur, const TTextElement* nxt)
{
    const std::int64_t curMiddle = std::int64_t {cur->Left} + cur->Width / 2;
    const std::int64_t nxtMiddle = std::int64_t {nxt->Left} + nxt->Width / 2;
    return (nxt->Left < curMiddle && curMiddle < nxt->Right())
        || (cur->Left < nxtMiddle && nxtMiddle < cur->Right()) || cur->Left == nxt->Left
        || cur->Right() == nxt->Right();
}

void mergeStackedTitles(TLine& header)
{
    std::vector<TTextElement*>& titles = header.Texts;
    int index = 0;
    while (index < static_cast<int>(titles.size()) - 1) {
        TTextElement* prev = index > 0 ? titles[index - 1] : nullptr;
        TTextElement* cur = titles[index];
        TTextElement* nxt = titles[index + 1];

        if (prev != nullptr && startsWithEntry(prev->Value(), DateHeaderStartWords())
            && matchesExactly(cur->Value(), quoted(u"\"TRANSACTION\",\"TRANSACTION DETAILS\""))
            && startsWithEntry(nxt->Value(), HeaderNeighbourWords()))
            cur->SetValue(QStringLiteral("DESCRIPTION"));
        if (matchesExactly(cur->Value(), quoted(u"\"PAYMENTS\""))
            && matchesExactly(nxt->Value(), quoted(u"\"RECEIPTS\""))) {
            cur->SetValue(QStringLiteral("MONEY OUT"));
            nxt->SetValue(QStringLiteral("MONEY IN"));
        }
        if (containsEntry(cur->Value(), quoted(u"\"DESCRIPTION\"")) && !cur->Value().contains(u'#'))
            cur->SetValue(QStringLiteral("DESCRIPTION"));
        renameAmountTitle(cur);
        if (matchesExactly(cur->Value(), quoted(u"\"CHEQUES DEBITS\""))
            && matchesExactly(nxt->Value(), quoted(u"\"DEPOSITS CREDITS\""))) {
            cur->SetValue(QStringLiteral("MONEY OUT"));
            nxt->SetValue(QStringLiteral("MONEY IN"));
        }

        if (!stackedInOneColumn(cur, nxt)
            || geometry::absolute(std::int64_t {nxt->Top} - cur->Top) <= cur->Height / 2) {
            ++index;
            continue;
        }
        // A second title line of the same column.
        cur->SetValue(cur->Value() + QStringLiteral(" ") + nxt->Value());
        cur->Height = std::max(1, saturate(std::int64_t {nxt->Bottom()} - cur->Top));
        nxt->SetValue(QString());
        titles.erase(titles.begin() + index + 1);
    }
}

// A header with a credit and an amount title but no debit title prints
// signed amounts; the credit title must not take a role.
void resolveCreditAmountConflict(TLine& header)
{
    TTextElement* creditTitle = nullptr;
    TTextElement* debitTitle = nullptr;
    TTextElement* amountTitle = nullptr;
    for (TTextElement* title : header.Texts) {
        const QString value = title->Value();
        if (creditTitle == nullptr && matchesExactly(value, CreditHeaderWords()))
            creditTitle = title;
        else if (debitTitle == nullptr && matchesExactly(value, DebitHeaderWords()))
            debitTitle = title;
        else if (amountTitle == nullptr && matchesExactly(value, AmountHeaderWords()))
            amountTitle = title;
        if (startsWithEntry(value, DateHeaderExactWords())
            && containsEntry(value, DescriptionHeaderWords()))
            title->SetValue(QStringLiteral("DATE #") + QString::number(title->Left));
    }
    if (creditTitle != nullptr && amountTitle != nullptr && debitTitle == nullptr)
        creditTitle->SetValue(QStringLiteral("NOISE"));
}

}  // namespace

bool HeaderMatch(const QString& s)
{
    return s.size() <= kMaxTitleLength && containsEntry(s, HeaderWords())
        && !matchesExactly(s, quoted(u"\"AMOUNTS\""));
}

bool HeaderMatchSure(const QString& s, const QString& snext, int statement,
    const QString& lastheader)
{
    if (s.size() > kMaxSureTitleLength)
        return false;
    const bool sure = matchesExactly(s, SureHeaderWords())
        || ((matchesExactly(s, CheckHeaderWords()) || matchesExactly(s, checkTitlesWithoutDots()))
            && startsWithEntry(lastheader, CheckSectionWords()))
        || (matchesExactly(s, BalanceHeaderWords()) && statement == 11);
    if (sure && !startsWithEntry(s, SectionEndWords()))
        return true;
    // A debit title directly followed by a credit title, or the reverse.
    return (matchesExactly(s, DebitHeaderWords()) && matchesExactly(snext, CreditHeaderWords()))
        || (matchesExactly(s, CreditHeaderWords()) && matchesExactly(snext, DebitHeaderWords()));
}

bool FindHeader(TCompleteTable& table, TPage& page, TTextElement* first, int& ifirst)
{
    TLine& header = *table.Header;
    TElementArena& arena = table.Arena();
    const int bank = CurrentBankCode;

    header.Clear();
    if (page.At(ifirst) == nullptr)
        return false;
    int limit = 0;
    int resume = ifirst;
    // The column map of the titles added so far; titles added here keep
    // their text for the rest of the scan.
    std::uint8_t map = table.HeaderMap();

    int i = ifirst;
    while (i < page.Count() - 1) {
        TTextElement* item = page.At(i);
        TTextElement* next = page.At(i + 1);

        // A trailing mark (a symbol glyph beyond the printable range, such as
        // a dagger or a bullet) widens the title it ends; its text is
        // dropped. A run that starts with a letter or digit is a title of its
        // own, also in accented Latin, Cyrillic or Japanese script.
        const QString nextValue = next->Value();
        if (!nextValue.isEmpty() && nextValue.at(0).unicode() > 200
            && !nextValue.at(0).isLetterOrNumber() && next->Right() > item->Right()) {
            item->Width = std::max(1, saturate(std::int64_t {next->Right()} - item->Left));
            arena.TakeFromPage(page, i + 1);
            next = page.At(i + 1);
        }

        const QString a = textutils::UpperCaseAscii(item->Value());
        const QString b = next != nullptr ? textutils::UpperCaseAscii(next->Value()) : QString();

        if (next != nullptr && joinsAsPair(a, b, item, next)) {
            joinRuns(page, i, arena, true);
            continue;
        }
        // A title split into two runs on one line ("TRANS" "DATE").
        if (next != nullptr && matchesExactly(a + b, SureHeaderWords())
            && geometry::absolute(std::int64_t {item->Top} - next->Top) < 2) {
            joinRuns(page, i, arena, false);
            continue;
        }
        if (bank == 15 && containsEntry(item->Value(), quoted(u"\"point\""))) {
            ++i;
            continue;
        }
        if (bank == 3 && a == QLatin1String("ACTIVITY") && next != nullptr) {
            if (b == QLatin1String("DESCRIPTION")) {
                joinRuns(page, i, arena, false);
                next = page.At(i + 1);
            } else if (b.contains(QLatin1String("AMOUNT"))) {
                item->SetValue(QStringLiteral("DESCRIPTION"));
            }
        }
        if (a == QLatin1String("VALEUR")) {
            item->SetValue(header.HasText(QStringLiteral("DATE")) ? QStringLiteral("POSTED")
                                                                  : QStringLiteral("DATE POSTED"));
        }

        const bool accepted = item->ElementType() == tetext
            && (item == first || item->FitsLineHorizontally(header)
                || (next != nullptr
                    && HeaderMatchSure(item->Value(), next->Value(), bank, table.HeaderText))
                || (item != first
                    && matchesExactly(item->Value(),
                        quoted(u"\"INTEREST\",\"GBP\",\"USD\",\"CAD\",\"EUR\""))));
        if (!accepted) {
            if (item->Top <= header.Bottom && item->ElementType() == tetext) {
                ++i;
                continue;
            }
            if (startsWithEntry(item->Value(), SureHeaderWords())
                || (next != nullptr && startsWithEntry(next->Value(), SureHeaderWords()))) {
                ++i;
                continue;
            }
            break;
        }

        if (bank == 3 || bank == 15) {
            // Titles right of the amount title belong to another table.
            if (startsWithEntry(item->Value(), AmountHeaderWords()))
                limit = item->Right();
            if (limit == 0 && !HeaderMatch(item->Value()))
                limit = item->Left;
        }
        if (HeaderMatch(item->Value()) && (limit == 0 || item->Left < limit)) {
            renameAmountTitle(item);
            if (hasTitle(header, item->Value()))
                item->SetValue(item->Value() + QStringLiteral(" #") + QString::number(i));
            header.AddText(item);
            map |= TCompleteTable::HeaderTextMap(item->Value());
            resume = i + 1;
        }
        if (map == kFullHeaderMap
            && (bank == 8 || bank == 3 || matchesExactly(a, BalanceHeaderWords())))
            break;
        ++i;
    }

    if (header.Texts.empty())
        return false;

    // Title parts printed a line above the header ("POSTING" over "DATE").
    TTextElement* runAbove = nullptr;
    for (int j = std::min(ifirst, page.Count()) - 1; j >= 0; --j) {
        TTextElement* e = page.At(j);
        runAbove = e;
        if (e->Bottom() >= header.Top || std::int64_t {header.Top} - e->Bottom() >= e->Height)
            break;
        if (!matchesExactly(e->Value(), DatePartWords()))
            continue;
        TTextElement* below = nullptr;
        for (TTextElement* title : header.Texts) {
            if (e->FitsElementVertically(*title)) {
                below = title;
                break;
            }
        }
        if (below != nullptr)
            below->SetValue(e->Value() + QStringLiteral(" ") + below->Value());
        else
            header.AddText(e);
    }

    bool result = table.HeaderComplete();
    if (!result && table.HeaderMap() == kAmountsOnlyMap && runAbove != nullptr
        && runAbove->isDate()) {
        header.AddText(arena.Create(QStringLiteral("DETAILS"), header.Texts.back()->Top,
            runAbove->Left, runAbove->Height, runAbove->Width));
        result = table.HeaderComplete();
    }
    if (!result && table.skip)
        result = true;  // a section that is skipped keeps what it found

    if (!result) {
        // Kept for a header made up from the rows later.
        for (int k = 0; k + 1 < static_cast<int>(header.Texts.size()); ++k) {
            TTextElement* title = header.Texts[k];
            if (matchesExactly(title->Value(), CreditHeaderWords()))
                table.CreditColumn = title;
            else if (matchesExactly(title->Value(), DebitHeaderWords()))
                table.DebitColumn = title;
            if (table.CreditColumn != nullptr && table.DebitColumn != nullptr)
                break;
        }
        header.Clear();
        return false;
    }

    SortElements(header.Texts, TextElementColumnComparer());
    mergeStackedTitles(header);
    if ((table.HeaderMap() & kColumnDescription) == 0 && header.Texts.size() > 1) {
        const TTextElement* firstTitle = header.Texts.front();
        header.AddText(arena.Create(QStringLiteral("Description"), firstTitle->Top,
            saturate(std::int64_t {firstTitle->Right()} + 1), firstTitle->Height, firstTitle->Width));
        SortElements(header.Texts, TextElementLeftComparer());
    }
    resolveCreditAmountConflict(header);
    ifirst = resume;
    if (header.HasText(QStringLiteral("DUE DATE")) || HeadsBalanceTable(table.HeaderMap()))
        table.skip = true;  // a payment-due table or one of balances, not transactions
    return true;
}
