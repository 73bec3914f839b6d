#pragma once
// A writer with known settings, clock and locale, and an account to hang
// transactions on.

#include "qstringprint.h"
#include "model/parsedaccount.h"
#include "model/parsedtransaction.h"
#include "output/ofxclock.h"
#include "output/ofxparser.h"
#include "textvalues/datehelper.h"
#include "textvalues/datetime.h"
#include "textvalues/formatsettings.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QStringList>

#include <optional>

// 5 March 2024 14:07:09.123 local time, five hours west of UTC.
inline QDateTime fixedNow() { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 123)); }
constexpr int kFiveHoursWest = -5 * 3600;

// A date as statements give it: the day at 13:00.
inline TDateTime statementDate(int year, int month, int day) { return EncodeDate(year, month, day) + kOneOClockPm; }

class OfxWriterFixture : public ::testing::Test {
protected:
    OfxWriterFixture() : m_clock(FixedOFXClock(fixedNow(), kFiveHoursWest)), m_format(TFormatSettings {})
    {
        TOFXParser::ResetSettings();
        TDateHelper::ResetToStartState();
        TDateHelper::SetPreferredDateFormat(QStringLiteral("m/d/y"));
        TDateHelper::SetCurrentYear(2024);
        TDateHelper::SetStatementYear(2024);
    }

    ~OfxWriterFixture() override
    {
        TParsedAccount::ClearRegistry();
        TOFXParser::ResetSettings();
        TDateHelper::ResetToStartState();
    }

    // The account of the statement, as the parser makes it: no type, no
    // identification. The registry owns it and its transactions.
    TParsedAccount* account()
    {
        if (!m_account)
            m_account = TParsedAccount::Create(QString());
        return m_account;
    }

    TParsedTransaction* transaction(TDateTime date, double amount, const QString& payee,
                                    const QString& memo = QString(), const QString& checkNum = QString())
    {
        // Dated before it joins the account, as the parser does, so that the
        // account's date range holds it.
        auto* t = new TParsedTransaction();
        t->SetDate(date);
        t->SetAmount(amount);
        t->SetPayee(payee);
        t->SetMemo(memo);
        t->SetCheckNum(checkNum);
        account()->AddTransaction(t);
        t->SetRow(int(account()->Transactions().size()));
        return t;
    }

public:
    static QStringList record(const TParsedTransaction* t)
    {
        QStringList lines;
        TOFXParser::AddTransaction(lines, t);
        return lines;
    }

    // The value of the first element line with that start tag, or nullopt
    // when the element is not written.
    static std::optional<QString> valueOf(const QStringList& lines, const QString& tag)
    {
        for (const QString& line : lines) {
            if (line.startsWith(tag))
                return line.mid(tag.size());
        }
        return std::nullopt;
    }

    static std::optional<QString> valueOf(const QStringList& lines, const char* tag)
    {
        return valueOf(lines, QString::fromLatin1(tag));
    }

private:
    ScopedOFXClock m_clock;
    ScopedFormatSettings m_format;
    TParsedAccount* m_account = nullptr;
};
