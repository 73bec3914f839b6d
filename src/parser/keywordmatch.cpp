/*
 * Each question forwards to TMatchHelper::Match and differs only in the two flags: true, true for
 * the whole text; false, true for its beginning; false, false for anywhere in it.
 */
#include "parser/keywordmatch.h"

#include "textvalues/matchhelper.h"

bool matchesExactly(const QString& text, const QString& list)
{
    return TMatchHelper::Match(text, list, true, true);
}

bool startsWithEntry(const QString& text, const QString& list)
{
    return TMatchHelper::Match(text, list, false, true);
}

bool containsEntry(const QString& text, const QString& list)
{
    return TMatchHelper::Match(text, list, false, false);
}
