#include "pdftext/ocrsidewaystext.h"

#include <algorithm>

namespace {

int heightOf(const TOcrWord& word)
{
    return word.box.bottom - word.box.top;
}

int widthOf(const TOcrWord& word)
{
    return word.box.right - word.box.left;
}

bool mayBeGlyph(const TOcrWord& word)
{
    const QString text = word.text.trimmed();
    return !text.isEmpty() && text.size() <= kSidewaysGlyphLength && heightOf(word) > 0 && widthOf(word) > 0;
}

// lower stands under upper in one turned line: they share most of the
// narrower one's width, and the gap between them is small for their size.
bool stacked(const TOcrWord& upper, const TOcrWord& lower)
{
    const int overlap = std::min(upper.box.right, lower.box.right) - std::max(upper.box.left, lower.box.left);
    if (2 * overlap < std::min(widthOf(upper), widthOf(lower)))
        return false;
    const int gap = lower.box.top - upper.box.bottom;
    return gap >= -heightOf(upper) / 2
        && gap <= kSidewaysGlyphGap * std::max(heightOf(upper), heightOf(lower));
}

}  // namespace

std::vector<bool> OcrSidewaysGlyphs(const std::vector<TOcrWord>& words)
{
    std::vector<bool> sideways(words.size(), false);
    std::vector<std::size_t> glyphs;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Words the engine read as a turned block of their own.
        sideways[i] = words[i].turned;
        if (mayBeGlyph(words[i]))
            glyphs.push_back(i);
    }
    std::stable_sort(glyphs.begin(), glyphs.end(),
                     [&](std::size_t a, std::size_t b) { return words[a].box.top < words[b].box.top; });
    // Each tower grows downwards from its last glyph.
    std::vector<std::vector<std::size_t>> towers;
    for (const std::size_t glyph : glyphs) {
        auto tower = std::find_if(towers.begin(), towers.end(), [&](const std::vector<std::size_t>& t) {
            return stacked(words[t.back()], words[glyph]);
        });
        if (tower != towers.end())
            tower->push_back(glyph);
        else
            towers.push_back({glyph});
    }
    for (const std::vector<std::size_t>& tower : towers) {
        if (static_cast<int>(tower.size()) < kSidewaysTowerGlyphs)
            continue;
        for (const std::size_t glyph : tower)
            sideways[glyph] = true;
    }
    return sideways;
}
