/*
 * Holds the column model of one statement table: a header line of title runs, the collected row
 * lines, and the arena that creates every run the model adds. Title texts are classified into
 * column codes through keyword lists, with answers memoised per thread, and HeaderMap combines the
 * codes of all titles. adjustLine fits a row to the header by giving each title one run, joining
 * extra runs into one cell and inserting empty runs where a column has none. ArtificialHeader
 * invents titles from a row when no header was found. InLines answers pointer membership through
 * an index of line runs that refreshLineIndex keeps up to date incrementally.
 */
#include "parser/tablemodel.h"

#include "parser/elementarena.h"
#include "parser/keywordlists.h"
#include "parser/keywordmatch.h"
#include "parser/parserstate.h"
#include "pdftext/elementcomparers.h"
#include "pdftext/geometry.h"
#include "pdftext/textelement.h"
#include "pdftext/textline.h"
#include "textvalues/answermemo.h"

#include <QHash>

#include <algorithm>

namespace {

// Column tests depend on the title text alone and are asked for the same
// few titles on every row, so their answers are kept per text. The cache is
// bounded so that pages full of distinct texts cannot grow it without end.
constexpr qsizetype kMaxCachedTitles = 4096;

template <typename Answer>
using TTitleMemo = TAnswerMemo<QString, Answer, kMaxCachedTitles>;

// E overlaps H horizontally (inclusive bounds).
bool overlaps(const TTextElement* e, const TTextElement* h)
{
    // Touching edges count: a run ending at x 50 overlaps a title starting at x 50.
    return e->Right() >= h->Left && h->Right() >= e->Left;
}

}  // namespace

TCompleteTable::TCompleteTable(TElementArena& arena)
    : Header(std::make_unique<TLine>())
    , m_arena(arena)
{
}

TCompleteTable::~TCompleteTable() = default;

bool TCompleteTable::HeaderFound() const
{
    // A single title does not make a header, and ArtificialHeader relies on this to decide whether
    // to build one.
    return Header->Texts.size() > 1;
}

std::uint8_t TCompleteTable::HeaderTextMapPrecise(const QString& s, bool fullmatch, bool start)
{
    // The short description code needs a whole-text match that is not also a date title word, so a
    // date title is not read as a description.
    if (fullmatch && matchesExactly(s, DescriptionHeaderShortWords())
        && !containsEntry(s, DateHeaderExactWords()))
        return kColumnShortDescription;

    // Each mode uses its own date list: whole text against DateHeaderWords, prefix against
    // DateHeaderStartWords, contained text against DateHeaderExactWords.
    bool isDate = false;
    if (fullmatch)
        isDate = matchesExactly(s, DateHeaderWords());
    else if (start)
        isDate = startsWithEntry(s, DateHeaderStartWords());
    else
        isDate = containsEntry(s, DateHeaderExactWords());
    if (isDate)
        return kColumnDate;

    const auto inMode = [&](const QString& list) {
        if (fullmatch)
            return matchesExactly(s, list);
        if (start)
            return startsWithEntry(s, list);
        return containsEntry(s, list);
    };
    // Order settles ties: a title matching both debit and amount words is a debit column.
    if (inMode(DebitHeaderWords()))
        return kColumnDebit;
    if (inMode(CreditHeaderWords()))
        return kColumnCredit;
    if (inMode(AmountHeaderWords()))
        return kColumnAmount;
    if (inMode(BalanceHeaderWords()))
        return kColumnBalance;
    if (inMode(DescriptionColumnWords()))
        return kColumnDescription;
    return kColumnUnknown;
}

std::uint8_t TCompleteTable::HeaderTextMap(const QString& s)
{
    thread_local TTitleMemo<std::uint8_t> memo;
    // Example: a title equal to an amount word returns kColumnAmount from the first pass, even if
    // it also begins with a debit word.
    return memo.get(s, [&s]() {
        // An equal title beats one that only starts with a word of another
        // kind, and that beats one that only contains one.
        std::uint8_t code = HeaderTextMapPrecise(s, true, true);
        if (code == kColumnUnknown)
            code = HeaderTextMapPrecise(s, false, true);
        if (code == kColumnUnknown)
            code = HeaderTextMapPrecise(s, false, false);
        return code;
    });
}

