/*
 * Maps a word to its month number by folding it to lower case without accents. It then tests the
 * word against per-language tables of full month names, where any beginning of three letters or
 * more counts, and against a few abbreviations that must match whole. Months are tried from
 * January on, so the first month with a fitting name wins.
 */
#include "textvalues/monthnames.h"

#include "textvalues/textutils.h"

#include <QString>

#include <array>

namespace {

// Two letters would be ambiguous: 'ma' begins both 'march' and 'may'.
constexpr qsizetype kShortestMonthWord = 3;

// Full names of each month, lower-case and without accents.
const std::array<std::initializer_list<const char16_t*>, 12> kFullNames = {{
    {u"january", u"januar", u"januari", u"janvier", u"enero", u"janeiro", u"gennaio", u"styczen", u"stycznia",
        u"январь", u"января"},
    {u"february", u"februar", u"februari", u"fevrier", u"febrero", u"fevereiro", u"febbraio", u"luty", u"lutego",
        u"февраль", u"февраля"},
    {u"march", u"marz", u"maerz", u"maart", u"mars", u"marzo", u"marco", u"marzec", u"marca", u"март", u"марта"},
    {u"april", u"avril", u"abril", u"aprile", u"kwiecien", u"kwietnia", u"апрель", u"апреля"},
    {u"may", u"mai", u"mei", u"mayo", u"maio", u"maggio", u"maj", u"maja", u"май", u"мая"},
    {u"june", u"juni", u"juin", u"junio", u"junho", u"giugno", u"czerwiec", u"czerwca", u"июнь", u"июня"},
    {u"july", u"juli", u"juillet", u"julio", u"julho", u"luglio", u"lipiec", u"lipca", u"июль", u"июля"},
    {u"august", u"augustus", u"aout", u"agosto", u"sierpien", u"sierpnia", u"август", u"августа"},
    {u"september", u"septembre", u"septiembre", u"setembro", u"settembre", u"wrzesien", u"wrzesnia",
        u"сентябрь", u"сентября"},
    {u"october", u"oktober", u"octobre", u"octubre", u"outubro", u"ottobre", u"pazdziernik", u"pazdziernika",
        u"октябрь", u"октября"},
    {u"november", u"novembre", u"noviembre", u"novembro", u"listopad", u"listopada", u"ноябрь", u"ноября"},
    {u"december", u"dezember", u"decembre", u"diciembre", u"dezembro", u"dicembre", u"grudzien", u"grudnia",
        u"декабрь", u"декабря"},
}};

// Abbreviations that are not the beginning of a full name.
const std::array<std::initializer_list<const char16_t*>, 12> kOtherAbbreviations = {{
    {}, {}, {u"mrt", u"mrz"}, {}, {}, {}, {}, {}, {}, {}, {}, {},
}};

// Lower case without accents: 'DÉC' -> 'dec', 'März' -> 'marz', 'paź' -> 'paz'.
QString folded(QStringView word)
{
    // Lower-casing comes first so that capital accented letters fold too; the name tables are
    // already in this form.
    return textutils::WithoutAccents(word.toString().toLower());
}

}  // namespace

int MonthOfWord(QStringView word)
{
    constexpr qsizetype kLongestMonthWord = 16;
    // Only one trailing dot is dropped: 'Dec.' is read as 'Dec', while 'Dec..' keeps a dot and
    // fails the letter test below.
    if (word.endsWith(u'.'))
        word.chop(1);
    if (word.size() < kShortestMonthWord || word.size() > kLongestMonthWord)
        return 0;
    for (const QChar c : word) {
        // Digits, hyphens and blanks rule the word out, so '12' or 'Jan-24' never reaches the
        // tables.
        if (!c.isLetter())
            return 0;
    }
    const QString w = folded(word);
    for (int month = 0; month < 12; ++month) {
        for (const char16_t* name : kFullNames[month]) {
            // The word must be a beginning of the name, not the reverse: 'sept' matches
            // 'september', but 'marches' matches nothing.
            if (QStringView(name).startsWith(w))
                return month + 1;
        }
        for (const char16_t* abbreviation : kOtherAbbreviations[month]) {
            if (w == QStringView(abbreviation))
                return month + 1;
        }
    }
    return 0;
}
