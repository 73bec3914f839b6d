// Pieces of a description joined across lines and runs: a blank between
// words, none next to Chinese, Japanese or Korean text.

#include "parser/descriptionpieces.h"

#include <gtest/gtest.h>

namespace {

struct TPiecesCase {
    const char16_t* before;
    const char16_t* piece;
    const char16_t* joined;
};

class DescriptionPieces : public ::testing::TestWithParam<TPiecesCase> {};

TEST_P(DescriptionPieces, JoinAsTheScriptIsWritten)
{
    QString text = QString::fromUtf16(GetParam().before);
    AppendDescriptionPiece(text, QString::fromUtf16(GetParam().piece));
    EXPECT_EQ(text, QString::fromUtf16(GetParam().joined));
}

INSTANTIATE_TEST_SUITE_P(Cases, DescriptionPieces,
    ::testing::Values(TPiecesCase {u"CARD PURCHASE", u"GROCER ON MAIN", u"CARD PURCHASE GROCER ON MAIN"},
        TPiecesCase {u"", u"GROCER", u"GROCER"}, TPiecesCase {u"GROCER", u"", u"GROCER"},
        // Chinese and Japanese words are not set apart by blanks.
        TPiecesCase {u"支付宝转账", u"上海超市", u"支付宝转账上海超市"},
        TPiecesCase {u"セブン", u"イレブン新宿店", u"セブンイレブン新宿店"},
        TPiecesCase {u"振込", u"カード", u"振込カード"},
        // A Korean description broken across lines is broken inside a word.
        TPiecesCase {u"카드대", u"금결제", u"카드대금결제"},
        // Next to them, Latin text and figures join directly too, as
        // ideographic punctuation and full-width forms do.
        TPiecesCase {u"東京都港区", u"1-2-3", u"東京都港区1-2-3"},
        TPiecesCase {u"VISA", u"（海外）", u"VISA（海外）"},
        TPiecesCase {u"Überweisung", u"Miete März", u"Überweisung Miete März"}));

}  // namespace
