#pragma once
// Number and date texts of the OFX writer. Not for use outside the ofx
// module: the public entry is TOFXParser::OFXDateToStr.

#include "textvalues/datetime.h"

#include <QString>

namespace ofxformat {

// The amount with exactly two decimals, a leading "-" when negative, no
// thousands separators and FormatSettings().DecimalSeparator. A value that
// rounds to zero is written without sign; a value that is not finite is
// written as zero.
QString AmountText(double value);

// The date text of the current target (TOFXParser::OFXDateToStr).
QString DateText(TDateTime date, const QString& qtPattern);

// The calendar date as eight digits (year, month, day); today when the
// value holds no date.
QString DateDigits(TDateTime date);

// The current moment as year, month, day, hour, minute, second (two digits
// each) and milliseconds (three digits): seventeen digits.
QString NowStamp();
// The same seventeen digits, appended to out.
void AppendNowStamp(QString& out);

}  // namespace ofxformat
