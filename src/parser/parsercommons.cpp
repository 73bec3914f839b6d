#include "parser/parsercommons.h"

#include "textvalues/datehelper.h"
#include "textvalues/answermemo.h"
#include "textvalues/textutils.h"

#include <QHash>
#include <QStringList>

namespace {

// Phrases that banks put in front of the memo; nothing after them is lost.
const QStringList& memoPhrases()
{
    static const QStringList phrases {
        QStringLiteral("On-line Banking bill payment to"),
        QStringLiteral("Direct Debit to"),
        QStringLiteral("Credit Payment to"),
        QStringLiteral("Debit Card Purchase at"),
        QStringLiteral("Debit Card Purchase,"),
        QStringLiteral("Online Bill Payment,"),
        QStringLiteral("^"),
    };
    return phrases;
}

// Boilerplate that is followed by card numbers, dates or times; the order
// matters: longer markers come before the shorter ones they contain.
const QStringList& payeeMarkers()
{
    static const QStringList markers {
        QStringLiteral("REF NO"), QStringLiteral("VISA DDA PUR AUT"), QStringLiteral("VISA DDA REF AUT"),
        QStringLiteral("VISA DDA PUR"), QStringLiteral("VISA DDA REF"), QStringLiteral("CASH WITHDRAWAL"),
        QStringLiteral("DDA WITHDRAW AUT"), QStringLiteral("DDA PURCHASE AUT"),
        QStringLiteral("DEBIT CARD PURCHASE, AUT"), QStringLiteral("DEBIT CARD PAYMENT, AUT"),
        QStringLiteral("DEBIT CARD PURCHASE"), QStringLiteral("PENDING DEBIT PIN PURCHASE"),
        QStringLiteral("PENDING MOBILE WALLET AUTHORIZATION"), QStringLiteral("PENDING MOBILE WALLET PURCHASE"),
        QStringLiteral("MOBILE PURCHASE SIGN BASED"), QStringLiteral("MOBILE PURCHASE"),
        QStringLiteral("DEBIT POS, AUT"), QStringLiteral("POS PURCHASE"), QStringLiteral("CHECK CRD PURCHASE"),
        QStringLiteral("PAYPAL TRANSFER"), QStringLiteral("ONLINE TRANSFER FROM"), QStringLiteral("ONLINE TRANSFER TO"),
        QStringLiteral("RECURRING TRANSFER FROM"), QStringLiteral("RECURRING TRANSFER TO"), QStringLiteral("XXXXXX"),
        QStringLiteral("DBT CRD"), QStringLiteral("CARD NO"), QStringLiteral("DEPOSIT"), QStringLiteral("MACH ID"),
        QStringLiteral("AUT"), QStringLiteral("AT "), QStringLiteral("JAN"), QStringLiteral("FEB"),
        QStringLiteral("MAR"), QStringLiteral("APR"), QStringLiteral("MAY"), QStringLiteral("JUN"),
        QStringLiteral("JUL"), QStringLiteral("AUG"), QStringLiteral("SEP"), QStringLiteral("OCT"),
        QStringLiteral("NOV"), QStringLiteral("DEC"), QStringLiteral("EUR"), QStringLiteral("MYR"),
        QStringLiteral("GBP"), QStringLiteral("KRW"), QStringLiteral("USD"), QStringLiteral("AUD"),
        QStringLiteral("?MCC="),
    };
    return markers;
}

// Phrases that name the kind of transaction, never the payee.
const QStringList& payeePhrases()
{
    static const QStringList phrases {
        QStringLiteral("VISA DDA REF AUT"), QStringLiteral("VISA DDA PUR AUT"), QStringLiteral("VISA DDA PUR"),
        QStringLiteral("DDA PURCHASE AUT"), QStringLiteral("DDA WITHDRAW AUT"), QStringLiteral("DDA WITHDRAW"),
        QStringLiteral("DDA PURCHASE"), QStringLiteral("CCD DEBIT"),
        QStringLiteral("WITHDRAWAL DEBIT CARD VISA CHECK"), QStringLiteral("RECURRING WITHDRAWAL"),
        QStringLiteral("CCD DEPOSIT"), QStringLiteral("CCD DEBIT"), QStringLiteral("ACH DEBIT"),
        QStringLiteral("ACH CREDIT"), QStringLiteral("POS DEBIT"), QStringLiteral("ACH ELECTRONIC DEBIT"),
        QStringLiteral("ACH ELECTRONIC CREDIT"), QStringLiteral("Bill Payment"),
        QStringLiteral("Incoming wire Transfer"), QStringLiteral("Incoming Wire Transactions"),
        QStringLiteral("Wire From"), QStringLiteral("ELECTRONIC PMT-WEB"), QStringLiteral("eTransfer Debit"),
        QStringLiteral("Store Purchase"), QStringLiteral("DEBIT CARD PURCHASE"), QStringLiteral("DEBIT PIN PURCHASE"),
        QStringLiteral("ACH PMT"), QStringLiteral("Pending DEBIT PURCHASE"), QStringLiteral("DIRECT DEBIT"),
        QStringLiteral("PENDING AUTHORIZATION"), QStringLiteral("PENDING DEBIT PIN PURCHASE"),
        QStringLiteral("PENDING PIN PURCHASE"), QStringLiteral("PENDING MOBILE WALLET AUTHORIZATION"),
        QStringLiteral("ACB CREDIT"), QStringLiteral("IBANK PAYMENT TO ABSA BANK"),
        QStringLiteral("CREDIT TRANSFER"), QStringLiteral("PAYMENT RECEIVED"),
        // Single words only count as a whole word followed by more text.
        QStringLiteral("CHECKCARD "), QStringLiteral("CKCD "), QStringLiteral("XXXX "), QStringLiteral("DEBIT "),
        QStringLiteral("CARD "), QStringLiteral("PURCHASE "), QStringLiteral("OUTWARD "), QStringLiteral("INWARD "),
        QStringLiteral("PAYMENT "), QStringLiteral("RECEIVED "), QStringLiteral("CHQ "),
    };
    return phrases;
}

const QStringList& checkWords()
{
    static const QStringList words {
        QStringLiteral("CHECK"), QStringLiteral("CHEQUE"), QStringLiteral("CHQ"), QStringLiteral("CHK"),
        // French, German, Italian, Polish; accents kept by the ASCII upper-casing
        QString::fromUtf16(u"CH\u00C8QUE"), QString::fromUtf16(u"CH\u00E8QUE"), QStringLiteral("SCHECK"),
        QStringLiteral("ASSEGNO"), QStringLiteral("CZEK"),
    };
    return words;
}

bool isAsciiDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

// A phrase list with the letters of each phrase (textutils::AsciiLetterMask).
struct TMaskedPhrases {
    const QStringList& phrases;
    QList<quint32> letters;
};

TMaskedPhrases masked(const QStringList& phrases)
{
    TMaskedPhrases result {phrases, {}};
    result.letters.reserve(phrases.size());
    for (const QString& phrase : phrases)
        result.letters.append(textutils::AsciiLetterMask(phrase));
    return result;
}

const TMaskedPhrases& maskedMemoPhrases()
{
    static const TMaskedPhrases phrases = masked(memoPhrases());
    return phrases;
}

const TMaskedPhrases& maskedPayeeMarkers()
{
    static const TMaskedPhrases markers = masked(payeeMarkers());
    return markers;
}

const TMaskedPhrases& maskedPayeePhrases()
{
    static const TMaskedPhrases phrases = masked(payeePhrases());
    return phrases;
}

QString removeEvery(QString text, const TMaskedPhrases& list)
{
    // In a plain-ASCII text an ASCII phrase, in any case, can only stand
    // where the text holds each of its letters; the text's letters before
    // a removal are a superset of those after it, so one mask serves.
    const bool ascii = textutils::IsAscii(text);
    const quint32 present = ascii ? textutils::AsciiLetterMask(text) : 0;
    for (qsizetype i = 0; i < list.phrases.size(); ++i) {
        if (ascii && (list.letters[i] & ~present) != 0 && textutils::IsAscii(list.phrases[i]))
            continue;
        const QString& phrase = list.phrases[i];
        // Looking first is much cheaper than Qt's removal when, as nearly
        // always, the phrase is not there.
        if (textutils::IndexOfIgnoreCase(text, phrase) >= 0)
            text.remove(phrase, Qt::CaseInsensitive);
    }
    return text;
}

// A character that belongs to the run of numbers, times and card digits
// printed after a boilerplate marker. pos is a 0-based index into r.
bool continuesNumberRun(const QString& r, qsizetype pos, qsizetype start)
{
    const QChar c = r[pos];
    if (isAsciiDigit(c) || QStringView(u" #,./:").contains(c))
        return true;
    if (pos == start)
        return false;
    const QChar before = r[pos - 1];
    const bool hasAfter = pos + 1 < r.size();
    // The A or P of a time such as 10:30P.
    if (QStringView(u"APap").contains(c) && before != u' ' && hasAfter && r[pos + 1] == u' ')
        return true;
    // A letter-prefixed number such as X1234.
    return isAsciiLetter(c) && before == u' ' && hasAfter && isAsciiDigit(r[pos + 1]);
}

// Replaces the first occurrence of marker, the numbers after it and a
// following "AT " by one space; false, and nothing changes, when no number
// follows. upper is r with its letters a-z upper-cased, kept up by the
// caller so that it is not made again for every marker.
bool removeMarkerWithNumbers(QString& r, const QString& upper, const QString& marker)
{
    const qsizetype idx = textutils::IndexOf(upper, marker);
    if (idx < 0)
        return false;
    const qsizetype start = idx + marker.size();
    qsizetype pos = start;
    while (pos < r.size() && continuesNumberRun(r, pos, start))
        ++pos;
    if (pos == start)
        return false;
    if (QStringView(r).mid(pos, 3) == u"AT ")
        pos += 3;
    r = r.left(idx) + u' ' + r.mid(pos);
    return true;
}

// Drops the digits and slashes that begin a word when the word goes on with
// other characters; a number standing alone goes when anything follows it.
// Built as one pass (not by deleting in place) so huge texts stay linear.
QString removeNumbersAtWordStarts(const QString& r)
{
    QString out;
    out.reserve(r.size());
    QString pending;
    bool inRun = false;
    for (const QChar c : r) {
        if (c == u'/' || isAsciiDigit(c)) {
            if (inRun)
                pending += c;
            else if (out.isEmpty() || out.back() == u' ') {
                inRun = true;
                pending = c;
            } else
                out += c;
            continue;
        }
        if (inRun) {
            pending.clear();
            inRun = false;
        }
        out += c;
    }
    return out + pending;
}

QString collapseDoubleSpaces(QString s)
{
    while (s.contains(QStringLiteral("  ")))
        s.replace(QStringLiteral("  "), QStringLiteral(" "));
    return s;
}

}  // namespace

