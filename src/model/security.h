#pragma once
// Investment securities and their process-wide registry.
//
// The registry is a list of keys in insertion order, each with its security;
// it owns the securities. It comes into being with the first registration
// and is destroyed at process end (or by Clear). Keys are the upper-cased,
// trimmed security name, or a type, ":" and an identifier; they compare
// exactly. Main thread only.

#include <QString>
#include <QStringList>

class TSecurity {
public:
    QString ID;
    QString TypeID;
    QString Name;
    QString Ticker;
};

class TSecurityRegistry {
public:
    static bool Exists();
    static qsizetype Count();
    // Keys in insertion order; empty when the registry does not exist.
    static QStringList Keys();
    // The security under key, or null (also when the registry does not exist).
    static TSecurity* Find(const QString& key);
    // A new empty security under key (creating the registry), or the one
    // already there. Owned by the registry.
    static TSecurity* Register(const QString& key);
    // Destroys the registry and its securities.
    static void Clear();
};
