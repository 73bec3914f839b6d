#include "parser/columnbands.h"

#include "parser/rundates.h"
#include "parser/titlewords.h"
#include "pdftext/textelement.h"

#include <algorithm>
#include <optional>

namespace {

// A title stands over its band or at most this many points beside it;
// farther away, the band is a column of its own.
constexpr double kMaxTitleDistance = 36;
// Rows of a table stand closer than this many line heights; a wider gap
// ends the lines that show its columns.
constexpr int kMaxRowGap = 5;

struct TSpan {
    int left;
    int right;
};

// Spans joined where they overlap, left to right.
std::vector<TAlignedBand> joinOverlapping(std::vector<TSpan> spans, TBandKind kind)
{
    std::sort(spans.begin(), spans.end(), [](const TSpan& a, const TSpan& b) { return a.left < b.left; });
    std::vector<TAlignedBand> bands;
    for (const TSpan& span : spans) {
        if (!bands.empty() && span.left <= bands.back().right) {
            bands.back().right = std::max(bands.back().right, span.right);
            ++bands.back().values;
            continue;
        }
        bands.push_back({span.left, span.right, kind, 1});
    }
    return bands;
}

bool namesFigures(TTitleRole role)
{
    return role == TTitleRole::None || role == TTitleRole::Reference || IsMoneyRole(role);
}

bool namesDates(TTitleRole role)
{
    return role == TTitleRole::None || role == TTitleRole::BookingDate || role == TTitleRole::ValueDate;
}

// What pairing a band with a title costs: less the more of the band the
// title overlaps, else the distance between them; none when the title
// cannot name such a band.
std::optional<double> pairingCost(const TAlignedBand& band, const TColumnBand& title)
{
    const bool fits = band.kind == TBandKind::Figures ? namesFigures(title.role) : namesDates(title.role);
    if (!fits)
        return std::nullopt;
    const int overlap = std::min(band.right, title.right) - std::max(band.left, title.left);
    if (overlap >= 0)
        return -static_cast<double>(overlap + 1) / std::max(1, band.right - band.left + 1);
    const double gap = -overlap;
    if (gap > kMaxTitleDistance)
        return std::nullopt;
    return gap;
}

}  // namespace

std::vector<TAlignedBand> FindColumnBands(const std::vector<const TPageLine*>& lines)
{
    std::vector<TSpan> figures;
    std::vector<TSpan> dates;
    for (const TPageLine* line : lines) {
        if (!IsDatedAmountLine(*line))
            continue;
        for (const TTextElement* run : line->runs) {
            if (DateOfRun(*run) > 0)
                dates.push_back({run->Left, run->Right()});
            else if (run->isAmount())
                figures.push_back({run->Left, run->Right()});
        }
    }
    std::vector<TAlignedBand> bands = joinOverlapping(std::move(figures), TBandKind::Figures);
    std::vector<TAlignedBand> dateBands = joinOverlapping(std::move(dates), TBandKind::Dates);
    bands.insert(bands.end(), dateBands.begin(), dateBands.end());
    std::stable_sort(bands.begin(), bands.end(), [](const TAlignedBand& a, const TAlignedBand& b) { return a.left < b.left; });
    return bands;
}

std::vector<const TPageLine*> EvidenceLinesBelow(const std::vector<TPageLine>& lines, const TTitleRow& titles)
{
    std::vector<const TPageLine*> evidence;
    for (int k = titles.lastLine + 1; k < static_cast<int>(lines.size()); ++k) {
        const TPageLine& line = lines[static_cast<std::size_t>(k)];
        const TPageLine& above = lines[static_cast<std::size_t>(k - 1)];
        if (line.top - above.bottom > kMaxRowGap * std::max(1, above.height) || TitleRowAt(lines, k))
            break;
        evidence.push_back(&line);
    }
    return evidence;
}

std::vector<TColumnBand> NameBands(const std::vector<TColumnBand>& titles, const std::vector<TAlignedBand>& bands)
{
    // Bands and titles are paired in their order on the page, each at most
    // once: the pairing of least cost, a band left unnamed costing as much
    // as a title standing as far as a title may.
    const std::size_t nb = bands.size();
    const std::size_t nt = titles.size();
    const double unnamed = kMaxTitleDistance + 1;
    std::vector<std::vector<double>> cost(nb + 1, std::vector<double>(nt + 1, 0));
    for (std::size_t i = 1; i <= nb; ++i)
        cost[i][0] = static_cast<double>(i) * unnamed;
    for (std::size_t i = 1; i <= nb; ++i) {
        for (std::size_t j = 1; j <= nt; ++j) {
            double best = std::min(cost[i - 1][j] + unnamed, cost[i][j - 1]);
            if (const std::optional<double> pair = pairingCost(bands[i - 1], titles[j - 1]))
                best = std::min(best, cost[i - 1][j - 1] + *pair);
            cost[i][j] = best;
        }
    }

    std::vector<TColumnBand> columns = titles;
    std::vector<TColumnBand> unnamedBands;
    std::size_t i = nb;
    std::size_t j = nt;
    while (i > 0) {
        const std::optional<double> pair = j > 0 ? pairingCost(bands[i - 1], titles[j - 1]) : std::nullopt;
        if (pair && cost[i][j] == cost[i - 1][j - 1] + *pair) {
            const TAlignedBand& band = bands[i - 1];
            TColumnBand& column = columns[j - 1];
            // Figures span their band; a date column keeps its title's span too.
            if (band.kind == TBandKind::Figures) {
                column.left = band.left;
                column.right = band.right;
            } else {
                column.left = std::min(column.left, band.left);
                column.right = std::max(column.right, band.right);
            }
            --i;
            --j;
        } else if (j > 0 && cost[i][j] == cost[i][j - 1]) {
            --j;
        } else {
            unnamedBands.push_back({bands[i - 1].left, bands[i - 1].right, TTitleRole::None, QString()});
            --i;
        }
    }
    columns.insert(columns.end(), unnamedBands.begin(), unnamedBands.end());
    std::stable_sort(columns.begin(), columns.end(), [](const TColumnBand& a, const TColumnBand& b) { return a.left < b.left; });
    return columns;
}
