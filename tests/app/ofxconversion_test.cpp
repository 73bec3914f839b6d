// The last check of the save road: a document that does not hold a record
// for every row handed to the writer is never written.

#include "output/ofxconversion.h"

#include "common/ofxcheck.h"
#include "model/parsedaccount.h"
#include "model/parsedtransaction.h"
#include "output/ofxparser.h"
#include "output/recordcount.h"
#include "textvalues/datetime.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class OfxConversionGuardTest : public ::testing::Test {
protected:
    void SetUp() override { TOFXParser::ResetSettings(); }
    void TearDown() override
    {
        TParsedAccount::ClearRegistry();
        TOFXParser::ResetSettings();
    }

    // A transaction of account A; the registry owns both.
    static TParsedTransaction* transaction(TParsedAccount* A, double amount)
    {
        auto* t = new TParsedTransaction();
        t->SetDate(EncodeDate(2024, 3, 1));
        t->SetAmount(amount);
        t->SetPayee(QStringLiteral("Store"));
        A->AddTransaction(t);
        return t;
    }
};

TEST_F(OfxConversionGuardTest, ADocumentMissingARowIsNotWritten)
{
    EXPECT_EQ(RecordCountFailure({3, 3}), QString());
    EXPECT_EQ(RecordCountFailure({0, 0}), QString());

    // An account of a type code no message set takes: the writer leaves its
    // row out of the document.
    TParsedAccount* statement = TParsedAccount::Create(QString());
    TParsedAccount* strange = TParsedAccount::Create(QStringLiteral("other"));
    strange->AccountType = 9;
    const QList<TParsedTransaction*> rows {transaction(statement, -5), nullptr, transaction(strange, -7),
                                           transaction(statement, 12)};

    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("kept.ofx"));
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    const QString fresh = dir.filePath(QStringLiteral("fresh.ofx"));
    for (const QString& path : {existing, fresh}) {
        QString error;
        TRecordCount count;
        EXPECT_FALSE(SaveOFXDocument(path, rows, TSaveChoices {}, &error, &count));
        // The null entry is no row.
        EXPECT_EQ(count.handed, 3);
        EXPECT_EQ(count.written, 2);
        EXPECT_EQ(error, RecordCountFailure({3, 2}));
        EXPECT_TRUE(error.contains(u'3') && error.contains(u'2')) << error.toStdString();
    }
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("keep me"));
    EXPECT_FALSE(QFile::exists(fresh));

    // Without the stray row the same rows are written.
    QString error;
    ASSERT_TRUE(SaveOFXDocument(fresh, QList<TParsedTransaction*> {rows[0], rows[3]}, TSaveChoices {}, &error))
        << error.toStdString();
    const OfxDumpResult dump = runOfxDump(fresh);
    EXPECT_TRUE(dump.ok()) << dump.describe().toStdString();
    EXPECT_EQ(dump.transactions, 2);
}

}  // namespace
