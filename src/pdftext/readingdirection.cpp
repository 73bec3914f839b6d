#include "pdftext/readingdirection.h"

#include <array>
#include <cmath>

namespace {

// A baseline within this of an axis runs along it (about 8 degrees):
// sideways text is drawn exactly on an axis, slanted stamps are not.
constexpr double kAxisTolerance = 0.14;
// A page is turned only for a body of text, not for a sideways mailing
// code or margin note beside a few upright words, and only when the other
// direction outweighs the upright text this many times.
constexpr std::size_t kFewestCharsToTurn = 40;
constexpr std::size_t kTurnMajority = 4;

// The quarter turn of a baseline direction, -1 when it runs along no axis.
int quarterOf(const TPdfPoint& d)
{
    if (std::fabs(d.y) < kAxisTolerance && d.x > 0)
        return 0;
    if (std::fabs(d.x) < kAxisTolerance && d.y > 0)
        return 1;
    if (std::fabs(d.y) < kAxisTolerance && d.x < 0)
        return 2;
    if (std::fabs(d.x) < kAxisTolerance && d.y < 0)
        return 3;
    return -1;
}

bool isBlank(char32_t code) { return code <= U' ' || code == 0x00A0; }

// Turns a point of a page width x height a quarter turn counterclockwise
// turns times: the page after it is height x width for odd turns.
TPdfPoint turned(const TPdfPoint& p, int turns, double width, double height)
{
    switch (turns) {
    case 1: return {p.y, width - p.x};
    case 2: return {width - p.x, height - p.y};
    case 3: return {height - p.y, p.x};
    default: return p;
    }
}

TPdfPoint turnedDirection(const TPdfPoint& d, int turns)
{
    switch (turns) {
    case 1: return {d.y, -d.x};
    case 2: return {-d.x, -d.y};
    case 3: return {-d.y, d.x};
    default: return d;
    }
}

}  // namespace

int TextQuarterTurns(const TPdfPageChars& page)
{
    std::array<std::size_t, 4> votes {};
    for (const TPdfChar& ch : page.chars) {
        if (isBlank(ch.code))
            continue;
        const int quarter = quarterOf(ch.direction);
        if (quarter >= 0)
            ++votes[static_cast<std::size_t>(quarter)];
    }
    int best = 0;
    for (int q = 1; q < 4; ++q) {
        if (votes[static_cast<std::size_t>(q)] > votes[static_cast<std::size_t>(best)])
            best = q;
    }
    const std::size_t turned = votes[static_cast<std::size_t>(best)];
    return turned >= kFewestCharsToTurn && turned > kTurnMajority * votes[0] ? best : 0;
}

bool TurnToReadingDirection(TPdfPageChars& page)
{
    const int turns = TextQuarterTurns(page);
    if (turns == 0)
        return false;
    const double width = page.width;
    const double height = page.height;
    for (TPdfChar& ch : page.chars) {
        std::array<TPdfPoint, 4> quad {};
        for (std::size_t i = 0; i < quad.size(); ++i)
            quad[i] = turned(ch.quad[i], turns, width, height);
        ch.quad = quad;
        ch.direction = turnedDirection(ch.direction, turns);
    }
    if (turns % 2 == 1) {
        page.width = height;
        page.height = width;
    }
    return true;
}
