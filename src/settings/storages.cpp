#include "settings/storages.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString kMakerFolder = QStringLiteral("Orvanta");
const QString kMakerFileName = QStringLiteral("orvanta.ini");

// Plain pointers with constant initialisation: they stay usable while other
// statics are destroyed, whatever the order.
constinit TStorage* g_appStorage = nullptr;
constinit TStorage* g_companyStorage = nullptr;

struct TStoreRelease {
    ~TStoreRelease()
    {
        delete g_companyStorage;
        g_companyStorage = nullptr;
        delete g_appStorage;
        g_appStorage = nullptr;
    }
};

TStorage& storeOf(TStorage*& slot)
{
    if (!slot) {
        // Registered on first use, so stores outlive every static made later.
        static TStoreRelease release;
        // Past process end a store is created but never released: nothing
        // is left to release it, and a store without a file holds nothing.
        slot = new TStorage;
    }
    return *slot;
}

// The folder that holds fileName: base itself when the file is already
// there, otherwise base's maker subfolder, created when missing.
bool settingsFolder(const QString& base, const QString& fileName, QString& folder)
{
    if (QFileInfo(base + fileName).isFile()) {
        folder = base;
        return true;
    }
    folder = base + kMakerFolder + u'/';
    return QDir().mkpath(folder);
}

}  // namespace

TStorage& AppStorage() { return storeOf(g_appStorage); }

TStorage& CompanyStorage() { return storeOf(g_companyStorage); }

bool InitStorages(const QString& appName)
{
    return InitStorages(appName, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

bool InitStorages(const QString& appName, const QString& baseFolder)
{
    // Without a folder of our own there is nowhere safe to write.
    if (baseFolder.isEmpty())
        return false;
    QString base = QDir::fromNativeSeparators(baseFolder);
    if (!base.endsWith(u'/'))
        base += u'/';
    const QString appFileName = appName + QStringLiteral(".ini");
    QString appFolder;
    QString makerFolder;
    bool ok = settingsFolder(base, appFileName, appFolder);
    ok = settingsFolder(base, kMakerFileName, makerFolder) && ok;
    ok = AppStorage().AssignFile(appFolder + appFileName) && ok;
    ok = CompanyStorage().AssignFile(makerFolder + kMakerFileName) && ok;
    return ok;
}
