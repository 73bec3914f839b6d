#include "parser/bankdetection.h"

#include "parser/elementarena.h"
#include "parser/headerrecognition.h"
#include "parser/keywordlists.h"
#include "parser/keywordmatch.h"
#include "parser/parserstate.h"
#include "pdftext/elementcomparers.h"
#include "pdftext/textelement.h"
#include "pdftext/textline.h"
#include "pdftext/textpage.h"

#include <initializer_list>
#include <limits>

namespace {

enum class TTextTest { Contains, StartsWith, Exact };

struct TBankRule {
    std::initializer_list<int> fromCodes;  // codes the rule may replace
    TTextTest test;
    const char16_t* words;                 // keyword list text
    int newCode;
};

// Tried in this order; the first rule whose current code and text test both
// hold decides. Names are compared on the matcher's normalised text, so web
// addresses are written without their dots.
const TBankRule kBankRules[] = {
    {{0, 1}, TTextTest::Contains,
        u"\"VISA Business Platinum Avion\",\"ESSO VISA CLASSIC\",\"RBC REWARDS VISA\","
        u"\"RBC BUISNESS CASH BACK MASTERCARD\",\"RBC Rewards\",\"VISA PLATINUM\"", 15},
    {{0}, TTextTest::Contains, u"\"RBC\",\"ROYALBANKOFCANADA\"", 1},
    {{0, 2}, TTextTest::Contains, u"\"EMERALD\"", 3},
    {{0}, TTextTest::Contains, u"\"TDCANADA\",\"18009838472\",\"TDSTM\"", 3},
    {{0}, TTextTest::Contains, u"\"TDBANK\",\"TDCANADA\"", 2},
    {{0}, TTextTest::Contains, u"\"BMO\",\"Bank of Montreal\"", 26},
    {{0}, TTextTest::Contains, u"\"HSBC\"", 4},
    {{0}, TTextTest::Contains, u"\"FNBBusiness\",\"halvardfirstcom\"", 20},
    {{0}, TTextTest::StartsWith, u"\"CHASE\"", 6},
    {{0}, TTextTest::Contains, u"\"CAPITALONE\"", 5},
    {{0}, TTextTest::Exact, u"\"NAB\"", 7},
    {{0}, TTextTest::Exact, u"\"18662223456\"", 8},
    {{0}, TTextTest::Contains, u"\"wwwbrennermutualcom\"", 9},
    {{0}, TTextTest::Contains, u"\"American Express\"", 10},
    {{0}, TTextTest::Contains, u"\"PNC\"", 21},
    {{0}, TTextTest::Contains, u"\"NCB\"", 11},
    {{0}, TTextTest::Contains, u"\"ostlerbankcom\"", 12},
    {{0}, TTextTest::Contains, u"\"BBT\"", 13},
    {{0}, TTextTest::Contains, u"\"KEYBANK\"", 16},
    {{0}, TTextTest::Contains, u"\"bank of america\"", 17},
    {{0}, TTextTest::Contains, u"\"quillonfinancialcom\"", 18},
    {{0}, TTextTest::Contains, u"\"CITIZENS\"", 19},
    {{0}, TTextTest::Contains, u"\"SMILE CURRENT ACCOUNT\"", 22},
    {{0}, TTextTest::Contains, u"\"AAdvantage\"", 24},
    {{0}, TTextTest::Contains, u"\"ABSA\"", 27},
    {{0}, TTextTest::Contains, u"\"tarrowmere\"", 25},
    {{0}, TTextTest::Contains, u"\"santander\"", 23},
    {{0}, TTextTest::Contains, u"\"velmontbanknl\"", 14},
};

bool passes(const QString& s, const TBankRule& rule)
{
    // One QString per list for the whole process: the matcher caches parsed
    // lists by their text.
    const QString words = QString::fromUtf16(rule.words);
    switch (rule.test) {
    case TTextTest::Contains:
        return containsEntry(s, words);
    case TTextTest::StartsWith:
        return startsWithEntry(s, words);
    case TTextTest::Exact:
        return matchesExactly(s, words);
    }
    return false;
}

bool appliesTo(const TBankRule& rule, int code)
{
    for (int from : rule.fromCodes) {
        if (from == code)
            return true;
    }
    return false;
}

// What a recognised layout changes at once, wherever it was recognised.
void applyBankCode(int code, bool& keepHeaderOnSection)
{
    SetElementBankCode(code);
    if (code == 6 || code == 13 || code == 16)
        keepHeaderOnSection = false;
    if (code == 3 || code == 15)
        StatementKind = kStatementKindCard;
    else if (code == 20)
        StatementKind = kStatementKindBank;
}

bool isEarlyCode(int code)
{
    return code == 0 || code == 1 || code == 2;
}

// The second run of a join leaves the page; the first takes its text.
void joinNext(TPage& page, int index, TElementArena& arena)
{
    TTextElement* h = page.At(index);
    TTextElement* next = page.At(index + 1);
    h->SetValue(h->Value() + QStringLiteral(" ") + next->Value());
    arena.TakeFromPage(page, index + 1);
}

// The top of the first row of column titles on the page, or past the page
// when it has none.
int firstTitleRowTop(const TPage& page)
{
    for (int i = 0; i + 1 < page.Count(); ++i) {
        if (HeaderMatchSure(page.At(i)->Value(), page.At(i + 1)->Value(), CurrentBankCode, QString()))
            return page.At(i)->Top;
    }
    return std::numeric_limits<int>::max();
}

}  // namespace

