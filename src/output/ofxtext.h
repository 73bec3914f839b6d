#pragma once
// Text rules of the OFX writer that do not depend on its settings.
//
// The document is SGML: "<" and ">" in a value would open or close a tag, a
// bare "&" opens an entity reference (several importers reject the file or
// drop the record), and a line break inside a value would split an element
// line. Every value therefore passes through these rules. The only entity
// ever written is "&amp;". Lengths count UTF-16 code units.

#include <QByteArray>
#include <QString>

namespace ofxtext {

// The SGML entity an ampersand is written as.
inline constexpr QStringView kAmpEntity = u"&amp;";

// Removes every "<br>" (any letter case), then every ">" and "<".
QString RemoveMarkup(const QString& s);

// Writes every "&" as "&amp;".
QString EscapeAmpersands(const QString& s);

// Writes every "&" that does not already begin "&amp;" as "&amp;", so that
// text escaped once passes unchanged.
QString EscapeBareAmpersands(const QString& s);

// The first limit code units of s (all of s when shorter), without the half
// of a surrogate pair that the cut would split. A limit below 0 counts as 0.
QString CutText(const QString& s, qsizetype limit);

// CutText that also drops the part of an "&amp;" the cut would split; for
// text whose ampersands are all escaped.
QString CutEscaped(const QString& s, qsizetype limit);

// Best-fit folding to 7-bit ASCII: each character is decomposed (NFKD),
// combining marks are dropped, anything else outside ASCII becomes "?" (so
// do characters whose decomposition holds "<", ">" or "&", which must not
// appear unescaped), and every code below 32 becomes a space.
QString FoldToAscii(const QString& s);

// The value part of an element line: blanks and control characters trimmed
// from both ends, "<" and ">" removed, bare ampersands escaped, line breaks
// and other control characters (the tab excepted) made spaces, so one
// element never spans two lines, and an unpaired surrogate made "?", which
// no encoding could write.
QString ElementValue(const QString& s);

// 32-bit FNV-1a of the bytes.
quint32 Fnv1a32(const QByteArray& bytes);

}  // namespace ofxtext
