#include "pdftext/ocrwordblocks.h"

#include "pdftext/ocrcolumnedges.h"
#include "pdftext/ocrdateseparators.h"
#include "pdftext/ocrdatespacing.h"
#include "pdftext/ocrdecimalmarks.h"
#include "pdftext/ocrdigits.h"
#include "pdftext/ocrdotteddates.h"
#include "pdftext/ocrdustwords.h"
#include "pdftext/ocrlabeldates.h"
#include "pdftext/ocrlabelleddates.h"
#include "pdftext/ocrmarkedamounts.h"
#include "pdftext/ocrmissingamounts.h"
#include "pdftext/ocrmonthdates.h"
#include "pdftext/ocrseparatorslips.h"
#include "pdftext/ocrsidewaystext.h"
#include "pdftext/ocrsplitrows.h"
#include "pdftext/ocrunreadamounts.h"
#include "pdftext/ocrwordgeometry.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace {

// Words further apart than this share of their line's letter height stand
// in different columns; word spaces are about a third of it.
constexpr double kColumnGap = 0.9;
// A word without a letter or digit is dust unless it is a sign or currency
// mark read with this confidence.
constexpr float kMarkConfidence = 60;
// A word of one or two letters read with less confidence than this is a
// speck, not print. Digits are kept whatever the confidence: the leading
// "4" of "4 491,12" stands alone and reads poorly.
constexpr float kSpeckConfidence = 35;

bool holdsLetterOrDigit(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// A mark far smaller than the print of its line is dust read as a digit
// or a letter ("1" of a few pixels between two columns).
constexpr double kSpeckHeight = 0.4;

// A character read off a smudge: its box this many times as wide as tall,
// and the engine less sure of it than kSureSmudge.
constexpr double kSmudgeShape = 1.5;
constexpr float kSureSmudge = 80;

// A dash is at least this many times as wide as it is tall.
constexpr int kDashShape = 2;

bool isDust(const TOcrWord& word, int lineHeight)
{
    const int height = word.box.bottom - word.box.top;
    const int width = word.box.right - word.box.left;
    if (holdsLetterOrDigit(word.text) && height < kSpeckHeight * lineHeight)
        return true;
    if (!holdsLetterOrDigit(word.text)) {
        static const QString marks = QStringLiteral("-+$€£&%#*");
        // A printed minus is a stroke, wider than thick; a speck read as one
        // is about as tall as wide. (A hyphen between words may go too: the
        // words either side stay as read.)
        if (word.text == u"-" && width < kDashShape * height)
            return true;
        return word.text.size() > 1 || !marks.contains(word.text.front()) || word.confidence < kMarkConfidence;
    }
    // One character in a box far wider than tall is a smudge: no letter or
    // digit of print is shaped so ("8" read off a blot between columns).
    if (word.text.size() == 1 && width > kSmudgeShape * height && word.confidence < kSureSmudge)
        return true;
    const bool digits = std::any_of(word.text.begin(), word.text.end(), [](QChar c) { return c.isDigit(); });
    return !digits && word.text.size() <= 2 && word.confidence < kSpeckConfidence;
}

bool isLoneMark(const QString& text)
{
    return text.size() == 1 && !text.front().isLetterOrNumber();
}

// "2,901" and "-60" where "2,901.60" is printed: the decimal mark read as a
// gap (and a dash). The pieces joined when they then make an amount.
std::optional<QString> joinedNumber(const QString& left, const QString& right, QChar decimalMark)
{
    static const QRegularExpression whole(QStringLiteral("^[-(]?\\d{1,3}(?:[.,' ]\\d{3})*$"));
    static const QRegularExpression cents(QStringLiteral("^[-.,:;](\\d{2}[-)]?)$"));
    const QRegularExpressionMatch tail = cents.match(right);
    if (!whole.match(left).hasMatch() || !tail.hasMatch())
        return std::nullopt;
    const QString joined = left + decimalMark + tail.captured(1);
    if (!OcrIsAmountShape(joined))
        return std::nullopt;
    return joined;
}

// The words of one block joined by spaces, with what OCR split undone: a
// number broken at its decimal mark is one amount again, a sign standing
// apart before an amount is its sign, and a lone mark before anything else
// ("- 05/19") is a speck.
QString joinedText(const QStringList& texts, QChar decimalMark)
{
    QStringList joined;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QString& text = texts[i];
        const bool hasNext = i + 1 < texts.size();
        if (hasNext) {
            if (const std::optional<QString> number = joinedNumber(text, texts[i + 1], decimalMark)) {
                joined << *number;
                ++i;
                continue;
            }
            if (OcrYearBrokenOff(text, texts[i + 1])) {
                joined << text + texts[i + 1];
                ++i;
                continue;
            }
        }
        // A speck after a date ("06/05 -"): dates carry no sign. Between
        // two dates it is the period's dash.
        if (isLoneMark(text) && !hasNext && !joined.isEmpty() && OcrIsDateShape(joined.last()))
            continue;
        if (isLoneMark(text) && joined.isEmpty() && hasNext) {
            if ((text == u'-' || text == u'+') && OcrIsAmountShape(texts[i + 1])) {
                joined << text + texts[i + 1];
                ++i;
            }
            continue;
        }
        joined << text;
    }
    return joined.join(u' ');
}

