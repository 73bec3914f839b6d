// Cancel while a scan is being read stops the whole statement: nothing of
// it reaches the list, and what the list held before stays as it was.

#include "app/convertersession.h"
#include "common/testpaths.h"
#include "pdftext/ocrpages.h"
#include "textvalues/datetime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

TEST(ScanCancel, CancelAfterTheFirstPageLeavesTheListAsItWas)
{
    const TScopedToday today(EncodeDate(2024, 6, 30));
    TConverterSession session;
    const QString before = testpaths::dataFile(QStringLiteral("harborview_checking_2023_05.pdf"));
    ASSERT_EQ(session.AddStatement(before, {}).problem, TInputProblem::None);
    const QList<TParsedTransaction*> listed = session.transactions();

    // Three scanned pages; the user presses Cancel once the first is read.
    TOcrSettings settings;
    settings.languages = QStringLiteral("eng");
    settings.cancel = std::make_shared<std::atomic<bool>>(false);
    int reported = 0;
    settings.progress = [&reported, cancel = settings.cancel](int, int) {
        ++reported;
        cancel->store(true);
    };
    const TScopedOcrSettings ocr(settings);
    const TStatementLoad load
        = session.AddStatement(testpaths::dataFile(QStringLiteral("scan_rows_three_pages.pdf")), {});

    EXPECT_EQ(reported, 1);
    EXPECT_TRUE(load.cancelled);
    EXPECT_EQ(load.added, 0);
    EXPECT_EQ(load.problem, TInputProblem::None);
    EXPECT_EQ(session.transactions(), listed);
    EXPECT_EQ(session.statementFiles(), QStringList {before});
    EXPECT_EQ(session.statementProofs().size(), 1);
}

}  // namespace
