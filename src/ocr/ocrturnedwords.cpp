/*
 * Marks the words of margin blocks that are printed at a right angle to the page. The page's
 * facing is the orientation most words carry. A first pass over words of other facings records,
 * per block, whether every word of two or more characters has a box taller than wide. A second
 * pass sets turned on the words of blocks that passed.
 */
#include "ocr/ocrturnedwords.h"

#include <QString>

#include <array>
#include <map>

namespace {

// A turned word of this many characters or more is taller than wide.
constexpr qsizetype kShapedWordLength = 2;

bool standsTurned(const TOcrWord& word)
{
    // A square box is not counted as turned, since height must strictly exceed width.
    return (word.box.bottom - word.box.top) > (word.box.right - word.box.left);
}

}  // namespace

void MarkTurnedWords(std::vector<TOcrWord>& words, const std::vector<TOcrWordBlock>& blocks)
{
    if (blocks.size() != words.size() || words.empty())
        return;
    std::array<std::size_t, 4> facingCount {};
    for (const TOcrWordBlock& where : blocks)
        ++facingCount[static_cast<std::size_t>(where.facing & 3)];
    std::size_t pageFacing = 0;
    for (std::size_t f = 1; f < facingCount.size(); ++f) {
        // On a tie the lower facing wins: counts {3, 3, 0, 0} make facing 0 the page's.
        if (facingCount[f] > facingCount[pageFacing])
            pageFacing = f;
    }
    // Per block: whether its shaped words all stand turned, and whether it has one.
    struct TBlockShape {
        bool allTurned = true;
        bool shaped = false;
    };
    std::map<int, TBlockShape> shapes;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (static_cast<std::size_t>(blocks[i].facing & 3) == pageFacing
            || words[i].text.size() < kShapedWordLength)
            continue;
        TBlockShape& shape = shapes[blocks[i].block];
        shape.shaped = true;
        shape.allTurned = shape.allTurned && standsTurned(words[i]);
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto shape = shapes.find(blocks[i].block);
        // A block whose words are all one character long never gets an entry, so its words stay
        // unmarked.
        if (static_cast<std::size_t>(blocks[i].facing & 3) != pageFacing && shape != shapes.end()
            && shape->second.shaped && shape->second.allTurned)
            words[i].turned = true;
    }
}