QString CleanMemo(const QString& text)
{
    QString r = removeEvery(text, maskedMemoPhrases());
    r.replace(u'#', u' ');
    r = textutils::Trim(r);

    // A date printed before the description (at least nine characters, so
    // that a short '1/5' followed by a word is kept).
    const qsizetype firstSpace = r.indexOf(u' ');
    if (firstSpace > 8 && TDateHelper::IsDate(r.left(firstSpace), false))
        r = r.mid(firstSpace + 1);

    // A full date printed after it.
    if (text.size() >= 12 && r.size() >= 11 && r[r.size() - 11] == u' '
        && TDateHelper::IsDate(r.right(10), false))
        r = r.left(r.size() - 11);

    return textutils::Trim(r);
}

QString ExtractPayee(const QString& text)
{
    return PayeeOfCleanMemo(CleanMemo(text));
}

namespace {

// A statement repeats its descriptions on every page.
using TTextMemo = TAnswerMemo<QString, QString, 4096>;

QString payeeOf(const QString& base);
QString checkNumberOf(const QString& text);

}  // namespace

QString PayeeOfCleanMemo(const QString& base)
{
    // Depends on the text alone (no date or locale setting).
    thread_local TTextMemo memo;
    return memo.get(base, [&base] { return payeeOf(base); });
}