std::uint8_t TCompleteTable::HeaderMap() const
{
    std::uint8_t map = 0;
    // Codes are combined with bitwise OR, so the map tells which kinds of column are present but
    // not how many.
    for (const TTextElement* title : Header->Texts)
        map |= HeaderTextMap(title->Value());
    return map;
}

bool TCompleteTable::HeaderComplete() const
{
    // The combined bits are compared as a number against kColumnDate, not tested bit by bit.
    return HeaderMap() > kColumnDate;
}

bool TCompleteTable::IsDateColumn(const QString& s)
{
    thread_local TTitleMemo<bool> memo;
    return memo.get(s, [&s]() {
        const bool dateTitle = matchesExactly(s, DateHeaderWords())
            || startsWithEntry(s, DateHeaderStartWords())
            || containsEntry(s, DateHeaderExactWords());
        // A date-like title that also names a reference or a description is not a date column.
        return dateTitle && !containsEntry(s, ReferenceHeaderWords())
            && !containsEntry(s, DescriptionHeaderWords());
    });
}

bool TCompleteTable::IsAmountColumn(const QString& s)
{
    thread_local TTitleMemo<bool> memo;
    return memo.get(s, [&s]() {
        // An amount title must also fail IsDateColumn, which answers from its own memo.
        return containsEntry(s, HeaderNeighbourWords())
            && !containsEntry(s, DescriptionHeaderWords())
            && !containsEntry(s, ReferenceHeaderWords()) && !IsDateColumn(s);
    });
}

bool TCompleteTable::InLines(const TTextElement* element) const
{
    if (element == nullptr)
        return false;
    for (const TTextElement* title : Header->Texts) {
        if (title == element)
            return true;
    }
    refreshLineIndex();
    return m_lineRuns.contains(element);
}

void TCompleteTable::refreshLineIndex() const
{
    // Lines are only appended, and a collected line changes afterwards only
    // through AdjustLineToHeader, which marks the index stale; anything else
    // that does not look like an append rebuilds it.
    const std::size_t count = Lines.size();
    const bool appended = !m_lineIndexStale && count >= m_indexedLines
        && (m_indexedLines == 0 || Lines[m_indexedLines - 1].get() == m_lastIndexedLine);
    std::size_t from = m_indexedLines;
    if (!appended) {
        m_lineRuns.clear();
        from = 0;
    }
    for (std::size_t n = from; n < count; ++n) {
        for (const TTextElement* run : Lines[n]->Texts)
            m_lineRuns.insert(run);
    }
    m_indexedLines = count;
    m_lastIndexedLine = count > 0 ? Lines[count - 1].get() : nullptr;
    m_lineIndexStale = false;
}

void TCompleteTable::AddDateToHeader(const TLine& line)
{
    if (line.Texts.size() < 2 || line.Texts[0]->ElementType() != tedate)
        return;
    TLine& header = *Header;
    const TTextElement* firstRun = line.Texts[0];
    // A header without titles has no title height to copy; the run's own
    // height keeps the new title sensible.
    const int height = header.Texts.empty() ? firstRun->Height : header.Texts[0]->Height;
    TTextElement* title = m_arena.Create(QStringLiteral("Date"), header.Top, header.Left, height,
        firstRun->Width);
    // The old first title's Left moves to the row's second run, so the old first column starts
    // where that run does.
    header.Texts.insert(header.Texts.begin(), title);
    if (header.Texts.size() > 1)
        header.Texts[1]->Left = line.Texts[1]->Left;
}

void TCompleteTable::AddAmountToHeader(const TLine& line)
{
    if (line.Texts.size() < 2 || !line.Texts.back()->isAmount())
        return;
    TLine& header = *Header;
    const TTextElement* lastRun = line.Texts.back();
    const int height = header.Texts.empty() ? lastRun->Height : header.Texts[0]->Height;
    header.AddText(m_arena.Create(QStringLiteral("Amount"), header.Top, lastRun->Left, height,
        lastRun->Width));
}

