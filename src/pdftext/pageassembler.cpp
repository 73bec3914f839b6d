#include "pdftext/pageassembler.h"

#include "pdftext/geometry.h"
#include "pdftext/textelement.h"
#include "pdftext/textpage.h"
#include "textvalues/textutils.h"

#include <QLoggingCategory>

#include <algorithm>
#include <cmath>
#include <memory>

Q_LOGGING_CATEGORY(lcExtract, "brisvel.pdftext.extract", QtWarningMsg)

namespace {

// Runs of one dash, star or underscore character between these lengths are
// drawn rules and fill lines, not text.
constexpr int kMinRuleLength = 6;
constexpr int kMaxRuleLength = 200;
// Block heights outside this range are replaced: tiny print is read as
// 8 points, and anything taller than 40 points (logos, headings drawn as
// huge glyphs) as an ordinary 10-point line.
constexpr int kMinHeight = 8;
constexpr int kMaxHeight = 40;
constexpr int kTallBlockHeight = 10;
constexpr int kMinWidth = 5;
// A glyph is about 5/8 of its height wide.
constexpr int kGlyphWidthNumerator = 5;
constexpr int kGlyphWidthDenominator = 8;
// A block joins the element before it when it starts less than this many
// points after that element's right edge...
constexpr int kJoinDistance = 3;
// ...and holds fewer than this many characters besides spaces, brackets
// and dashes...
constexpr int kJoinMaxAlphaLength = 4;
// ...and fewer than this many spaces were inserted by joins since the
// element was created.
constexpr int kMaxInsertedSpaces = 2;
constexpr double kCoordinateLimit = 1.0e7;

double saneCoordinate(double value)
{
    if (!std::isfinite(value))
        return 0;
    return std::clamp(std::fabs(value), 0.0, kCoordinateLimit);
}

int truncated(double value)
{
    return static_cast<int>(std::trunc(std::clamp(value, -kCoordinateLimit, kCoordinateLimit)));
}

bool isRule(const QString& text)
{
    if (text.size() < kMinRuleLength || text.size() > kMaxRuleLength)
        return false;
    const QChar first = text.front();
    if (first != u'-' && first != u'*' && first != u'_')
        return false;
    return std::all_of(text.begin(), text.end(), [first](QChar c) { return c == first; });
}

bool isWhite(const TPdfTextBlock& block)
{
    return block.colour[0] == 1.0 && block.colour[1] == 1.0 && block.colour[2] == 1.0;
}

// The width a text of this height would take, from the average glyph.
int widthForText(int height, qsizetype length)
{
    return geometry::saturate(std::int64_t {height} * length * kGlyphWidthNumerator / kGlyphWidthDenominator);
}

void setJoinedValue(TTextElement& element, const QString& value)
{
    element.SetValue(value);
    element.Width = widthForText(element.Height, value.size());
    qCDebug(lcExtract) << "added:" << value;
}

bool holdsValue(const QString& text)
{
    return TTextElement::CheckIfAmount(text) || TTextElement::CheckIfDate(text) || TTextElement::CheckIfNumber(text);
}

// AlphaOnly(text).size() < limit, counted without building the copy: the
// test runs for every block of a page.
bool alphaShorterThan(const QString& text, qsizetype limit)
{
    qsizetype count = 0;
    for (const QChar c : text) {
        if (c != u' ' && c != u'(' && c != u')' && c != u'-' && ++count >= limit)
            return false;
    }
    return true;
}

int shareOf(int width, qsizetype part, qsizetype whole)
{
    return truncated(static_cast<double>(width) * static_cast<double>(part) / static_cast<double>(whole));
}

void logCreated(const TPage& page, const TTextElement& element)
{
    qCDebug(lcExtract).noquote() << QStringLiteral("extract: p. %1:%2;(t:%3;b:%4;l:%5;r:%6;h:%7;t:%8)")
                                        .arg(page.Number)
                                        .arg(element.Value())
                                        .arg(element.Top)
                                        .arg(element.Bottom())
                                        .arg(element.Left)
                                        .arg(element.Right())
                                        .arg(element.Height)
                                        .arg(element.ElementTypeAsString());
}

class TAssembler {
public:
    explicit TAssembler(TPage& page)
        : m_page(page)
    {
    }

