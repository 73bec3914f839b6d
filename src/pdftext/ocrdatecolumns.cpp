#include "pdftext/ocrdatecolumns.h"

#include "pdftext/ocrcolumnedges.h"
#include "pdftext/ocrdatedigits.h"
#include "pdftext/ocrdigits.h"
#include "pdftext/textelement.h"
#include "pdftext/textpage.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>

namespace {

// Words between the two dates of a run that joined two columns are specks
// when they are this short ("7", "-", "'").
constexpr qsizetype kLongestSpeck = 2;

// How a column prints its dates: the separator, and whether a date without
// a year ends in it ("13.02.").
struct TDateForm {
    QChar separator = u'.';
    bool endsInSeparator = false;
};

struct TDateColumn : TOcrDateColumnForm {
    int runs = 0;
    std::map<int, QString> byTop;  // the column's dates, top down

    // The shape most of the column's dates have.
    QString Shape() const
    {
        QString shape;
        int most = 0;
        for (const auto& [candidate, count] : shapes) {
            if (count > most) {
                most = count;
                shape = candidate;
            }
        }
        return shape;
    }

    // The column's dates printed nearest above and below top, by their
    // tops; nothing where it prints none.
    using TDateAt = std::optional<std::pair<int, QString>>;
    TDateAt DateAbove(int top) const
    {
        auto above = byTop.lower_bound(top);
        return above == byTop.begin() ? TDateAt() : TDateAt(*--above);
    }
    TDateAt DateBelow(int top) const
    {
        const auto below = byTop.upper_bound(top);
        return below == byTop.end() ? TDateAt() : TDateAt(*below);
    }

