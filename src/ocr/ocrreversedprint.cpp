#include "ocr/ocrreversedprint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

// The page is first looked at in cells of a 40th of an inch: letters on
// paper average out light there, a band of fill stays dark.
constexpr double kCellsPerInch = 40;
// The paper's grey: a fifth of the page's cells are lighter than this.
constexpr double kPaperRank = 0.8;
// Fill and ink are darker than this share of the paper's grey.
constexpr double kDarkShare = 0.6;
// A band runs across a table: wider than any heading in bold letters,
// no taller than a few lines of titles.
constexpr double kLeastBandWidth = 1.5;    // inches
constexpr double kTallestBand = 1.2;       // inches
constexpr double kLeastBandHeight = 0.1;   // inches, a line of small print in its fill
// A row of a strip is solid fill when this much of it is dark.
constexpr double kSolidRow = 0.9;
// A band is looked at in strips this wide: a band printed aslant by a
// degree and a half drifts by two pixels in one at 300 dpi.
constexpr double kStripWidth = 0.25;       // inches
// The fill's edge, blurred by the scan, reaches this far past its mostly
// dark rows and columns.
constexpr double kBlurReach = 0.01;        // inches
// A row of a strip with less dark than this is paper.
constexpr double kPaperRow = 0.1;
// Most of a band's strips show fill with paper above and below, and fill
// is most of what they hold: light letters take less than half of it.
constexpr double kBandStrips = 0.7;
constexpr double kFillShare = 0.55;

const std::uint8_t* rowOf(const TGreyBitmap& page, int y)
{
    return page.pixels.data() + static_cast<std::ptrdiff_t>(y) * page.width;
}

std::uint8_t* rowOf(TGreyBitmap& page, int y)
{
    return page.pixels.data() + static_cast<std::ptrdiff_t>(y) * page.width;
}

struct TCellGrid {
    int cell = 1;
    int columns = 0;
    int rows = 0;
    std::vector<std::uint8_t> mean;  // columns * rows cell means, row by row

    std::size_t indexOf(int column, int row) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column);
    }
};

TCellGrid cellMeans(const TGreyBitmap& page, int cell)
{
    TCellGrid grid;
    grid.cell = cell;
    grid.columns = page.width / cell;
    grid.rows = page.height / cell;
    grid.mean.resize(static_cast<std::size_t>(grid.columns) * static_cast<std::size_t>(grid.rows));
    std::vector<std::uint32_t> sums(static_cast<std::size_t>(grid.columns));
    for (int row = 0; row < grid.rows; ++row) {
        std::fill(sums.begin(), sums.end(), 0U);
        for (int y = row * cell; y < (row + 1) * cell; ++y) {
            const std::uint8_t* line = rowOf(page, y);
            for (int x = 0; x < grid.columns * cell; ++x)
                sums[static_cast<std::size_t>(x / cell)] += line[x];
        }
        const std::uint32_t area = static_cast<std::uint32_t>(cell) * static_cast<std::uint32_t>(cell);
        for (int column = 0; column < grid.columns; ++column)
            grid.mean[grid.indexOf(column, row)]
                = static_cast<std::uint8_t>(sums[static_cast<std::size_t>(column)] / area);
    }
    return grid;
}

int paperGrey(const TCellGrid& grid)
{
    std::array<std::size_t, 256> histogram {};
    for (const std::uint8_t mean : grid.mean)
        ++histogram[mean];
    const auto lighter = static_cast<std::size_t>(static_cast<double>(grid.mean.size()) * (1 - kPaperRank));
    std::size_t seen = 0;
    for (int grey = 255; grey > 0; --grey) {
        seen += histogram[static_cast<std::size_t>(grey)];
        if (seen > lighter)
            return grey;
    }
    return 0;
}

// A group of touching dark cells, by its bounds in cells (inclusive).
struct TDarkGroup {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

std::vector<TDarkGroup> darkGroups(const TCellGrid& grid, int darkBelow)
{
    std::vector<TDarkGroup> groups;
    std::vector<bool> seen(grid.mean.size(), false);
    std::vector<std::pair<int, int>> stack;
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            const std::size_t index = grid.indexOf(column, row);
            if (seen[index] || grid.mean[index] >= darkBelow)
                continue;
            TDarkGroup group {column, row, column, row};
            seen[index] = true;
            stack.assign(1, {column, row});
            while (!stack.empty()) {
                const auto [x, y] = stack.back();
                stack.pop_back();
                group.left = std::min(group.left, x);
                group.right = std::max(group.right, x);
                group.top = std::min(group.top, y);
                group.bottom = std::max(group.bottom, y);
                const std::pair<int, int> next[] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
                for (const auto& [nx, ny] : next) {
                    if (nx < 0 || ny < 0 || nx >= grid.columns || ny >= grid.rows)
                        continue;
                    const std::size_t at = grid.indexOf(nx, ny);
                    if (!seen[at] && grid.mean[at] < darkBelow) {
                        seen[at] = true;
                        stack.emplace_back(nx, ny);
                    }
                }
            }
            groups.push_back(group);
        }
    }
    return groups;
}