// The height of the line's print: the median of its words' heights that
// hold letters or digits (marks and specks are smaller).
int lineHeight(const std::vector<const TOcrWord*>& words)
{
    std::vector<int> heights;
    for (const TOcrWord* word : words) {
        if (holdsLetterOrDigit(word->text))
            heights.push_back(word->box.bottom - word->box.top);
    }
    if (heights.empty())
        return 0;
    std::nth_element(heights.begin(), heights.begin() + static_cast<std::ptrdiff_t>(heights.size() / 2), heights.end());
    return heights[heights.size() / 2];
}

// Where the page's amounts read surely print their signs: before the
// figures ("-24,58", "+195,96"), after them ("1.234,56-"), or nowhere.
struct TSignPlaces {
    bool before = false;
    bool after = false;
};

TSignPlaces sureSignPlaces(const std::vector<TOcrWord>& words)
{
    TSignPlaces places;
    for (const TOcrWord& word : words) {
        if (word.confidence < kSpeckConfidence || !OcrIsAmountShape(word.text))
            continue;
        const bool signedBefore = word.text.startsWith(u'-') || word.text.startsWith(u'+');
        const bool signedAfter = word.text.endsWith(u'-') || word.text.endsWith(u'+');
        // Signed at both ends: one of them is a speck (withOneSign).
        if (signedBefore && signedAfter)
            continue;
        places.before = places.before || signedBefore;
        places.after = places.after || signedAfter;
    }
    return places;
}

// An amount signed at both ends ("-72,77-"): no statement prints two signs
// on one amount, so one of them is a speck, however sure the engine was of
// it. Where the page's sure amounts print their signs on one side only,
// the sign on the other side is the speck; where they print on both sides
// or on neither, nothing shows which it is and the word stays as read.
std::optional<QString> withOneSign(const QString& text, const TSignPlaces& signs)
{
    static const QRegularExpression bothEnds(QStringLiteral("^([-+])(\\d[\\d.,' ]*\\d)([-+])$"));
    const QRegularExpressionMatch match = bothEnds.match(text);
    if (!match.hasMatch() || signs.before == signs.after)
        return std::nullopt;
    return signs.before ? match.captured(1) + match.captured(2) : match.captured(2) + match.captured(3);
}

// A minus read as an equals sign ("=59,99"): its dash thickened or doubled
// by the scan. Where the page's sure amounts print their signs before the
// figures it is one of them; elsewhere it is a speck.
std::optional<QString> withEqualsForMinus(const QString& text, const TSignPlaces& signs)
{
    static const QRegularExpression equals(QStringLiteral("^=+(\\d[\\d.,' ]*\\d)$"));
    const QRegularExpressionMatch match = equals.match(text);
    if (!match.hasMatch() || !OcrIsAmountShape(match.captured(1)))
        return std::nullopt;
    return signs.before ? u'-' + match.captured(1) : match.captured(1);
}

// Dust read into a word: marks before a word's first letter ("-Date",
// "‘Funkwelle"), and dashes the engine doubts around a number
// ("--2,410:36" for "2,410.36", "996.05-" for "996.05"). A single dash it
// doubts is a sign only where the page's sure amounts print their signs in
// that place: a speck taken for a minus would turn a column's signs, and a
// minus dropped from a column of signed amounts turns one row.
QString withoutDoubtfulDash(const TOcrWord& word, const TSignPlaces& signs)
{
    // A dash after figures is a minus or a speck, read long or not
    // ("50,12—"): never a dash of prose.
    static const QRegularExpression longDash(QStringLiteral("(?<=\\d)[\u2013\u2014]$"));
    const QString text = QString(word.text).replace(longDash, QStringLiteral("-"));
    static const QRegularExpression beforeLetter(QStringLiteral("^[-~_.,:;'\"‘’“”„`°*]+(?=\\p{L})"));
    if (beforeLetter.match(text).hasMatch())
        return QString(text).remove(beforeLetter);
    if (const std::optional<QString> oneSign = withOneSign(text, signs))
        return *oneSign;
    if (const std::optional<QString> minus = withEqualsForMinus(text, signs))
        return *minus;
    if (word.confidence >= kSpeckConfidence)
        return text;
    static const QRegularExpression afterNumber(QStringLiteral("(?<=\\d)-+$"));
    if (text.endsWith(u'-')) {
        if (signs.after && !text.endsWith(QStringLiteral("--")))
            return text;
        return QString(text).remove(afterNumber);
    }
    if (!text.startsWith(u'-'))
        return text;
    qsizetype dashes = 0;
    while (dashes < text.size() && text[dashes] == u'-')
        ++dashes;
    if (dashes == 1 && signs.before)
        return text;
    return dashes < text.size() && text[dashes].isDigit() ? text.mid(dashes) : text;
}