void TCompleteTable::AdjustLineToHeader(TLine& line)
{
    // The search runs from the back, where a just-collected line sits; a line not in Lines leaves
    // the index as it is.
    for (auto it = Lines.rbegin(); it != Lines.rend(); ++it) {
        if (it->get() == &line) {
            m_lineIndexStale = true;
            break;
        }
    }
    adjustLine(line);
}

void TCompleteTable::adjustLine(TLine& line)
{
    const std::vector<TTextElement*>& titles = Header->Texts;
    std::vector<TTextElement*>& row = line.Texts;
    const int titleCount = static_cast<int>(titles.size());
    int tallest = 0;
    bool resort = false;

    // Column i starts its search at run i, since each earlier column has been left exactly one
    // run, either found, merged or inserted empty.
    for (int i = 0; i < titleCount; ++i) {
        const TTextElement* h = titles[i];
        const TTextElement* n = i + 1 < titleCount ? titles[i + 1] : nullptr;
        const bool amountCol = IsAmountColumn(h->Value());
        const bool nextAmount = n != nullptr && IsAmountColumn(n->Value());
        const bool dateCol = IsDateColumn(h->Value());
        int found = 0;

        for (int a = i; a < static_cast<int>(row.size()); ++a) {
            TTextElement* e = row[a];
            tallest = std::max(tallest, e->Height);
            // A run reaching the next title's Left ends this column's search; the last title has
            // no such bound, so every remaining run is taken there.
            if (n != nullptr && e->Left >= n->Left)
                break;
            const bool isAmount = e->isAmount();
            if (amountCol && !isAmount)
                continue;

            bool taken = true;
            if (n != nullptr) {
                const int hMiddle = e->HMiddle();
                taken = (overlaps(e, h) && hMiddle < n->Left)
                    || (h->Right() < e->Left && e->Left < n->Right() && e->Right() < n->Left
                        && !amountCol)
                    || (overlaps(e, h) && dateCol && e->isDate())
                    || (h->Right() < e->Left && hMiddle < n->Left && !amountCol && !dateCol
                        && !(isAmount && nextAmount))
                    || (e->Left < h->Left && !amountCol)
                    || (amountCol && isAmount && h->Left < hMiddle && hMiddle < h->Right()
                        && found == 0)
                    || (amountCol && nextAmount && isAmount && h->Right() < e->Left
                        && e->Right() < n->Left)
                    || e->Left == h->Left;
                // A date column refuses any non-empty run that is not a date, whichever test above
                // took it.
                if (dateCol && !e->isDate() && !e->Value().isEmpty())
                    taken = false;
            }
            if (!taken)
                continue;

            ++found;
            // Example: 'COFFEE' then 'SHOP', both taken under one title, become 'COFFEE SHOP'
            // reaching the lower bottom; found returns to 1 and a steps back onto the run that
            // followed.
            if (found > 1 && a > 0) {
                // A second run of one column belongs to the first: one cell.
                TTextElement* p = row[a - 1];
                if (p->Value() != e->Value())
                    p->SetValue(p->Value() + QStringLiteral(" ") + e->Value());
                if (e->Bottom() > p->Bottom()) {
                    p->Height = geometry::saturate(std::int64_t {e->Bottom()} - p->Top);
                    if (e->Bottom() > line.Bottom)
                        line.Bottom = e->Bottom();
                }
                e->SetValue(QString());
                row.erase(row.begin() + a);
                --found;
                --a;
            }
            // An amount column with a title after it takes only its first amount run, leaving
            // later amounts to later columns.
            if (n != nullptr && amountCol)
                break;
        }

        if (found == 0) {
            // The placeholder is an empty run of width 1 at the title's Left, as tall as the
            // tallest run seen so far, inserted at position i or at the end of a shorter row.
            TTextElement* empty = m_arena.Create(QString(), line.Top, h->Left, tallest, 1);
            row.insert(row.begin() + std::min<std::size_t>(i, row.size()), empty);
            resort = true;
        }
    }

    while (row.size() < titles.size()) {
        row.push_back(m_arena.Create(QString(), line.Top, titles[row.size()]->Left, tallest, 1));
    }
    if (resort)
        SortElements(row, TextElementLeftComparer());
}

