#pragma once
// Every existing TParsedAccount in creation order.
//
// The registry does not own accounts while the process runs: an account
// joins when created and leaves when destroyed. At process end (after every
// static created later has gone) it destroys the accounts still there, the
// last one first. Its state never becomes a destroyed object: late callers
// during process exit find an empty registry. Main thread only.

#include <QList>
#include <QString>

class TParsedAccount;

class TAccountRegistry {
public:
    static const QList<TParsedAccount*>& Accounts();
    static qsizetype Count();
    // The first account whose AccountLabel equals label (case-sensitive).
    static TParsedAccount* Find(const QString& label);
    // Find, or a new account for fileName with FileName set.
    static TParsedAccount* FindOrCreate(const QString& label, const QString& fileName);
    // Destroys every account, the last one first.
    static void Clear();

private:
    friend class TParsedAccount;
    // Returns the number of accounts after adding.
    static qsizetype add(TParsedAccount* account);
    static void remove(TParsedAccount* account);
};
