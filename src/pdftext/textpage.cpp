/*
 * Owns the page's elements through a vector of unique_ptr. At, IndexOf and Take check ranges or
 * search, and return null or -1 rather than failing. Add and Insert refuse null, so Texts holds no
 * null entry.
 */
#include "pdftext/textpage.h"

#include "pdftext/textelement.h"

#include <algorithm>

TPage::TPage() = default;
TPage::~TPage() = default;

TTextElement* TPage::At(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return Texts[static_cast<std::size_t>(index)].get();
}

int TPage::IndexOf(const TTextElement* element) const
{
    if (element == nullptr)
        return -1;
    const auto found = std::find_if(Texts.begin(), Texts.end(),
        [element](const std::unique_ptr<TTextElement>& held) { return held.get() == element; });
    // Matches by pointer identity, so an equal but distinct element gives -1.
    return found == Texts.end() ? -1 : static_cast<int>(found - Texts.begin());
}

TTextElement* TPage::Add(std::unique_ptr<TTextElement> element)
{
    if (element == nullptr)
        return nullptr;
    Texts.push_back(std::move(element));
    return Texts.back().get();
}

TTextElement* TPage::Insert(int index, std::unique_ptr<TTextElement> element)
{
    if (element == nullptr)
        return nullptr;
    // Clamping makes an index of -3 insert at the front and an index past the end append.
    const int at = std::clamp(index, 0, Count());
    return Texts.insert(Texts.begin() + at, std::move(element))->get();
}

std::unique_ptr<TTextElement> TPage::Take(int index)
{
    if (index < 0 || index >= Count())
        return nullptr;
    // The pointer is moved out before erase, so the element stays alive while the later elements
    // shift down one index.
    std::unique_ptr<TTextElement> taken = std::move(Texts[static_cast<std::size_t>(index)]);
    Texts.erase(Texts.begin() + index);
    return taken;
}

void TPage::Sort(const TTextElementComparer& comparer)
{
    SortElements(Texts, comparer);
}
