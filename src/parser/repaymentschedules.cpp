#include "parser/repaymentschedules.h"

#include "parser/tablemodel.h"
#include "pdftext/textelement.h"
#include "pdftext/textline.h"
#include "textvalues/amount.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// Printed figures agree to the cent.
constexpr double kCent = 0.005;
// Rows of a schedule needed before the tables are taken for one: a single
// row whose figures add up may do so by chance.
constexpr std::size_t kMinScheduleRows = 3;
// The instalment, its two parts and the balance left.
constexpr std::size_t kScheduleAmounts = 4;

struct TRowFigures {
    const TCompleteTable* table = nullptr;
    const TLine* line = nullptr;
    std::vector<double> amounts;  // left to right, unsigned
};

// Whether a text holds a digit, a decimal mark and a digit in a row: the
// only texts worth splitting for figures.
bool holdsDecimalFigure(const QString& text)
{
    for (qsizetype k = 1; k + 1 < text.size(); ++k) {
        const QChar mark = text.at(k);
        if ((mark == u'.' || mark == u',') && text.at(k - 1).isDigit() && text.at(k + 1).isDigit())
            return true;
    }
    return false;
}

// The figures of a row, left to right: its amount runs, and the amounts
// inside a text run where the reader joined two cells ("412.60 63.00").
std::vector<double> figuresOf(const TLine& line)
{
    std::vector<double> figures;
    for (const TTextElement* run : line.Texts) {
        if (run->isAmount()) {
            figures.push_back(std::fabs(run->AmountValue()));
            continue;
        }
        if (!run->isText() || !holdsDecimalFigure(run->Value()))
            continue;
        for (const QString& token : run->Value().split(u' ', Qt::SkipEmptyParts)) {
            double value = 0;
            if ((token.contains(u'.') || token.contains(u',')) && ParseAmount(token, value, true))
                figures.push_back(std::fabs(value));
        }
    }
    return figures;
}

bool same(double a, double b)
{
    return std::fabs(a - b) < kCent;
}

// Whether one of the amounts before the last is the sum of two others.
bool splits(const std::vector<double>& v)
{
    const std::size_t parts = v.size() - 1;
    for (std::size_t a = 0; a < parts; ++a) {
        for (std::size_t b = 0; b < parts; ++b) {
            for (std::size_t c = b + 1; c < parts; ++c) {
                if (a != b && a != c && v[b] > 0 && v[c] > 0 && same(v[a], v[b] + v[c]))
                    return true;
            }
        }
    }
    return false;
}

// Whether the balance left on this row is the previous one less one of
// this row's amounts.
bool fallsFrom(const std::vector<double>& previous, const std::vector<double>& v)
{
    const double before = previous.back();
    const double after = v.back();
    for (std::size_t k = 0; k + 1 < v.size(); ++k) {
        if (v[k] > 0 && same(after, before - v[k]))
            return true;
    }
    return false;
}

bool isScheduleRow(const TRowFigures& row)
{
    return row.amounts.size() >= kScheduleAmounts && splits(row.amounts);
}

}  // namespace

int DropRepaymentScheduleRows(const std::vector<std::unique_ptr<TCompleteTable>>& tables)
{
    std::vector<TRowFigures> rows;
    for (const std::unique_ptr<TCompleteTable>& table : tables) {
        for (const std::unique_ptr<TLine>& line : table->Lines) {
            TRowFigures row {table.get(), line.get(), figuresOf(*line)};
            if (!row.amounts.empty())
                rows.push_back(std::move(row));
        }
    }

    // Runs of rows that split and whose balance falls from the row before.
    std::vector<const TLine*> schedule;
    std::size_t start = 0;
    for (std::size_t k = 0; k <= rows.size(); ++k) {
        const bool continues = k < rows.size() && isScheduleRow(rows[k])
            && (k == start || fallsFrom(rows[k - 1].amounts, rows[k].amounts));
        if (continues)
            continue;
        if (k - start >= kMinScheduleRows) {
            for (std::size_t r = start; r < k; ++r)
                schedule.push_back(rows[r].line);
        }
        start = (k < rows.size() && isScheduleRow(rows[k])) ? k : k + 1;
    }
    if (schedule.empty())
        return 0;

    for (const std::unique_ptr<TCompleteTable>& table : tables) {
        std::erase_if(table->Lines, [&schedule](const std::unique_ptr<TLine>& line) {
            return std::find(schedule.begin(), schedule.end(), line.get()) != schedule.end();
        });
    }
    return static_cast<int>(schedule.size());
}
