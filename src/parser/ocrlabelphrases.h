#pragma once
// Short words of a label as OCR misreads them ("Übertrag aut Blatt 3" for
// "auf"), put back when the rest of the label reads right. The word repair
// (ocrwords.h) never touches a short word: one changed letter makes another
// real word of it. Inside a label phrase whose long words all read as
// printed, the short word can only be the phrase's own.
//
// Only for text that came from OCR. A phrase is used only when it holds at
// least kPhraseAnchors long words: with a single long word around it, a
// description could be turned into a label ("TOTAL OR" read as "TOTAL OF").

#include <QString>
#include <QStringList>

#include <vector>

class TOcrLabelPhrases {
public:
    // phrases: as written, any case, with or without accents.
    explicit TOcrLabelPhrases(const QStringList& phrases);

    // text with every short word that stands in a phrase put back, in the
    // case it was read in; text itself when nothing is to be done.
    QString Repaired(const QString& text) const;

    // Words of this many letters or fewer are short.
    static constexpr int kShortWord = 3;
    static constexpr int kPhraseAnchors = 2;

private:
    struct TPhraseWords {
        QStringList folded;   // upper case, accents dropped
        QStringList written;  // upper case, as written
    };
    std::vector<TPhraseWords> m_phrases;
};

// The phrases of the lines around a statement's table (lineclasses.h).
const TOcrLabelPhrases& StatementOcrLabelPhrases();

class TOcrVocabulary;

// text without the quote marks OCR read from specks right after a label
// word ("Date’", "Amount`"): no title or balance label ends in one, and a
// title so read is no title. Only words the vocabulary holds lose them.
QString WithoutQuotesAfterLabelWords(const QString& text, const TOcrVocabulary& vocabulary);