void TCompleteTable::ArtificialHeader(const TLine& line)
{
    if (HeaderFound())
        return;
    TLine& header = *Header;
    // A new header sits 2 above the row unless a partial header supplies its top; the partial
    // titles are then cleared.
    const int top = header.Texts.empty() ? geometry::saturate(std::int64_t {line.Top} - 2) : header.Top;
    header.Clear();

    const bool debitAndCredit = DebitColumn != nullptr && CreditColumn != nullptr;
    if (debitAndCredit) {
        header.AddText(m_arena.Create(QStringLiteral("Debit"), top, DebitColumn->Left, 1,
            DebitColumn->Width));
        header.AddText(m_arena.Create(QStringLiteral("Credit"), top, CreditColumn->Left, 1,
            CreditColumn->Width));
    }

    int amounts = 0;
    int dates = 0;
    int memos = 0;
    const std::vector<TTextElement*>& row = line.Texts;
    const int rowCount = static_cast<int>(row.size());
    for (int a = 0; a < rowCount; ++a) {
        const TTextElement* e = row[a];
        const QString value = e->Value();
        if (value == QLatin1String("^") || value == QLatin1String("*"))
            continue;
        // A run under a title made so far (a second line of a cell, or an
        // amount under the debit or credit title) gets no title of its own.
        // Each title is tested alone: the debit and credit titles come
        // first, and the span from them to a date title would hide every
        // run in between.
        if (std::any_of(header.Texts.cbegin(), header.Texts.cend(),
                [e](const TTextElement* title) { return overlaps(e, title); }))
            continue;

        int width = e->Width;
        if (a + 1 < rowCount) {
            const TTextElement* next = row[a + 1];
            const std::int64_t gap = std::int64_t {next->Left} - e->Left;
            // Example: a run at left 100 and width 60 followed by one at left 140 in the same band
            // gives gap 40 and width 39; any width is then capped at 100.
            if (e->Right() >= next->Left && next->Top < e->Bottom() && gap > 2)
                width = geometry::saturate(gap - 1);
        }
        width = std::min(width, 100);

        QString title;
        const bool wholeNumber = e->isWholeNumber();
        // A whole number under 7 characters becomes Check unless CurrentBankCode is 5, so the 'Row
        // #' case below is reached only when it is 5.
        if (wholeNumber && value.size() < 7 && CurrentBankCode != 5) {
            title = QStringLiteral("Check");
        } else if (a == 0 && wholeNumber && value.size() < 5) {
            title = QStringLiteral("Row #");
        } else if (e->isAmount() && !debitAndCredit) {
            ++amounts;
            // Amounts are titled in row order, 'Amount', 'Amount 2' and so on; when debit and
            // credit titles exist, an amount run falls to the tests below.
            title = amounts == 1 ? QStringLiteral("Amount")
                                 : QStringLiteral("Amount %1").arg(amounts);
        } else if (!e->isDate() || (CurrentBankCode == 6 && dates > 0)) {
            // Only the first non-date run gets 'Memo'; later ones are counted but untitled. With
            // CurrentBankCode 6, each date after the first counts as a memo too.
            ++memos;
            if (memos == 1)
                title = QStringLiteral("Memo");
        } else {
            ++dates;
            title = dates == 1 ? QStringLiteral("Date") : QStringLiteral("Date %1").arg(dates);
        }
        if (!title.isEmpty())
            header.AddText(m_arena.Create(title, top, e->Left, 1, width));
    }

    // Titles were appended after the debit and credit titles in row order, so sorting by Left puts
    // them in column order.
    SortElements(header.Texts, TextElementLeftComparer());
    IsHeaderArtificial = true;
}
