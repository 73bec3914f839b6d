// Bank detection, header recognition and row matching on the first page of
// real statement files.

#include "common/testpaths.h"
#include "parser/bankdetection.h"
#include "parser/headerrecognition.h"
#include "parser/keywordlists.h"
#include "parser/keywordmatch.h"
#include "pdftext/pdf2extractor.h"
#include "tablefixture.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

class StatementPages : public TableFixture {
protected:
    // Page 1 of a file of tests/data, in reading order, with the bank and
    // statement kind detected from it.
    TPage& firstPage(const char* name)
    {
        const QString file = testpaths::dataFile(QString::fromUtf8(name) + QStringLiteral(".pdf"));
        TPDF2Extractor::Process(file, pages);
        EXPECT_FALSE(pages.empty()) << name;
        if (pages.empty())
            pages.push_back(std::make_unique<TPage>());
        TPage& page = *pages.front();
        page.Sort(TextElementTopComparer());
        bool keepHeaderOnSection = true;
        DetectBankAndKind(page, arena, keepHeaderOnSection);
        return page;
    }

    // The first header of the page, searched as the page walk does: at the
    // first run that surely starts a header row and is followed by a title.
    int findFirstHeader(TPage& page)
    {
        for (int i = 0; i + 1 < page.Count(); ++i) {
            TTextElement* h = page.At(i);
            TTextElement* v = page.At(i + 1);
            if (!HeaderMatchSure(h->Value(), v->Value(), CurrentBankCode, table->HeaderText)
                || !containsEntry(v->Value(), HeaderWords()))
                continue;
            int index = i;
            if (FindHeader(*table, page, h, index))
                return index;
        }
        return -1;
    }

    static int expectedKind(const char* name)
    {
        QFile json(testpaths::dataFile(QString::fromUtf8(name) + QStringLiteral(".json")));
        if (!json.open(QIODevice::ReadOnly))
            return -1;
        const QString kind = QJsonDocument::fromJson(json.readAll()).object().value(u"kind").toString();
        if (kind == QLatin1String("bank"))
            return kStatementKindBank;
        if (kind == QLatin1String("card"))
            return kStatementKindCard;
        return kStatementKindUnknown;
    }

    std::vector<std::unique_ptr<TPage>> pages;
};

TEST_F(StatementPages, HarborviewHeaderAndFirstRow)
{
    TPage& page = firstPage("harborview_checking_2023_05");
    EXPECT_EQ(CurrentBankCode, 0);
    EXPECT_EQ(StatementKind, kStatementKindBank);

    const int rowStart = findFirstHeader(page);
    ASSERT_GE(rowStart, 0);
    QStringList titles = values(table->Header->Texts);
    EXPECT_EQ(titles, QStringList({"Date", "DESCRIPTION", "Withdrawals", "Deposits", "Balance"}));
    EXPECT_EQ(table->HeaderMap(), 63);

    // The first run under the header that is a date starts the first row.
    int index = rowStart;
    while (index < page.Count() && !page.At(index)->isDate())
        ++index;
    ASSERT_LT(index, page.Count());
    auto row = table->FindLine(page, page.At(index), index);
    ASSERT_EQ(row->Texts.size(), 5u);
    EXPECT_TRUE(row->Texts[0]->isDate());
    EXPECT_FALSE(row->Texts[1]->Value().isEmpty());
    // One of the two amount columns holds the amount, the balance its own.
    EXPECT_TRUE(row->Texts[2]->isAmount() || row->Texts[3]->isAmount());
    EXPECT_TRUE(row->Texts[4]->isAmount());
    EXPECT_GT(index, rowStart);
}

class StatementKindOfFile : public StatementPages,
                            public ::testing::WithParamInterface<const char*> {};

TEST_P(StatementKindOfFile, FirstPageTellsCardFromAccount)
{
    const int expected = expectedKind(GetParam());
    ASSERT_GE(expected, 0);
    firstPage(GetParam());
    // An account statement may print no account word at all (a UK current
    // account, a Dutch "rekening"): unknown counts as an account.
    if (expected == kStatementKindCard)
        EXPECT_EQ(StatementKind, kStatementKindCard) << GetParam();
    else
        EXPECT_NE(StatementKind, kStatementKindCard) << GetParam();
}

TEST_P(StatementKindOfFile, FirstPageHoldsACompleteHeader)
{
    TPage& page = firstPage(GetParam());
    ASSERT_GE(findFirstHeader(page), 0) << GetParam();
    EXPECT_TRUE(table->HeaderComplete()) << qPrintable(values(table->Header->Texts).join(u'|'));
}

INSTANTIATE_TEST_SUITE_P(Files, StatementKindOfFile,
    ::testing::Values("alder_card_2024_02", "ashgrove_chequing_2024_03", "cobalt_sectioned_2024_02",
        "harborview_checking_2023_05", "marlowe_fcu_share_draft_2024_04",
        "pennant_uk_current_2024_01", "tidewater_card_2023_12", "zuiderzee_rekening_2024_03"));

}  // namespace
