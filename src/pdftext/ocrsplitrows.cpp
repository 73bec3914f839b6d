/*
 * Finds lines the engine split off a row. Words are gathered by the engine's line number with each
 * line's vertical extent, leaving out turned and empty words. Each line of at most two words goes
 * to the line of three or more words whose height it shares most, when the shared part is at least
 * 0.6 of its own height and no words of the two lines overlap across the page.
 */
#include "pdftext/ocrsplitrows.h"

#include <algorithm>

namespace {

// Words of a line that may be a row's figures read apart; a row of a table
// has more.
constexpr std::size_t kMostWordsSplitOff = 2;
constexpr std::size_t kFewestWordsOfARow = 3;
// The share of the short line's height that lies within the row's line.
constexpr double kSharedHeight = 0.6;

struct TLineSpan {
    int top = 0;
    int bottom = 0;
    std::vector<const TOcrWord*> words;
};

int overlap(int a0, int a1, int b0, int b1)
{
    return std::max(0, std::min(a1, b1) - std::max(a0, b0));
}

bool sharePlace(const TLineSpan& a, const TLineSpan& b)
{
    for (const TOcrWord* x : a.words) {
        for (const TOcrWord* y : b.words) {
            if (overlap(x->box.left, x->box.right, y->box.left, y->box.right) > 0)
                return true;
        }
    }
    return false;
}

}  // namespace

std::map<int, int> OcrLinesOfRows(const std::vector<TOcrWord>& words)
{
    std::map<int, TLineSpan> lines;
    for (const TOcrWord& word : words) {
        if (word.text.isEmpty() || word.turned)
            continue;
        auto [it, added] = lines.try_emplace(word.line);
        TLineSpan& line = it->second;
        // The first word of a line sets its extent; later words only widen it.
        line.top = added ? word.box.top : std::min(line.top, word.box.top);
        line.bottom = added ? word.box.bottom : std::max(line.bottom, word.box.bottom);
        line.words.push_back(&word);
    }
    std::map<int, int> rows;
    for (const auto& [number, line] : lines) {
        if (line.words.size() > kMostWordsSplitOff)
            continue;
        const int height = line.bottom - line.top;
        int bestShared = 0;
        for (const auto& [other, row] : lines) {
            if (other == number || row.words.size() < kFewestWordsOfARow)
                continue;
            const int shared = overlap(line.top, line.bottom, row.top, row.bottom);
            // A short line from 100 to 120 needs 12 shared; a row from 105 to 130 shares 15 and
            // takes it. On equal shares the row met first, the lower line number, stays.
            if (shared >= kSharedHeight * height && shared > bestShared && !sharePlace(line, row)) {
                bestShared = shared;
                rows[number] = other;
            }
        }
    }
    return rows;
}