    TDateForm Form() const
    {
        TDateForm form;
        int most = 0;
        for (const auto& [separator, count] : separators) {
            if (count > most) {
                most = count;
                form.separator = separator;
            }
        }
        form.endsInSeparator = 2 * ending > yearless;
        return form;
    }
};

QChar separatorOf(const QString& date)
{
    for (const QChar c : date) {
        if (!c.isDigit())
            return c;
    }
    return {};
}

// A day and a month, perhaps a year, with separators OCR may have misread
// (a comma, colon or semicolon for a dot), a blank beside the first one
// ("12 .02.") or specks after it ("14.02.-"): the date in the column's
// form, or nothing when the word is no such date.
std::optional<QString> dateInForm(const QString& word, const TDateForm& form)
{
    static const QRegularExpression date(
        QStringLiteral("^(\\d{1,2}) ?[.,:;/-] ?(\\d{1,2})(?:[.,:;/-](\\d{2}|\\d{4})?)?[-.,'`~_]*$"));
    const QRegularExpressionMatch match = date.match(word);
    if (!match.hasMatch())
        return std::nullopt;
    const int a = match.captured(1).toInt();
    const int b = match.captured(2).toInt();
    if (a < 1 || b < 1 || a > 31 || b > 31 || std::min(a, b) > 12)
        return std::nullopt;
    QString text = match.captured(1) + form.separator + match.captured(2);
    const QString year = match.captured(3);
    if (!year.isEmpty())
        text += form.separator + year;
    else if (form.endsInSeparator)
        text += form.separator;
    return text;
}

bool readsAsDate(const QString& text)
{
    return OcrIsDateShape(text);
}

QString shapeOf(const QString& date)
{
    QString shape = date;
    for (QChar& c : shape) {
        if (c.isDigit())
            c = u'd';
    }
    return shape;
}

// A date of the column's shape ("2024-03-12") whose separators OCR read as
// others or as digits ("2024-03212", "2024:03-12"): the date with the
// column's separators; nothing when a digit is missing or the word is
// longer or shorter.
std::optional<QString> dateInShape(const QString& word, const QString& shape)
{
    if (shape.isEmpty() || word.size() != shape.size())
        return std::nullopt;
    QString text = word;
    for (qsizetype i = 0; i < shape.size(); ++i) {
        if (shape[i] == u'd') {
            if (!text[i].isDigit())
                return std::nullopt;
        } else if (text[i].isDigit() || text[i] == u'.' || text[i] == u',' || text[i] == u':'
                   || text[i] == u';' || text[i] == u'-' || text[i] == u'/') {
            text[i] = shape[i];
        } else {
            return std::nullopt;
        }
    }
    return readsAsDate(text) ? std::optional<QString>(text) : std::nullopt;
}

// The date column a run starting at left stands in: the one whose edge it
// shares, or else the nearest within kOcrEdgeJitter. A word that reads as
// an amount ("16,02" for "16.02.") was not put on its column's edge
// (ocrcolumnedges.h) and may start a point or two off it.
std::map<int, TDateColumn>::const_iterator columnAt(const std::map<int, TDateColumn>& columns, int left)
{
    const auto exact = columns.find(left);
    if (exact != columns.end())
        return exact;
    auto nearest = columns.end();
    for (auto it = columns.begin(); it != columns.end(); ++it) {
        const int distance = std::abs(it->first - left);
        if (distance <= kOcrEdgeJitter && (nearest == columns.end() || distance < std::abs(nearest->first - left)))
            nearest = it;
    }
    return nearest;
}

std::map<int, TDateColumn> datesByEdge(const TPage& page)
{
    std::map<int, TDateColumn> columns;
    for (const std::unique_ptr<TTextElement>& run : page.Texts) {
        const QString& text = run->Value();
        if (!readsAsDate(text) || text.size() > 10)
            continue;
        TDateColumn& column = columns[run->Left];
        ++column.runs;
        column.byTop[run->Top] = text;
        ++column.separators[separatorOf(text)];
        ++column.shapes[shapeOf(text)];
        static const QRegularExpression yearless(QStringLiteral("^\\d{1,2}\\D\\d{1,2}\\D?$"));
        if (yearless.match(text).hasMatch()) {
            ++column.yearless;
            if (!text.back().isDigit())
                ++column.ending;
        }
    }
    return columns;
}

// The page's date columns (all: its dates by edge): the edges where it
// prints kDateColumnRuns dates or more, and the columns earlier pages
// showed (seen) where it prints fewer, with the dates it prints there.
std::map<int, TDateColumn> dateColumns(const std::map<int, TDateColumn>& all, const TOcrDateColumnsSeen& seen)
{
    std::map<int, TDateColumn> columns;
    for (const auto& [edge, column] : all) {
        if (column.runs >= kDateColumnRuns)
            columns[edge] = column;
    }
    for (const auto& [edge, form] : seen) {
        if (columnAt(columns, edge) != columns.end())
            continue;
        TDateColumn column;
        static_cast<TOcrDateColumnForm&>(column) = form;
        if (const auto own = columnAt(all, edge); own != all.end())
            column.byTop = own->second.byTop;
        columns[edge] = column;
    }
    return columns;
}

// Adds the columns the page showed of its own (all: its dates by edge) to
// seen.
void remember(const std::map<int, TDateColumn>& all, TOcrDateColumnsSeen& seen)
{
    for (const auto& [edge, column] : all) {
        if (column.runs < kDateColumnRuns)
            continue;
        TOcrDateColumnForm& form = seen[edge];
        for (const auto& [separator, count] : column.separators)
            form.separators[separator] += count;
        for (const auto& [shape, count] : column.shapes)
            form.shapes[shape] += count;
        form.ending += column.ending;
        form.yearless += column.yearless;
    }
}

// A date with one digit no calendar holds ("61-03-2024"), mended from the
// dates printed right above and below it (ocrdatedigits.h). The digit was
// not read but inferred: the run keeps no confidence, so the row is shown
// for review.
std::optional<QString> mendedImpossibleDate(const TTextElement& run, const TDateColumn& column)
{
    const TDateColumn::TDateAt above = column.DateAbove(run.Top);
    const TDateColumn::TDateAt below = column.DateBelow(run.Top);
    QStringList dates;
    for (const auto& [top, date] : column.byTop)
        dates << date;
    return OcrImpossibleDateMended(run.Value(), column.Shape(), above ? above->second : QString(),
                                   below ? below->second : QString(), dates);
}

// A date whose separators OCR lost ("0216" for "02/16"): figures alone, as
// many as the column's dates print, in the column's shape. Figures alone
// may as well be a check number on the same edge in another table, so the
// column's dates must stand right above and below the run.
std::optional<QString> dateWithSeparatorsRestored(const TTextElement& run, const TDateColumn& column)
{
    const QString& text = run.Value();
    const QString shape = column.Shape();
    if (text.isEmpty() || shape.count(u'd') != text.size()
        || !std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    const double reach = kDateNeighbourReach * run.Height;
    const TDateColumn::TDateAt above = column.DateAbove(run.Top);
    const TDateColumn::TDateAt below = column.DateBelow(run.Top);
    if (!above || !below || run.Top - above->first > reach || below->first - run.Top > reach)
        return std::nullopt;
    QString date = shape;
    qsizetype next = 0;
    for (QChar& c : date) {
        if (c == u'd')
            c = text[next++];
    }
    return readsAsDate(date) ? std::optional<QString>(date) : std::nullopt;
}

// The edge of another date column that the run reaches over, if any.
std::optional<int> columnInside(const TTextElement& run, const std::map<int, TDateColumn>& columns)
{
    for (const auto& [edge, column] : columns) {
        if (edge > run.Left && edge <= run.Right())
            return edge;
    }
    return std::nullopt;
}

}  // namespace

int RepairOcrDateColumns(TPage& page)
{
    TOcrDateColumnsSeen none;
    return RepairOcrDateColumns(page, none);
}

int RepairOcrDateColumns(TPage& page, TOcrDateColumnsSeen& seen)
{
    const std::map<int, TDateColumn> datesOfThePage = datesByEdge(page);
    const std::map<int, TDateColumn> columns = dateColumns(datesOfThePage, seen);
    remember(datesOfThePage, seen);
    if (columns.empty())
        return 0;
    int changed = 0;
    for (int index = 0; index < page.Count(); ++index) {
        TTextElement& run = *page.At(index);
        const auto column = columnAt(columns, run.Left);
        if (column == columns.end() || readsAsDate(run.Value()))
            continue;
        const TDateForm form = column->second.Form();
        std::optional<QString> date = dateInShape(run.Value(), column->second.Shape());
        if (!date)
            date = dateInForm(run.Value(), form);
        if (!date)
            date = dateWithSeparatorsRestored(run, column->second);
        if (date) {
            run.SetValue(*date);
            ++changed;
            continue;
        }
        if (const std::optional<QString> mended = mendedImpossibleDate(run, column->second)) {
            run.SetValue(*mended);
            run.OcrConfidence = 0;
            ++changed;
            continue;
        }
        // Two columns run together: "08.02. 7 08,02".
        const QStringList words = run.Value().split(u' ', Qt::SkipEmptyParts);
        const std::optional<int> second = columnInside(run, columns);
        if (words.size() < 2 || !second)
            continue;
        const std::optional<QString> first = dateInForm(words.front(), form);
        const std::optional<QString> last = dateInForm(words.back(), columns.at(*second).Form());
        const bool specksBetween = std::all_of(words.begin() + 1, words.end() - 1,
                                               [](const QString& word) { return word.size() <= kLongestSpeck; });
        if (!first || !last || !specksBetween)
            continue;
        const int right = run.Right();
        auto split = std::make_unique<TTextElement>(*last, run.Top, *second, run.Height, right - *second + 1);
        split->OcrConfidence = run.OcrConfidence;
        // The first date keeps its share of the run's width, up to the
        // second column's edge.
        const double share = static_cast<double>(words.front().size()) / static_cast<double>(run.Value().size());
        run.Width = std::max(1, std::min(*second - run.Left - 1, static_cast<int>(share * run.Width)));
        run.SetValue(*first);
        page.Insert(index + 1, std::move(split));
        ++index;
        ++changed;
    }
    return changed;
}
