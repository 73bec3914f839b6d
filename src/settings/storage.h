#pragma once
// Typed settings in one INI file. Every key lives in the section "main":
//
//   integers   decimal; "0x" hexadecimal is read too
//   Booleans   "1" / "0"; any integer other than 0 reads as true
//   floats     locale decimal separator (FormatSettings())
//   dates      locale short date format, year in full; the time is not kept
//   lists      the count under the key; the entries under "0", "1", ... in
//              the section "main_" + key (the count key is removed for an
//              empty list)
//
// A value that does not convert reads as the caller's default. Every write
// reaches the disk before it returns (see TIniFile); a write returns false
// when it could not, and the value is still kept in memory, so reads see it
// and a later write or Flush stores it. Without an assigned file reads give
// their defaults and writes store nothing (false).
//
// Keys are fixed names of the program: not empty, no surrounding blanks,
// no "=", "]" or line break. Other keys read as absent and are not written.
// Values with a line break cannot be stored on one INI line and are refused.
//
// Main thread only.

#include "textvalues/datetime.h"

#include <QString>
#include <QStringList>
#include <memory>

class TIniFile;

class TStorage {
public:
    TStorage();
    // Writes pending changes.
    virtual ~TStorage();
    TStorage(const TStorage&) = delete;
    TStorage& operator=(const TStorage&) = delete;

    // Writes pending changes of the current file, then reads the named one.
    // A missing file is no error: the first write creates it. False when
    // the pending changes could not be written (they are dropped) or the
    // new file exists but cannot be read (it is then never written).
    bool AssignFile(const QString& aFileName);
    // Empty until a file is assigned.
    QString FileName() const;
    // The folder of FileName with a trailing "/"; empty without a file.
    QString StorageFolder() const;

    QString ReadString(const QString& key, const QString& value) const;
    bool WriteString(const QString& key, const QString& value);
    int ReadInteger(const QString& key, int value) const;
    bool WriteInteger(const QString& key, int value);
    bool ReadBoolean(const QString& key, bool value) const;
    bool WriteBoolean(const QString& key, bool value);
    TDateTime ReadDate(const QString& key, TDateTime value) const;
    // False, and nothing written, for a value outside years 1 to 9999.
    bool WriteDate(const QString& key, TDateTime value);
    double ReadFloat(const QString& key, double value) const;
    bool WriteFloat(const QString& key, double value);
    // Fills value in place; leaves it unchanged without a file.
    void ReadStringList(const QString& key, QStringList& value) const;
    bool WriteStringList(const QString& key, const QStringList& value);

    bool DeleteValue(const QString& key);
    bool ValueStored(const QString& key) const;

    // Writes pending changes; true when none remain.
    bool Flush();
    // Writes pending changes and reads the file again.
    bool Reload();

private:
    bool writeRaw(const QString& key, const QString& text);

    std::unique_ptr<TIniFile> m_file;
};
