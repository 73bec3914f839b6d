#pragma once
// One visual row of elements with their combined box.
//
// A line never owns its elements: they belong to a page or to the parser's
// arena, which must outlive the line. Geometry as in textelement.h.

#include <QString>

#include <vector>

class TTextElement;

class TLine {
public:
    TLine() = default;

    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;
    // Bottom - Height div 2 and the Height of the element added last.
    int Middle = 0;
    int LastLineHeight = 0;
    std::vector<TTextElement*> Texts;  // not owned; never null when added through AddText
    TTextElement* DateText = nullptr;    // first date added, if any
    TTextElement* AmountText = nullptr;  // first number that is not a whole number, if any

    // Appends the element (null is ignored), widens the box to hold it and
    // takes Middle and LastLineHeight from it.
    void AddText(TTextElement* element);

    // Empties Texts and zeroes the box. DateText, AmountText, Middle and
    // LastLineHeight keep their values, so DateText and AmountText may name
    // elements no longer in Texts until the next AddText sets them.
    void Clear();

    // list: comma-separated items, upper-cased; spaces belong to the items
    // and an item in double quotes loses them. True when some element's
    // upper-cased value contains some non-empty item.
    bool HasText(const QString& list) const;
};
