// Date settings, field orders and month names of TDateHelper; the reading of
// dates lives in dateconversion.cpp.

#include "textvalues/datehelper.h"

#include "textvalues/formatsettings.h"
#include "textvalues/textutils.h"

#include <QDate>

namespace {

struct TDateState {
    int statementYear = 0;
    int currentYear = 0;
    QString preferred;
    QString confirmed;
    bool dotIsSeparator = true;
    bool documentDatesUseDots = false;
};

const QStringList& defaultFormats()
{
    static const QStringList formats = QStringLiteral("m/d/y,d/m/y,y/m/d").split(u',');
    return formats;
}

int formatIndexByFirstLetter(const QString& format)
{
    if (format.isEmpty())
        return -1;
    const QChar first = format.front().toLower();
    const QStringList& formats = defaultFormats();
    for (qsizetype i = 0; i < formats.size(); ++i) {
        if (formats[i].front() == first)
            return int(i);
    }
    return -1;
}

QString defaultFormatFor(const QString& format)
{
    const int index = formatIndexByFirstLetter(format);
    return index >= 0 ? defaultFormats()[index] : defaultFormats().front();
}

int thisCalendarYear() { return YearOf(Today()); }

TDateState startState()
{
    TDateState s;
    s.statementYear = thisCalendarYear();
    s.currentYear = s.statementYear;
    // A system that writes the year first still starts with month-day-year:
    // statements rarely print year-first dates without saying so.
    const QString shortFormat = FormatSettings().ShortDateFormat;
    const bool yearFirst = textutils::UpperCase(shortFormat).startsWith(u'Y');
    s.preferred = defaultFormatFor(yearFirst ? QStringLiteral("M/D/Y") : shortFormat);
    s.confirmed = s.preferred;
    s.dotIsSeparator = true;
    return s;
}

TDateState& state()
{
    static TDateState s = startState();
    return s;
}

const QStringList& englishMonthNames()
{
    static const QStringList names {QStringLiteral("January"), QStringLiteral("February"),
        QStringLiteral("March"), QStringLiteral("April"), QStringLiteral("May"), QStringLiteral("June"),
        QStringLiteral("July"), QStringLiteral("August"), QStringLiteral("September"),
        QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
    return names;
}

struct TMonthReplacement {
    const char16_t* from;
    const char16_t* to;
    // The replacement is skipped when the upper-cased text already holds
    // this (the German name is the beginning of the English one).
    const char16_t* unlessContains;
};

// Applied in this order, each to its first occurrence, ignoring case.
constexpr TMonthReplacement kMonthReplacements[] = {
    // Afrikaans
    {u"Januarie", u"January", nullptr}, {u"Februarie", u"February", nullptr}, {u"Maart", u"March", nullptr},
    {u"Mei", u"May", nullptr}, {u"Junie", u"June", nullptr}, {u"Julie", u"July", nullptr},
    {u"Augustus", u"August", nullptr}, {u"Desember", u"December", nullptr},
    // Portuguese
    {u"janeiro", u"January", nullptr}, {u"fevereiro", u"February", nullptr}, {u"março", u"March", nullptr},
    {u"abril", u"April", nullptr}, {u"maio", u"May", nullptr}, {u"junho", u"June", nullptr},
    {u"julho", u"July", nullptr}, {u"agosto", u"August", nullptr}, {u"setembro", u"September", nullptr},
    {u"outubro", u"October", nullptr}, {u"novembro", u"November", nullptr},
    {u"dezembro", u"December", nullptr},
    // Spanish
    {u"enero", u"January", nullptr}, {u"febrero", u"February", nullptr}, {u"marzo", u"March", nullptr},
    {u"abril", u"April", nullptr}, {u"mayo", u"May", nullptr}, {u"junio", u"June", nullptr},
    {u"julio", u"July", nullptr}, {u"agosto", u"August", nullptr}, {u"septiembre", u"September", nullptr},
    {u"octubre", u"October", nullptr}, {u"noviembre", u"November", nullptr},
    {u"diciembre", u"December", nullptr},
    // French
    {u"janvier", u"January", nullptr}, {u"février", u"February", nullptr}, {u"mars", u"March", nullptr},
    {u"avril", u"April", nullptr}, {u"mai", u"May", nullptr}, {u"juin", u"June", nullptr},
    {u"juillet", u"July", nullptr}, {u"août", u"August", nullptr}, {u"septembre", u"September", nullptr},
    {u"octobre", u"October", nullptr}, {u"novembre", u"November", nullptr},
    {u"décembre", u"December", nullptr},
    // Abbreviations
    {u"fév", u"Feb", nullptr}, {u"avr", u"Apr", nullptr}, {u"aoû", u"Aug", nullptr}, {u"déc", u"Dec", nullptr},
    {u"dic", u"Dec", nullptr}, {u"juin", u"Jun", nullptr}, {u"juil", u"Jul", nullptr},
    // German
    {u"Januar", u"January", u"JANUARY"}, {u"Februar", u"February", u"FEBRUARY"}, {u"März", u"March", nullptr},
    {u"MYE", u"May", nullptr}, {u"Juni", u"June", nullptr}, {u"Juli", u"July", nullptr},
    {u"Oktober", u"October", nullptr}, {u"Dezember", u"December", nullptr},
};

// T is the beginning of the candidate; an empty candidate (a locale without
// that name) never qualifies because T has at least three characters.
bool beginsName(const QString& t, const QString& name)
{
    return !name.isEmpty() && textutils::UpperCase(name).startsWith(t);
}

}  // namespace

const QString& TDateHelper::MonthAbbreviations()
{
    static const QString list = QStringLiteral(
        "\"JAN\",\"FEB\",\"MAR\",\"APR\",\"MAY\",\"JUN\",\"JUL\",\"AUG\",\"SEP\",\"OCT\",\"NOV\",\"DEC\"");
    return list;
}

QString TDateHelper::EnglishMonthName(int month)
{
    return month >= 1 && month <= 12 ? englishMonthNames()[month - 1] : QString();
}

QString TDateHelper::EnglishMonthAbbreviation(int month) { return EnglishMonthName(month).left(3); }

QString TDateHelper::MonthToEnglish(const QString& text)
{
    struct TPrepared {
        QString from;
        QString to;
        QString unlessContains;
        // The ASCII letters of from (bit 0 = 'a'), and whether from can
        // match a plain-ASCII text at all (see textutils::IndexOfIgnoreCase).
        quint32 letters = 0;
        bool asciiMatchable = true;
    };
    // Every date conversion runs this several times: the texts are built once.
    static const QList<TPrepared> replacements = [] {
        QList<TPrepared> list;
        for (const TMonthReplacement& r : kMonthReplacements) {
            TPrepared p {QString::fromUtf16(r.from), QString::fromUtf16(r.to),
                r.unlessContains ? QString::fromUtf16(r.unlessContains) : QString()};
            p.letters = textutils::AsciiLetterMask(p.from);
            for (const QChar c : std::as_const(p.from)) {
                if (c.toCaseFolded().unicode() >= 0x80)
                    p.asciiMatchable = false;
            }
            list.append(p);
        }
        return list;
    }();
    QString s = text;
    // Most texts on a page are plain ASCII; in those a name can only be
    // found when the text holds every letter of it, which a bit mask tells
    // at once. The replacements only ever put ASCII names in.
    const bool ascii = textutils::IsAscii(s);
    quint32 present = ascii ? textutils::AsciiLetterMask(s) : 0;
    for (const TPrepared& r : replacements) {
        if (ascii && (!r.asciiMatchable || (r.letters & ~present) != 0))
            continue;
        const qsizetype at = textutils::IndexOfIgnoreCase(s, r.from);
        if (at < 0)
            continue;
        if (!r.unlessContains.isEmpty() && textutils::UpperCase(s).contains(r.unlessContains))
            continue;
        s.replace(at, r.from.size(), r.to);
        if (ascii)
            present = textutils::AsciiLetterMask(s);
    }
    return s;
}

int TDateHelper::LocateMonth(const QString& text)
{
    const QString t = textutils::Trim(textutils::UpperCase(MonthToEnglish(text)));
    if (t.size() < 3)
        return 0;
    const TFormatSettings& fs = FormatSettings();
    for (int n = 1; n <= 12; ++n) {
        const QString shortName = n <= fs.ShortMonthNames.size() ? fs.ShortMonthNames[n - 1] : QString();
        const QString longName = n <= fs.LongMonthNames.size() ? fs.LongMonthNames[n - 1] : QString();
        if (beginsName(t, EnglishMonthAbbreviation(n)) || beginsName(t, EnglishMonthName(n))
            || beginsName(t, shortName) || beginsName(t, longName))
            return n;
    }
    return 0;
}

bool TDateHelper::HasMonth(const QString& text)
{
    const int month = LocateMonth(text);
    return month >= 1 && month <= 12;
}

QStringList TDateHelper::GetDefaultDateFormats() { return defaultFormats(); }

QStringList TDateHelper::GetDateSeparators()
{
    // Rebuilt on every call (five entries), so a changed locale or dot flag
    // is always seen. A system separator that is a digit or letter would
    // take the fields themselves apart; such a locale gets the common ones.
    QStringList separators;
    const QChar system = FormatSettings().DateSeparator;
    if (!system.isNull() && !system.isLetterOrNumber())
        separators << QString(system);
    const auto add = [&separators](const QString& s) {
        if (!separators.contains(s))
            separators << s;
    };
    add(QStringLiteral("/"));
    add(QStringLiteral("-"));
    if (state().dotIsSeparator)
        add(QStringLiteral("."));
    add(QStringLiteral("'"));
    return separators;
}

int TDateHelper::GetDateFormatIndex(const QString& format)
{
    return formatIndexByFirstLetter(format.isEmpty() ? textutils::Trim(state().preferred) : format);
}

QString TDateHelper::GetDateFormatByIndex(int i) { return GetDateFormatByIndex(i, defaultFormats()); }

QString TDateHelper::GetDateFormatByIndex(int i, const QStringList& list)
{
    if (i < 0)
        i = 0;
    return i < list.size() ? list[i] : QString();
}

QString TDateHelper::GetCurrentDateFormat() { return GetDateFormatByIndex(GetDateFormatIndex(QString())); }

void TDateHelper::SetPreferredDateFormat(const QString& format)
{
    state().preferred = defaultFormatFor(format);
    state().confirmed = state().preferred;
}

void TDateHelper::SetConfirmedDateFormat(const QString& format) { state().confirmed = format; }

void TDateHelper::SetConfirmedAsPreferredDateFormat() { state().preferred = state().confirmed; }

QString TDateHelper::PreferredDateFormat() { return state().preferred; }

QString TDateHelper::ConfirmedDateFormat() { return state().confirmed; }

bool TDateHelper::RescanNeeded()
{
    return GetDateFormatIndex(state().preferred) != GetDateFormatIndex(state().confirmed);
}

int TDateHelper::CurrentYear() { return state().currentYear; }

void TDateHelper::SetCurrentYear(int year) { state().currentYear = year; }

void TDateHelper::InitCurrentYear() { state().currentYear = thisCalendarYear(); }

int TDateHelper::StatementYear() { return state().statementYear; }

void TDateHelper::SetStatementYear(int year) { state().statementYear = year; }

void TDateHelper::ConsiderDotAsSeparator(bool flag) { state().dotIsSeparator = flag; }

bool TDateHelper::DotIsDateSeparator() { return state().dotIsSeparator; }

void TDateHelper::SetDocumentDatesUseDots(bool flag) { state().documentDatesUseDots = flag; }

bool TDateHelper::DocumentDatesUseDots() { return state().documentDatesUseDots; }

QString TDateHelper::NormalizeDateFormat(const QString& pattern)
{
    QString result;
    for (const QChar c : pattern) {
        if (c == u'"')
            continue;
        const QChar upper = c.toUpper();
        if (upper == u'D' || upper == u'M' || upper == u'Y') {
            result += c;
        } else {
            result += u'"';
            result += c;
            result += u'"';
        }
    }
    return result;
}

void TDateHelper::ResetToStartState() { state() = startState(); }
