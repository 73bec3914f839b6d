/*
 * Builds the statement's OCR vocabulary once, from the label phrases, the keyword lists and the
 * column titles. It then passes every text run of the OCR-read pages through three repairs in
 * turn: word repair, removal of trailing quotes, and repair of the short words of label phrases.
 * Only runs whose value changes are rewritten and counted.
 */
#include "parser/ocrpagewords.h"

#include "parser/columntitles.h"
#include "parser/keywordlists.h"
#include "parser/lineclasses.h"
#include "parser/ocrlabelphrases.h"
#include "parser/ocrwords.h"
#include "parser/sectionwords.h"
#include "pdftext/textelement.h"
#include "pdftext/textpage.h"

const TOcrVocabulary& StatementOcrVocabulary()
{
    // The lambda runs once, when the static is first initialised, so the word list is gathered
    // only on the first call.
    static const TOcrVocabulary vocabulary([] {
        QStringList words = LineLabelPhrases();
        for (const QString* list :
             {&HeaderWords(), &SureHeaderWords(), &HeaderNeighbourWords(), &DescriptionColumnWords(),
              &SectionEndWords(), &BalanceSummaryWords(),
              &WithdrawalSectionWords(), &DepositSectionWords(), &TotalsWords(), &AccountActivityWords(),
              &MonthWords()})
            words += KeywordEntries(*list);
        words += ColumnTitleWords();
        return words;
    }());
    return vocabulary;
}

int RepairOcrPageWords(TPageList& pages, const TOcrVocabulary& vocabulary)
{
    int changed = 0;
    for (const std::unique_ptr<TPage>& page : pages) {
        if (!page || !page->ReadByOcr)
            continue;
        for (const std::unique_ptr<TTextElement>& run : page->Texts) {
            if (!run->isText())
                continue;
            // Quotes are dropped after word repair, so a repaired word is tested against the
            // vocabulary. Phrase repair comes last because it needs the long words already reading
            // as printed.
            const QString repaired = StatementOcrLabelPhrases().Repaired(
                WithoutQuotesAfterLabelWords(vocabulary.RepairedText(run->Value()), vocabulary));
            if (repaired == run->Value())
                continue;
            run->SetValue(repaired);
            ++changed;
        }
    }
    return changed;
}
