#pragma once
// The four orderings of text elements and the one sort to use with them.
//
// A comparer returns a negative, zero or positive int for elements A and B
// (0 when either is null). They are NOT consistent orders: the column test
// is not transitive, and TextElementTopComparer writes B's Top while
// comparing. std::sort and friends assume a strict weak order and may read
// out of bounds or never finish with them, so callers must sort element
// lists only with SortElements (or TPage::Sort), which terminates and only
// compares elements of the list whatever the comparer answers. For unusual
// layouts the resulting order depends on which pairs the sort compares.
//
// TextElementTopComparer reads the process-wide ElementBankCode and writes
// elements; main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TTextElement;

using TTextElementComparer = std::function<int(TTextElement* a, TTextElement* b)>;

// Rows: Top, then Left. Elements whose tops differ by one point and whose
// heights by less than two stand on one row (unless the bank is 8): B's Top
// is levelled to A's when A is higher, and they are ordered by Left.
TTextElementComparer TextElementTopComparer();
// Columns: elements that share Left or Right, or whose horizontal middles
// are closer than their vertical distance, are ordered by Top; others by
// Left, then Top.
TTextElementComparer TextElementColumnComparer();
// Left, then Top.
TTextElementComparer TextElementLeftComparer();
// Top, then Left.
TTextElementComparer TextElementLineComparer();

// A copy of the parser's CurrentBankCode, read only by the top comparer.
// Values outside 0..255 are stored as 0.
void SetElementBankCode(int code);
std::uint8_t ElementBankCode();

// Stable merge sort: elements that compare 0 keep their order. Null entries
// are allowed and compare 0 with everything.
void SortElements(std::vector<TTextElement*>& list, const TTextElementComparer& comparer);
void SortElements(std::vector<std::unique_ptr<TTextElement>>& list, const TTextElementComparer& comparer);
