/*
 * Builds one visual row from text elements added one at a time. AddText grows the row's box to the
 * union of every element added and keeps the first date and the first non-whole number it sees.
 * Clear empties the element list and the box. HasText searches the element values for any item of
 * a comma-separated list.
 */
#include "pdftext/textline.h"

#include "pdftext/geometry.h"
#include "pdftext/textelement.h"
#include "textvalues/textutils.h"

#include <QStringList>

#include <algorithm>

void TLine::AddText(TTextElement* element)
{
    if (element == nullptr)
        return;
    // Only the first qualifying element is kept; later dates or fractional numbers leave DateText
    // and AmountText as they were.
    if (element->ElementType() == tedate && DateText == nullptr)
        DateText = element;
    if (element->ElementType() == tenumber && !element->isWholeNumber() && AmountText == nullptr)
        AmountText = element;

    const bool first = Texts.empty();
    Texts.push_back(element);
    // The first element sets the box outright; using min and max against the zeroed box would
    // wrongly pull Top and Left towards 0.
    if (first) {
        Top = element->Top;
        Bottom = element->Bottom();
        Left = element->Left;
        Right = element->Right();
    } else {
        Top = std::min(Top, element->Top);
        Left = std::min(Left, element->Left);
        Bottom = std::max(Bottom, element->Bottom());
        Right = std::max(Right, element->Right());
    }
    // Middle follows only the element just added: Bottom 120 and a last Height of 11 give 120 - 5
    // = 115. The subtraction is done in 64 bits before geometry::saturate.
    Middle = geometry::saturate(std::int64_t {Bottom} - element->Height / 2);
    LastLineHeight = element->Height;
}

void TLine::Clear()
{
    Texts.clear();
    Top = 0;
    Left = 0;
    Bottom = 0;
    Right = 0;
}

bool TLine::HasText(const QString& list) const
{
    QStringList items = textutils::UpperCase(list).split(u',');
    for (QString& item : items) {
        // Splitting at commas happens first, so quotes cannot protect a comma; they only strip the
        // quotes and turn each doubled quote inside into one.
        if (item.size() >= 2 && item.startsWith(u'"') && item.endsWith(u'"'))
            item = item.mid(1, item.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    }
    for (const TTextElement* element : Texts) {
        if (element == nullptr)
            continue;
        const QString value = textutils::UpperCase(element->Value());
        for (const QString& item : items) {
            if (!item.isEmpty() && value.contains(item))
                return true;
        }
    }
    return false;
}
