#pragma once
// Taking the new program out of the downloaded update archive. The archive
// is untrusted: entry names never become paths, and sizes are capped.

#include <QByteArray>
#include <QString>

// The largest program an archive may hold (bytes); larger entries are
// treated as a broken archive rather than filling the disk.
constexpr qint64 kMaxProgramBytes = 512LL * 1024 * 1024;
// An Ed25519 signature is 64 bytes; room for a text encoding of it.
constexpr qint64 kMaxSignatureBytes = 4096;

// The program's file name inside an archive: the archive's file name
// without its extension ("Brisvel" for ".../Brisvel.zip"), matched ignoring
// letter case, so the entry "brisvel" is found.
QString SetupTargetPath(const QString& archivePath);

// Finds the entry whose name, with backslashes turned into slashes and a
// leading drive ("C:/") and slash removed, equals entryName ignoring letter
// case. Reads at most maxBytes of it; false when the archive cannot be read,
// the entry is missing, larger than maxBytes or fails its checksum.
bool ReadArchiveEntry(const QString& archivePath, const QString& entryName, qint64 maxBytes, QByteArray* content);

// Writes the program entry to SetupTargetPath(archivePath) (replacing any
// file there) and marks it executable. Returns that path, or empty when no
// complete program was written; a partial file is removed.
QString ExtractSetup(const QString& archivePath, qint64 maxBytes = kMaxProgramBytes);
