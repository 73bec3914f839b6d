#include "output/ofxtext.h"

#include "textvalues/textutils.h"

#include <QList>

namespace ofxtext {

namespace {

bool isAmpEntityAt(const QString& s, qsizetype i) { return QStringView(s).mid(i).startsWith(kAmpEntity); }

bool holdsMarkupCharacter(QStringView s)
{
    for (const QChar c : s) {
        if (c == u'<' || c == u'>')
            return true;
    }
    return false;
}

// Printable ASCII and DEL, the characters that folding keeps as they are.
bool isFoldedAlready(QStringView s)
{
    for (const QChar c : s) {
        if (c.unicode() < 32 || c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// One code point folded to ASCII, appended to out.
void foldCodePoint(char32_t ucs, QString& out)
{
    if (ucs < 0x80) {
        out += QChar(char16_t(ucs));
        return;
    }
    const QString decomposed = QString::fromUcs4(&ucs, 1).normalized(QString::NormalizationForm_KD);
    QString folded;
    for (const char32_t part : decomposed.toUcs4()) {
        if (QChar::category(part) == QChar::Mark_NonSpacing)
            continue;
        if (part >= 0x80 || part == u'<' || part == u'>' || part == u'&') {
            out += u'?';
            return;
        }
        folded += QChar(char16_t(part));
    }
    // A character that is only a combining mark leaves nothing to show;
    // the conversion it stands for writes "?" for it.
    out += folded.isEmpty() ? QStringLiteral("?") : folded;
}

// A value that every step of the element rule leaves as it is: its ends
// are not blank (nothing to trim) and it holds no bracket, ampersand,
// control character but the tab, or surrogate. Dates, amounts, references
// and nearly every payee are such values.
bool isFinishedValue(QStringView s)
{
    if (s.isEmpty() || s.front().unicode() <= 0x20 || s.back().unicode() <= 0x20)
        return false;
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if (u < 0x20 ? u != u'\t' : u == u'<' || u == u'>' || u == u'&' || QChar::isSurrogate(u))
            return false;
    }
    return true;
}

}  // namespace

QString RemoveMarkup(const QString& s)
{
    // "<br>" holds "<": text without either bracket has nothing to remove,
    // which is true of nearly every payee and memo.
    if (!holdsMarkupCharacter(s))
        return s;
    QString r = s;
    r.remove(QStringLiteral("<br>"), Qt::CaseInsensitive);
    r.remove(u'>');
    r.remove(u'<');
    return r;
}

QString EscapeAmpersands(const QString& s)
{
    if (!s.contains(u'&'))
        return s;
    QString r = s;
    r.replace(u'&', kAmpEntity.toString());
    return r;
}

QString EscapeBareAmpersands(const QString& s)
{
    if (!s.contains(u'&'))
        return s;
    QString r;
    r.reserve(s.size() + 16);
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'&' && !isAmpEntityAt(s, i))
            r += kAmpEntity;
        else
            r += s[i];
    }
    return r;
}

QString CutText(const QString& s, qsizetype limit)
{
    if (limit < 0)
        limit = 0;
    if (s.size() <= limit)
        return s;
    QString r = s.left(limit);
    if (!r.isEmpty() && r.back().isHighSurrogate() && s[limit].isLowSurrogate())
        r.chop(1);
    return r;
}

QString CutEscaped(const QString& s, qsizetype limit)
{
    if (limit < 0)
        limit = 0;
    if (s.size() <= limit)
        return s;
    QString r = s.left(limit);
    // An entity starts with "&" and is whole only when all of it fits.
    const qsizetype amp = r.lastIndexOf(u'&');
    if (amp >= 0 && amp + kAmpEntity.size() > limit)
        r.truncate(amp);
    return CutText(s, r.size());
}

QString FoldToAscii(const QString& s)
{
    // Folding keeps characters 32 to 127 as they are, so text made only of
    // them is its own folding; the copy is spared for nearly every text.
    if (isFoldedAlready(s))
        return s;
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        char32_t ucs = c.unicode();
        if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            ucs = QChar::surrogateToUcs4(c, s[i + 1]);
            ++i;
        } else if (c.isSurrogate()) {
            out += u'?';
            continue;
        }
        foldCodePoint(ucs, out);
    }
    for (QChar& c : out) {
        if (c.unicode() < 32)
            c = u' ';
    }
    return out;
}

QString ElementValue(const QString& s)
{
    if (isFinishedValue(s))
        return s;
    QString r = textutils::Trim(s);
    if (holdsMarkupCharacter(r)) {
        r.remove(u'<');
        r.remove(u'>');
    }
    // Read before written: most values need no change, and writing through
    // a reference would copy a text shared with the caller.
    for (qsizetype i = 0; i < r.size(); ++i) {
        const QChar c = r.at(i);
        if (c.unicode() < 32 && c != u'\t')
            r[i] = u' ';
        else if (c.isHighSurrogate() && i + 1 < r.size() && r.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            r[i] = u'?';
    }
    return textutils::Trim(EscapeBareAmpersands(r));
}

quint32 Fnv1a32(const QByteArray& bytes)
{
    quint32 hash = 2166136261u;
    for (const char byte : bytes) {
        hash ^= quint8(byte);
        hash *= 16777619u;
    }
    return hash;
}

}  // namespace ofxtext
