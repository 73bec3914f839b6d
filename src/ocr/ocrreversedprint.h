#pragma once
// Print in reverse: light letters on a dark band, as many statements print
// the titles of their table's columns. The engine reads dark print on light
// paper; a reversed band comes out as a few words of nonsense, and a table
// without its titles has columns nobody named. Handing it the band turned
// back to dark on light gives it titles it reads like any other.

#include "ocr/ocrtypes.h"

#include <optional>

// page with its reversed bands turned to dark print on paper; nothing when
// it has none. A band is solid dark fill with paper above and below it,
// wider than any run of bold letters and no taller than a few lines of
// print. It is turned in narrow strips, so a band printed slightly aslant
// is covered without the paper around it.
std::optional<TGreyBitmap> WithReversedPrintTurned(const TGreyBitmap& page);
