// Dates in statement text: ConvertDate in every field order, with and
// without a year to use and with dots as date separators on and off, and
// the helpers built on it (FindDate, FindDateRange, month names).

#include "fuzzsupport.h"

#include "textvalues/datehelper.h"
#include "textvalues/datetime.h"

#include <cmath>

namespace {

constexpr int kYear = 2024;

// A date read from text is a valid calendar day at 13:00.
void requireDate(bool found, TDateTime date)
{
    if (!found) {
        fuzzsupport::Require(date == 0, "a text that is no date gives the date 0");
        return;
    }
    int year = 0;
    int month = 0;
    int day = 0;
    fuzzsupport::Require(DecodeDate(date, year, month, day), "a date found is a calendar day");
    fuzzsupport::Require(year >= 1902, "no year before 1902 is read");
    // The time is compared within a tolerance rather than exactly, because TimeOf returns a
    // floating-point value.
    fuzzsupport::Require(std::fabs(TimeOf(date) - kOneOClockPm) < 1e-6, "a date read from text carries 13:00");
}

void checkWith(const QString& text, const TFormatSettings& settings)
{
    const ScopedFormatSettings scoped(settings);
    // TDateHelper keeps state between calls, so it is reset and given fixed years before each run.
    // That way, the result depends only on the input and the settings.
    TDateHelper::ResetToStartState();
    TDateHelper::SetCurrentYear(kYear);
    TDateHelper::SetStatementYear(kYear);

    for (const bool dots : {true, false}) {
        TDateHelper::ConsiderDotAsSeparator(dots);
        for (const QString& format : TDateHelper::GetDefaultDateFormats()) {
            TDateHelper::SetPreferredDateFormat(format);
            // Each field order is also tried with each of these year arguments.
            for (const int yearToUse : {0, -1, 1999}) {
                // Starts at -1, so a failed conversion that leaves the date untouched breaks the
                // zero promise.
                TDateTime date = -1;
                const bool found = TDateHelper::ConvertDate(text, date, format, yearToUse);
                requireDate(found, date);
            }
            TDateTime date = -1;
            const bool found = TDateHelper::ConvertDate(text, date, QString(), 0);
            requireDate(found, date);
            // These calls are made only to exercise the routines; their results are not checked.
            TDateHelper::IsDate(text);
            // A rescan is asked for only when a date contradicted the order.
            TDateHelper::RescanNeeded();
        }
    }
    // Dots are turned back on before the finder helpers run, so their result does not depend on
    // the last loop pass.
    TDateHelper::ConsiderDotAsSeparator(true);

    TDateTime found = -1;
    const bool hasDate = TDateHelper::FindDate(text, found);
    requireDate(hasDate, found);

    TDateTime first = -1;
    TDateTime second = -1;
    if (TDateHelper::FindDateRange(text, first, second)) {
        requireDate(true, first);
        requireDate(true, second);
    } else {
        fuzzsupport::Require(first == 0 && second == 0, "no range gives two zero dates");
    }

    const int month = TDateHelper::LocateMonth(text);
    fuzzsupport::Require(month >= 0 && month <= 12, "a located month is 1..12 or 0");
    TDateHelper::HasMonth(text);
    TDateHelper::MonthToEnglish(text);
    TDateHelper::NormalizeDateFormat(text);
    // Any text is offered as the preferred order; the check below requires the preferred order to
    // stay one of the defaults.
    TDateHelper::SetPreferredDateFormat(text);
    fuzzsupport::Require(TDateHelper::GetDefaultDateFormats().contains(TDateHelper::PreferredDateFormat()),
        "the preferred order is one of the default orders");
    // -1 is allowed for a text that matches no default order.
    const int index = TDateHelper::GetDateFormatIndex(text);
    fuzzsupport::Require(index >= -1 && index < TDateHelper::GetDefaultDateFormats().size(),
        "a format index is -1 or within the default orders");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = fuzzsupport::Text(data, size);
    checkWith(text, fuzzsupport::EnglishSettings());
    checkWith(text, fuzzsupport::GermanSettings());
    // The shared helper state is reset once more, so nothing carries over to later inputs or to
    // the replay tests.
    TDateHelper::ResetToStartState();
    return 0;
}
