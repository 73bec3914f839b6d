#pragma once
// The guidance texts around the main window: the help panel's explanation
// of the control under the mouse, and the notice shown on the first start.
// Static, main thread only.

#include "textvalues/datetime.h"

#include <QString>
#include <QStringList>

struct THintPackage {
    QString Hint;       // shown in the help panel
    QString ButtonURL;  // address for the panel's Help button; empty: no button
};

class THintHelper {
public:
    // The hint for a control's name: the first keyword contained in it
    // (letter case ignored) wins; any other text gives the general hint.
    static THintPackage GetHint(const QString& s);

    // Every hint GetHint gives, in the table's order, the general hint last,
    // and the position of the one s picks: a translation replaces a hint by
    // its position.
    static const QStringList& HintTexts();
    static int HintIndex(const QString& s);
};

// The first-run notice's ten lines as plain text, English; "%s" in the
// third stands for today's date.
const QStringList& FirstNoticeLines();

// The first-run notice as HTML lines joined with CR LF, made from lines
// like FirstNoticeLines() (a translation's, or those by default): each is
// escaped, its "%s" becomes today as year-month-day with the locale's
// abbreviated month name (FormatSettings()), and the two headings (second
// and sixth line) get a break before them.
QString FirstNoticeText(TDateTime today, const QStringList& lines);
QString FirstNoticeText(TDateTime today);

// A day number as "2015-Mar-03": four-digit year, the locale's abbreviated
// month name, two-digit day. Empty for a value that holds no date.
QString YearMonthDayText(TDateTime date);
