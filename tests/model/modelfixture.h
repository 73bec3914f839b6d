#pragma once
// Every model test starts and ends with empty registries, so accounts made
// by one test never answer another test's label.

#include "model/accountregistry.h"
#include "model/parsedaccount.h"
#include "model/security.h"

#include <gtest/gtest.h>

#include <QDate>

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override { clearAll(); }
    void TearDown() override { clearAll(); }

    static void clearAll()
    {
        TParsedAccount::ClearRegistry();
        TSecurityRegistry::Clear();
    }

    static TDateTime day(int year, int month, int dayOfMonth)
    {
        return double(QDate(1899, 12, 30).daysTo(QDate(year, month, dayOfMonth)));
    }
};
