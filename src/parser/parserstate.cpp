/*
 * Holds the parse-wide bank code and statement kind, and resets both.
 */
#include "parser/parserstate.h"

int CurrentBankCode = 0;
int StatementKind = kStatementKindUnknown;

void ResetParserState()
{
    CurrentBankCode = 0;
    StatementKind = kStatementKindUnknown;
}
