#include "pdftext/ocrdatedigits.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

#include <vector>

namespace {

// Specks OCR reads before or after a date: a dot, comma, quote or dash of
// dust that touches the first or last digit.
const QRegularExpression& specksAround()
{
    static const QRegularExpression specks(QStringLiteral("^[.,:;'`_\\-‘’]+|[.,:;'`_‘’]+$"));
    return specks;
}

// The date's three fields as printed, in the order printed; empty when the
// text is not of the shape.
std::vector<int> fieldsOf(const QString& text, const QString& shape)
{
    if (text.size() != shape.size())
        return {};
    std::vector<int> fields;
    QString digits;
    for (qsizetype i = 0; i < shape.size(); ++i) {
        if (shape[i] == u'd') {
            if (!text[i].isDigit())
                return {};
            digits += text[i];
        } else if (!digits.isEmpty()) {
            fields.push_back(digits.toInt());
            digits.clear();
        }
    }
    if (!digits.isEmpty())
        fields.push_back(digits.toInt());
    return fields.size() == 3 ? fields : std::vector<int>{};
}

enum class TFieldOrder { YearMonthDay, DayMonthYear, MonthDayYear };

std::optional<QDate> dateOf(const std::vector<int>& fields, TFieldOrder order)
{
    if (fields.size() != 3)
        return std::nullopt;
    const auto year = [](int y) { return y < 100 ? 2000 + y : y; };
    QDate date;
    switch (order) {
    case TFieldOrder::YearMonthDay: date = QDate(year(fields[0]), fields[1], fields[2]); break;
    case TFieldOrder::DayMonthYear: date = QDate(year(fields[2]), fields[1], fields[0]); break;
    case TFieldOrder::MonthDayYear: date = QDate(year(fields[2]), fields[0], fields[1]); break;
    }
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

// The orders the neighbours may be read in: a year first is read so; else
// a field above 12 shows the day, and without one both stay possible.
std::vector<TFieldOrder> possibleOrders(const QString& shape, const QStringList& columnDates)
{
    if (shape.startsWith(QStringLiteral("dddd")))
        return {TFieldOrder::YearMonthDay};
    bool dayFirst = false;
    bool monthFirst = false;
    for (const QString& date : columnDates) {
        const std::vector<int> fields = fieldsOf(date, shape);
        if (fields.empty())
            continue;
        dayFirst = dayFirst || fields[0] > 12;
        monthFirst = monthFirst || fields[1] > 12;
    }
    if (dayFirst != monthFirst)
        return {dayFirst ? TFieldOrder::DayMonthYear : TFieldOrder::MonthDayYear};
    return {TFieldOrder::DayMonthYear, TFieldOrder::MonthDayYear};
}

bool fitsBetween(const std::vector<int>& candidate, const std::vector<int>& above, const std::vector<int>& below,
                 const std::vector<TFieldOrder>& orders)
{
    for (const TFieldOrder order : orders) {
        const std::optional<QDate> date = dateOf(candidate, order);
        if (!date)
            return false;
        const std::optional<QDate> before = dateOf(above, order);
        const std::optional<QDate> after = dateOf(below, order);
        if ((!above.empty() && !before) || (!below.empty() && !after))
            return false;
        // Rows oldest first or newest first: between the two either way.
        if (before && after) {
            const QDate low = std::min(*before, *after);
            const QDate high = std::max(*before, *after);
            if (*date < low || *date > high)
                return false;
        }
        // With one neighbour only, no later than the one below it or no
        // earlier than the one above (oldest first, the common order) and
        // within a month of it.
        if (before && !after && (*date < *before || before->daysTo(*date) > 31))
            return false;
        if (after && !before && (*date > *after || date->daysTo(*after) > 31))
            return false;
    }
    return true;
}

}  // namespace

std::optional<QString> OcrImpossibleDateMended(const QString& word, const QString& shape, const QString& above,
                                               const QString& below, const QStringList& columnDates)
{
    const QString text = QString(word).remove(specksAround());
    const std::vector<int> read = fieldsOf(text, shape);
    const std::vector<int> before = fieldsOf(above, shape);
    const std::vector<int> after = fieldsOf(below, shape);
    if (read.empty() || (before.empty() && after.empty()))
        return std::nullopt;
    const std::vector<TFieldOrder> orders = possibleOrders(shape, columnDates);
    for (const TFieldOrder order : orders) {
        if (dateOf(read, order))
            return std::nullopt;  // a date as read: the parser's order rules judge it
    }
    std::optional<QString> found;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (shape[i] != u'd')
            continue;
        for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
            if (text[i] == QChar(digit))
                continue;
            QString changed = text;
            changed[i] = QChar(digit);
            if (!fitsBetween(fieldsOf(changed, shape), before, after, orders))
                continue;
            if (found)
                return std::nullopt;
            found = changed;
        }
    }
    return found;
}
