#pragma once
// How sure the OCR engine was of the words a transaction was read from.
//
// Confidences are the engine's own, 0 to 100, of the weakest word of the
// value (a date "12 Mar" is as sure as its least sure word). -1 means the
// value was not read by OCR: the page carried it as text, or the row has
// no such value of its own (a date carried from the row above).

struct TOcrConfidence {
    float date = -1;
    float amount = -1;
    // The row printed no date the reading could read: it has the date of
    // the row above. On a scan nothing checks such a date (the balances
    // say nothing of dates), so it is as doubtful as a date read unsurely.
    bool dateCarried = false;
    // The date breaks the order of the rows around it or lies outside the
    // statement's period: a digit misread into another valid date, which
    // the engine may have been sure of (parser/ocrdateorder.h).
    bool dateOutOfOrder = false;

    // Some value of the row was read by OCR.
    bool IsFromScan() const { return date >= 0 || amount >= 0; }
    // The weaker of the two known confidences; -1 when neither is known.
    float Weakest() const;
    // A date read with low confidence, carried from the row above, or out
    // of the rows' order.
    bool DateDoubtful() const;
    bool AmountDoubtful() const;
    // The engine read no figures where the amount stands: the amount is a
    // stand-in, 0 (pdftext/ocrunreadamounts.h).
    bool AmountUnread() const { return amount == 0; }
};

// Below this the engine's words are worth a look against the paper.
// Tesseract gives cleanly printed words 90 to 97. On the scanned samples
// and rougher copies of six statements (200 dpi, blur, JPEG quality 35,
// dust; 247 rows) 70 flagged every wrong date and amount that 80 flagged
// (9 of 20 wrong dates, 5 of 19 wrong amounts) while flagging a fifth
// fewer right ones (14% of dates, 8% of amounts); 60 missed half the wrong
// amounts. The wrong values the engine was sure of are rows put together
// wrongly, which no confidence shows and the balance proof catches.
constexpr float kOcrReviewConfidence = 70;

// The weaker of two confidences where either may be unknown (-1): the
// known one when only one is known.
float WeakerOcrConfidence(float a, float b);
