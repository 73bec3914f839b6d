#pragma once
// Keyword lists: does a piece of page text match one phrase of a list?
//
// A keyword list is one text of comma-separated phrases, normally each in
// double quotes: "\"BALANCE\",\"SOLDE\",\"saldo\"". Before splitting, the
// whole list is upper-cased (accented letters included) and its spaces are
// removed, so "RESULTING BALANCE" is held as RESULTINGBALANCE. Phrases keep
// every other character; a phrase holding "(", ":", "." and the like can
// therefore never match a normalised text, which has lost those characters.
//
// Phrases are tried in list order. Parsed lists are cached by their text
// (one cache per thread); results are the same as parsing the list on every
// call. Both operations take any text, including huge or malformed lists.

#include <QString>
#include <QStringList>

class TMatchHelper {
public:
    // True when the normalised text matches a phrase of MatchesAsString or
    // ExtraValue (one more phrase, upper-cased, spaces kept; may be empty):
    // equals it when HasToBeExact, else contains it, at the very start when
    // HastoStartWith.
    static bool Match(const QString& text, const QString& MatchesAsString, bool HasToBeExact,
        bool HastoStartWith, const QString& ExtraValue = QString());

    // Index of the first entry of list that a phrase matches, -1 when none.
    // The earliest phrase that matches any entry wins; among its entries the
    // lowest index. Entries are only upper-cased and stripped of spaces.
    // ExcludeList (not owned, may be null): entries it holds (ignoring case)
    // are skipped, and unless dry the matched entry, upper-cased, is added.
    static int MatchList(const QStringList& list, const QString& MatchesAsString, bool HasToBeExact,
        bool HastoStartWith, const QString& ExtraValue = QString(),
        QStringList* ExcludeList = nullptr, bool dry = false);

    // The phrases of a keyword list as matching sees them (upper-cased,
    // spaces removed, comma-text split), without any extra value.
    static QStringList Phrases(const QString& MatchesAsString);

    // The text as Match compares it: punctuation and currency signs and
    // spaces removed, "payment s" kept apart as "PAYMENT_S", upper-cased.
    static QString NormalizeText(const QString& text);
};