namespace {

QString payeeOf(const QString& base)
{
    QString r = base;

    // An exact search needs every letter of the marker in the text; the
    // letters of upper after a removal are a subset of those before it.
    QString upper = textutils::UpperCaseAscii(r);
    const quint32 present = textutils::AsciiLetterMask(upper);
    const TMaskedPhrases& markers = maskedPayeeMarkers();
    for (qsizetype i = 0; i < markers.phrases.size(); ++i) {
        if ((markers.letters[i] & ~present) != 0)
            continue;
        if (removeMarkerWithNumbers(r, upper, markers.phrases[i]))
            upper = textutils::UpperCaseAscii(r);
    }
    r = removeEvery(r, maskedPayeePhrases());

    if (r.startsWith(QStringLiteral("AT ")))
        r.remove(0, 3);
    if (r.startsWith(u','))
        r.remove(0, 1);

    r = removeNumbersAtWordStarts(r);

    r = textutils::Trim(r);
    qsizetype dashes = 0;
    while (dashes < r.size() && r[dashes] == u'-')
        ++dashes;
    r.remove(0, dashes);
    r = textutils::Trim(collapseDoubleSpaces(r));

    return r.isEmpty() ? base : r;
}

}  // namespace

QString CleanCheckNumber(const QString& text)
{
    QString r = text;
    r.remove(u'*');
    r.remove(u'^');
    r.remove(u'|');
    return textutils::Trim(r);
}

