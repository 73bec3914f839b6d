// The settings file reader: any bytes as an INI text. The text must come
// back line for line, edits must touch only what they edit, and the typed
// reads of TStorage must answer every value without tripping, with the
// typed values surviving their own write format.

#include "fuzzsupport.h"

#include "settings/inidocument.h"
#include "settings/settingsvalues.h"
#include "settings/storage.h"

#include <cmath>

namespace {

const QString kMain = QStringLiteral("main");
const QString kListSection = QStringLiteral("main_List");

// What serialize promises for a text it did not edit: every line as it
// was, CR LF and LF alike read as the end of a line, each line ended by LF.
QByteArray linesAsWritten(const QByteArray& bytes)
{
    QByteArray out;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QByteArray line = bytes.mid(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        out += line;
        out += '\n';
        start = end + 1;
    }
    return out;
}

void checkDocument(const QByteArray& bytes)
{
    const TIniDocument doc = TIniDocument::parse(bytes);
    const QByteArray written = doc.serialize();
    QByteArray body = bytes;
    QByteArray mark;
    if (body.startsWith("\xEF\xBB\xBF")) {
        mark = body.left(3);
        body.remove(0, 3);
    }
    fuzzsupport::Require(written == mark + linesAsWritten(body), "an unedited text comes back line for line");
    const QList<std::pair<QString, QString>> before = doc.entries(kMain);
    // A CR left at the end of a line reads as part of the line end once the
    // line is written with LF, so the text may lose it; the values may not.
    fuzzsupport::Require(TIniDocument::parse(written).entries(kMain) == before, "a written text reads back the same values");
    for (const auto& [key, value] : before)
        fuzzsupport::Require(doc.value(kMain, key) == value, "value gives the first entry of a key");

    // The edits TStorage makes: one key set, one removed, a list section
    // replaced. Everything else in "main" must read as before.
    TIniDocument edited = doc;
    const QString setKey = QStringLiteral("Key");
    const QString removedKey = QStringLiteral("Gone");
    edited.setValue(kMain, setKey, QStringLiteral(" value one "));
    edited.removeKey(kMain, removedKey);
    edited.removeSection(kListSection);
    edited.appendSection(kListSection, {{QStringLiteral("0"), QStringLiteral("a")}, {QStringLiteral("1"), QString()}});

    const TIniDocument reread = TIniDocument::parse(edited.serialize());
    fuzzsupport::Require(reread.value(kMain, setKey) == QStringLiteral("value one"), "a value set reads back trimmed");
    fuzzsupport::Require(!reread.value(kMain, removedKey).has_value(), "a removed key is gone");
    const QList<std::pair<QString, QString>> list = reread.entries(kListSection);
    fuzzsupport::Require(list.size() == 2 && list[0].second == QStringLiteral("a") && list[1].second.isEmpty(),
        "a replaced section holds just its new entries");
    for (const auto& [key, value] : before) {
        if (key.compare(setKey, Qt::CaseInsensitive) == 0 || key.compare(removedKey, Qt::CaseInsensitive) == 0)
            continue;
        fuzzsupport::Require(reread.value(kMain, key) == value, "an edit leaves the other keys alone");
    }
}

// The typed readers on every value of "main", and their formats read back.
void checkValues(const QList<std::pair<QString, QString>>& entries)
{
    for (const auto& [key, text] : entries) {
        if (const std::optional<int> number = settingsvalues::ParseInteger(text))
            fuzzsupport::Require(settingsvalues::ParseInteger(settingsvalues::FormatInteger(*number)) == number,
                "an integer survives its own format");
        settingsvalues::ParseBoolean(text);
        if (const std::optional<double> number = settingsvalues::ParseFloat(text)) {
            fuzzsupport::Require(std::isfinite(*number), "a float read is finite");
            fuzzsupport::Require(settingsvalues::ParseFloat(settingsvalues::FormatFloat(*number)) == number,
                "a float survives its own format");
        }
        if (const std::optional<TDateTime> date = settingsvalues::ParseDate(text, 2024)) {
            const QString formatted = settingsvalues::FormatDate(*date);
            fuzzsupport::Require(!formatted.isEmpty(), "a date read can be written");
            fuzzsupport::Require(settingsvalues::ParseDate(formatted, 2024) == date, "a date survives its own format");
        }
    }
}

void checkStorage(const QByteArray& bytes, const QList<std::pair<QString, QString>>& entries)
{
    TStorage storage;
    storage.AssignFile(fuzzsupport::WriteScratchFile(QStringLiteral("settings.ini"), bytes));
    QStringList keys {QStringLiteral("formwidth"), QStringLiteral("CurrencyFormatList")};
    for (const auto& entry : entries)
        keys << entry.first;
    for (const QString& key : keys) {
        storage.ReadString(key, QString());
        storage.ReadInteger(key, 7);
        storage.ReadBoolean(key, true);
        storage.ReadDate(key, 0);
        storage.ReadFloat(key, 0.5);
        storage.ValueStored(key);
        QStringList list {QStringLiteral("old")};
        storage.ReadStringList(key, list);
        const int count = storage.ReadInteger(key, 0);
        fuzzsupport::Require(list.size() <= qMax(count, 0), "a list is never longer than its stored count");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    checkDocument(bytes);
    const QList<std::pair<QString, QString>> entries = TIniDocument::parse(bytes).entries(kMain);
    for (const TFormatSettings* settings : {&fuzzsupport::EnglishSettings(), &fuzzsupport::GermanSettings()}) {
        const ScopedFormatSettings scoped(*settings);
        checkValues(entries);
    }
    checkStorage(bytes, entries);
    return 0;
}
