#pragma once
// What every parser fixture shares: runs described as the tests write them,
// and the process-wide parsing and date state put back to one known start.

#include "parser/parserstate.h"
#include "pdftext/textelement.h"
#include "pdftext/textpage.h"
#include "textvalues/datehelper.h"

#include <QString>

#include <memory>

// A run as a test describes it: 10 points high and 30 wide unless told.
struct TRun {
    const char* value;
    int left;
    int top;
    int width = 30;
    int height = 10;
};

// Month/day/year dates, current year 2024, statement year 2020, no bank
// code and a fresh parser state.
inline void StartParserTestState()
{
    TDateHelper::ResetToStartState();
    TDateHelper::SetPreferredDateFormat(QStringLiteral("m/d/y"));
    TDateHelper::SetCurrentYear(2024);
    TDateHelper::SetStatementYear(2020);
    ResetParserState();
    SetElementBankCode(0);
}

inline void EndParserTestState()
{
    ResetParserState();
    SetElementBankCode(0);
    TDateHelper::ResetToStartState();
}

inline TTextElement* AddRun(TPage& page, const TRun& run)
{
    return page.Add(
        std::make_unique<TTextElement>(QString::fromUtf8(run.value), run.top, run.left, run.height, run.width));
}
