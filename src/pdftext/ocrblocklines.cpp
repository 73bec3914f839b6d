#include "pdftext/ocrblocklines.h"

#include "pdftext/ocrwordblocks.h"

#include <algorithm>

std::vector<TOcrBlockLine> OcrBlockLines(const std::vector<TPdfTextBlock>& blocks)
{
    std::vector<const TPdfTextBlock*> sorted;
    sorted.reserve(blocks.size());
    for (const TPdfTextBlock& block : blocks)
        sorted.push_back(&block);
    std::stable_sort(sorted.begin(), sorted.end(), [](const TPdfTextBlock* a, const TPdfTextBlock* b) {
        return BlockBottom(*a) > BlockBottom(*b);
    });
    std::vector<TOcrBlockLine> lines;
    for (const TPdfTextBlock* block : sorted) {
        if (lines.empty() || lines.back().baseline - BlockBottom(*block) > kOcrSameLine)
            lines.push_back({BlockBottom(*block), {}});
        lines.back().blocks.push_back(block);
    }
    for (TOcrBlockLine& line : lines) {
        std::stable_sort(line.blocks.begin(), line.blocks.end(),
                         [](const TPdfTextBlock* a, const TPdfTextBlock* b) { return BlockLeft(*a) < BlockLeft(*b); });
    }
    return lines;
}