// Two dates side by side are two columns (a booking and a value date), however
// narrow the gap between them: nothing prints two dates as one phrase
// without a word or a dash between them. A date of three fields counts by
// its shape alone: one misread digit ("98/03/2024") must not run the two
// columns into one.
bool twoDates(const TOcrWord& left, const TOcrWord& right, QChar decimalMark)
{
    static const QRegularExpression fullDate(QStringLiteral("^\\d{1,4}([./-])\\d{1,2}\\1\\d{2,4}$"));
    const auto isDate = [decimalMark](const TOcrWord& word) {
        const QString text = OcrDateText(OcrNumberText(word.text, decimalMark));
        return OcrIsDateShape(text) || fullDate.match(text).hasMatch();
    };
    return isDate(left) && isDate(right);
}

// A sign standing alone a column away from what follows it: before words
// ("-   LONDON" under a description) it is dust; before a number it is that
// number's sign only where the page's sure amounts print signs before
// their figures, else a speck that would turn the column's signs. A lone
// mark last on its line is left to the reading rules.
bool isStraySign(const std::vector<TPdfTextBlock>& lineBlocks, std::size_t k, const TSignPlaces& signs)
{
    if (!isLoneMark(lineBlocks[k].text) || k + 1 >= lineBlocks.size())
        return false;
    const QString& next = lineBlocks[k + 1].text;
    if (next.isEmpty())
        return false;
    if (next.front().isLetter())
        return true;
    // Other marks set apart from a figure (a star) are specks: see
    // isLoneSpeckMark.
    const QChar mark = lineBlocks[k].text.front();
    const bool sign = mark == u'-' || mark == u'+';
    return sign && next.front().isDigit() && !signs.before;
}

// A mark that is neither a sign nor a currency standing alone between
// columns ("*" a column's width before an amount) is a speck the engine
// read with confidence: no printed value of a row is a lone star or hash,
// and taken for print it breaks the row it falls into.
bool isLoneSpeckMark(const TPdfTextBlock& block)
{
    static const QString values = QStringLiteral("-+$€£¥");
    return isLoneMark(block.text) && !values.contains(block.text.front());
}

struct TLineWords {
    std::vector<const TOcrWord*> words;
};

// The dust shifts of the blocks kept (keptIndices: each kept block's index
// before), at their blocks' new indices: a shift left at its old index
// would move the edge of whichever block came to stand there.
std::vector<TOcrDustShift> shiftsOfKeptBlocks(const std::vector<TOcrDustShift>& shifts,
                                              const std::vector<std::size_t>& keptIndices)
{
    std::vector<TOcrDustShift> kept;
    for (const TOcrDustShift& shift : shifts) {
        const auto at = std::lower_bound(keptIndices.begin(), keptIndices.end(), shift.block);
        if (at != keptIndices.end() && *at == shift.block)
            kept.push_back({static_cast<std::size_t>(at - keptIndices.begin()), shift.boxLeft});
    }
    return kept;
}

}  // namespace

