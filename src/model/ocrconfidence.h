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

    // Some value of the row was read by OCR.
    bool IsFromScan() const { return date >= 0 || amount >= 0; }
    // The weaker of the two known confidences; -1 when neither is known.
    float Weakest() const;
    bool DateDoubtful() const;
    bool AmountDoubtful() const;
};

// Below this the engine's words are worth a look against the paper.
// Tesseract gives cleanly printed words 85 to 96; on the scanned samples
// and their variants (skew, dust, blur, JPEG) every misread amount or date
// stood under 80, while fewer than one in twenty correct ones did, so this
// flags the misreads without painting half the list.
constexpr float kOcrReviewConfidence = 80;

// The weaker of two confidences where either may be unknown (-1): the
// known one when only one is known.
float WeakerOcrConfidence(float a, float b);
