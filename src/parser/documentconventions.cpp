#include "parser/documentconventions.h"

#include "pdftext/textelement.h"
#include "pdftext/textpage.h"
#include "textvalues/datehelper.h"
#include "textvalues/formatsettings.h"
#include "textvalues/numbershape.h"

namespace {

// Dotted dates are a convention of the document once printed this often;
// one stray text (a version number, a date inside a description) is not.
constexpr int kDottedDatesNeeded = 2;

void retype(TPageList& pages)
{
    TDateHelper::ConsiderDotAsSeparator(true);
    for (const std::unique_ptr<TPage>& page : pages) {
        if (!page)
            continue;
        for (const std::unique_ptr<TTextElement>& element : page->Texts)
            element->SetValue(element->Value());
    }
}

}  // namespace

TDocumentConventions DetectDocumentConventions(const TPageList& pages)
{
    int commas = 0;
    int dots = 0;
    int dottedDates = 0;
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
                break;
            }
        }
    }
    TDocumentConventions conventions;
    conventions.decimalSeparator = commas > dots ? u',' : u'.';
    conventions.dottedDates = dottedDates >= kDottedDatesNeeded;
    conventions.dayFirst = conventions.decimalSeparator == u',' || conventions.dottedDates;
    return conventions;
}

TDocumentConventionsScope::TDocumentConventionsScope(const TDocumentConventions& conventions, TPageList& pages)
    : m_savedDecimal(FormatSettings().DecimalSeparator)
    , m_savedThousand(FormatSettings().ThousandSeparator)
    , m_savedDottedDates(TDateHelper::DocumentDatesUseDots())
{
    bool typingChanges = conventions.decimalSeparator != m_savedDecimal
        || conventions.dottedDates != m_savedDottedDates;
    FormatSettings().DecimalSeparator = conventions.decimalSeparator;
    FormatSettings().ThousandSeparator = conventions.decimalSeparator == u',' ? u'.' : u',';
    TDateHelper::SetDocumentDatesUseDots(conventions.dottedDates);

    // Day-first documents never mean month first; a year-first preference
    // is the user's explicit choice and stays.
    if (conventions.dayFirst && TDateHelper::GetDateFormatIndex(QString()) == 0) {
        TDateHelper::SetPreferredDateFormat(QStringLiteral("d/m/y"));
        typingChanges = true;
    }
    if (typingChanges)
        retype(pages);
}

TDocumentConventionsScope::~TDocumentConventionsScope()
{
    FormatSettings().DecimalSeparator = m_savedDecimal;
    FormatSettings().ThousandSeparator = m_savedThousand;
    TDateHelper::SetDocumentDatesUseDots(m_savedDottedDates);
}
