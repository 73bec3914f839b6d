// The extraction of the sample statements: every transaction a reader sees
// must be there as elements, however the statement's producer drew it.

#include "pdftexttestsupport.h"

#include "common/testpaths.h"
#include "pdftext/textelement.h"
#include "textvalues/datehelper.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <cmath>

namespace {

struct StatementCase {
    const char* name;
    int pages;
};

class StatementExtractionTest : public TExtractionTest, public ::testing::WithParamInterface<StatementCase> {
protected:
    QJsonObject truth() const
    {
        QFile file(testpaths::dataFile(QString::fromLatin1(GetParam().name) + QStringLiteral(".json")));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    TPageList pages() const
    {
        return extract(testpaths::dataFile(QString::fromLatin1(GetParam().name) + QStringLiteral(".pdf")));
    }
};

TEST_P(StatementExtractionTest, EveryTransactionAmountIsAnElement)
{
    const TPageList list = pages();
    ASSERT_EQ(static_cast<int>(list.size()), GetParam().pages);
    for (const QJsonValue& value : truth().value(QStringLiteral("transactions")).toArray()) {
        const double amount = std::fabs(value.toObject().value(QStringLiteral("amount")).toDouble());
        bool found = false;
        for (const auto& page : list) {
            for (const auto& element : page->Texts)
                found = found || (element->isAmount() && std::fabs(std::fabs(element->AmountValue()) - amount) < 0.005);
        }
        EXPECT_TRUE(found) << GetParam().name << ": amount " << amount;
    }
}

TEST_P(StatementExtractionTest, EveryPayeeStandsAtTheStartOfAnElement)
{
    const TPageList list = pages();
    for (const QJsonValue& value : truth().value(QStringLiteral("transactions")).toArray()) {
        const QString payee = value.toObject().value(QStringLiteral("payee")).toString();
        bool found = false;
        for (const auto& page : list) {
            for (const auto& element : page->Texts)
                found = found || element->Value().startsWith(payee) || element->Value().endsWith(u' ' + payee);
        }
        EXPECT_TRUE(found) << GetParam().name << ": payee " << payee.toStdString();
    }
}

TEST_P(StatementExtractionTest, EveryTransactionDayIsADateElement)
{
    const QJsonObject json = truth();
    TDateHelper::SetPreferredDateFormat(json.value(QStringLiteral("date_order")).toString().toLower());
    const TPageList list = pages();
    QSet<QString> printed;
    for (const auto& page : list) {
        for (const auto& element : page->Texts) {
            if (!element->isDate())
                continue;
            for (int year : {2023, 2024}) {
                element->SetYear(year);
                const QDate date = ToQDate(element->DateValue());
                if (date.isValid())
                    printed.insert(date.toString(Qt::ISODate));
            }
        }
    }
    for (const QJsonValue& value : json.value(QStringLiteral("transactions")).toArray()) {
        const QString day = value.toObject().value(QStringLiteral("date")).toString();
        EXPECT_TRUE(printed.contains(day)) << GetParam().name << ": date " << day.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, StatementExtractionTest,
    ::testing::Values(StatementCase {"harborview_checking_2023_05", 2}, StatementCase {"cobalt_sectioned_2024_02", 2},
        StatementCase {"tidewater_card_2023_12", 2}, StatementCase {"zuiderzee_rekening_2024_03", 2},
        StatementCase {"pennant_uk_current_2024_01", 2}, StatementCase {"marlowe_fcu_share_draft_2024_04", 1},
        StatementCase {"alder_card_2024_02", 3}, StatementCase {"ashgrove_chequing_2024_03", 1}),
    [](const ::testing::TestParamInfo<StatementCase>& info) { return std::string(info.param.name); });

class KnownElementsTest : public TExtractionTest {
protected:
    QStringList valuesIn(const char* name)
    {
        QStringList values;
        for (const auto& page : extract(testpaths::dataFile(QString::fromLatin1(name))))
            for (const auto& element : page->Texts)
                values << element->Value();
        return values;
    }
};

TEST_F(KnownElementsTest, HarborviewDropsHiddenAndRotatedText)
{
    const QStringList values = valuesIn("harborview_checking_2023_05.pdf");
    EXPECT_TRUE(values.contains(QStringLiteral("PREMIUM"))) << "two spaces end a block";
    EXPECT_TRUE(values.contains(QStringLiteral("POLICY 77-4412")));
    EXPECT_TRUE(values.contains(QStringLiteral("TRANSACTION DETAIL")));
    EXPECT_TRUE(values.contains(QStringLiteral("Page 1 of 2")));
    EXPECT_TRUE(values.contains(QStringLiteral("DOC 88314417 0001"))) << "white text of several characters stays";
    EXPECT_FALSE(values.contains(QStringLiteral("x"))) << "a lone white character goes";
    for (const QString& value : values)
        EXPECT_FALSE(value.startsWith(QStringLiteral("000"))) << "the rotated mailing code is left out";
}

TEST_F(KnownElementsTest, GlyphByGlyphStatementReadsAsWords)
{
    const QStringList values = valuesIn("alder_card_2024_02.pdf");
    EXPECT_TRUE(values.contains(QStringLiteral("AUTOMATIC PAYMENT - THANK YOU")));
    EXPECT_TRUE(values.contains(QStringLiteral("1,500.00 CR")));
    EXPECT_TRUE(values.contains(QStringLiteral("Reference Number")));
    EXPECT_TRUE(values.contains(QStringLiteral("TOTAL PAYMENTS AND OTHER CREDITS FOR THIS PERIOD")));
}

TEST_F(KnownElementsTest, RulesOfCharactersAreDropped)
{
    for (const char* name : {"marlowe_fcu_share_draft_2024_04.pdf", "ashgrove_chequing_2024_03.pdf"}) {
        for (const QString& value : valuesIn(name)) {
            EXPECT_FALSE(value.startsWith(QStringLiteral("______"))) << name;
            EXPECT_FALSE(value.startsWith(QStringLiteral("------"))) << name;
        }
    }
}

}  // namespace
