#include "settings/inifile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Reads the rest of the file in pieces: a settings file is a few kilobytes,
// and asking QIODevice for the largest size at once reserves that much
// memory for every read. False when the file holds more than limit bytes
// or a read fails.
bool readBounded(QFile& file, qint64 limit, QByteArray& bytes)
{
    bytes.clear();
    char piece[64 * 1024];
    for (;;) {
        const qint64 got = file.read(piece, sizeof piece);
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        // Bounded even when the size changed since it was looked at.
        if (bytes.size() + got > limit)
            return false;
        bytes.append(piece, got);
    }
}

}  // namespace

TIniFile::TIniFile(const QString& fileName)
    : m_fileName(fileName)
{
    read();
}

TIniFile::Stamp TIniFile::currentStamp() const
{
    const QFileInfo info(m_fileName);
    Stamp stamp;
    stamp.exists = info.exists();
    if (stamp.exists) {
        stamp.size = info.size();
        stamp.modified = info.lastModified();
    }
    return stamp;
}

void TIniFile::read()
{
    m_document = TIniDocument();
    m_pending = false;
    m_writable = true;
    m_stamp = currentStamp();
    if (m_fileName.isEmpty()) {
        m_writable = false;
        return;
    }
    if (!m_stamp.exists)
        return;
    // Only a regular file is read: opening a named pipe would wait forever
    // for a writer, and a folder or device is no settings file.
    if (!QFileInfo(m_fileName).isFile() || m_stamp.size > kMaxFileBytes) {
        m_writable = false;
        return;
    }
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        m_writable = false;
        return;
    }
    QByteArray bytes;
    if (!readBounded(file, kMaxFileBytes, bytes) || file.error() != QFileDevice::NoError) {
        m_writable = false;
        return;
    }
    m_document = TIniDocument::parse(bytes);
}

bool TIniFile::write()
{
    if (!m_writable)
        return false;
    QSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = m_document.serialize();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    // commit() syncs the temporary file to disk before it replaces the target.
    if (!file.commit())
        return false;
    m_stamp = currentStamp();
    m_pending = false;
    return true;
}

bool TIniFile::change(const std::function<void(TIniDocument&)>& edit)
{
    if (!m_pending && m_writable && currentStamp() != m_stamp)
        read();
    edit(m_document);
    m_pending = true;
    return write();
}

bool TIniFile::flush()
{
    if (!m_pending)
        return true;
    return write();
}

bool TIniFile::reload()
{
    if (!flush())
        return false;
    read();
    return true;
}
