#include "parser/descriptionblocks.h"

#include "parser/descriptionpieces.h"

#include <algorithm>

namespace {

struct TGaps {
    int lead = 0;            // description lines before the first row
    int trail = 0;           // after the last row
    std::vector<int> between;  // between each row and the next
};

TGaps gapsOf(const std::vector<TBlockLine>& lines)
{
    TGaps gaps;
    bool seenRow = false;
    int run = 0;
    for (const TBlockLine& line : lines) {
        if (line.row < 0) {
            ++run;
            continue;
        }
        if (seenRow)
            gaps.between.push_back(run);
        else
            gaps.lead = run;
        seenRow = true;
        run = 0;
    }
    gaps.trail = seenRow ? run : 0;
    return gaps;
}

bool everyGapAtLeast(const std::vector<int>& gaps, int lines)
{
    for (const int gap : gaps) {
        if (gap < lines)
            return false;
    }
    return true;
}

}  // namespace

TBlockLayout LearnBlockLayout(const std::vector<TBlockLine>& lines)
{
    const TGaps gaps = gapsOf(lines);
    if (gaps.lead == 0 || gaps.between.empty())
        return {};
    // Above: every row has a line of its block over it, none trails.
    if (gaps.trail == 0)
        return everyGapAtLeast(gaps.between, 1) ? TBlockLayout {TBlockPlacement::Above, 0} : TBlockLayout {};
    // Around: each gap holds the lines below one amount line and those
    // above the next.
    if (everyGapAtLeast(gaps.between, gaps.lead + gaps.trail))
        return {TBlockPlacement::Around, gaps.lead};
    return {};
}

std::vector<QString> DescriptionsOfBlocks(const std::vector<TBlockLine>& lines, const TBlockLayout& layout, int rows)
{
    std::vector<QString> descriptions(static_cast<std::size_t>(std::max(rows, 0)));
    std::vector<const QString*> pending;
    int previous = -1;
    const auto give = [&descriptions](int row, const QString& text) {
        if (row >= 0 && row < static_cast<int>(descriptions.size()))
            AppendDescriptionPiece(descriptions[static_cast<std::size_t>(row)], text);
    };
    for (const TBlockLine& line : lines) {
        if (line.row < 0) {
            pending.push_back(&line.text);
            continue;
        }
        // Of the lines since the last row, those of the row before come
        // first, the ones above this row's amount line last.
        const int above = layout.placement == TBlockPlacement::Above || previous < 0
            ? static_cast<int>(pending.size())
            : std::min<int>(layout.linesAbove, static_cast<int>(pending.size()));
        const int below = static_cast<int>(pending.size()) - above;
        for (int k = 0; k < below; ++k)
            give(previous, *pending[static_cast<std::size_t>(k)]);
        for (int k = below; k < static_cast<int>(pending.size()); ++k)
            give(line.row, *pending[static_cast<std::size_t>(k)]);
        give(line.row, line.text);
        pending.clear();
        previous = line.row;
    }
    for (const QString* text : pending)
        give(previous, *text);
    return descriptions;
}
