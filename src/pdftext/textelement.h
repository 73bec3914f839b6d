#pragma once
// A run of page text with its box and its value type.
//
// Geometry is in whole points, origin at the page's top-left corner, Y
// growing downward; boxes are inclusive (Right = Left + Width - 1). Top of
// an element made by the extractor is the distance from the page's top edge
// to the run's lower edge, so runs on one baseline share Top whatever their
// size. Nothing about the numbers is trusted: derived edges are computed in
// 64 bits and saturate at the int range.
//
// Typing: every SetValue recomputes ElementType from the text with the date
// and amount rules of textvalues. Until a document's conventions are decided
// (TDateHelper::DocumentDatesUseDots, set by the parser's conventions stage)
// it also changes process-wide date state: the first value that shows a "/"
// date or a dotted number switches dotted dates off
// (TDateHelper::ConsiderDotAsSeparator(false)); once they are decided no
// value switches anything, and a plain '14.10' is a date exactly where dots
// separate date fields. Main thread only.
//
// Ownership: an element is owned by its page (TPage::Texts) or by whoever
// created it standalone (the parser's arena); lines and tables only refer to
// elements.

#include "textvalues/datetime.h"

#include <QString>

#include <optional>

class TLine;

enum TTextElementType {
    tenull = 0,
    tetext = 1,
    tenumber = 2,
    tedate = 3,
};

class TTextElement {
public:
    // Geometry 0, year 0; the text is typed as by SetValue.
    explicit TTextElement(const QString& value = QString());
    TTextElement(const QString& value, int top, int left, int height, int width);
    virtual ~TTextElement() = default;

    // Page coordinates in points; see the file comment.
    int Top = 0;
    int Left = 0;
    int Width = 0;
    int Height = 0;
    // The OCR engine's confidence in the run's weakest word, 0 to 100; -1
    // for text the page itself carries.
    float OcrConfidence = -1;

    const QString& Value() const { return m_value; }
    // Stores the text and retypes the element (see the file comment).
    void SetValue(const QString& text);
    TTextElementType ElementType() const { return m_type; }

    // Year for a date printed without one; 0 means TDateHelper::StatementYear().
    int Year() const { return m_year; }
    void SetYear(int year) { m_year = year; }

    int Right() const;    // Left + Width - 1
    int Bottom() const;   // Top + Height - 1
    int Middle() const;   // Top + Height div 2
    int HMiddle() const;  // Left + Width div 2

    bool isText() const { return m_type == tetext; }
    bool isDate() const { return m_type == tedate; }
    // CheckIfAmount of the value. This and AmountValue are remembered until
    // the value or the decimal separator of FormatSettings() changes: the
    // walk and the emission ask them of the same runs many times.
    bool isAmount() const;
    // A short number without separators, or a number once "^" and "*" are
    // removed (check numbers such as '*123').
    bool isWholeNumber() const;
    // ExtractDate succeeds.
    bool StartsWithDate() const;

    // Splits a leading date (resp. amount) off the value: the longest prefix
    // of at most 19 characters that ends before a space and reads as a date
    // (resp. an amount); memo is the rest after that space, trimmed. False,
    // and both outputs untouched, when there is no such prefix.
    bool ExtractDate(QString& dateText, QString& memoText) const;
    bool ExtractAmount(QString& amountText, QString& memoText) const;

    // Vertical spans overlap (the element can sit on the line's row).
    bool FitsLineHorizontally(const TLine& line) const;
    // Horizontal spans overlap (the element stands under a header's columns).
    bool FitsLineVertically(const TLine& header) const;
    bool FitsElementVertically(const TTextElement& element) const;
    // Right > line.Left, Left < line.Right and HMiddle > line.Left.
    bool UnderLine(const TLine& line) const;

    // The lenient amount of the value, 0 when it holds none.
    double AmountValue() const;
    // The date of the value read with Year() and the current date format;
    // 0 when it is no date.
    TDateTime DateValue() const;

    // "date", "number" or "text".
    QString ElementTypeAsString() const;

    // An amount with one or two digits after its first "." (or, lacking a
    // ".", after its first ","): '12.5', '12,50'; not '12'.
    static bool CheckIfAmount(const QString& text);
    static bool CheckIfDate(const QString& text);
    // A whole number above 0 once "^" and "*" are removed and blanks trimmed.
    static bool CheckIfNumber(const QString& text);

private:
    QString m_value;
    int m_year = 0;
    TTextElementType m_type = tenull;
    // The amount tests of m_value, which depend on it and on the decimal
    // separator alone; valid while separator is FormatSettings()'s.
    struct TAmountCache {
        QChar separator;
        std::optional<bool> amountText;  // IsAmountText
        std::optional<bool> amount;      // CheckIfAmount
        std::optional<double> value;     // ::AmountValue
    };
    // The cache made valid for the current separator.
    TAmountCache& amountCache() const;
    bool amountText() const;
    mutable TAmountCache m_amountCache;
};
