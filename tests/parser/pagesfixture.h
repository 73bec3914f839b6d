#pragma once
// Pages built run by run as a statement's producer places them, the
// transactions a reading gives, and the process-wide parsing state put back
// to a known start (day-first dates) around every test.

#include "model/parsedtransaction.h"
#include "parsertestsupport.h"
#include "pdftext/textpage.h"
#include "textvalues/datehelper.h"

#include <gtest/gtest.h>

#include <QString>

#include <initializer_list>
#include <memory>

class PagesFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartParserTestState();
        TDateHelper::SetPreferredDateFormat(QStringLiteral("d/m/y"));
    }
    void TearDown() override
    {
        qDeleteAll(transactions);
        EndParserTestState();
    }

    TPage& newPage()
    {
        pages.push_back(std::make_unique<TPage>());
        pages.back()->Number = static_cast<int>(pages.size());
        return *pages.back();
    }
    static void add(TPage& page, std::initializer_list<TRun> runs)
    {
        for (const TRun& run : runs)
            AddRun(page, run);
    }

    TPageList pages;
    TTransactionList transactions;
};
