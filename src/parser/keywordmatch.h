#pragma once
// The three ways the parser asks whether a text names one phrase of a
// keyword list (keywordlists.h). The text is normalised by the matcher
// (capitals, spaces and signs such as "." "/" ":" removed); the list is read
// as TMatchHelper reads it. Any text is accepted.

#include <QString>

// The normalised text equals a phrase.
bool matchesExactly(const QString& text, const QString& list);
// The normalised text begins with a phrase.
bool startsWithEntry(const QString& text, const QString& list);
// A phrase occurs anywhere in the normalised text.
bool containsEntry(const QString& text, const QString& list);
