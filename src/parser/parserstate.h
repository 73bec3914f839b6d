#pragma once
// Process-wide state of the statement being parsed. Reset at the start of
// every parse, set by bank and statement-kind detection, read by layout
// rules everywhere in the parser. Main thread only and unlocked: two parses
// must never overlap. The statement year lives in TDateHelper.

// 0 when no bank was recognised, else a layout code 1..27 (bankdetection.h).
extern int CurrentBankCode;

// What kind of statement is being read.
constexpr int kStatementKindUnknown = 0;
constexpr int kStatementKindBank = 1;
constexpr int kStatementKindCard = 2;
extern int StatementKind;

// Both back to their start values (0), as at the start of a parse.
void ResetParserState();
