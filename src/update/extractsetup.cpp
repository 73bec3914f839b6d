#include "update/extractsetup.h"

#include "support/sharedops.h"

#include <QFile>
#include <QFileInfo>
#include <minizip/unzip.h>

namespace {

QString normalisedEntryName(const QByteArray& raw)
{
    QString name = QString::fromUtf8(raw);
    name.replace(u'\\', u'/');
    if (name.size() >= 3 && name[0].isLetter() && name[1] == u':' && name[2] == u'/')
        name.remove(0, 3);
    if (name.startsWith(u'/'))
        name.remove(0, 1);
    return name;
}

// Owns an open archive for the length of one read.
class TArchive {
public:
    explicit TArchive(const QString& path) : m_file(unzOpen64(QFile::encodeName(path).constData())) {}
    ~TArchive()
    {
        if (m_file)
            unzClose(m_file);
    }
    TArchive(const TArchive&) = delete;
    TArchive& operator=(const TArchive&) = delete;
    unzFile handle() const { return m_file; }

    // The uncompressed size the archive declares for the located entry.
    quint64 declaredSize() const { return m_declaredSize; }

    bool locate(const QString& entryName)
    {
        if (!m_file)
            return false;
        for (int status = unzGoToFirstFile(m_file); status == UNZ_OK; status = unzGoToNextFile(m_file)) {
            char name[1024];
            unz_file_info64 info;
            if (unzGetCurrentFileInfo64(m_file, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK)
                return false;
            const QByteArray raw(name, qstrnlen(name, sizeof name));
            if (normalisedEntryName(raw).compare(entryName, Qt::CaseInsensitive) == 0) {
                m_declaredSize = info.uncompressed_size;
                return true;
            }
        }
        return false;
    }

private:
    unzFile m_file;
    quint64 m_declaredSize = 0;
};

// Streams the located entry to sink; false on any error, on more than
// maxBytes, when the checksum does not match, or when the data ends before
// the declared size (the checksum is only checked at the declared end).
template <typename Sink>
bool readCurrent(const TArchive& archive, qint64 maxBytes, Sink sink)
{
    unzFile file = archive.handle();
    if (archive.declaredSize() > static_cast<quint64>(maxBytes) || unzOpenCurrentFile(file) != UNZ_OK)
        return false;
    char buffer[64 * 1024];
    qint64 total = 0;
    bool ok = true;
    for (;;) {
        const int count = unzReadCurrentFile(file, buffer, sizeof buffer);
        if (count < 0) {
            ok = false;
            break;
        }
        if (count == 0)
            break;
        total += count;
        // The declared size is not trusted: the cap counts what inflates.
        if (total > maxBytes || !sink(buffer, count)) {
            ok = false;
            break;
        }
    }
    // Reports a checksum mismatch only when the entry was read to its end.
    const int closed = unzCloseCurrentFile(file);
    return ok && closed == UNZ_OK && static_cast<quint64>(total) == archive.declaredSize();
}

}  // namespace

QString SetupTargetPath(const QString& archivePath) { return ChangeFileExt(archivePath, QString()); }

bool ReadArchiveEntry(const QString& archivePath, const QString& entryName, qint64 maxBytes, QByteArray* content)
{
    TArchive archive(archivePath);
    if (!archive.locate(entryName))
        return false;
    QByteArray data;
    const bool ok = readCurrent(archive, maxBytes, [&data](const char* bytes, int count) {
        data.append(bytes, count);
        return true;
    });
    if (ok && content)
        *content = data;
    return ok;
}

QString ExtractSetup(const QString& archivePath, qint64 maxBytes)
{
    const QString target = SetupTargetPath(archivePath);
    if (target.isEmpty() || target == archivePath)
        return {};
    TArchive archive(archivePath);
    if (!archive.locate(QFileInfo(target).fileName()))
        return {};
    QFile::remove(target);
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    const bool ok = readCurrent(archive, maxBytes, [&out](const char* bytes, int count) {
        return out.write(bytes, count) == count;
    });
    out.close();
    if (!ok || out.error() != QFileDevice::NoError) {
        QFile::remove(target);
        return {};
    }
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                       | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                       | QFileDevice::ExeOther);
    return target;
}