// One strip of a band: the pixel rows of its fill, from the paper above it
// to the paper below.
struct TStrip {
    TPixelBox area;
    // The fill's solid rows of margin above and below its print; beyond
    // them to the area's edge, the fill's blurred edge.
    int firstSolid = 0;
    int lastSolid = 0;
    std::size_t dark = 0;
    std::size_t pixels = 0;
    std::size_t darkGrey = 0;  // the sum of the dark pixels' greys
};

// A band: its strips, left to right, and the grey of its fill.
struct TBand {
    std::vector<TStrip> strips;
    int fill = 0;
};

class TBandReader {
public:
    TBandReader(const TGreyBitmap& page, int darkBelow)
        : m_page(page)
        , m_darkBelow(darkBelow)
        , m_leastHeight(static_cast<int>(std::lround(kLeastBandHeight * page.dpi)))
        , m_tallest(static_cast<int>(std::lround(kTallestBand * page.dpi)))
        , m_blurReach(std::max(1, static_cast<int>(std::lround(kBlurReach * page.dpi))))
    {
    }

    // The band crossing columns left to right whose first solid row of
    // fill lies between rows top and bottom.
    std::optional<TStrip> strip(int left, int right, int top, int bottom) const
    {
        top = std::max(top, 0);
        bottom = std::min(bottom, m_page.height);
        const int width = right - left;
        const int solid = static_cast<int>(std::ceil(kSolidRow * width));
        int first = top;
        while (first < bottom && darkIn(first, left, right) < solid)
            ++first;
        if (first == bottom)
            return std::nullopt;
        // The fill runs down to its last solid row before paper; print
        // touching the band above or below is no part of it, the blurred
        // edges of the fill are.
        int last = first;
        for (int y = first + 1; y < m_page.height && y - first <= m_tallest && !paper(y, left, right); ++y) {
            if (darkIn(y, left, right) >= solid)
                last = y;
        }
        const int firstSolid = first;
        const int lastSolid = last;
        while (first > 0 && mostlyDark(first - 1, left, right))
            --first;
        while (last + 1 < m_page.height && mostlyDark(last + 1, left, right))
            ++last;
        // A band touching the page's edge has no paper beyond it: a dark
        // border of the scan, not print.
        const int height = last + 1 - first;
        if (first == 0 || last + 1 == m_page.height || height < m_leastHeight || height > m_tallest)
            return std::nullopt;
        TStrip strip;
        strip.area = {left, first, right, last + 1};
        strip.firstSolid = firstSolid;
        strip.lastSolid = lastSolid;
        for (int y = first; y <= last; ++y) {
            const std::uint8_t* line = rowOf(m_page, y);
            for (int x = left; x < right; ++x) {
                if (line[x] < m_darkBelow) {
                    ++strip.dark;
                    strip.darkGrey += line[x];
                }
            }
        }
        strip.pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        return strip;
    }

    // Paper, perhaps with a speck: no row inside a band is this light, as
    // no letter is as wide as a strip.
    bool paper(int y, int left, int right) const
    {
        return static_cast<double>(darkIn(y, left, right)) < kPaperRow * (right - left);
    }

    int blurReach() const
    {
        return m_blurReach;
    }

    // Narrows area to the columns that are mostly fill.
    void trimToFill(TPixelBox& area) const
    {
        while (area.left < area.right && !fillColumn(area.left, area))
            ++area.left;
        while (area.right > area.left && !fillColumn(area.right - 1, area))
            --area.right;
    }

private:
    bool fillColumn(int x, const TPixelBox& area) const
    {
        int dark = 0;
        for (int y = area.top; y < area.bottom; ++y)
            dark += rowOf(m_page, y)[x] < m_darkBelow ? 1 : 0;
        return dark * 2 >= area.bottom - area.top;
    }

    int darkIn(int y, int left, int right) const
    {
        const std::uint8_t* line = rowOf(m_page, y);
        return static_cast<int>(std::count_if(line + left, line + right, [&](std::uint8_t grey) {
            return grey < m_darkBelow;
        }));
    }

    bool mostlyDark(int y, int left, int right) const
    {
        return darkIn(y, left, right) * 2 >= right - left;
    }

    const TGreyBitmap& m_page;
    int m_darkBelow;
    int m_leastHeight;
    int m_tallest;
    int m_blurReach;
};

