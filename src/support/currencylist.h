#pragma once
// The currency codes the OFX file may name as its default currency, each
// with an English description for the currency box. Process-wide, built on
// first use, main thread only.

#include <QList>
#include <QPair>
#include <QString>

class TCurrencyList {
public:
    using TEntry = QPair<QString, QString>;  // code (three capitals), description

    // Every code once, the seven most used first, then alphabetically.
    static const QList<TEntry>& GetList();
    // The description of a code, letter case ignored; empty for an unknown
    // or empty code.
    static QString GetDescription(const QString& Currency);
    // The codes of the currency box: the seven most used, then every code
    // alphabetically (so those seven occur twice).
    static const QStringList& BoxEntries();

private:
    static void InitCurrencyList(QList<TEntry>& list);
    // An existing code keeps its place and takes the new description.
    static void AddCurrency(QList<TEntry>& list, const QString& Currency, const QString& Description);
};
