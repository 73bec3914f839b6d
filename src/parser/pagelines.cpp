/*
 * Groups a page's non-blank runs into lines. It sorts the runs by Top and walks them from the top
 * down; a run opens a new line when it lies too far below the current line's lowest or highest
 * run, otherwise it widens the line's bounds. Finally the runs of each line are sorted left to
 * right.
 */
#include "parser/pagelines.h"

#include "pdftext/textelement.h"
#include "pdftext/textpage.h"

#include <algorithm>

namespace {

// Producers round glyph positions differently within one printed line.
constexpr int kSameBaselineTolerance = 2;

}  // namespace

std::vector<TPageLine> PageLines(const TPage& page)
{
    std::vector<const TTextElement*> runs;
    runs.reserve(page.Texts.size());
    for (const auto& run : page.Texts) {
        if (!run->Value().trimmed().isEmpty())
            runs.push_back(run.get());
    }
    // The stable sort keeps page order among runs with an equal Top.
    std::stable_sort(runs.begin(), runs.end(),
        [](const TTextElement* a, const TTextElement* b) { return a->Top < b->Top; });

    std::vector<TPageLine> lines;
    for (const TTextElement* run : runs) {
        // Example: a line with runs at Top 100 and 102 takes a run at 104 (2 below its bottom, 4
        // below its top), but a later run at 105 opens a new line because it is 5 below the top.
        // The second test stops a line from drifting downward.
        if (lines.empty() || run->Top - lines.back().bottom > kSameBaselineTolerance
            || run->Top - lines.back().top > kSameBaselineTolerance * 2) {
            lines.push_back(TPageLine {run->Top, run->Top, run->Height, run->Left, run->Right(), {run}});
            continue;
        }
        TPageLine& line = lines.back();
        line.runs.push_back(run);
        line.bottom = std::max(line.bottom, run->Top);
        line.height = std::max(line.height, run->Height);
        line.left = std::min(line.left, run->Left);
        line.right = std::max(line.right, run->Right());
    }
    for (TPageLine& line : lines) {
        // The stable sort keeps the earlier-sorted order for runs that start at the same Left.
        std::stable_sort(line.runs.begin(), line.runs.end(),
            [](const TTextElement* a, const TTextElement* b) { return a->Left < b->Left; });
    }
    return lines;
}