std::optional<TBand> bandOf(const TBandReader& reader, const TCellGrid& grid, const TDarkGroup& group,
                            int pageWidth, int stripWidth)
{
    const int cell = grid.cell;
    const int top = (group.top - 1) * cell;
    const int bottom = (group.bottom + 2) * cell;
    const int left = group.left * cell;
    const int right = group.right == grid.columns - 1 ? pageWidth : (group.right + 1) * cell;
    std::vector<std::optional<TStrip>> strips;
    std::size_t found = 0;
    std::size_t dark = 0;
    std::size_t pixels = 0;
    std::size_t darkGrey = 0;
    for (int x = left; x < right; x += stripWidth) {
        strips.push_back(reader.strip(x, std::min(x + stripWidth, right), top, bottom));
        if (strips.back()) {
            ++found;
            dark += strips.back()->dark;
            pixels += strips.back()->pixels;
            darkGrey += strips.back()->darkGrey;
        }
    }
    if (static_cast<double>(found) < kBandStrips * static_cast<double>(strips.size())
        || static_cast<double>(dark) < kFillShare * static_cast<double>(pixels))
        return std::nullopt;
    // A strip where the band ends early takes the rows of the nearest
    // strip that showed the band whole.
    TBand band;
    band.fill = static_cast<int>(darkGrey / dark);
    for (std::size_t i = 0; i < strips.size(); ++i) {
        std::optional<TStrip> nearest;
        for (std::size_t reach = 0; !nearest && reach < strips.size(); ++reach) {
            if (i >= reach && strips[i - reach])
                nearest = strips[i - reach];
            else if (i + reach < strips.size() && strips[i + reach])
                nearest = strips[i + reach];
        }
        const int x = left + static_cast<int>(i) * stripWidth;
        nearest->area.left = x;
        nearest->area.right = std::min(x + stripWidth, right);
        band.strips.push_back(*nearest);
    }
    // The group's cells reach past the band's ends by part of a cell;
    // paper turned dark there would read as a stroke beside the titles.
    reader.trimToFill(band.strips.front().area);
    reader.trimToFill(band.strips.back().area);
    return band;
}

// Turns the band's fill to paper and its light print to ink, on a scale
// from the fill's grey to the paper's. The fill's blurred edges, inside
// the band and just outside it short of paper, are made paper: turned or
// left dark, they read as rules and strokes beside the print.
void turnBand(const TGreyBitmap& page, TGreyBitmap& turned, const TBandReader& reader, const TBand& band,
              int paperGrey, int darkBelow)
{
    auto pixel = [&turned](int x, int y) -> std::uint8_t& { return rowOf(turned, y)[x]; };
    auto makePaper = [&](int left, int top, int right, int bottom, bool darkOnly) {
        for (int y = std::max(top, 0); y < std::min(bottom, page.height); ++y) {
            for (int x = std::max(left, 0); x < std::min(right, page.width); ++x) {
                if (!darkOnly || rowOf(page, y)[x] < darkBelow)
                    pixel(x, y) = static_cast<std::uint8_t>(paperGrey);
            }
        }
    };
    const double scale = static_cast<double>(paperGrey) / std::max(1, paperGrey - band.fill);
    const int reach = reader.blurReach();
    for (std::size_t i = 0; i < band.strips.size(); ++i) {
        const TStrip& strip = band.strips[i];
        const TPixelBox& area = strip.area;
        for (int y = strip.firstSolid + 1; y < strip.lastSolid; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                const double grey = paperGrey - (pixel(x, y) - band.fill) * scale;
                pixel(x, y) = static_cast<std::uint8_t>(std::clamp(std::lround(grey), 0L, 255L));
            }
        }
        makePaper(area.left, area.top, area.right, strip.firstSolid + 1, false);
        makePaper(area.left, strip.lastSolid, area.right, area.bottom, false);
        int above = area.top;
        while (area.top - above < reach && above > 0 && !reader.paper(above - 1, area.left, area.right))
            --above;
        makePaper(area.left, above, area.right, area.top, true);
        int below = area.bottom;
        while (below - area.bottom < reach && below < page.height && !reader.paper(below, area.left, area.right))
            ++below;
        makePaper(area.left, area.bottom, area.right, below, true);
        if (i == 0) {
            makePaper(area.left - reach, above, area.left, below, true);
            makePaper(area.left, above, area.left + reach, below, false);
        }
        if (i + 1 == band.strips.size()) {
            makePaper(area.right, above, area.right + reach, below, true);
            makePaper(area.right - reach, above, area.right, below, false);
        }
    }
}

}  // namespace

std::optional<TGreyBitmap> WithReversedPrintTurned(const TGreyBitmap& page)
{
    if (!page.IsValid())
        return std::nullopt;
    const int cell = std::max(2, static_cast<int>(std::lround(page.dpi / kCellsPerInch)));
    const TCellGrid grid = cellMeans(page, cell);
    if (grid.mean.empty())
        return std::nullopt;
    const int paper = paperGrey(grid);
    const int darkBelow = static_cast<int>(std::lround(kDarkShare * paper));
    const TBandReader reader(page, darkBelow);
    const double least = kLeastBandWidth * page.dpi / cell;
    const double tallest = kTallestBand * page.dpi / cell;
    const int stripWidth = std::max(cell, static_cast<int>(std::lround(kStripWidth * page.dpi)));
    std::optional<TGreyBitmap> turned;
    for (const TDarkGroup& group : darkGroups(grid, darkBelow)) {
        if (group.right + 1 - group.left < least || group.bottom + 1 - group.top > tallest)
            continue;
        const std::optional<TBand> band = bandOf(reader, grid, group, page.width, stripWidth);
        if (!band)
            continue;
        if (!turned)
            turned = page;
        turnBand(page, *turned, reader, *band, paper, darkBelow);
    }
    return turned;
}
