#include "output/ofxparser.h"

#include "model/parsedtransaction.h"
#include "output/ofxaccountkind.h"
#include "output/ofxformat.h"
#include "output/ofxoptions.h"
#include "output/ofxreference.h"
#include "output/ofxstate.h"
#include "output/ofxtext.h"
#include "parser/parsercommons.h"
#include "textvalues/textutils.h"

namespace {

// OFX limits NAME to 32 characters; YNAB reads longer names.
constexpr int kPayeeLimit = 32;
constexpr int kLongPayeeLimit = 255;
// What the Western encoding keeps of a payee or memo before anything else.
constexpr int kWesternTextLimit = 255;
// CHECKNUM holds at most twelve characters.
constexpr int kCheckNumberLimit = 12;
// The part of the payee that goes into a deterministic reference.
constexpr int kReferencePayeeLength = 30;
// Bank references are written as given, within the FITID limit.
constexpr int kReferenceLimit = 255;

bool isWestern() { return OFXWriterState().encoding == ofxoptions::kWestern; }

// Printable ASCII without markup characters or ampersands, as nearly every
// payee and memo is: removing markup, folding to ASCII and escaping leave
// such text as it is.
bool isPlainText(QStringView s)
{
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u > 0x7E || u == u'<' || u == u'>' || u == u'&')
            return false;
    }
    return true;
}

// Markup removed, the Western text folded to ASCII, ampersands escaped: a
// text that may be cut (without splitting an entity) and written.
QString escapedText(const QString& raw)
{
    if (isPlainText(raw)) {
        // Only the trimming and the cut of the full rule below change it.
        const QString text = textutils::Trim(raw);
        return isWestern() ? textutils::Trim(ofxtext::CutText(text, kWesternTextLimit)) : text;
    }
    QString text = textutils::Trim(ofxtext::RemoveMarkup(raw));
    if (isWestern())
        text = textutils::Trim(TOFXParser::NormalizeASCII(ofxtext::CutText(text, kWesternTextLimit)));
    return ofxtext::EscapeAmpersands(text);
}

// The final form of a payee or memo: trimmed, cut to its limit, folded and
// as the element rule writes it, so that what is compared and hashed is
// what the file holds.
QString finalText(const QString& escaped, int limit)
{
    const QString cut = ofxtext::CutEscaped(textutils::Trim(escaped), limit);
    return ofxtext::ElementValue(TOFXParser::NormalizeASCII(cut));
}

struct TPayeeMemo {
    QString payee;
    QString memo;
};

TPayeeMemo preparePayeeMemo(const TParsedTransaction& T, bool isCheck, const QString& checkNumber)
{
    const TOFXWriterState& state = OFXWriterState();
    QString payee = escapedText(T.Payee());
    QString memo = escapedText(T.Memo());

    if (state.payeeMemoDuplicate) {
        if (payee.isEmpty() && memo.isEmpty())
            payee = isCheck ? QStringLiteral("CHECK ") + checkNumber : QStringLiteral("No Payee");
        else if (memo.isEmpty() && !isCheck)
            memo = payee;
        else if (payee.isEmpty() && !isCheck)
            payee = CleanMemo(memo);
    }

    const int payeeLimit = state.target == ofxoptions::kYNAB ? kLongPayeeLimit : kPayeeLimit;
    return {finalText(payee, payeeLimit), finalText(memo, state.memoLimit)};
}

QString transactionType(double amount, bool isCheck)
{
    if (amount > 0)
        return QStringLiteral("CREDIT");
    if (isCheck && OFXWriterState().target != ofxoptions::kXero)
        return QStringLiteral("CHECK");
    return QStringLiteral("DEBIT");
}

QString reference(const TParsedTransaction& T, const QString& dateText, const QString& amountText,
                  const QString& payee)
{
    // The institution's own reference identifies the record best.
    const QString own = ofxtext::CutEscaped(ofxtext::ElementValue(T.Reference()), kReferenceLimit);
    if (!own.isEmpty()) {
        ofxreference::NoteWritten(own);
        return own;
    }
    if (!OFXWriterState().deterministicReference)
        return ofxreference::Unique();
    const QString payeePart = textutils::UpperCaseAscii(payee.left(kReferencePayeeLength));
    return ofxreference::Deterministic(dateText + amountText + payeePart, T.StatementFile());
}

}  // namespace

void TOFXParser::AddTransaction(QStringList& OFXLines, const TParsedTransaction* T)
{
    if (!T)
        return;
    const TOFXWriterState& state = OFXWriterState();
    const bool dominio = state.target == ofxoptions::kDominioContabil;

    const QString checkNumber = escapedText(T->CheckNum());
    const bool isCheck = !checkNumber.isEmpty();
    const double amount = T->Amount();

    // An investment statement lists a bank record inside its own wrapper,
    // with the cash sub-account it moves.
    const bool investment = ofxaccountkind::KindOf(ofxaccountkind::TypeCode(T->Account()))
                            == ofxaccountkind::TKind::Investment;
    if (investment)
        OFXLines << QStringLiteral("<INVBANKTRAN>");
    OFXLines << QStringLiteral("<STMTTRN>");
    TransactionItemToOFX(OFXLines, QStringLiteral("<TRNTYPE>"), transactionType(amount, isCheck));
    const QString dateText = OFXDateToStr(T->Date());
    const QString amountText = ofxformat::AmountText(amount);
    TransactionItemToOFX(OFXLines, QStringLiteral("<DTPOSTED>"), dateText);
    // The day of the purchase, where the statement prints it apart from the
    // day it was posted.
    if (T->UserDate() > 0)
        TransactionItemToOFX(OFXLines, QStringLiteral("<DTUSER>"), OFXDateToStr(T->UserDate()));
    TransactionItemToOFX(OFXLines, QStringLiteral("<TRNAMT>"), amountText);

    const TPayeeMemo texts = preparePayeeMemo(*T, isCheck, checkNumber);
    TransactionItemToOFX(OFXLines, QStringLiteral("<FITID>"), reference(*T, dateText, amountText, texts.payee));

    if (dominio)
        TransactionItemToOFX(OFXLines, QStringLiteral("<CHECKNUM>"),
                             ofxformat::DateDigits(T->Date()) + QString::number(T->Row()));
    else if (isCheck)
        TransactionItemToOFX(OFXLines, QStringLiteral("<CHECKNUM>"),
                             ofxtext::CutEscaped(checkNumber, kCheckNumberLimit));

    const bool nameInMemo = dominio && !texts.payee.isEmpty() && texts.memo.startsWith(texts.payee);
    if (!nameInMemo)
        TransactionItemToOFX(OFXLines, QStringLiteral("<NAME>"), texts.payee);
    TransactionItemToOFX(OFXLines, QStringLiteral("<MEMO>"), texts.memo);
    OFXLines << QStringLiteral("</STMTTRN>");
    if (investment) {
        TransactionItemToOFX(OFXLines, QStringLiteral("<SUBACCTFUND>"), QStringLiteral("CASH"));
        OFXLines << QStringLiteral("</INVBANKTRAN>");
    }
}
