#include "parser/titlerows.h"

#include "parser/columntitles.h"
#include "parser/elementarena.h"
#include "pdftext/geometry.h"
#include "pdftext/textelement.h"
#include "pdftext/textpage.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Runs whose tops differ by this much or less stand on one line.
constexpr int kSameLine = 2;
// The second line of a stacked title starts within this many title heights.
constexpr double kStackedLineHeights = 1.6;
constexpr int kTitlesNeeded = 3;

struct TTitleColumn {
    TTextElement* run = nullptr;       // on the title row
    TTextElement* partner = nullptr;   // the other half of a stacked title, or null
    TTitleRole role = TTitleRole::None;
    bool english = false;  // an English title, read as it is
};

bool isTextRun(const TTextElement* e) { return e != nullptr && e->ElementType() == tetext && !e->Value().isEmpty(); }

bool overlapsHorizontally(const TTextElement& a, const TTextElement& b)
{
    return a.Left <= b.Right() && b.Left <= a.Right();
}

// The title of run, joined with a run stacked above or below it when the
// two together name a column.
TTitleColumn columnOf(TTextElement* run, const TPage& page)
{
    TTitleColumn column {run, nullptr, RoleOfTitle(run->Value()), IsEnglishTitle(run->Value())};
    const double reach = kStackedLineHeights * run->Height;
    for (const std::unique_ptr<TTextElement>& other : page.Texts) {
        TTextElement* p = other.get();
        if (p == run || !isTextRun(p) || !overlapsHorizontally(*run, *p))
            continue;
        const std::int64_t gap = std::int64_t {run->Top} - p->Top;
        QString joined;
        if (gap > kSameLine && gap <= reach)
            joined = p->Value() + u' ' + run->Value();
        else if (-gap > kSameLine && -gap <= reach)
            joined = run->Value() + u' ' + p->Value();
        const TTitleRole role = joined.isEmpty() ? TTitleRole::None : RoleOfTitle(joined);
        if (role != TTitleRole::None) {
            column.partner = p;
            column.role = role;
            column.english = IsEnglishTitle(joined);
            return column;
        }
    }
    return column;
}

bool isDateRole(TTitleRole role) { return role == TTitleRole::BookingDate || role == TTitleRole::ValueDate; }

bool isMoneyRole(TTitleRole role)
{
    return role == TTitleRole::Debit || role == TTitleRole::Credit || role == TTitleRole::Amount
        || role == TTitleRole::Balance;
}

bool isTitleRow(const std::vector<TTitleColumn>& columns)
{
    int titles = 0;
    bool date = false;
    bool money = false;
    bool foreign = false;
    for (const TTitleColumn& c : columns) {
        if (c.role == TTitleRole::None)
            continue;
        ++titles;
        date = date || isDateRole(c.role);
        money = money || isMoneyRole(c.role);
        foreign = foreign || !c.english;
    }
    return titles >= kTitlesNeeded && date && money && foreign && 2 * titles >= int(columns.size());
}

void rename(TPage& page, TElementArena& arena, const std::vector<TTitleColumn>& columns)
{
    // Two titles of a crowded row may have found the same other half; it
    // goes once, and only with the first.
    std::vector<const TTextElement*> taken;
    const auto isTaken = [&taken](const TTextElement* e) {
        return std::find(taken.begin(), taken.end(), e) != taken.end();
    };
    for (const TTitleColumn& c : columns) {
        if (c.role == TTitleRole::None || c.english || isTaken(c.run))
            continue;
        c.run->SetValue(EnglishTitleOf(c.role));
        if (c.partner == nullptr || isTaken(c.partner))
            continue;
        // The title now stands on the row's line; its other half goes.
        const int left = std::min(c.run->Left, c.partner->Left);
        c.run->Width = geometry::saturate(std::int64_t {std::max(c.run->Right(), c.partner->Right())} - left + 1);
        c.run->Left = left;
        taken.push_back(c.partner);
        arena.TakeFromPage(page, page.IndexOf(c.partner));
    }
}

// The runs on the line at top, each with the title it names.
std::vector<TTitleColumn> lineColumns(const TPage& page, int top)
{
    std::vector<TTitleColumn> columns;
    for (const std::unique_ptr<TTextElement>& other : page.Texts) {
        TTextElement* e = other.get();
        const std::int64_t offset = std::int64_t {e->Top} - top;
        if (offset < -kSameLine || offset > kSameLine)
            continue;
        if (isTextRun(e))
            columns.push_back(columnOf(e, page));
        else
            columns.push_back({e, nullptr, TTitleRole::None, false});
    }
    return columns;
}

// The title row a date title stands on: its own line, or the line below
// when the title is the upper half of a stacked one ('Fecha' over
// 'operación').
bool translateRowAt(TPage& page, TElementArena& arena, TTextElement& anchor)
{
    std::vector<int> tops {anchor.Top};
    const TTitleColumn stacked = columnOf(&anchor, page);
    if (stacked.partner != nullptr && stacked.partner->Top > anchor.Top)
        tops.push_back(stacked.partner->Top);
    for (const int top : tops) {
        const std::vector<TTitleColumn> columns = lineColumns(page, top);
        if (isTitleRow(columns)) {
            rename(page, arena, columns);
            return true;
        }
    }
    return false;
}

}  // namespace

bool TranslateTitleRows(TPage& page, TElementArena& arena)
{
    bool changed = false;
    for (int i = 0; i < page.Count(); ++i) {
        TTextElement* anchor = page.At(i);
        if (!isTextRun(anchor) || !MayBeDateTitle(anchor->Value()) || !isDateRole(RoleOfTitle(anchor->Value())))
            continue;
        if (!translateRowAt(page, arena, *anchor))
            continue;
        changed = true;
        // Renamed titles are English and no longer make a row of their own;
        // runs taken away moved the ones after them.
        i = std::max(-1, i - 2);
    }
    return changed;
}
