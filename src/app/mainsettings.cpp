/*
 * Maps the main window's settings record to and from named values in a TStorage, along with the
 * fixed entry lists that stored texts are matched against. ReadMainSettings fills a TMainSettings.
 * Absent keys mostly fall back to the record's own member defaults, the date format and encoding
 * are resolved to listed entries, and geometry that was never stored stays absent rather than
 * zero. WriteMainSettings writes the record back key by key and reports whether every write
 * succeeded. IsFirstRun and MarkInstalled share the "installed" key: IsFirstRun is true until
 * MarkInstalled has stored a day number there.
 */
#include "app/mainsettings.h"

#include "textvalues/datetime.h"

#include <cmath>

namespace {

// Keys, in the order the window reads them at start.
const QString kInstalled = QStringLiteral("installed");
const QString kLanguage = QStringLiteral("language");
const QString kLoadPath = QStringLiteral("loadpath");
const QString kSavePath = QStringLiteral("savepath");
const QString kNoBodyDetection = QStringLiteral("nobodydetection");
const QString kCreditCardDetection = QStringLiteral("creditcarddetection");
const QString kInputDateFormat = QStringLiteral("inputdateformat");
const QString kEncoding = QStringLiteral("encoding");
const QString kDefaultAccountType = QStringLiteral("DefaultAccountType");
const QString kDefaultBankID = QStringLiteral("DefaultBankID");
const QString kDefaultAccountNumber = QStringLiteral("DefaultAccountNumber");
const QString kBranchNumber = QStringLiteral("BranchNumber");
const QString kPayeeMemoDuplicate = QStringLiteral("payeememoduplicate");
const QString kDefaultCurrency = QStringLiteral("DefaultCurrency");
const QString kDeterministicReference = QStringLiteral("deterministicreference");
const QString kOfxVersion = QStringLiteral("ofxversion");
const QString kOutputFormat = QStringLiteral("outputformat");
const QString kOpenAfterSave = QStringLiteral("OpenAfterSave");
const QString kCurrentProfile = QStringLiteral("CurrentProfile");
const QString kOcrLanguages = QStringLiteral("OCRLanguages");
const QString kFormTop = QStringLiteral("formtop");
const QString kFormLeft = QStringLiteral("formleft");
const QString kFormWidth = QStringLiteral("formwidth");
const QString kFormHeight = QStringLiteral("formheight");
const QString kMaximized = QStringLiteral("Maximized");
const QString kColumnWidths = QStringLiteral("ColumnWidths");
const QString kBankIDList = QStringLiteral("BankIDList");
const QString kAccountNumberList = QStringLiteral("AccountNumberList");
const QString kCurrencyFormatList = QStringLiteral("CurrencyFormatList");
const QString kSharesFormatList = QStringLiteral("SharesFormatList");
const QString kCurrencyFormat = QStringLiteral("CurrencyFormat");
const QString kSharesFormat = QStringLiteral("SharesFormat");

// Returns nullopt when the key is absent or when the two reads disagree; a stored 0 still comes
// back as 0, because both reads then yield the same number.
std::optional<int> readOptionalInteger(const TStorage& storage, const QString& key)
{
    if (!storage.ValueStored(key))
        return std::nullopt;
    // Two different defaults tell a stored number from one that does not convert.
    const int a = storage.ReadInteger(key, 0);
    const int b = storage.ReadInteger(key, 1);
    if (a != b)
        return std::nullopt;
    return a;
}

// "120,0,85": one width a column; at most a few dozen are kept.
QList<int> readColumnWidths(const TStorage& storage)
{
    // Caps the list, so a stored text with hundreds of commas still yields at most 64 entries and
    // the rest is ignored.
    constexpr int kMaxColumns = 64;
    QList<int> widths;
    const QStringList parts = storage.ReadString(kColumnWidths, QString()).split(u',');
    for (const QString& part : parts) {
        if (widths.size() == kMaxColumns)
            break;
        bool ok = false;
        const int width = part.trimmed().toInt(&ok);
        // A part that is not a number, or lies outside 1..kMaxColumnWidth, keeps its position as 0
        // so later widths stay in their columns: " 120, x, 5000, 85" gives 120, 0, 0, 85.
        widths.append(ok && width > 0 && width <= kMaxColumnWidth ? width : 0);
    }
    // Trailing zeros carry no width and are dropped: "0,90,0,0" gives 0, 90, and an empty or
    // missing value gives an empty list.
    while (!widths.isEmpty() && widths.last() == 0)
        widths.removeLast();
    return widths;
}

// Inverse of readColumnWidths: out-of-range widths are written as 0, and an empty list becomes an
// empty text, which reads back as an empty list.
QString columnWidthsText(const QList<int>& widths)
{
    QStringList parts;
    for (const int width : widths)
        parts.append(QString::number(width > 0 && width <= kMaxColumnWidth ? width : 0));
    return parts.join(u',');
}

}  // namespace

