#include "pdftext/elementcomparers.h"

#include "pdftext/geometry.h"
#include "pdftext/textelement.h"

#include <cstdlib>

namespace {

// The bank whose statements put neighbouring runs one point apart on
// purpose: its rows must not be levelled.
constexpr int kBankWithoutLevelling = 8;

std::uint8_t g_elementBankCode = 0;

bool sameRunAt(const TTextElement* a, const TTextElement* b)
{
    return a->Value() == b->Value() && a->Top == b->Top && a->Left == b->Left;
}

int compareTop(TTextElement* a, TTextElement* b)
{
    if (a == nullptr || b == nullptr || a == b || sameRunAt(a, b))
        return 0;
    const std::int64_t d = std::int64_t {a->Top} - b->Top;
    const std::int64_t distance = geometry::absolute(d);
    const bool oneRow = d != 0 && distance < 2 && g_elementBankCode != kBankWithoutLevelling
        && geometry::absolute(std::int64_t {b->Height} - a->Height) < 2
        && distance < (std::int64_t {a->Height} * 3) / 10;
    if (oneRow) {
        if (a->Top < b->Top)
            b->Top = a->Top;
        return geometry::difference(a->Left, b->Left);
    }
    if (d != 0)
        return geometry::saturate(d);
    return geometry::difference(a->Left, b->Left);
}

int compareColumn(TTextElement* a, TTextElement* b)
{
    if (a == nullptr || b == nullptr || a == b || sameRunAt(a, b))
        return 0;
    const std::int64_t middles = geometry::absolute(std::int64_t {a->HMiddle()} - b->HMiddle());
    const std::int64_t tops = geometry::absolute(std::int64_t {a->Top} - b->Top);
    const bool oneColumn = a->Left == b->Left || a->Right() == b->Right() || middles < tops;
    if (oneColumn)
        return geometry::difference(a->Top, b->Top);
    if (a->Left != b->Left)
        return geometry::difference(a->Left, b->Left);
    return geometry::difference(a->Top, b->Top);
}

int compareLeft(TTextElement* a, TTextElement* b)
{
    if (a == nullptr || b == nullptr || a == b)
        return 0;
    if (a->Left != b->Left)
        return geometry::difference(a->Left, b->Left);
    return geometry::difference(a->Top, b->Top);
}

int compareLine(TTextElement* a, TTextElement* b)
{
    if (a == nullptr || b == nullptr || a == b)
        return 0;
    if (a->Top != b->Top)
        return geometry::difference(a->Top, b->Top);
    return geometry::difference(a->Left, b->Left);
}

TTextElement* pointerOf(TTextElement* element)
{
    return element;
}

TTextElement* pointerOf(const std::unique_ptr<TTextElement>& element)
{
    return element.get();
}

// Top-down merge sort over [begin, end) of list, using scratch of the same
// size. Each merge takes from the right run only when the left element
// compares strictly greater, so ties keep their order (and the top comparer
// levels the later element to the earlier one, the usual case on a page
// read top-down); whatever the comparer answers, every
// index stays within its run and each merge step consumes one element.
template <typename T>
void mergeSort(std::vector<T>& list, std::vector<T>& scratch, std::size_t begin, std::size_t end,
    const TTextElementComparer& comparer)
{
    if (end - begin < 2)
        return;
    const std::size_t middle = begin + (end - begin) / 2;
    mergeSort(list, scratch, begin, middle, comparer);
    mergeSort(list, scratch, middle, end, comparer);

    std::size_t left = begin;
    std::size_t right = middle;
    std::size_t out = begin;
    while (left < middle && right < end) {
        if (comparer(pointerOf(list[left]), pointerOf(list[right])) > 0)
            scratch[out++] = std::move(list[right++]);
        else
            scratch[out++] = std::move(list[left++]);
    }
    while (left < middle)
        scratch[out++] = std::move(list[left++]);
    while (right < end)
        scratch[out++] = std::move(list[right++]);
    for (std::size_t i = begin; i < end; ++i)
        list[i] = std::move(scratch[i]);
}

template <typename T>
void sortList(std::vector<T>& list, const TTextElementComparer& comparer)
{
    if (list.size() < 2 || !comparer)
        return;
    std::vector<T> scratch(list.size());
    mergeSort(list, scratch, 0, list.size(), comparer);
}

}  // namespace

TTextElementComparer TextElementTopComparer()
{
    return compareTop;
}

TTextElementComparer TextElementColumnComparer()
{
    return compareColumn;
}

TTextElementComparer TextElementLeftComparer()
{
    return compareLeft;
}

TTextElementComparer TextElementLineComparer()
{
    return compareLine;
}

void SetElementBankCode(int code)
{
    g_elementBankCode = code >= 0 && code <= 255 ? static_cast<std::uint8_t>(code) : 0;
}

std::uint8_t ElementBankCode()
{
    return g_elementBankCode;
}

void SortElements(std::vector<TTextElement*>& list, const TTextElementComparer& comparer)
{
    sortList(list, comparer);
}

void SortElements(std::vector<std::unique_ptr<TTextElement>>& list, const TTextElementComparer& comparer)
{
    sortList(list, comparer);
}
