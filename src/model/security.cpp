/*
 * Keeps securities in a heap list created on first registration, holding keys in insertion order
 * beside a hash from key to shared owner. Every query treats a missing list as empty. Register
 * creates the list and, once per process, a static whose destructor calls Clear at exit.
 */
#include "model/security.h"

#include <QHash>
#include <QList>
#include <memory>

namespace {

struct TSecurityList {
    QStringList keys;
    QHash<QString, std::shared_ptr<TSecurity>> byKey;
};

// Plain pointer: see the account registry for why.
constinit TSecurityList* g_securities = nullptr;

struct TSecurityRelease {
    ~TSecurityRelease() { TSecurityRegistry::Clear(); }
};

}  // namespace

bool TSecurityRegistry::Exists() { return g_securities != nullptr; }

qsizetype TSecurityRegistry::Count() { return g_securities ? g_securities->keys.size() : 0; }

QStringList TSecurityRegistry::Keys() { return g_securities ? g_securities->keys : QStringList(); }

TSecurity* TSecurityRegistry::Find(const QString& key)
{
    if (!g_securities)
        return nullptr;
    const auto it = g_securities->byKey.constFind(key);
    return it == g_securities->byKey.constEnd() ? nullptr : it.value().get();
}

TSecurity* TSecurityRegistry::Register(const QString& key)
{
    // A key already present returns its security, so keys and byKey never hold a key twice.
    if (TSecurity* known = Find(key))
        return known;
    if (!g_securities) {
        // Made before the list exists, so its destructor runs at process end even if Clear already
        // ran; deleting a null list does nothing.
        static TSecurityRelease release;
        g_securities = new TSecurityList;
    }
    auto security = std::make_shared<TSecurity>();
    g_securities->keys.append(key);
    g_securities->byKey.insert(key, security);
    return security.get();
}

void TSecurityRegistry::Clear()
{
    delete g_securities;
    g_securities = nullptr;
}