// Function-local statics are built once, on the first call, so the returned reference stays valid
// for the rest of the process; the other two lists below work the same way.
const QStringList& InputDateFormats()
{
    static const QStringList formats {QStringLiteral("M/D/Y"), QStringLiteral("D/M/Y"), QStringLiteral("Y/M/D")};
    return formats;
}

const QStringList& OFXEncodings()
{
    static const QStringList encodings {QStringLiteral("Western"), QStringLiteral("Unicode"),
                                        QStringLiteral("Hebrew"), QStringLiteral("Japanese")};
    return encodings;
}

const QStringList& OFXAccountTypes()
{
    static const QStringList types {QStringLiteral("CHECKING"), QStringLiteral("SAVINGS"), QStringLiteral("CREDIT CARD"),
                                    QStringLiteral("CREDITLINE"), QStringLiteral("INVESTMENT")};
    return types;
}

// The comparison is case-sensitive: with InputDateFormats(), "D/M/Y" returns itself, while "d/m/y"
// or an empty text returns "M/D/Y". An empty list gives an empty text.
QString SelectEntry(const QStringList& entries, const QString& text)
{
    if (entries.contains(text))
        return text;
    return entries.isEmpty() ? QString() : entries.first();
}

// A missing text and an empty list both give 0, which is the same result as a match at the first
// entry.
int SelectIndex(const QStringList& entries, const QString& text)
{
    const qsizetype index = entries.indexOf(text);
    return index < 0 ? 0 : int(index);
}

TMainSettings ReadMainSettings(const TStorage& storage, const QString& currentLanguage)
{
    // Starts from the record's member defaults; most reads pass the member itself as the fallback,
    // so an absent key keeps that default.
    TMainSettings s;
    s.language = storage.ReadString(kLanguage, currentLanguage);
    s.loadPath = storage.ReadString(kLoadPath, QString());
    s.savePath = storage.ReadString(kSavePath, QString());
    s.noBodyDetection = storage.ReadBoolean(kNoBodyDetection, s.noBodyDetection);
    s.creditCardDetection = storage.ReadBoolean(kCreditCardDetection, s.creditCardDetection);
    // Read with an empty fallback, so a missing or unknown stored format resolves through
    // SelectEntry to the first entry, "M/D/Y".
    s.inputDateFormat = SelectEntry(InputDateFormats(), storage.ReadString(kInputDateFormat, QString()));
    // An encoding text not in OFXEncodings() becomes "Western", the list's first entry;
    // defaultAccountType below is taken as stored, without such a check.
    s.encoding = SelectEntry(OFXEncodings(), storage.ReadString(kEncoding, s.encoding));
    s.defaultAccountType = storage.ReadString(kDefaultAccountType, s.defaultAccountType);
    s.defaultBankID = storage.ReadString(kDefaultBankID, s.defaultBankID);
    s.defaultAccountNumber = storage.ReadString(kDefaultAccountNumber, s.defaultAccountNumber);
    s.branchNumber = storage.ReadString(kBranchNumber, s.branchNumber);
    s.payeeMemoDuplicate = storage.ReadBoolean(kPayeeMemoDuplicate, s.payeeMemoDuplicate);
    s.defaultCurrency = storage.ReadString(kDefaultCurrency, s.defaultCurrency);
    s.deterministicReference = storage.ReadBoolean(kDeterministicReference, s.deterministicReference);
    s.ofxVersion = storage.ReadString(kOfxVersion, QString());
    s.outputFormat = storage.ReadString(kOutputFormat, s.outputFormat);
    s.openAfterSave = storage.ReadBoolean(kOpenAfterSave, s.openAfterSave);
    s.currentProfile = storage.ReadString(kCurrentProfile, QString());
    s.ocrLanguages = storage.ReadString(kOcrLanguages, QString());
    // Each geometry value stays nullopt when it is absent or not a number.
    s.formTop = readOptionalInteger(storage, kFormTop);
    s.formLeft = readOptionalInteger(storage, kFormLeft);
    s.formWidth = readOptionalInteger(storage, kFormWidth);
    s.formHeight = readOptionalInteger(storage, kFormHeight);
    s.columnWidths = readColumnWidths(storage);
    return s;
}

