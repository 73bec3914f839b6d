#include "pdftext/ocrcolumnedges.h"

#include "pdftext/ocrdigits.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// A column is a few lines at least; two lines at one edge may be chance.
constexpr int kLinesOfAColumn = 3;
// Points between one edge and the next of one column, in left-to-right
// order: OCR's edges of a column lie densely around the printed one.
constexpr double kNextEdge = 1.5;

double leftOf(const TPdfTextBlock& block)
{
    return std::min({block.bounds[0], block.bounds[2], block.bounds[4], block.bounds[6]});
}

void setLeft(TPdfTextBlock& block, double left)
{
    const double old = leftOf(block);
    for (int i = 0; i < 8; i += 2) {
        if (block.bounds[static_cast<std::size_t>(i)] == old)
            block.bounds[static_cast<std::size_t>(i)] = left;
    }
}

bool startsColumnText(const TPdfTextBlock& block)
{
    return !block.text.isEmpty() && block.text.front().isLetterOrNumber() && !OcrIsAmountShape(block.text);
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
              [&](std::size_t a, std::size_t b) { return leftOf(blocks[a]) < leftOf(blocks[b]); });
    std::size_t first = 0;
    while (first < order.size()) {
        // Edges follow each other closely within a column; a group spans
        // at most twice the jitter, so columns a few points apart (an
        // indented line) stay apart.
        const double start = leftOf(blocks[order[first]]);
        std::size_t end = first + 1;
        while (end < order.size() && leftOf(blocks[order[end]]) - leftOf(blocks[order[end - 1]]) <= kNextEdge
               && leftOf(blocks[order[end]]) - start <= 2 * kOcrEdgeJitter)
            ++end;
        if (static_cast<int>(end - first) >= kLinesOfAColumn) {
            std::map<long, int> edges;  // whole points, as the page keeps them
            for (std::size_t k = first; k < end; ++k)
                ++edges[static_cast<long>(std::floor(leftOf(blocks[order[k]])))];
            const auto common = std::max_element(edges.begin(), edges.end(),
                                                 [](const auto& a, const auto& b) { return a.second < b.second; });
            const double edge = static_cast<double>(common->first);
            for (std::size_t k = first; k < end; ++k)
                setLeft(blocks[order[k]], edge);
        }
        first = end;
    }
}