int DetermineBank(const QString& s, int currentOption)
{
    for (const TBankRule& rule : kBankRules) {
        if (appliesTo(rule, currentOption) && passes(s, rule))
            return rule.newCode;
    }
    return currentOption;
}

int DetermineType(const QString& s, int currentType)
{
    if (currentType != kStatementKindUnknown)
        return kStatementKindUnknown;
    if (containsEntry(s, CardWords()) && !containsEntry(s, CardExceptionWords()))
        return kStatementKindCard;
    if (containsEntry(s, AccountWords()))
        return kStatementKindBank;
    return kStatementKindUnknown;
}

void DetectBankAndKind(TPage& page, TElementArena& arena, bool& keepHeaderOnSection)
{
    CurrentBankCode = DetermineBank(page.Filename, CurrentBankCode);
    // A layout named by the file keeps the same rules as one named on the
    // page; later runs cannot change such a code any more.
    applyBankCode(CurrentBankCode, keepHeaderOnSection);

    static const QString kCredit = QStringLiteral("\"CREDIT\"");
    static const QString kLimit = QStringLiteral("\"LIMIT\"");
    const int tableTop = firstTitleRowTop(page);
    for (int i = 0; i < page.Count(); ++i) {
        TTextElement* h = page.At(i);
        if (i + 1 < page.Count() && h->Value() == QLatin1String("TD")
            && page.At(i + 1)->Value() == QLatin1String("CANADA")) {
            joinNext(page, i, arena);
        }
        if (i + 1 < page.Count() && matchesExactly(h->Value(), kCredit)
            && startsWithEntry(page.At(i + 1)->Value(), kLimit)) {
            joinNext(page, i, arena);
        }
        if (isEarlyCode(CurrentBankCode)) {
            CurrentBankCode = DetermineBank(h->Value(), CurrentBankCode);
            applyBankCode(CurrentBankCode, keepHeaderOnSection);
        }
        if (CurrentBankCode == 5) {
            // This layout prints card and account words on one page; the
            // last run that names a kind decides, a run naming none keeps it.
            const int kind = DetermineType(h->Value(), kStatementKindUnknown);
            if (kind != kStatementKindUnknown)
                StatementKind = kind;
        } else if (StatementKind == kStatementKindUnknown && h->Top < tableTop) {
            // Words inside the transaction table describe transactions, not
            // the account: a 'VISA DEBIT' purchase on a current account.
            StatementKind = DetermineType(h->Value(), StatementKind);
        }
    }
}
