// Heuristics and registry links of a transaction that nothing on the
// conversion road calls; kept apart from the plain data of the class.

#include "model/parsedtransaction.h"
#include "model/security.h"
#include "textvalues/matchhelper.h"
#include "textvalues/textutils.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// Small card purchases at these merchants are expenses: positive amounts
// for them suggest a file whose signs are reversed.
const QString kSmallPurchaseMerchants = QStringLiteral("\"STARBUCKS\",\"DONALDS\",\"SHELL\",\"EXXO\"");
// A card payment received is money in for the card.
const QString kPaymentReceived = QStringLiteral("\"PAYMENTTHANK\"");
// Purchases below this size count as coffee-shop evidence.
constexpr double kSmallPurchaseLimit = 200;

// Payees that say how money moved rather than who got it.
const QString kGenericPayees = QStringLiteral(
    "\"DEBIT PURCHASE\",\"DEBIT CARD PURCHASE\",\"Mobile Purchase Sign Based\",\"DEBIT PIN PURCHASE\","
    "\"POS PURCHASE\",\"BILL PAYMENT\",\"ACH ELECTRONIC CREDIT\",\"OTHER DECREASE\",\"INCOMING WIRE TRANSFER\"");

QString singleBlanks(const QString& text)
{
    static const QRegularExpression runOfBlanks(QStringLiteral(" {2,}"));
    QString result = text;
    result.replace(runOfBlanks, QStringLiteral(" "));
    return result;
}

QString nameKey(const QString& securityName) { return textutils::UpperCase(textutils::Trim(securityName)); }

}  // namespace

int TParsedTransaction::NeedReverse() const
{
    const QString text = textutils::UpperCase(m_memo + m_payee);
    const double amount = Amount();
    int result = 0;
    if (amount != 0 && std::abs(amount) < kSmallPurchaseLimit
        && TMatchHelper::Match(text, kSmallPurchaseMerchants, false, false))
        result = amount > 0 ? 1 : -1;
    if (amount != 0 && TMatchHelper::Match(text, kPaymentReceived, false, false))
        result = amount < 0 ? 1 : -1;
    return result;
}

void TParsedTransaction::EnhanceMemo()
{
    const QString oldPayee = m_payee;
    const QString oldMemo = m_memo;
    if (TMatchHelper::Match(oldPayee, kGenericPayees, true, true)) {
        m_payee = oldMemo;
    } else if (TMatchHelper::Match(oldPayee, kGenericPayees, false, true) && !oldMemo.isEmpty()
               && oldMemo != oldPayee) {
        m_payee = oldMemo;
        m_memo = oldMemo + u' ' + oldPayee;
    } else if (oldPayee != oldMemo && TMatchHelper::Match(oldMemo, kGenericPayees, false, true)) {
        m_memo = oldPayee + u' ' + oldMemo;
    }
    m_payee = singleBlanks(m_payee);
    m_memo = singleBlanks(m_memo);
}

void TParsedTransaction::RegisterSecurityByName()
{
    const QString key = nameKey(m_securityName);
    if (key.isEmpty())
        return;
    TSecurity* security = TSecurityRegistry::Find(key);
    if (!security) {
        security = TSecurityRegistry::Register(key);
        security->ID = QString::number(TSecurityRegistry::Count());
        security->TypeID = QStringLiteral("INTERNAL");
        security->Name = m_securityName;
        security->Ticker = m_ticker;
    } else {
        SetTicker(security->Ticker);
    }
    SetSecurityID(security->ID);
    SetSecurityType(security->TypeID);
}

void TParsedTransaction::PopulateSecurityByName()
{
    if (!TSecurityRegistry::Exists())
        return;
    if (m_securityName.isEmpty()) {
        SetSecurityID(QString());
        SetSecurityType(QString());
        return;
    }
    if (const TSecurity* security = TSecurityRegistry::Find(nameKey(m_securityName))) {
        SetSecurityID(security->ID);
        SetSecurityType(security->TypeID);
        SetTicker(security->Ticker);
    }
}

void TParsedTransaction::PopulateSecurityById()
{
    if (!TSecurityRegistry::Exists() || m_securityId.isEmpty())
        return;
    if (const TSecurity* security = TSecurityRegistry::Find(m_securityType + u':' + m_securityId)) {
        SetSecurityName(security->Name);
        SetTicker(security->Ticker);
    }
}
