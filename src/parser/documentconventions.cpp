#include "parser/documentconventions.h"

#include "pdftext/textelement.h"
#include "pdftext/textpage.h"
#include "textvalues/dateordervote.h"
#include "textvalues/datehelper.h"
#include "textvalues/formatsettings.h"
#include "textvalues/numbershape.h"

#include <algorithm>
#include <map>

namespace {

// Dotted dates are a convention of the document once printed this often;
// one stray text (a version number, a date inside a description) is not.
constexpr int kDottedDatesNeeded = 2;

// The first run of each printed line (the leftmost of runs sharing a top):
// where a statement's date column stands.
std::vector<const TTextElement*> lineStarts(const TPage& page)
{
    std::map<int, const TTextElement*> firstByTop;
    for (const std::unique_ptr<TTextElement>& element : page.Texts) {
        auto [it, inserted] = firstByTop.try_emplace(element->Top, element.get());
        if (!inserted && element->Left < it->second->Left)
            it->second = element.get();
    }
    std::vector<const TTextElement*> starts;
    starts.reserve(firstByTop.size());
    for (const auto& entry : firstByTop)
        starts.push_back(entry.second);
    return starts;
}

// Runs whose typing the dot convention can change are those with a dot;
// the others keep their type. Dates in the chosen order are typed alike
// (every order is tried), so a changed order retypes everything.
void retype(TPageList& pages, bool everything)
{
    for (const std::unique_ptr<TPage>& page : pages) {
        if (!page)
            continue;
        for (const std::unique_ptr<TTextElement>& element : page->Texts) {
            if (everything || element->Value().contains(u'.'))
                element->SetValue(element->Value());
        }
    }
}

QString votedOrder(int dayFirst, int monthFirst)
{
    if (dayFirst > monthFirst)
        return QStringLiteral("d/m/y");
    if (monthFirst > dayFirst)
        return QStringLiteral("m/d/y");
    return {};
}

}  // namespace

TDocumentConventions DetectDocumentConventions(const TPageList& pages)
{
    int commas = 0;
    int dots = 0;
    int dottedDates = 0;
    int dayFirst = 0;
    int monthFirst = 0;
    int plainDottedAtLineStart = 0;
    for (const std::unique_ptr<TPage>& page : pages) {
        if (!page)
            continue;
        for (const std::unique_ptr<TTextElement>& element : page->Texts) {
            const QString& text = element->Value();
            switch (DecimalMarkOf(text)) {
            case TDecimalMark::Comma:
                ++commas;
                break;
            case TDecimalMark::Dot:
                ++dots;
                break;
            case TDecimalMark::None:
                if (IsDottedDayMonth(text))
                    ++dottedDates;
                switch (DateOrderVoteOf(text)) {
                case TDateOrderVote::DayFirst: ++dayFirst; break;
                case TDateOrderVote::MonthFirst: ++monthFirst; break;
                case TDateOrderVote::None: break;
                }
                break;
            }
        }
        for (const TTextElement* start : lineStarts(*page)) {
            if (IsPlainDottedDayMonth(start->Value()))
                ++plainDottedAtLineStart;
        }
    }
    TDocumentConventions conventions;
    conventions.decimalSeparator = commas > dots ? u',' : u'.';
    // '14.10' in the date column of a decimal-comma document cannot be an
    // amount there: it is a day and a month.
    conventions.dottedDates = dottedDates >= kDottedDatesNeeded
        || (conventions.decimalSeparator == u',' && plainDottedAtLineStart >= kDottedDatesNeeded);
    conventions.dateOrder = votedOrder(dayFirst, monthFirst);
    conventions.dayFirst = conventions.dateOrder.isEmpty()
        ? conventions.decimalSeparator == u',' || conventions.dottedDates
        : conventions.dateOrder.startsWith(u'd');
    return conventions;
}

TDocumentConventionsScope::TDocumentConventionsScope(const TDocumentConventions& conventions, TPageList& pages)
    : m_savedDecimal(FormatSettings().DecimalSeparator)
    , m_savedThousand(FormatSettings().ThousandSeparator)
    , m_savedDottedDates(TDateHelper::DocumentDatesUseDots())
{
    FormatSettings().DecimalSeparator = conventions.decimalSeparator;
    FormatSettings().ThousandSeparator = conventions.decimalSeparator == u',' ? u'.' : u',';
    // Decided once: no run read later switches dotted dates on or off.
    TDateHelper::SetDocumentDatesUseDots(true);
    TDateHelper::ConsiderDotAsSeparator(conventions.dottedDates);

    // The document's own dates decide the order; without a telling date,
    // day-first documents never mean month first, and a year-first
    // preference is the user's explicit choice and stays.
    const int preferred = TDateHelper::GetDateFormatIndex(QString());
    QString order = conventions.dateOrder;
    if (order.isEmpty() && conventions.dayFirst && preferred == 0)
        order = QStringLiteral("d/m/y");
    const bool orderChanges = !order.isEmpty() && TDateHelper::GetDateFormatIndex(order) != preferred;
    if (!order.isEmpty())
        TDateHelper::SetPreferredDateFormat(order);
    retype(pages, orderChanges);
}

TDocumentConventionsScope::~TDocumentConventionsScope()
{
    FormatSettings().DecimalSeparator = m_savedDecimal;
    FormatSettings().ThousandSeparator = m_savedThousand;
    TDateHelper::SetDocumentDatesUseDots(m_savedDottedDates);
}