bool NamesCheck(const QString& text)
{
    const QString s = textutils::UpperCaseAscii(text);
    for (const QString& word : checkWords()) {
        if (s.contains(word))
            return true;
    }
    return false;
}

QString ExtractCheckNumber(const QString& text)
{
    // Depends on the text alone.
    thread_local TTextMemo memo;
    return memo.get(text, [&text] { return checkNumberOf(text); });
}

namespace {

QString checkNumberOf(const QString& text)
{
    QString s = textutils::UpperCaseAscii(text);
    // A deposit for a check is no check.
    if (s.contains(QStringLiteral(" FOR CHE")))
        return QString();

    static const QStringList numberMarks {
        QStringLiteral("NUMBER"), QStringLiteral("NBR"), QStringLiteral("NUM"), QStringLiteral("NO"),
        QString::fromUtf16(u"N\u00B0"), QString::fromUtf16(u"N\u00BA"), QStringLiteral("NR"),
        QStringLiteral("."), QStringLiteral(","), QStringLiteral("#"), QStringLiteral(":"),
        QStringLiteral("-"), QStringLiteral("/"),
    };
    for (const QString& mark : numberMarks) {
        // Most memos hold none of the marks: looking is cheaper than
        // Qt's replacement.
        if (textutils::IndexOf(s, mark) >= 0)
            s.replace(mark, QStringLiteral(" "));
    }

    QString result;
    for (const QString& word : checkWords()) {
        const qsizetype at = s.indexOf(word);
        if (at < 0)
            continue;
        s = textutils::Trim(s.mid(at + word.size()));
        const qsizetype space = s.indexOf(u' ');
        result = space < 0 ? s : s.left(space);
        if (textutils::StrToIntDef(result, 0) != 0)
            break;
        result.clear();
    }
    return CleanCheckNumber(result);
}

}  // namespace