    void add(const TPdfTextBlock& block, bool lastBlock)
    {
        QString text = textutils::Trim(block.text);
        if (text.isEmpty())
            return;
        text.replace(QChar(0x0096), u'-');
        text.replace(QChar(0x0097), u'-');
        if (isRule(text))
            return;

        double minX = saneCoordinate(block.bounds[0]);
        double maxX = minX;
        double minY = saneCoordinate(block.bounds[1]);
        double maxY = minY;
        for (std::size_t k = 0; k < 8; k += 2) {
            const double x = saneCoordinate(block.bounds[k]);
            const double y = saneCoordinate(block.bounds[k + 1]);
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
        if (maxX > m_page.Width)
            return;

        const int top = geometry::difference(m_page.Height, truncated(minY));
        const int left = truncated(minX);
        int width = truncated(maxX - minX);
        int height = truncated(maxY - minY);
        if (height < kMinHeight)
            height = kMinHeight;
        else if (height > kMaxHeight)
            height = kTallBlockHeight;
        // A block narrower than one glyph of its height was measured wrongly
        // (glyph-by-glyph producers report the first glyph's box).
        if (height > truncated(width * 8.0 / 5.0))
            width = geometry::saturate(std::int64_t {height * kGlyphWidthNumerator / kGlyphWidthDenominator} * text.size());
        if (width < kMinWidth)
            width = kMinWidth;

        // A lone white character is a hidden marker (scanner codes, page
        // tags), never statement text.
        if (text.size() == 1 && isWhite(block))
            return;

        bool joined = false;
        if (canJoin(text, top, left)) {
            text.remove(u' ');
            const QString& previous = m_previous->Value();
            if (!previous.isEmpty() && !text.isEmpty()
                && ((previous.back() > u'9') != (text.front() > u'9'))) {
                text.prepend(u' ');
                ++m_insertedSpaces;
            }
            if (text == QStringLiteral("by"))
                text = QStringLiteral(" by");
            setJoinedValue(*m_previous, previous + text);
            joinConfidence(*m_previous, block.ocrConfidence);
            joined = true;
        }
        // A period written as 'date TO' continues with its second date,
        // wherever the producer put it.
        if (m_previous != nullptr && m_previous->isDate()
            && textutils::UpperCase(m_previous->Value().right(2)) == QStringLiteral("TO")
            && m_previous->Value().size() + text.size() <= kMaxJoinedLength) {
            setJoinedValue(*m_previous, m_previous->Value() + text);
            joinConfidence(*m_previous, block.ocrConfidence);
            joined = true;
        }
        if (joined && !lastBlock)
            return;

        TTextElement* element = create(text, top, left, height, width);
        element->OcrConfidence = block.ocrConfidence;
        split(*element);
    }

private:
    // A run joined from several blocks is as sure as its least sure block.
    static void joinConfidence(TTextElement& element, float confidence)
    {
        if (confidence >= 0)
            element.OcrConfidence = element.OcrConfidence < 0 ? confidence : std::min(element.OcrConfidence, confidence);
    }

    bool canJoin(const QString& text, int top, int left) const
    {
        return m_previous != nullptr && alphaShorterThan(text, kJoinMaxAlphaLength) && m_previous->Top == top
            && std::int64_t {left} - m_previous->Right() < kJoinDistance && m_insertedSpaces < kMaxInsertedSpaces
            && !m_previous->isDate() && !m_previous->isAmount()
            && m_previous->Value().size() + text.size() + 1 <= kMaxJoinedLength;
    }

    TTextElement* create(const QString& text, int top, int left, int height, int width)
    {
        TTextElement* element = m_page.Add(std::make_unique<TTextElement>(text, top, left, height, width));
        m_previous = element;
        m_insertedSpaces = 0;
        logCreated(m_page, *element);
        return element;
    }

    // '01/05 12.50 Coffee shop' holds a date, an amount and a description:
    // each becomes an element with its share of the width.
    void split(TTextElement& element)
    {
        const QString text = element.Value();
        qsizetype separator = text.indexOf(u'*');
        if (separator < 0)
            separator = text.indexOf(u' ');
        if (separator < 1)
            return;
        const QString first = text.left(separator);
        const QString rest = text.mid(separator + 1);
        const qsizetype space = rest.indexOf(u' ');
        const QString second = space < 0 ? rest : rest.left(space);
        const QString third = space < 0 ? QString() : rest.mid(space + 1);
        if (!holdsValue(first) || !holdsValue(second))
            return;

        const qsizetype whole = text.size();
        const int width = element.Width;
        const int left = element.Left;
        element.SetValue(first);
        element.Width = shareOf(width, first.size(), whole);
        const int secondLeft = geometry::saturate(std::int64_t {left}
            + truncated((1.0 - static_cast<double>(second.size() + third.size()) / whole) * width));
        create(second, element.Top, secondLeft, element.Height, shareOf(width, second.size(), whole))->OcrConfidence
            = element.OcrConfidence;
        if (!third.isEmpty()) {
            const int thirdLeft = geometry::saturate(
                std::int64_t {left} + truncated((1.0 - static_cast<double>(third.size()) / whole) * width));
            create(third, element.Top, thirdLeft, element.Height, shareOf(width, third.size(), whole))->OcrConfidence
                = element.OcrConfidence;
        }
    }

    TPage& m_page;
    TTextElement* m_previous = nullptr;
    int m_insertedSpaces = 0;
};

}  // namespace

void AddPageBlocks(TPage& page, const std::vector<TPdfTextBlock>& blocks)
{
    TAssembler assembler(page);
    for (std::size_t i = 0; i < blocks.size(); ++i)
        assembler.add(blocks[i], i + 1 == blocks.size());
}

QString AlphaOnly(const QString& text)
{
    QString result = text;
    result.remove(u' ');
    result.remove(u'(');
    result.remove(u')');
    result.remove(u'-');
    return result;
}
