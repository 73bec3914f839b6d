/*
 * Writes the fixed parts of an OFX 1.02 SGML document for TOFXParser: the header, whose ENCODING
 * and CHARSET follow the writer state's encoding, the sign-on block, the closing tag and single
 * tag-value lines. Everything here reads the shared writer state (encoding, target) set before a
 * save. AddOFXHeader clears the state's key occurrences and document references, so it must run
 * first for each document, before any record is written. Dates go through ofxformat::DateText.
 */
#include "output/ofxparser.h"

#include "output/ofxformat.h"
#include "output/ofxoptions.h"
#include "output/ofxstate.h"
#include "output/ofxtext.h"

#include <algorithm>
#include <utility>

namespace {

struct THeaderCharset {
    QString encoding;
    QString charset;
};

// Any encoding other than Unicode, Hebrew or Japanese falls through to USASCII with charset 1252,
// the same fall-through the file writer uses for its code page.
THeaderCharset headerCharset(const QString& encoding)
{
    if (encoding == ofxoptions::kUnicode)
        return {QStringLiteral("UTF-8"), QStringLiteral("CSUNICODE")};
    if (encoding == ofxoptions::kHebrew)
        return {QStringLiteral("USASCII"), QStringLiteral("1255")};
    if (encoding == ofxoptions::kJapanese)
        return {QStringLiteral("USASCII"), QStringLiteral("932")};
    return {QStringLiteral("USASCII"), QStringLiteral("1252")};
}

void startDocumentReferences()
{
    TOFXWriterState& state = OFXWriterState();
    state.keyOccurrences.clear();
    state.documentReferences.clear();
}

}  // namespace

void TOFXParser::AddOFXHeader(QStringList& OFXLines)
{
    startDocumentReferences();

    const TOFXWriterState& state = OFXWriterState();
    const THeaderCharset charset = headerCharset(state.encoding);
    // The Domínio Contábil target leaves out the MESSAGE element and declares Portuguese instead
    // of English.
    const bool dominio = state.target == ofxoptions::kDominioContabil;

    OFXLines << QStringLiteral("OFXHEADER:100") << QStringLiteral("DATA:OFXSGML") << QStringLiteral("VERSION:102")
             << QStringLiteral("SECURITY:NONE") << QStringLiteral("ENCODING:") + charset.encoding
             << QStringLiteral("CHARSET:") + charset.charset << QStringLiteral("COMPRESSION:NONE")
             << QStringLiteral("OLDFILEUID:NONE") << QStringLiteral("NEWFILEUID:NONE") << QString();

    OFXLines << QStringLiteral("<OFX>") << QStringLiteral("<SIGNONMSGSRSV1>") << QStringLiteral("<SONRS>")
             << QStringLiteral("<STATUS>");
    AddOFXTag(OFXLines, QStringLiteral("<CODE>"), QStringLiteral("0"));
    AddOFXTag(OFXLines, QStringLiteral("<SEVERITY>"), QStringLiteral("INFO"));
    if (!dominio)
        AddOFXTag(OFXLines, QStringLiteral("<MESSAGE>"), QStringLiteral("OK"));
    OFXLines << QStringLiteral("</STATUS>");
    // Date zero: for targets that write a UTC offset, DateText turns it into the moment of
    // writing.
    AddOFXTag(OFXLines, QStringLiteral("<DTSERVER>"), ofxformat::DateText(0, QString()));
    AddOFXTag(OFXLines, QStringLiteral("<LANGUAGE>"), dominio ? QStringLiteral("POR") : QStringLiteral("ENG"));
    OFXLines << QStringLiteral("</SONRS>") << QStringLiteral("</SIGNONMSGSRSV1>");
}

void TOFXParser::AddOFXFooter(QStringList& OFXLines) { OFXLines << QStringLiteral("</OFX>"); }

// A value whose element text comes out empty writes no line at all, so optional fields vanish. For
// example, "<CODE>" with "0" gives "<CODE>0".
void TOFXParser::AddOFXTag(QStringList& OFXLines, const QString& OFXTag, const QString& value)
{
    const QString text = ofxtext::ElementValue(value);
    if (text.isEmpty())
        return;
    // Made at its final size in one allocation: every element of every
    // record passes here.
    QString line(OFXTag.size() + text.size(), Qt::Uninitialized);
    std::copy(text.cbegin(), text.cend(), std::copy(OFXTag.cbegin(), OFXTag.cend(), line.begin()));
    OFXLines << std::move(line);
}

void TOFXParser::TransactionItemToOFX(QStringList& OFXLines, const QString& OFXType, const QString& OFXValue)
{
    AddOFXTag(OFXLines, OFXType, OFXValue);
}

QString TOFXParser::OFXDateToStr(TDateTime d, const QString& ADateFormat)
{
    return ofxformat::DateText(d, ADateFormat);
}

QString TOFXParser::NormalizeASCII(const QString& s)
{
    // Only the Western encoding folds text to ASCII; any other encoding returns the text
    // unchanged.
    if (OFXWriterState().encoding != ofxoptions::kWestern)
        return s;
    return ofxtext::FoldToAscii(s);
}
