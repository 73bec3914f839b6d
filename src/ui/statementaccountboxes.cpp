/*
 * Keeps the account number and currency boxes apart from the user's own choices. Signals from the
 * boxes set the typed and picked flags. Changes the code makes itself are fenced by m_updating so
 * that they never count as user input. ShowRead runs after the statement list changes and shows
 * either the single account's read values or the saved own values. Overrides and the Settings
 * getters then report only what the user actually set.
 */
#include "ui/statementaccountboxes.h"

#include "app/convertersession.h"
#include "i18n/texttable.h"
#include "model/accountstatement.h"
#include "ui/mainwindowtexts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSet>

TStatementAccountBoxes::TStatementAccountBoxes(QComboBox* accountNumber, QComboBox* currency, QObject* parent)
    : QObject(parent)
    , m_accountNumber(accountNumber)
    , m_currency(currency)
{
    // editTextChanged also fires when show() calls setEditText; m_updating filters those calls
    // out.
    connect(m_accountNumber, &QComboBox::editTextChanged, this, [this] {
        if (m_updating)
            return;
        m_accountTyped = true;
        show(m_accountNumber, m_accountNumber->currentText(), false, QString());
    });
    connect(m_currency, &QComboBox::currentTextChanged, this, [this] {
        if (m_updating)
            return;
        m_currencyPicked = true;
        show(m_currency, m_currency->currentText(), false, QString());
    });
}

void TStatementAccountBoxes::ShowRead(const TConverterSession& session, const TTextTable& texts)
{
    // The own value is captured only while the box shows neither a read value nor a typed one, so
    // a read number is never kept as the user's.
    if (!m_accountRead && !m_accountTyped)
        m_ownAccountNumber = m_accountNumber->currentText();
    if (!m_currencyRead && !m_currencyPicked)
        m_ownCurrency = m_currency->currentText();

    QSet<QString> keys;
    TAccountIdentity read;
    // read ends up as the last proof's identity; it is used only when every proof shares one key.
    for (const TStatementProof& p : session.statementProofs()) {
        keys.insert(p.identity.Key());
        read = p.identity;
    }
    // Example: two statements of one account give one key, so its values are shown. Two accounts
    // make several true, so the own values come back with the "read from statements" hint.
    const bool one = keys.size() == 1 && !read.Key().isEmpty();
    const bool several = keys.size() > 1;
    const auto hintFor = [&](bool wasRead) {
        if (several)
            return texts.Text(mainkey::ReadFromStatements);
        return wasRead ? texts.Text(mainkey::ReadFromStatement) : QString();
    };
    if (!m_accountTyped) {
        const QString number = one ? read.OFXAccountId() : QString();
        m_accountRead = !number.isEmpty();
        show(m_accountNumber, m_accountRead ? number : m_ownAccountNumber, m_accountRead, hintFor(m_accountRead));
    }
    if (!m_currencyPicked) {
        const QString code = one ? read.currency : QString();
        m_currencyRead = !code.isEmpty();
        show(m_currency, m_currencyRead ? code : m_ownCurrency, m_currencyRead, hintFor(m_currencyRead));
    }
}

void TStatementAccountBoxes::show(QComboBox* box, const QString& value, bool read, const QString& hint)
{
    m_updating = true;
    if (box == m_currency)
        setCurrency(value);
    else
        box->setEditText(value);
    QFont font = box->font();
    // Italic marks a read value; typed or restored values are upright.
    font.setItalic(read);
    box->setFont(font);
    box->setToolTip(hint);
    m_updating = false;
}

void TStatementAccountBoxes::setCurrency(const QString& code)
{
    // MatchFixedString matches without regard to case. An unknown code is appended as a new item.
    // An empty code with no match leaves the selection as it is.
    int index = m_currency->findText(code, Qt::MatchFixedString);
    if (index < 0 && !code.isEmpty()) {
        m_currency->addItem(code);
        index = m_currency->count() - 1;
    }
    if (index >= 0)
        m_currency->setCurrentIndex(index);
}

TAccountOverrides TStatementAccountBoxes::Overrides() const
{
    TAccountOverrides o;
    // Only values the user set become overrides, and they are trimmed; all others stay empty, so
    // each statement keeps its own values.
    if (m_accountTyped)
        o.accountId = m_accountNumber->currentText().trimmed();
    if (m_currencyPicked)
        o.currency = m_currency->currentText().trimmed();
    return o;
}

QString TStatementAccountBoxes::SettingsAccountNumber() const
{
    // While the box shows a read value, the settings get the value that was captured before it.
    return m_accountRead && !m_accountTyped ? m_ownAccountNumber : m_accountNumber->currentText();
}

QString TStatementAccountBoxes::SettingsCurrency() const
{
    return m_currencyRead && !m_currencyPicked ? m_ownCurrency : m_currency->currentText();
}
