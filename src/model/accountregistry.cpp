#include "model/accountregistry.h"

#include "model/parsedaccount.h"

namespace {

// A plain pointer with constant initialisation stays valid while statics are
// destroyed, whatever their order; the list itself is made on first use.
constinit QList<TParsedAccount*>* g_accounts = nullptr;

struct TAccountRelease {
    ~TAccountRelease()
    {
        TAccountRegistry::Clear();
        delete g_accounts;
        g_accounts = nullptr;
    }
};

QList<TParsedAccount*>& accounts()
{
    if (!g_accounts) {
        // Made with the first account, so it runs after every static made
        // later (a window held in a static, say) is gone.
        static TAccountRelease release;
        g_accounts = new QList<TParsedAccount*>;
    }
    return *g_accounts;
}

}  // namespace

const QList<TParsedAccount*>& TAccountRegistry::Accounts() { return accounts(); }

qsizetype TAccountRegistry::Count() { return g_accounts ? g_accounts->size() : 0; }

TParsedAccount* TAccountRegistry::Find(const QString& label)
{
    if (!g_accounts)
        return nullptr;
    for (TParsedAccount* account : std::as_const(*g_accounts)) {
        if (account->AccountLabel() == label)
            return account;
    }
    return nullptr;
}

TParsedAccount* TAccountRegistry::FindOrCreate(const QString& label, const QString& fileName)
{
    if (TParsedAccount* found = Find(label))
        return found;
    TParsedAccount* account = TParsedAccount::Create(fileName);
    account->FileName = fileName;
    return account;
}

void TAccountRegistry::Clear()
{
    if (!g_accounts)
        return;
    // Each account leaves the list in its destructor.
    while (!g_accounts->isEmpty())
        delete g_accounts->last();
}

qsizetype TAccountRegistry::add(TParsedAccount* account)
{
    accounts().append(account);
    return accounts().size();
}

void TAccountRegistry::remove(TParsedAccount* account)
{
    if (!g_accounts)
        return;
    const qsizetype at = g_accounts->lastIndexOf(account);
    if (at >= 0)
        g_accounts->removeAt(at);
}
