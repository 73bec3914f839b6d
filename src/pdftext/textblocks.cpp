#include "pdftext/textblocks.h"

#include <algorithm>
#include <cmath>

namespace {

// A baseline direction further than this from plain left-to-right counts as
// rotated text (about one degree).
constexpr double kMaxBaselineSlope = 0.02;
// Two characters of one font and size stand on one line when their lower
// edges differ by less than this share of the size: producers that place
// glyphs one by one round their positions.
constexpr double kSameBaseline = 0.15;
// A character that starts this share of the size before the previous one's
// end is drawn back over the line (a second pass, an overprint) and begins
// a new block; smaller overlaps are kerning.
constexpr double kBackwardJump = 0.3;
// Font sizes within this share of each other count as one size: the same
// font scaled by a rounded matrix varies in the last digits.
constexpr double kSameSize = 0.01;
// Two spaces end a block. Lacking the font's own space width, a typical
// one (in ems) stands in; widths outside the sane range are distrusted.
constexpr double kTypicalSpace = 0.3;
constexpr double kMinSpace = 0.1;
constexpr double kMaxSpace = 0.8;
// A gap of one and a half spaces or more reads as two spaces.
constexpr double kDoubleSpaceFactor = 1.5;

bool isBlank(char32_t code)
{
    return code == U' ' || code == U'\t' || code == U'\n' || code == U'\r' || code == 0x00A0
        || (code >= 0x2000 && code <= 0x200A) || code == 0x202F || code == 0x3000;
}

// Control characters other than blanks carry no text; C1 codes stay, since
// some producers write dashes as U+0096 and U+0097.
bool isInvisible(char32_t code)
{
    return code < 0x20 || code == 0x7F || code == 0xFEFF || code == 0x200B;
}

bool isRotated(const TPdfChar& ch)
{
    return std::fabs(ch.direction.y) > kMaxBaselineSlope || ch.direction.x <= 0;
}

double minX(const TPdfChar& ch)
{
    return std::min({ch.quad[0].x, ch.quad[1].x, ch.quad[2].x, ch.quad[3].x});
}
double maxX(const TPdfChar& ch)
{
    return std::max({ch.quad[0].x, ch.quad[1].x, ch.quad[2].x, ch.quad[3].x});
}
double minY(const TPdfChar& ch)
{
    return std::min({ch.quad[0].y, ch.quad[1].y, ch.quad[2].y, ch.quad[3].y});
}
double maxY(const TPdfChar& ch)
{
    return std::max({ch.quad[0].y, ch.quad[1].y, ch.quad[2].y, ch.quad[3].y});
}

// The size that spacing is measured in: the font size, or the glyph's
// height for producers that scale a size-0 or size-1 font by the matrix.
double effectiveSize(const TPdfChar& ch)
{
    const double height = maxY(ch) - minY(ch);
    return ch.size > 0 ? ch.size : std::max(height, 0.0);
}

double doubleSpaceGap(const TPdfChar& ch, double size, double wordGap)
{
    double space = ch.spaceAdvance;
    if (space < kMinSpace || space > kMaxSpace)
        space = kTypicalSpace;
    return std::max(kDoubleSpaceFactor * space, 2 * wordGap) * size;
}

class TBlockBuilder {
public:
    TBlockBuilder(double pageHeight, double wordGap)
        : m_pageHeight(pageHeight)
        , m_wordGap(wordGap)
    {
    }

    void add(const TPdfChar& ch)
    {
        if (isRotated(ch)) {
            finish();
            return;
        }
        if (isBlank(ch.code)) {
            m_blankSeen = true;
            return;
        }
        if (isInvisible(ch.code))
            return;

        if (m_open && continues(ch)) {
            const double gap = minX(ch) - m_right;
            if (gap >= m_wordGap * m_size || (m_blankSeen && gap > 0))
                m_text += QLatin1Char(' ');
        } else {
            finish();
            start(ch);
        }
        appendCode(ch.code);
        m_left = std::min(m_left, minX(ch));
        m_right = std::max(m_right, maxX(ch));
        m_top = std::min(m_top, minY(ch));
        m_bottom = std::max(m_bottom, maxY(ch));
        m_lastLower = maxY(ch);
        m_blankSeen = false;
    }

    std::vector<TPdfTextBlock> take()
    {
        finish();
        return std::move(m_blocks);
    }

private:
    bool continues(const TPdfChar& ch) const
    {
        if (ch.fontId != m_first.fontId || ch.rgb != m_first.rgb)
            return false;
        const double size = effectiveSize(ch);
        if (std::fabs(size - m_size) > kSameSize * std::max(size, m_size))
            return false;
        if (std::fabs(maxY(ch) - m_lastLower) > kSameBaseline * m_size)
            return false;
        const double gap = minX(ch) - m_right;
        if (gap < -kBackwardJump * m_size)
            return false;
        return gap < doubleSpaceGap(m_first, m_size, m_wordGap);
    }

    void start(const TPdfChar& ch)
    {
        m_open = true;
        m_first = ch;
        m_size = effectiveSize(ch);
        m_text.clear();
        m_left = minX(ch);
        m_right = maxX(ch);
        m_top = minY(ch);
        m_bottom = maxY(ch);
    }

    void appendCode(char32_t code)
    {
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            code = 0xFFFD;
        const char32_t one[1] = {code};
        m_text += QString::fromUcs4(one, 1);
    }

    void finish()
    {
        m_blankSeen = false;
        if (!m_open)
            return;
        m_open = false;
        TPdfTextBlock block;
        block.text = m_text;
        const double lower = m_pageHeight - m_bottom;
        const double upper = m_pageHeight - m_top;
        block.bounds = {m_left, lower, m_right, lower, m_right, upper, m_left, upper};
        block.colour = {((m_first.rgb >> 16) & 0xFF) / 255.0, ((m_first.rgb >> 8) & 0xFF) / 255.0,
                        (m_first.rgb & 0xFF) / 255.0};
        m_blocks.push_back(std::move(block));
    }

    double m_pageHeight;
    double m_wordGap;
    std::vector<TPdfTextBlock> m_blocks;

    bool m_open = false;
    bool m_blankSeen = false;
    TPdfChar m_first;
    double m_size = 0;
    QString m_text;
    double m_left = 0, m_right = 0, m_top = 0, m_bottom = 0;
    double m_lastLower = 0;
};

}  // namespace

std::vector<TPdfTextBlock> BuildTextBlocks(const TPdfPageChars& page, double wordGap)
{
    if (!(wordGap > 0 && wordGap <= 1))
        wordGap = kWordGap;
    TBlockBuilder builder(page.height, wordGap);
    for (const TPdfChar& ch : page.chars)
        builder.add(ch);
    return builder.take();
}
