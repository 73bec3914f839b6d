#include "parser/normalisation.h"

#include "parser/elementarena.h"
#include "parser/keywordlists.h"
#include "parser/keywordmatch.h"
#include "parser/parserstate.h"
#include "parser/sectionwords.h"
#include "parser/statementparser.h"
#include "parser/tablemodel.h"
#include "pdftext/geometry.h"
#include "pdftext/textelement.h"
#include "pdftext/textpage.h"
#include "textvalues/datehelper.h"
#include "textvalues/matchhelper.h"
#include "textvalues/textutils.h"

#include <QHash>

#include <cstdlib>

namespace {

// A run whose top is this close to the line of its two neighbours stands on
// that line: producers round glyph positions differently within one line.
constexpr int kSnapDistance = 3;
// Tops closer than this belong to one title row when a title is split.
constexpr int kSplitTitleDistance = 2;

// The run reads as the word, as matchesExactly with a one-word list would
// answer (the word upper-cased without blanks), without building and looking
// up such a list for every run of every page.
bool isWord(const TTextElement& run, const char16_t* word)
{
    // The words are literals of this file: each one's phrase is made once.
    thread_local QHash<const char16_t*, QString> phrases;
    auto it = phrases.constFind(word);
    if (it == phrases.constEnd()) {
        QString phrase = textutils::UpperCase(QString::fromUtf16(word));
        phrase.remove(u' ');
        it = phrases.insert(word, phrase);
    }
    return TMatchHelper::NormalizeText(run.Value()) == it.value();
}

int topDistance(const TTextElement& a, const TTextElement& b)
{
    return static_cast<int>(geometry::absolute(std::int64_t {a.Top} - b.Top));
}

int widthTo(const TTextElement& h, const TTextElement& v)
{
    return geometry::difference(v.Right(), h.Left);
}

// The edits of one iteration: h is the run at index, v the run after it.
class TMerger {
public:
    TMerger(TPDFStatementParser& parser, TPage& page, int index)
        : m_parser(parser), m_page(page), m_index(index), m_h(page.At(index))
    {
    }

    TMergeOutcome run();

private:
    TTextElement* v() const { return m_page.At(m_index + 1); }
    TTextElement* g() const { return m_page.At(m_index + 2); }
    // Joins v into h: texts with a blank between them, h widened to reach
    // v's right edge (unless withWidth is false), v taken off the page.
    void join(bool withWidth = true);
    void takeNext() { m_parser.Arena().TakeFromPage(m_page, m_index + 1); }
    void openTableBeforeRows();

    void periodWordAfterTwoDates();
    void bankCodeRewrites();
    void dayMonthYear();
    void monthDay();
    void trailingMinus();
    bool titlePair() const;
    void splitColumnTitle();
    bool transactionDetailsTitle();
    void otherTitleJoins();
    void dateRange();
    void monthAndNumber();

