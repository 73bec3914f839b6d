#include "pdftext/ocrdustwords.h"

#include "pdftext/ocrblocklines.h"
#include "pdftext/ocrdigits.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

constexpr qsizetype kShortestDust = 2;
constexpr qsizetype kLongestDust = 3;
// Points a column's words may stand apart from their neighbours' edges.
constexpr double kColumnJitter = 1;
// Lines looked at on each side of the word.
constexpr int kLinesEachSide = 2;

// Marks and codes a row may print alone in a column of their own, on
// some rows only: a credit or debit mark ("CR", "Dr", "OD", "S", "H") or a
// code in capitals ("EUR", "DD", "ATM"). Dust reads as letters of mixed
// case or small ones.
bool mayBePrintedAlone(const QString& text)
{
    static const QStringList marks {QStringLiteral("cr"), QStringLiteral("dr"), QStringLiteral("od")};
    return text.size() < kShortestDust || marks.contains(text.toLower()) || text == text.toUpper();
}

bool looksLikeDust(const TPdfTextBlock& block)
{
    return block.ocrConfidence >= 0 && block.ocrConfidence < kOcrDustConfidence && block.text.size() <= kLongestDust
        && std::all_of(block.text.begin(), block.text.end(), [](QChar c) { return c.isLetter(); })
        && !mayBePrintedAlone(block.text);
}

bool crosses(const TPdfTextBlock& block, double left, double right)
{
    return BlockLeft(block) <= right + kColumnJitter && BlockRight(block) >= left - kColumnJitter;
}

// A line of a table beside the word, with nothing across its place.
bool emptyRowBeside(const TOcrBlockLine& line, const TPdfTextBlock& word)
{
    if (line.blocks.size() < 2)
        return false;
    return std::none_of(line.blocks.begin(), line.blocks.end(), [&](const TPdfTextBlock* other) {
        return crosses(*other, BlockLeft(word), BlockRight(word));
    });
}

bool isDust(const std::vector<TOcrBlockLine>& lines, std::size_t lineIndex, const TPdfTextBlock& word)
{
    if (lines[lineIndex].blocks.size() < 2)
        return false;
    if (lineIndex < kLinesEachSide || lineIndex + kLinesEachSide >= lines.size())
        return false;
    for (int step = 1; step <= kLinesEachSide; ++step) {
        if (!emptyRowBeside(lines[lineIndex - step], word) || !emptyRowBeside(lines[lineIndex + step], word))
            return false;
    }
    return true;
}

bool isAmountBlock(const TPdfTextBlock* block)
{
    return OcrIsAmountShape(block->text);
}

// Right under a row's amount, on a line that prints no amount of its own
// (the row's description going on): a column of amounts holds figures
// there or nothing.
bool underAnAmount(const std::vector<TOcrBlockLine>& lines, std::size_t lineIndex, const TPdfTextBlock& word)
{
    if (lineIndex == 0 || std::any_of(lines[lineIndex].blocks.begin(), lines[lineIndex].blocks.end(), isAmountBlock))
        return false;
    const TOcrBlockLine& above = lines[lineIndex - 1];
    const double height = BlockHeight(word);
    if (above.baseline - lines[lineIndex].baseline > 2 * std::max(height, 1.0))
        return false;
    return std::any_of(above.blocks.begin(), above.blocks.end(), [&](const TPdfTextBlock* other) {
        return isAmountBlock(other) && crosses(*other, BlockLeft(word), BlockRight(word));
    });
}

// Lines looked at on each side for the amounts of a column: rows whose
// descriptions go on to a second line stand that far apart.
constexpr int kColumnLinesEachSide = 4;

// In a column of amounts (an amount stands across its place on a line
// near it), on a row that prints an amount and its balance elsewhere: a
// row has one amount, so the ink in the other column is no figure.
bool besideTheRowsAmounts(const std::vector<TOcrBlockLine>& lines, std::size_t lineIndex, const TPdfTextBlock& word)
{
    const TOcrBlockLine& line = lines[lineIndex];
    if (std::count_if(line.blocks.begin(), line.blocks.end(), isAmountBlock) < 2)
        return false;
    const std::size_t first = lineIndex >= kColumnLinesEachSide ? lineIndex - kColumnLinesEachSide : 0;
    const std::size_t last = std::min(lines.size() - 1, lineIndex + kColumnLinesEachSide);
    for (std::size_t i = first; i <= last; ++i) {
        if (i == lineIndex)
            continue;
        for (const TPdfTextBlock* other : lines[i].blocks) {
            if (isAmountBlock(other) && crosses(*other, BlockLeft(word), BlockRight(word)))
                return true;
        }
    }
    return false;
}

}  // namespace

std::vector<std::size_t> LeaveOutDustWords(std::vector<TPdfTextBlock>& blocks)
{
    const std::vector<TOcrBlockLine> lines = OcrBlockLines(blocks);
    std::vector<const TPdfTextBlock*> dust;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (const TPdfTextBlock* block : lines[i].blocks) {
            if (!looksLikeDust(*block))
                continue;
            if (isDust(lines, i, *block) || underAnAmount(lines, i, *block) || besideTheRowsAmounts(lines, i, *block))
                dust.push_back(block);
        }
    }
    // Decided on the blocks as read, then removed.
    std::vector<TPdfTextBlock> kept;
    std::vector<std::size_t> keptIndices;
    kept.reserve(blocks.size());
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (std::find(dust.begin(), dust.end(), &blocks[i]) == dust.end()) {
            kept.push_back(blocks[i]);
            keptIndices.push_back(i);
        }
    }
    blocks = std::move(kept);
    return keptIndices;
}
