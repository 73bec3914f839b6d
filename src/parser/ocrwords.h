#pragma once
// Words of a statement's labels as OCR misreads them ("Beginnirig",
// "8alance", "Withdrawa1s", "DESCRlPTION") put back to the word meant, so
// that titles, balance lines and totals read from a scan are found by the
// same keyword lists as born-digital ones.
//
// Only for text that came from OCR: a printed word is what it says. A word
// is repaired when exactly one word of the vocabulary lies within the few
// edits its length allows, counting a digit read for a letter of its shape
// (0 O, 1 I l, 5 S, 8 B, 6 G O, 2 Z) as no edit at all. Short words must match
// but for such digits: a one-letter change makes another real word of them.

#include <QSet>
#include <QString>
#include <QStringList>

class TOcrVocabulary {
public:
    // words: any case, with or without accents; phrases are split at
    // blanks. Words shorter than kShortestWord are not kept.
    explicit TOcrVocabulary(const QStringList& words);

    // The word meant, in the case the word was read in (all capitals,
    // capitalised or small); the word itself when none or more than one
    // word of the vocabulary lies within reach, or when it is one.
    QString Repaired(const QString& word) const;

    // Every word of text repaired; blanks and signs around them stay.
    QString RepairedText(const QString& text) const;

    bool Holds(const QString& word) const;

    static constexpr int kShortestWord = 4;

private:
    QSet<QString> m_words;   // upper case
    QStringList m_ordered;   // the same, sorted, for reproducible ties
};

// Edits a word read by OCR may be away from the word meant: none for short
// words (a digit for a letter is free), one from six letters on, two from
// nine on.
int OcrEditAllowance(int length);

// The edit distance of read to meant (both upper case), a digit read for a
// letter of its shape costing nothing; stops counting past limit (returns
// limit + 1).
int OcrEditDistance(const QString& read, const QString& meant, int limit);
