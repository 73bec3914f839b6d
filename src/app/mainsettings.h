#pragma once
// The main window's settings as one plain record: read from the application
// store when the window is created (or the command line converts), written
// back when the window closes. The window maps it onto its controls; the
// command-line conversion uses the output choices directly.

#include "settings/storage.h"

#include <QString>
#include <QStringList>
#include <optional>

constexpr int kMaxColumnWidth = 4000;

struct TMainSettings {
    QString language;
    QString loadPath;
    QString savePath;
    bool noBodyDetection = false;
    bool creditCardDetection = true;
    QString inputDateFormat;
    QString encoding = QStringLiteral("Western");
    QString defaultAccountType = QStringLiteral("CHECKING");
    QString defaultBankID;
    QString defaultAccountNumber = QStringLiteral("10000001");
    QString branchNumber;
    bool payeeMemoDuplicate = true;
    QString defaultCurrency = QStringLiteral("USD");
    bool deterministicReference = false;
    QString ofxVersion;
    // "OFX", "QIF" or "CSV" (app/outputformat.h); anything else reads as OFX.
    QString outputFormat = QStringLiteral("OFX");
    bool openAfterSave = false;
    QString currentProfile;
    // The OCR languages of scanned statements ("deu+eng"); empty: the
    // window's language and English.
    QString ocrLanguages;

    // Window geometry; absent when never stored (the window keeps its own).
    std::optional<int> formTop;
    std::optional<int> formLeft;
    std::optional<int> formWidth;
    std::optional<int> formHeight;
    bool maximized = false;
    // Widths of the list's columns the user set, in pixels, by position;
    // 0 (or a position past the end) lets the window fit the column to its
    // texts. Read from untrusted text: values outside 1..kMaxColumnWidth
    // read as 0.
    QList<int> columnWidths;

    // Written at close only; the boxes behind them are hidden or empty.
    QStringList bankIDList;
    QStringList accountNumberList;
    QStringList currencyFormatList;
    QStringList sharesFormatList;
    QString currencyFormat;
    QString sharesFormat;
};

// Reads every setting the window restores at start, with the defaults of
// the record for what is missing or does not convert. language defaults to
// currentLanguage (the translator's language).
TMainSettings ReadMainSettings(const TStorage& storage, const QString& currentLanguage = QString());

// Writes the settings in the window's close order. loadPath and savePath
// are written only when not empty; currentProfile is deleted when empty.
// False when a value could not reach the disk.
bool WriteMainSettings(TStorage& storage, const TMainSettings& settings);

// The first start on this user account: "installed" is empty. MarkInstalled
// writes today's day number there.
bool IsFirstRun(const TStorage& storage);
bool MarkInstalled(TStorage& storage);

// The entries of the boxes a stored text selects.
const QStringList& InputDateFormats();   // "M/D/Y", "D/M/Y", "Y/M/D"
const QStringList& OFXEncodings();       // "Western", "Unicode", "Hebrew", "Japanese"
const QStringList& OFXAccountTypes();    // "CHECKING", "SAVINGS", ...

// The entry equal to text, or the first entry when there is none.
QString SelectEntry(const QStringList& entries, const QString& text);
// Position of the entry equal to text, or 0.
int SelectIndex(const QStringList& entries, const QString& text);