std::vector<TPdfTextBlock> OcrWordBlocks(const TOcrPage& page, double pageWidth, double pageHeight)
{
    std::vector<TPdfTextBlock> blocks;
    if (page.width <= 0 || page.height <= 0 || !(pageWidth > 0) || !(pageHeight > 0))
        return blocks;
    const double scaleX = pageWidth / page.width;
    const double scaleY = pageHeight / page.height;
    const QChar decimalMark = OcrDecimalMark(page.words);
    const TSignPlaces signs = sureSignPlaces(page.words);
    QStringList pageTexts;
    for (const TOcrWord& word : page.words)
        pageTexts << word.text;
    const TPageDateStyle dateStyle = OcrPageDateStyle(pageTexts);

    std::vector<TOcrDustShift> dustShifts;
    std::map<int, TLineWords> lines;
    const std::vector<bool> sideways = OcrSidewaysGlyphs(page.words);
    const std::map<int, int> rowOf = OcrLinesOfRows(page.words);
    for (std::size_t i = 0; i < page.words.size(); ++i) {
        if (page.words[i].text.isEmpty() || sideways[i])
            continue;
        const auto row = rowOf.find(page.words[i].line);
        lines[row != rowOf.end() ? row->second : page.words[i].line].words.push_back(&page.words[i]);
    }
    for (auto& [number, line] : lines) {
        std::vector<const TOcrWord*>& words = line.words;
        const int height = lineHeight(words);
        words.erase(std::remove_if(words.begin(), words.end(),
                                   [height](const TOcrWord* word) { return isDust(*word, height); }),
                    words.end());
        if (words.empty())
            continue;
        std::stable_sort(words.begin(), words.end(),
                         [](const TOcrWord* a, const TOcrWord* b) { return a->box.left < b->box.left; });
        int baseline = 0;
        for (const TOcrWord* word : words)
            baseline = std::max(baseline, word->baseline);
        const int letterHeight = OcrLineLetterHeight(words);
        const double gap = kColumnGap * letterHeight;
        // Where the page prints signs before its figures, a sign set a
        // column apart may be one of them: isStraySign below decides.
        const std::vector<const TOcrWord*> all = words;
        words.erase(std::remove_if(words.begin(), words.end(),
                                   [&](const TOcrWord* word) {
                                       return !signs.before && OcrStraySign(*word, all, letterHeight, gap);
                                   }),
                    words.end());
        if (words.empty())
            continue;

        std::vector<TPdfTextBlock> lineBlocks;
        std::vector<std::optional<double>> lineBoxLefts;  // of blocks whose edge dust moved
        std::size_t first = 0;
        while (first < words.size()) {
            std::size_t last = first;
            while (last + 1 < words.size() && words[last + 1]->box.left - words[last]->box.right <= gap
                   && !twoDates(*words[last], *words[last + 1], decimalMark)
                   && !OcrLabelEndsBeforeDate(words, last + 1, gap))
                ++last;
            TPdfTextBlock block;
            int top = OcrWordTop(*words[first], letterHeight);
            float confidence = 100;
            QStringList texts;
            for (std::size_t i = first; i <= last; ++i) {
                const QString number = OcrWithGroupSlipsUndone(
                    OcrNumberText(OcrLabelDateText(withoutDoubtfulDash(*words[i], signs)), decimalMark), decimalMark);
                texts << OcrAmountNotDottedDate(OcrDateText(number), dateStyle);
                top = std::min(top, OcrWordTop(*words[i], letterHeight));
                confidence = std::min(confidence, words[i]->confidence);
            }
            block.text = OcrNamedMonthDateText(
                OcrMonthDaySpaced(OcrMarkedAmountText(joinedText(texts, decimalMark), decimalMark)));
            // A speck the text dropped ("- CARD") does not stand where the print does.
            const std::size_t ink = isLoneMark(words[first]->text) && last > first
                    && !block.text.startsWith(words[first]->text)
                ? first + 1
                : first;
            const double boxLeft = words[ink]->box.left * scaleX;
            const double left = OcrInkLeft(*words[ink], withoutDoubtfulDash(*words[ink], signs)) * scaleX;
            const double right = words[last]->box.right * scaleX;
            const double upper = pageHeight - top * scaleY;
            const double lower = pageHeight - baseline * scaleY;
            block.bounds = {left, lower, right, lower, left, upper, right, upper};
            block.colour = {0, 0, 0};
            block.ocrConfidence = confidence;
            lineBlocks.push_back(std::move(block));
            lineBoxLefts.push_back(left != boxLeft ? std::optional<double>(boxLeft) : std::nullopt);
            first = last + 1;
        }
        for (std::size_t k = 0; k < lineBlocks.size(); ++k) {
            if (isStraySign(lineBlocks, k, signs) || isLoneSpeckMark(lineBlocks[k]))
                continue;
            if (lineBoxLefts[k])
                dustShifts.push_back({blocks.size(), *lineBoxLefts[k]});
            blocks.push_back(std::move(lineBlocks[k]));
        }
    }
    dustShifts = shiftsOfKeptBlocks(dustShifts, LeaveOutDustWords(blocks));
    AlignOcrColumnEdges(blocks);
    SnapOcrEdgesToColumns(blocks, dustShifts);
    RestoreLostDecimalMarks(blocks, decimalMark);
    RestoreMisreadDecimalMarks(blocks, decimalMark);
    MarkUnreadAmounts(blocks, decimalMark);
    MarkMissingAmounts(blocks, decimalMark);
    // In the order a producer draws a page, row by row from the top: the
    // engine's reading order goes down one column before the next, and
    // rules that learn a statement's conventions from its first values
    // (dotted dates, decimal marks) read the values in drawing order.
    std::stable_sort(blocks.begin(), blocks.end(), [](const TPdfTextBlock& a, const TPdfTextBlock& b) {
        const double rowA = std::floor(a.bounds[1]);
        const double rowB = std::floor(b.bounds[1]);
        if (rowA != rowB)
            return rowA > rowB;
        return a.bounds[0] < b.bounds[0];
    });
    return blocks;
}
