#pragma once
// One INI file on disk and its text in memory.
//
// Every change is written at once: the whole text goes to a temporary file
// next to the target, is synced and then renamed over it, so a crash leaves
// either the old or the new file, never half of one. When the write fails
// the change stays in memory (reads see it) and is pending: the next write
// or flush tries again.
//
// Other programs may share the file (the maker-wide file is), so a change
// starts from the file's current text when it changed on disk since we last
// read or wrote it and nothing of ours is pending.
//
// A file we cannot read (no permission, larger than kMaxFileBytes) is never
// written either: its settings read as defaults and survive untouched.
// Main thread only.

#include "settings/inidocument.h"

#include <QDateTime>
#include <QString>
#include <functional>

class TIniFile {
public:
    // Beyond this size a file is not a settings file we wrote; it is left alone.
    static constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

    // Reads the file; a missing file is an empty text that the first
    // change creates.
    explicit TIniFile(const QString& fileName);

    const QString& fileName() const { return m_fileName; }
    const TIniDocument& document() const { return m_document; }
    // False when the file exists but could not be read; it is then never written.
    bool isWritable() const { return m_writable; }
    bool hasPendingChanges() const { return m_pending; }

    // Applies edit to the text and writes the file. False when the file
    // could not be written; the edit is kept in memory as pending.
    bool change(const std::function<void(TIniDocument&)>& edit);
    // Writes pending changes; true when nothing is pending afterwards.
    bool flush();
    // Reads the file again. Pending changes are written first; when that
    // fails they are kept and the file is not read again (false).
    bool reload();

private:
    struct Stamp {
        bool exists = false;
        qint64 size = 0;
        QDateTime modified;
        bool operator==(const Stamp&) const = default;
    };

    Stamp currentStamp() const;
    void read();
    bool write();

    QString m_fileName;
    TIniDocument m_document;
    Stamp m_stamp;
    bool m_writable = true;
    bool m_pending = false;
};
