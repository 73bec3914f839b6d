#pragma once
// The output targets and text encodings the OFX writer knows.
//
// A target is identified by its position in the target list (the position
// of the user's choice in the window's Target box). Positions outside the
// list write what "Regular OFX" writes. Encodings are identified by the
// exact, case-sensitive names of the window's Encoding box; any other name
// is treated like "Western".

#include <QString>
#include <QStringList>

namespace ofxoptions {

constexpr int kRegularOFX = 0;
constexpr int kQBOnline = 1;
constexpr int kYNAB = 2;            // payee up to 255 characters
constexpr int kIBank = 3;
constexpr int kAriett = 4;          // one statement per transaction (the caller applies it)
constexpr int kMSMoney99 = 5;       // dates without milliseconds and time zone
constexpr int kGoDaddyOutright = 6;
constexpr int kPeachTree = 7;       // dates as eight digits
constexpr int kDominioContabil = 8; // no MESSAGE, LANGUAGE POR, CHECKNUM always
constexpr int kXero = 9;            // checks written as DEBIT
constexpr int kSimplyAccounting = 10;

// The eleven target names in list order.
QStringList TargetNames();

inline const QString kWestern = QStringLiteral("Western");
inline const QString kUnicode = QStringLiteral("Unicode");
inline const QString kHebrew = QStringLiteral("Hebrew");
inline const QString kJapanese = QStringLiteral("Japanese");

// The four encoding names in the order of the window's Encoding box.
QStringList EncodingNames();

}  // namespace ofxoptions
