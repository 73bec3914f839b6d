#include "pdftext/ocrcolumnedges.h"

#include "pdftext/ocrdigits.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

namespace {

// A column is a few lines at least; two lines at one edge may be chance.
constexpr int kLinesOfAColumn = 3;
// Points between one edge and the next of one column, in left-to-right
// order: OCR's edges of a column lie densely around the printed one.
constexpr double kNextEdge = 1.5;
// Share of its letter height a line of text may stand off a column edge
// and still be one of its lines: OCR puts the edge of a word whose first
// letter is thin or blurred (an "F", an "I") two or three points right of
// the print, and an indent is at least a letter wide.
constexpr double kColumnReach = 0.5;

void setLeft(TPdfTextBlock& block, double left)
{
    const double old = BlockLeft(block);
    for (int i = 0; i < 8; i += 2) {
        if (block.bounds[static_cast<std::size_t>(i)] == old)
            block.bounds[static_cast<std::size_t>(i)] = left;
    }
}

// A column's line may open with a mark before its first word ("/REF 4410",
// "*PAYPAL", a speck read as "+" before a date): it is printed, or read, at
// the column's edge like any other. Amounts are printed flush right.
bool startsColumnText(const TPdfTextBlock& block)
{
    if (block.text.isEmpty() || OcrIsAmountShape(block.text))
        return false;
    const QChar first = block.text.front();
    if (first.isLetterOrNumber())
        return true;
    return block.text.size() > 1 && !first.isSpace() && block.text[1].isLetterOrNumber();
}

// Every column edge: a whole point that the left edges of at least
// kLinesOfAColumn lines of text share, with how many share it.
std::map<long, int> columnEdges(const std::vector<TPdfTextBlock>& blocks)
{
    std::map<long, int> edges;
    for (const TPdfTextBlock& block : blocks) {
        if (startsColumnText(block))
            ++edges[static_cast<long>(std::floor(BlockLeft(block)))];
    }
    std::erase_if(edges, [](const auto& edge) { return edge.second < kLinesOfAColumn; });
    return edges;
}

}  // namespace

void AlignOcrColumnEdges(std::vector<TPdfTextBlock>& blocks)
{
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (startsColumnText(blocks[i]))
            order.push_back(i);
    }
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return BlockLeft(blocks[a]) < BlockLeft(blocks[b]); });
    std::size_t first = 0;
    while (first < order.size()) {
        // Edges follow each other closely within a column; a group spans
        // at most twice the jitter, so columns a few points apart (an
        // indented line) stay apart.
        const double start = BlockLeft(blocks[order[first]]);
        std::size_t end = first + 1;
        while (end < order.size() && BlockLeft(blocks[order[end]]) - BlockLeft(blocks[order[end - 1]]) <= kNextEdge
               && BlockLeft(blocks[order[end]]) - start <= 2 * kOcrEdgeJitter)
            ++end;
        if (static_cast<int>(end - first) >= kLinesOfAColumn) {
            std::map<long, int> edges;  // whole points, as the page keeps them
            for (std::size_t k = first; k < end; ++k)
                ++edges[static_cast<long>(std::floor(BlockLeft(blocks[order[k]])))];
            const auto common = std::max_element(edges.begin(), edges.end(),
                                                 [](const auto& a, const auto& b) { return a.second < b.second; });
            const double edge = static_cast<double>(common->first);
            for (std::size_t k = first; k < end; ++k)
                setLeft(blocks[order[k]], edge);
        }
        first = end;
    }
}

void SnapOcrEdgesToColumns(std::vector<TPdfTextBlock>& blocks, const std::vector<TOcrDustShift>& shifts)
{
    const std::map<long, int> edges = columnEdges(blocks);
    if (edges.empty())
        return;
    std::vector<double> boxLefts(blocks.size());
    for (std::size_t i = 0; i < blocks.size(); ++i)
        boxLefts[i] = BlockLeft(blocks[i]);
    for (const TOcrDustShift& shift : shifts) {
        if (shift.block < blocks.size())
            boxLefts[shift.block] = shift.boxLeft;
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        TPdfTextBlock& block = blocks[i];
        if (!startsColumnText(block))
            continue;
        const double left = BlockLeft(block);
        // The print began somewhere between the box's edge and the guess.
        const double reach = std::max(kOcrEdgeJitter, kColumnReach * BlockHeight(block));
        const double from = std::min(boxLefts[i], left) - reach;
        const double to = std::max(boxLefts[i], left) + reach;
        // Lines whose edges OCR misplaced alike can make an edge of their
        // own a point or two off the column: the column is the edge most
        // lines share.
        std::optional<std::pair<long, int>> best;
        for (const auto& [edge, lines] : edges) {
            const double x = static_cast<double>(edge);
            if (x < from || x > to)
                continue;
            if (!best || lines > best->second
                || (lines == best->second && std::abs(x - left) < std::abs(static_cast<double>(best->first) - left)))
                best = std::make_pair(edge, lines);
        }
        if (best && static_cast<double>(best->first) != left)
            setLeft(block, static_cast<double>(best->first));
    }
}
