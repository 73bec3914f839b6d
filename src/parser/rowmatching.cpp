// Row line matching: the runs of one transaction row, from the run that
// starts it down to the next row, a totals line or a gap.

#include "parser/elementarena.h"
#include "parser/keywordlists.h"
#include "parser/keywordmatch.h"
#include "parser/lineclasses.h"
#include "parser/parserstate.h"
#include "parser/tablemodel.h"
#include "pdftext/elementcomparers.h"
#include "pdftext/geometry.h"
#include "pdftext/textelement.h"
#include "pdftext/textline.h"
#include "pdftext/textpage.h"
#include "textvalues/datehelper.h"
#include "textvalues/textutils.h"

#include <algorithm>
#include <cstdint>

using geometry::saturate;

namespace {

// The text is an optionally signed run of digits whose value is above 0.
bool isWholeNumberAboveZero(const QString& text)
{
    const std::optional<int> value = textutils::ReadInteger(text);
    return value.has_value() && *value > 0;
}

bool overlapsHorizontally(const TTextElement* a, const TTextElement* b)
{
    return a->Right() >= b->Left && b->Right() >= a->Left;
}

// Share of a run's width that its first `part` characters take; 1 when a
// length is 0, so that the split-off run always has a width.
int widthShare(int width, qsizetype part, qsizetype whole)
{
    if (part <= 0 || whole <= 0)
        return 1;
    return saturate(std::int64_t {width} * part / whole);
}

// A run made here and put into the page's list: the page owns it.
TTextElement* insertIntoPage(TPage& page, int index, const QString& value, int top, int left,
    int height, int width)
{
    return page.Insert(index, std::make_unique<TTextElement>(value, top, left, height, width));
}

const QString& totalWord()
{
    static const QString list = QStringLiteral("\"TOTAL\"");
    return list;
}

}  // namespace