    TPDFStatementParser& m_parser;
    TPage& m_page;
    int m_index;
    TTextElement* m_h;
};

void TMerger::join(bool withWidth)
{
    TTextElement* next = v();
    m_h->SetValue(m_h->Value() + u' ' + next->Value());
    if (withWidth)
        m_h->Width = widthTo(*m_h, *next);
    takeNext();
}

void TMerger::openTableBeforeRows()
{
    // A period printed before any row starts the statement's first real
    // table; once rows were collected the table stays.
    if (m_parser.CurrentTable()->Lines.empty())
        m_parser.FlushTable(false, QString(), false);
}

void TMerger::periodWordAfterTwoDates()
{
    TTextElement* second = v();
    TTextElement* word = g();
    if (second == nullptr || word == nullptr || !m_h->isDate() || !second->isDate())
        return;
    if (!isWord(*word, u"THROUGH") && !isWord(*word, u"TO"))
        return;
    const QString secondText = second->Value();
    second->SetValue(word->Value());
    word->SetValue(secondText);
    word->Top = second->Top;
    openTableBeforeRows();
}

void TMerger::bankCodeRewrites()
{
    const QString text = m_h->Value();
    if (CurrentBankCode == 1 && text.size() == 12 && text.left(2) == text.right(2))
        m_h->SetValue(text.left(6));
    if (CurrentBankCode == 14 && text.size() == 5 && text.at(2) == u'.')
        m_h->SetValue(QString(text).replace(u'.', u'/'));
}

void TMerger::dayMonthYear()
{
    TTextElement* next = v();
    if (next == nullptr || m_h->ElementType() != tenumber || next->Top != m_h->Top
        || !matchesExactly(next->Value(), MonthWords()))
        return;
    join(false);
    next = v();
    if (next == nullptr || !next->isWholeNumber())
        return;
    const int year = textutils::StrToIntDef(next->Value(), 0);
    if (year > 2000 && year < 2100)
        join(false);
}

void TMerger::monthDay()
{
    TTextElement* next = v();
    if (next == nullptr || m_h->ElementType() != tetext || next->Top != m_h->Top)
        return;
    if (textutils::StrToIntDef(next->Value(), 0) <= 0)
        return;
    if (matchesExactly(m_h->Value(), MonthAbbreviations()))
        join(false);
}

void TMerger::trailingMinus()
{
    TTextElement* next = v();
    if (next == nullptr || m_h->ElementType() != tenumber || next->Value() != u"-")
        return;
    m_h->SetValue(u'-' + m_h->Value());
    m_h->Width = widthTo(*m_h, *next);
    takeNext();
}

bool TMerger::titlePair() const
{
    const TTextElement& h = *m_h;
    const TTextElement& next = *v();
    return ((isWord(h, u"Serial") || isWord(h, u"Check")) && next.Value() == u"#")
        || (isWord(h, u"Daily") && isWord(next, u"Balance"))
        || (isWord(h, u"Statement") && isWord(next, u"Date"))
        || (isWord(h, u"Summary of") && isWord(next, u"Checks"))
        || (isWord(h, u"Other") && isWord(next, u"Debits"))
        || (isWord(h, u"Cardholder") && isWord(next, u"Summary"));
}

void TMerger::splitColumnTitle()
{
    TTextElement* next = v();
    if (next == nullptr || topDistance(*m_h, *next) >= kSplitTitleDistance)
        return;
    if (matchesExactly(m_h->Value() + next->Value(), SureHeaderWords()))
        join();
}

bool TMerger::transactionDetailsTitle()
{
    TTextElement* next = v();
    if (next == nullptr || !isWord(*m_h, u"Transaction") || !isWord(*next, u"details"))
        return false;
    join();
    m_parser.FlushTable(false, m_h->Value(), false);
    TCompleteTable* table = m_parser.CurrentTable();
    table->HeaderText = m_h->Value();
    table->skip = false;
    table->credits = false;
    table->checks = false;
    return true;
}

void TMerger::otherTitleJoins()
{
    TTextElement* next = v();
    if (next != nullptr && isWord(*m_h, u"Balance") && isWord(*next, u"forward"))
        join();
    next = v();
    if (next != nullptr && isWord(*m_h, u"Transactions by") && isWord(*next, u"date"))
        join();
    next = v();
    if (next != nullptr && isWord(*m_h, u"Your Transaction") && isWord(*next, u"details"))
        join();
}

void TMerger::dateRange()
{
    TTextElement* word = v();
    TTextElement* second = g();
    if (word == nullptr || second == nullptr || !m_h->isDate() || !second->isDate())
        return;
    if (!isWord(*word, u"through") && !isWord(*word, u"to"))
        return;
    join();
    join();
    openTableBeforeRows();
}

void TMerger::monthAndNumber()
{
    TTextElement* next = v();
    // Only on one line: a month name ending one line and a number starting
    // the next are two things.
    if (next == nullptr || m_h->ElementType() != tetext || !next->isWholeNumber() || next->Top != m_h->Top)
        return;
    if (!TDateHelper::HasMonth(m_h->Value()))
        return;
    m_h->SetValue(textutils::Trim(m_h->Value()) + u' ' + textutils::Trim(next->Value()));
    m_h->Width = widthTo(*m_h, *next);
    takeNext();
}

TMergeOutcome TMerger::run()
{
    periodWordAfterTwoDates();
    // The text is set again even without "=": retyping the run under the
    // walk's date settings is part of reading it.
    m_h->SetValue(QString(m_h->Value()).remove(u'='));
    bankCodeRewrites();

    if (v() == nullptr)
        return TMergeOutcome::Done;
    if (CurrentBankCode == 14) {
        TTextElement* next = v();
        const QString text = next->Value();
        if (text.size() == 5 && text.at(2) == u'.')
            next->SetValue(QString(text).replace(u'.', u'/'));
    }
    dayMonthYear();
    if (v() != nullptr)
        monthDay();
    if (v() != nullptr)
        trailingMinus();
    if (v() != nullptr && titlePair())
        join();
    splitColumnTitle();
    if (transactionDetailsTitle())
        return TMergeOutcome::ExamineAgain;
    otherTitleJoins();
    dateRange();
    monthAndNumber();
    return TMergeOutcome::Done;
}

}  // namespace

bool AlignPage(TPage& page)
{
    bool changed = false;
    for (int i = 0; i + 2 < page.Count(); ++i) {
        TTextElement& h = *page.At(i);
        TTextElement& v = *page.At(i + 1);
        TTextElement& g = *page.At(i + 2);

        if (h.Top == g.Top && h.Top != v.Top && topDistance(h, v) < kSnapDistance) {
            v.Top = h.Top;
            changed = true;
        } else if (v.Top == g.Top && v.Top != h.Top && topDistance(h, v) < kSnapDistance) {
            h.Top = v.Top;
            changed = true;
        } else if (v.Top == h.Top && h.Top != g.Top && topDistance(h, g) < kSnapDistance) {
            g.Top = v.Top;
            changed = true;
        }

        if (h.Top == v.Top && h.isAmount() && v.isDate() && h.Left < v.Left && h.Right() > v.Right()) {
            h.Left = geometry::saturate(std::int64_t {v.Right()} + 2);
            changed = true;
        }
    }
    return changed;
}

TMergeOutcome ApplyElementMerges(TPDFStatementParser& parser, TPage& page, int index)
{
    if (page.At(index) == nullptr)
        return TMergeOutcome::Done;
    return TMerger(parser, page, index).run();
}
