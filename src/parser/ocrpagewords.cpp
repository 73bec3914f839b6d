#include "parser/ocrpagewords.h"

#include "parser/balancelines.h"
#include "parser/columntitles.h"
#include "parser/keywordlists.h"
#include "parser/ocrwords.h"
#include "parser/sectionwords.h"
#include "parser/summarywords.h"
#include "pdftext/textelement.h"
#include "pdftext/textpage.h"

const TOcrVocabulary& StatementOcrVocabulary()
{
    static const TOcrVocabulary vocabulary([] {
        QStringList words = BalanceLinePhrases();
        for (const QString* list :
             {&HeaderWords(), &SureHeaderWords(), &HeaderNeighbourWords(), &DescriptionColumnWords(),
              &SectionEndWords(), &BalanceSummaryWords(), &SummaryLineWords(), &SummaryLineExactWords(),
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
            const QString repaired = vocabulary.RepairedText(run->Value());
            if (repaired == run->Value())
                continue;
            run->SetValue(repaired);
            ++changed;
        }
    }
    return changed;
}