std::unique_ptr<TLine> TCompleteTable::FindLine(TPage& page, TTextElement* first, int& ifirst)
{
    auto row = std::make_unique<TLine>();
    if (first == nullptr)
        return row;
    if (page.At(ifirst) != first) {
        // The caller's index does not point at first: find it, or build the
        // row from first alone rather than edit runs it did not mean.
        const int at = page.IndexOf(first);
        if (at < 0) {
            row->AddText(first);
            return row;
        }
        ifirst = at;
    }

    TLine& header = *Header;
    const std::vector<TTextElement*>& titles = header.Texts;
    const int statementYear = TDateHelper::StatementYear();
    TTextElement* lastAdded = nullptr;
    const auto add = [&](TTextElement* element) {
        row->AddText(element);
        lastAdded = element;
    };

    int lineLeft = first->Left;
    QString dateText;
    QString memoText;

    // The run that starts the row, with a date glued to it split off.
    if (first->ElementType() == tenumber && CurrentBankCode == 5) {
        add(first);
        if (ifirst < page.Count() - 2) {
            TTextElement* n = page.At(ifirst + 1);
            if (n->ElementType() == tetext && n->ExtractDate(dateText, memoText)) {
                TTextElement* date = m_arena.Create(dateText, n->Top, n->Left, n->Height, 1);
                add(date);
                const int shift = memoText.isEmpty()
                    ? saturate(std::int64_t {n->Width} - 1)
                    : widthShare(n->Width, dateText.size() + 1, memoText.size());
                n->SetValue(memoText);
                if (titles.size() > 2 && containsEntry(titles[1]->Value(), DateHeaderExactWords())) {
                    n->Left = titles[2]->Left;
                    n->Width = titles[2]->Width;
                } else {
                    n->Left = saturate(std::int64_t {n->Left} + shift);
                    n->Width = std::max(1, saturate(std::int64_t {n->Width} - shift));
                }
                n->SetYear(statementYear);
            }
        }
    } else if (first->ElementType() == tetext && first->ExtractDate(dateText, memoText)) {
        const int shift = widthShare(first->Width, dateText.size(), first->Value().size());
        add(m_arena.Create(dateText, first->Top, first->Left, first->Height, shift));
        first->SetValue(memoText);
        if (titles.size() > 1 && startsWithEntry(titles[0]->Value(), DateHeaderExactWords())) {
            first->Left = titles[1]->Left;
            first->Width = titles[1]->Width;
        } else {
            first->Left = saturate(std::int64_t {first->Left} + shift);
            first->Width = saturate(std::int64_t {first->Width} - shift);
        }
        if (first->Width <= 0)
            first->Width = 1;
        add(first);
    } else {
        const bool firstIsDate = first->isDate();
        if (!firstIsDate && titles.size() > 1 && titles[0]->Right() < first->Left
            && startsWithEntry(titles[0]->Value(), DateHeaderStartWords())) {
            // A row printed without its date takes the last date seen.
            TTextElement* date = m_arena.Create(LastDate, first->Top, header.Left, first->Height,
                titles[0]->Width);
            date->SetYear(statementYear);
            add(date);
            add(first);
        } else if (firstIsDate && titles.size() > 1
            && matchesExactly(titles[0]->Value(), DescriptionHeaderShortWords())) {
            // One title over a date and a description: give the date its own
            // column left of the description.
            TTextElement* oldFirst = titles[0];
            TTextElement* dateTitle = m_arena.Create(QStringLiteral("DATE"), oldFirst->Top,
                oldFirst->Left, first->Height, first->Width);
            header.Texts.insert(header.Texts.begin(), dateTitle);
            oldFirst->Left = saturate(std::int64_t {oldFirst->Left} + first->Width + 1);
            oldFirst->SetValue(QStringLiteral("MEMO"));
            add(first);
        } else {
            add(first);
        }
    }
    first->SetYear(statementYear);

    // Month and day written as two runs.
    if (first->ElementType() == tetext && ifirst < page.Count() - 1) {
        TTextElement* n = page.At(ifirst + 1);
        if (isWholeNumberAboveZero(n->Value()) && n->Top == first->Top
            && matchesExactly(first->Value(), MonthAbbreviations())) {
            first->SetValue(first->Value() + QStringLiteral(" ") + n->Value());
            m_arena.TakeFromPage(page, ifirst + 1);
        }
    }
    if (first->ElementType() == tetext)
        lineLeft = first->Left;

    bool descAfterAmount = false;
    const int titleCount = static_cast<int>(titles.size());
    for (int k = 0; k < titleCount && !descAfterAmount; ++k) {
        if (!matchesExactly(titles[k]->Value(), AmountHeaderWords()))
            continue;
        for (int j = k; j < titleCount; ++j) {
            if (matchesExactly(titles[j]->Value(), DescriptionHeaderWords())) {
                descAfterAmount = true;
                break;
            }
        }
    }

    // The header does not change inside the loop: its tests are made once.
    const bool hasTitles = !titles.empty();
    const TTextElement* lastTitle = hasTitles ? titles.back() : nullptr;
    const bool lastTitleIsBalance =
        hasTitles && matchesExactly(lastTitle->Value(), BalanceHeaderWords());
    const bool lastTitleIsNeighbour =
        hasTitles && containsEntry(lastTitle->Value(), HeaderNeighbourWords());
    const bool headerHasAmount = (HeaderMap() & kColumnAmount) != 0;
    const bool headerFound = HeaderFound();
    const TTextElement* dateTitle =
        titleCount > 1 && IsDateColumn(titles[0]->Value()) ? titles[0] : nullptr;

    bool dateSeen = false;
    bool secondDate = false;
    bool amountSeen = false;
    bool secondAmount = false;
    bool rowFull = false;

    int i = ifirst;
    while (i < page.Count() - 1) {
        ++i;
        TTextElement* p = page.At(i);
        const TTextElement* rowFirst = row->Texts.front();

        if (hasTitles) {
            // A new dated row below a row that ended with its balance.
            if (p->isDate() && lastAdded != nullptr && p->Top > lastAdded->Top
                && lastAdded->ElementType() == tenumber && lastTitleIsBalance
                && lastTitle->Left < lastAdded->Right())
                break;
            if (startsWithEntry(p->Value(), SectionEndWords()) && p->Left <= rowFirst->Left
                && p->Top > rowFirst->Top)
                break;
        }

        if (p->isDate()) {
            if (!dateSeen)
                dateSeen = true;
            else
                secondDate = true;
        }
        if (p->isAmount()) {
            if (!secondDate && !amountSeen)
                amountSeen = true;
            else if (amountSeen && dateSeen)
                secondAmount = true;
        }
        if (secondDate || secondAmount)
            rowFull = true;

        p->SetYear(statementYear);
        TTextElement* next = page.At(i + 1);

        // Text to the right of the header's last column.
        if (hasTitles && lastTitleIsNeighbour && !descAfterAmount
            && (std::int64_t {header.Right} + lastTitle->Width < p->Left
                || (p->Left > header.Right && (CurrentBankCode == 5 || CurrentBankCode == 15))))
            continue;

        if (p->ElementType() == tetext && row->Texts.size() == 1 && first->isDate())
            lineLeft = p->Left;

        // Sign written after a number.
        if (p->ElementType() == tenumber && next != nullptr
            && (next->Value() == QLatin1String("-")
                || textutils::Trim(next->Value().toUpper()) == QLatin1String("CR"))
            && (next->Top == p->Top || (next->Left > p->Left && p->Right() > next->Left))) {
            p->SetValue(QStringLiteral("-") + p->Value());
            m_arena.TakeFromPage(page, i + 1);
            next = page.At(i + 1);
        }

        // Minus sign written before an amount.
        if (p->Value() == QLatin1String("-") && next != nullptr && next->isAmount()
            && next->Top == p->Top) {
            p->SetValue(QStringLiteral("-") + next->Value());
            p->Width = saturate(std::int64_t {p->Width} + next->Width);
            m_arena.TakeFromPage(page, i + 1);
        }

        // A date glued to the front of a description: the date becomes a run
        // of its own before it; the rest is examined in the next pass.
        if (p->ElementType() == tetext && row->DateText == nullptr
            && p->ExtractDate(dateText, memoText)) {
            const int shift = widthShare(p->Width, dateText.size(), p->Value().size());
            TTextElement* date = insertIntoPage(page, i, dateText, p->Top, p->Left, p->Height, shift);
            p->SetValue(memoText);
            p->Left = saturate(std::int64_t {p->Left} + shift);
            p = date;
        }
        if (p->ElementType() == tetext && p->ExtractAmount(dateText, memoText)) {
            const int shift = widthShare(p->Width, dateText.size(), p->Value().size());
            TTextElement* amount =
                insertIntoPage(page, i, dateText, p->Top, p->Left, p->Height, shift);
            p->SetValue(memoText);
            p->Left = saturate(std::int64_t {p->Left} + shift);
            p = amount;
        }

        if (p->ElementType() == tetext && i + 1 < page.Count()) {
            TTextElement* n = page.At(i + 1);
            if (isWholeNumberAboveZero(n->Value()) && n->Top == p->Top
                && matchesExactly(p->Value(), MonthAbbreviations())) {
                p->SetValue(p->Value() + QStringLiteral(" ") + n->Value());
                m_arena.TakeFromPage(page, i + 1);
            }
        }

        // A row that began with a text in the date column and has no date
        // yet ends at a date below that text in the same column: the text
        // was a line of its own (a title printed over the header band), and
        // the date starts the real row even where the two lines overlap.
        if (dateTitle != nullptr && p->isDate() && row->DateText == nullptr
            && rowFirst->ElementType() == tetext && p->Top > rowFirst->Top
            && rowFirst->Left <= dateTitle->Right() && p->Left <= dateTitle->Right())
            break;

        const TTextElement* amountText = row->AmountText;
        if (p->Top > row->Bottom) {
            if (p->isDate() && titleCount > 1 && titles[0]->Right() > p->Left)
                break;
            if (amountText != nullptr && overlapsHorizontally(p, amountText))
                break;
        }
        // More than one text line below the row.
        if (std::int64_t {row->Bottom} + row->LastLineHeight < p->Top)
            break;
        if (CurrentBankCode == 5 && amountText != nullptr && !descAfterAmount)
            break;

        if (p->Top > row->Middle) {
            if (startsWithEntry(p->Value(), SectionEndWords())
                || startsWithEntry(p->Value(), BalanceSummaryWords())
                || StartsWithNonTransactionLabel(p->Value()))
                break;
            if (rowFirst->ElementType() != tetext && rowFirst->Right() > p->Left)
                break;
        }

        // Is p the start of the next row rather than a continuation line?
        if ((p->Top > row->Middle && amountText != nullptr && !rowFull)
            || (amountText != nullptr && p->Top > amountText->Top)) {
            // The position first: reading a date off the front of a text is
            // the costly part.
            if (p->Left == row->Left && (p->isDate() || p->StartsWithDate()))
                break;
            if (startsWithEntry(p->Value(), totalWord()))
                break;
            if (CurrentBankCode == 1 && geometry::absolute(std::int64_t {p->Left} - lineLeft) < 2)
                break;
            if (CurrentBankCode == 4
                && (matchesExactly(p->Value(), BankFourRowCodes())
                    || p->Value() == QLatin1String(")))")))
                break;
            if ((CurrentBankCode == 5 || CurrentBankCode == 8) && p->Top > row->Middle)
                break;
            if (p->ElementType() == tetext && p->Left > row->Left) {
                bool amountFollows =
                    amountText->Bottom() > std::int64_t {row->Bottom} + amountText->Height / 2;
                for (int j = i + 1; !amountFollows && j < page.Count() && p->Middle() >= page.At(j)->Top;
                     ++j) {
                    const TTextElement* run = page.At(j);
                    amountFollows = run->isAmount() && (titles.empty() || run->Left < header.Right);
                }
                if (amountFollows)
                    break;
            }
            if (p->Left <= rowFirst->Left)
                break;
            if (titleCount > 1 && titles[0]->Right() > p->Left && headerHasAmount)
                break;
        }

        if (!headerFound || descAfterAmount || p->FitsLineVertically(header)
            || p->Left > header.Right)
            add(p);
    }

    SortElements(row->Texts, TextElementLeftComparer());
    if (titles.size() > 1 && (HeaderMap() & kColumnDate) == 0)
        AddDateToHeader(*row);
    if (titles.size() > 1 && (HeaderMap() & kColumnAmount) == 0)
        AddAmountToHeader(*row);
    if (titles.size() > 2)
        adjustLine(*row);
    ifirst = i;
    SortElements(row->Texts, TextElementLineComparer());
    return row;
}

bool TCompleteTable::FirstInLine(const TPage& page, const TTextElement* first, int ifirst) const
{
    if (first == nullptr || page.At(ifirst) == nullptr)
        return false;

    TLine line;
    line.AddText(const_cast<TTextElement*>(first));

    bool ok = true;
    if (ifirst > 0) {
        const TTextElement* prev = page.At(ifirst - 1);
        if (prev->ElementType() == tenumber && ifirst > 1)
            prev = page.At(ifirst - 2);
        // first must lie below the previous run, or entirely to its left.
        if (prev->Middle() >= first->Top)
            ok = first->Right() < prev->Left;
    }
    if (ok) {
        for (int j = ifirst + 1; j < page.Count(); ++j) {
            TTextElement* run = page.At(j);
            if (line.Bottom < run->Middle())
                break;
            line.AddText(run);
        }
    }
    SortElements(line.Texts, TextElementLeftComparer());
    const std::size_t count = line.Texts.size();
    return (count > 2 || (count == 2 && first->isDate())) && line.Texts.front() == first;
}
