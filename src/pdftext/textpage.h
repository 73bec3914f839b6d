#pragma once
// All text elements of one PDF page, as the extractor produced them.
//
// The page owns its elements: removing one with Take hands ownership to the
// caller (the parser keeps such elements alive in its arena because lines
// may still point at them); everything still in Texts is destroyed with the
// page. Texts never holds null.
//
// Sorting: the element comparers are not consistent orders (see
// elementcomparers.h); sort Texts only with SortElements / Sort below, never
// with std::sort.

#include "pdftext/elementcomparers.h"

#include <QString>

#include <memory>
#include <vector>

class TTextElement;

class TPage {
public:
    TPage();
    ~TPage();
    TPage(const TPage&) = delete;
    TPage& operator=(const TPage&) = delete;

    std::vector<std::unique_ptr<TTextElement>> Texts;  // owned, in creation order until sorted
    int Number = 0;    // 1-based page number in the document
    int Width = 0;     // points
    int Height = 0;    // points
    QString Filename;  // the PDF file; set on page 1 only
    bool ReadByOcr = false;  // its runs are OCR's reading of a picture of the page

    int Count() const { return static_cast<int>(Texts.size()); }
    // The element at index, or null when index is out of range.
    TTextElement* At(int index) const;
    // Index of the element (by identity), -1 when the page does not hold it.
    int IndexOf(const TTextElement* element) const;

    // Appends (resp. inserts before index, clamped to 0..Count()) and returns
    // the element, now owned by the page. Null is not added.
    TTextElement* Add(std::unique_ptr<TTextElement> element);
    TTextElement* Insert(int index, std::unique_ptr<TTextElement> element);
    // Takes the element at index out of the page; null when out of range.
    std::unique_ptr<TTextElement> Take(int index);

    void Sort(const TTextElementComparer& comparer);
};