bool WriteMainSettings(TStorage& storage, const TMainSettings& s)
{
    // ok turns false at the first failed write and stays false; every later write is still
    // attempted, because each call runs before track sees its result.
    bool ok = true;
    auto track = [&ok](bool written) { ok = written && ok; };
    track(storage.WriteString(kInputDateFormat, s.inputDateFormat));
    // Skipping an empty path leaves the previously stored path in place instead of erasing it.
    if (!s.loadPath.isEmpty())
        track(storage.WriteString(kLoadPath, s.loadPath));
    if (!s.savePath.isEmpty())
        track(storage.WriteString(kSavePath, s.savePath));
    track(storage.WriteBoolean(kOpenAfterSave, s.openAfterSave));
    track(storage.WriteBoolean(kDeterministicReference, s.deterministicReference));
    track(storage.WriteString(kDefaultCurrency, s.defaultCurrency));
    track(storage.WriteString(kDefaultBankID, s.defaultBankID));
    track(storage.WriteString(kDefaultAccountNumber, s.defaultAccountNumber));
    track(storage.WriteStringList(kBankIDList, s.bankIDList));
    track(storage.WriteStringList(kAccountNumberList, s.accountNumberList));
    track(storage.WriteBoolean(kPayeeMemoDuplicate, s.payeeMemoDuplicate));
    track(storage.WriteString(kDefaultAccountType, s.defaultAccountType));
    track(storage.WriteString(kBranchNumber, s.branchNumber));
    track(storage.WriteString(kEncoding, s.encoding));
    track(storage.WriteString(kOfxVersion, s.ofxVersion));
    track(storage.WriteString(kOutputFormat, s.outputFormat));
    track(storage.WriteString(kOcrLanguages, s.ocrLanguages));
    track(storage.WriteString(kInputDateFormat, s.inputDateFormat));
    // A geometry value the record does not hold is not written, so the earlier stored value
    // survives.
    if (s.formTop)
        track(storage.WriteInteger(kFormTop, *s.formTop));
    if (s.formLeft)
        track(storage.WriteInteger(kFormLeft, *s.formLeft));
    if (s.formWidth)
        track(storage.WriteInteger(kFormWidth, *s.formWidth));
    if (s.formHeight)
        track(storage.WriteInteger(kFormHeight, *s.formHeight));
    track(storage.WriteBoolean(kMaximized, s.maximized));
    track(storage.WriteString(kColumnWidths, columnWidthsText(s.columnWidths)));
    // Deleting the key, rather than storing an empty text, makes the next ReadMainSettings return
    // an empty currentProfile through its empty fallback.
    if (s.currentProfile.isEmpty())
        track(storage.DeleteValue(kCurrentProfile));
    else
        track(storage.WriteString(kCurrentProfile, s.currentProfile));
    track(storage.WriteStringList(kCurrencyFormatList, s.currencyFormatList));
    track(storage.WriteString(kCurrencyFormat, s.currencyFormat));
    track(storage.WriteStringList(kSharesFormatList, s.sharesFormatList));
    track(storage.WriteString(kSharesFormat, s.sharesFormat));
    track(storage.WriteBoolean(kNoBodyDetection, s.noBodyDetection));
    track(storage.WriteBoolean(kCreditCardDetection, s.creditCardDetection));
    return ok;
}

// A missing key and a stored empty text both count as a first run.
bool IsFirstRun(const TStorage& storage) { return storage.ReadString(kInstalled, QString()).isEmpty(); }

bool MarkInstalled(TStorage& storage)
{
    // floor drops any fraction of the day before the cast, so 45123.6 is stored as the text
    // "45123".
    const auto dayNumber = static_cast<long long>(std::floor(Today()));
    return storage.WriteString(kInstalled, QString::number(dayNumber));
}
