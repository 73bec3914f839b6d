#pragma once
// The window's account number and currency boxes as defaults, not
// overrides: once statements are loaded they show what the statement
// printed (an italic text and a hint say it was read, not typed), and
// only what the user types or picks afterwards wins over each statement's
// own number and currency. The settings keep what the user had, never a
// number read from a statement.

#include "app/accountstatements.h"

#include <QObject>
#include <QString>

class QComboBox;
class TConverterSession;
class TTextTable;

class TStatementAccountBoxes : public QObject {
public:
    TStatementAccountBoxes(QComboBox* accountNumber, QComboBox* currency, QObject* parent);

    // After the list changed: the read number and currency when the list
    // holds one account that printed them, the settings' values otherwise.
    void ShowRead(const TConverterSession& session, const TTextTable& texts);

    // The user's own choices of this run (empty: the statements').
    TAccountOverrides Overrides() const;

    // What the settings keep: the values the user had or typed.
    QString SettingsAccountNumber() const;
    QString SettingsCurrency() const;

private:
    void show(QComboBox* box, const QString& value, bool read, const QString& hint);
    void setCurrency(const QString& code);

    QComboBox* m_accountNumber;
    QComboBox* m_currency;
    // The values before anything was read, restored when nothing is read.
    QString m_ownAccountNumber;
    QString m_ownCurrency;
    bool m_accountRead = false;
    bool m_currencyRead = false;
    bool m_accountTyped = false;
    bool m_currencyPicked = false;
    bool m_updating = false;
};
