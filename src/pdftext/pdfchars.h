#pragma once
// What the PDF reading layer hands out for one page: its size and every
// character drawn on it, as plain values that carry nothing of the PDF
// library behind them.

#include <array>
#include <cstdint>
#include <vector>

// A point on an upright page, in points (1/72 inch), origin at the page's
// top-left corner, Y growing downward.
struct TPdfPoint {
    double x = 0;
    double y = 0;
};

// One character as drawn. The box is the glyph's advance box (origin to
// origin plus advance, descender to ascender), not its ink, so two glyphs
// set next to each other touch. Nothing here is checked: producers write
// zero sizes, NaN-free but absurd coordinates, unmapped codes (U+FFFD) and
// characters far outside the page.
struct TPdfChar {
    char32_t code = 0;
    // Identifies the font object within one page; equal ids mean the same
    // font program (the size is separate).
    std::uintptr_t fontId = 0;
    double size = 0;                  // font size in points after all scaling
    double spaceAdvance = 0;          // the font's space width in ems, 0 when unknown
    std::uint32_t rgb = 0;            // fill colour as 0xRRGGBB (sRGB)
    std::array<TPdfPoint, 4> quad {}; // lower-left, lower-right, upper-left, upper-right
    TPdfPoint direction {1, 0};       // unit vector along the baseline
};

// One page, made upright: the PDF library has already applied the page's
// rotation, so coordinates are those a reader sees.
struct TPdfPageChars {
    double width = 0;     // points
    double height = 0;    // points
    int rotation = 0;     // the page's own rotation in degrees (0, 90, 180, 270), already applied
    std::vector<TPdfChar> chars; // in drawing order, which need not be reading order
};
