/*
 * TStorage keeps typed settings in one TIniFile held in m_file; a null m_file means no file, so
 * reads give the caller's default and writes return false. Every read goes through ReadString,
 * which looks the key up in the section "main", and the typed reads parse that text with
 * settingsvalues. Every single-value write is formatted with settingsvalues and committed by
 * writeRaw, which checks the key and text before changing the document. Lists use two places: the
 * count under the key in "main", and the entries in a section of their own named by listSection.
 */
#include "settings/storage.h"

#include "settings/inifile.h"
#include "settings/settingsvalues.h"

#include <QFileInfo>
#include <QHash>

namespace {

const QString kMainSection = QStringLiteral("main");
// Up to this count, list entries missing from a file read as empty texts.
constexpr int kMaxPaddedListLength = 10000;

// The section that holds a list's entries, e.g. key "Recent" gives "main_Recent".
QString listSection(const QString& key) { return kMainSection + u'_' + key; }

}  // namespace

TStorage::TStorage() = default;

// Flush's result is dropped here: a destructor has no way to report a failed write.
TStorage::~TStorage()
{
    if (m_file)
        m_file->flush();
}

// The old file is flushed before make_unique replaces it, because the assignment destroys the old
// TIniFile. An empty name counts as success even though nothing can be written.
bool TStorage::AssignFile(const QString& aFileName)
{
    bool ok = true;
    if (m_file)
        ok = m_file->flush();
    m_file = std::make_unique<TIniFile>(aFileName);
    return ok && (m_file->isWritable() || aFileName.isEmpty());
}

QString TStorage::FileName() const { return m_file ? m_file->fileName() : QString(); }

QString TStorage::StorageFolder() const
{
    const QString name = FileName();
    if (name.isEmpty())
        return QString();
    // For "/home/u/app.ini" the path is "/home/u" and the result is "/home/u/"; a bare "app.ini"
    // gives "./".
    QString folder = QFileInfo(name).path();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

QString TStorage::ReadString(const QString& key, const QString& value) const
{
    // An invalid key never reaches the document and reads as the default, just like an absent key.
    if (!m_file || !TIniDocument::isValidName(key))
        return value;
    return m_file->document().value(kMainSection, key).value_or(value);
}

bool TStorage::writeRaw(const QString& key, const QString& text)
{
    if (!m_file || !TIniDocument::isValidName(key) || !TIniDocument::isValidValue(text))
        return false;
    // The single check for every typed write: with no file, an invalid key or an invalid text, the
    // document is left untouched and the call returns false.
    return m_file->change([&](TIniDocument& doc) { doc.setValue(kMainSection, key, text); });
}

bool TStorage::WriteString(const QString& key, const QString& value) { return writeRaw(key, value); }

int TStorage::ReadInteger(const QString& key, int value) const
{
    // An absent key gives an empty text, which ParseInteger rejects, so the default is returned;
    // the same holds for each typed read below.
    return settingsvalues::ParseInteger(ReadString(key, QString())).value_or(value);
}

bool TStorage::WriteInteger(const QString& key, int value)
{
    return writeRaw(key, settingsvalues::FormatInteger(value));
}

bool TStorage::ReadBoolean(const QString& key, bool value) const
{
    return settingsvalues::ParseBoolean(ReadString(key, QString())).value_or(value);
}

bool TStorage::WriteBoolean(const QString& key, bool value)
{
    return writeRaw(key, settingsvalues::FormatBoolean(value));
}

TDateTime TStorage::ReadDate(const QString& key, TDateTime value) const
{
    return settingsvalues::ParseDate(ReadString(key, QString())).value_or(value);
}

bool TStorage::WriteDate(const QString& key, TDateTime value)
{
    const QString text = settingsvalues::FormatDate(value);
    // FormatDate's empty text means the year is outside 1 to 9999. It is refused rather than
    // stored, because an empty value would read back as no date.
    if (text.isEmpty())
        return false;
    return writeRaw(key, text);
}

double TStorage::ReadFloat(const QString& key, double value) const
{
    return settingsvalues::ParseFloat(ReadString(key, QString())).value_or(value);
}

bool TStorage::WriteFloat(const QString& key, double value)
{
    return writeRaw(key, settingsvalues::FormatFloat(value));
}

// The list is cleared as soon as a file is assigned, so an invalid key, a missing count or a count
// of 0 or less all leave it empty.
void TStorage::ReadStringList(const QString& key, QStringList& value) const
{
    if (!m_file)
        return;
    value.clear();
    if (!TIniDocument::isValidName(key))
        return;
    const int count = ReadInteger(key, 0);
    if (count <= 0)
        return;
    QHash<int, QString> stored;
    int lastStored = -1;
    for (const auto& [name, text] : m_file->document().entries(listSection(key))) {
        bool isNumber = false;
        // Only decimal names inside [0, count) are kept. A later entry with the same index
        // replaces an earlier one in the hash.
        const int index = name.toInt(&isNumber, 10);
        if (!isNumber || index < 0 || index >= count)
            continue;
        stored.insert(index, text);
        lastStored = qMax(lastStored, index);
    }
    // Entries missing from the section read as empty texts, but a count
    // from a damaged file must not make us build millions of them.
    const int length = count <= kMaxPaddedListLength ? count : lastStored + 1;
    value.reserve(length);
    for (int i = 0; i < length; ++i)
        value.append(stored.value(i));
}

bool TStorage::WriteStringList(const QString& key, const QStringList& value)
{
    if (!m_file || !TIniDocument::isValidName(key))
        return false;
    for (const QString& entry : value) {
        if (!TIniDocument::isValidValue(entry))
            return false;
    }
    // The count and the entries change in one call. The old section is removed first, so entries
    // past a shorter new list do not survive. An empty list removes both the key and the section.
    return m_file->change([&](TIniDocument& doc) {
        if (value.isEmpty())
            doc.removeKey(kMainSection, key);
        else
            doc.setValue(kMainSection, key, settingsvalues::FormatInteger(int(value.size())));
        const QString section = listSection(key);
        doc.removeSection(section);
        if (value.isEmpty())
            return;
        QList<std::pair<QString, QString>> entries;
        entries.reserve(value.size());
        // Entries are named "0", "1", ... in order, which is what ReadStringList parses back.
        for (qsizetype i = 0; i < value.size(); ++i)
            entries.append({QString::number(i), value[i]});
        doc.appendSection(section, entries);
    });
}

bool TStorage::DeleteValue(const QString& key)
{
    if (!m_file || !TIniDocument::isValidName(key))
        return false;
    // Removing what is not there must not create the file.
    if (!ValueStored(key) && !m_file->hasPendingChanges())
        return true;
    return m_file->change([&](TIniDocument& doc) { doc.removeKey(kMainSection, key); });
}

bool TStorage::ValueStored(const QString& key) const
{
    return m_file && TIniDocument::isValidName(key)
        && m_file->document().value(kMainSection, key).has_value();
}

// Without a file nothing can be pending, so true.
bool TStorage::Flush() { return m_file ? m_file->flush() : true; }

bool TStorage::Reload() { return m_file ? m_file->reload() : true; }
