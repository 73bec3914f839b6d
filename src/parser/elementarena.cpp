/*
 * Keeps text runs alive for the arena's lifetime: Create makes runs and TakeFromPage moves them
 * off a page, into one vector of unique_ptr, so returned pointers survive the vector's growth.
 */
#include "parser/elementarena.h"

#include "pdftext/textelement.h"
#include "pdftext/textpage.h"

TElementArena::TElementArena() = default;

TElementArena::~TElementArena() = default;

TTextElement* TElementArena::Create(const QString& value, int top, int left, int height, int width)
{
    m_elements.push_back(std::make_unique<TTextElement>(value, top, left, height, width));
    return m_elements.back().get();
}

TTextElement* TElementArena::TakeFromPage(TPage& page, int index)
{
    std::unique_ptr<TTextElement> element = page.Take(index);
    // Nothing taken: nothing stored, null returned.
    if (!element)
        return nullptr;
    m_elements.push_back(std::move(element));
    return m_elements.back().get();
}

int TElementArena::size() const
{
    return static_cast<int>(m_elements.size());
}
