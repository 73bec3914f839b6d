#pragma once
// An amount OCR misread twice over: a digit read as another and the
// decimal mark read as a digit ("820312" where "320.12" is printed) is
// two of the slips ocrreadings.h undoes one at a time. Two slips reach
// thousands of values, so they are weighed only where the balances leave
// no other reading (model/balanceproof.h).

#include <QtGlobal>

// printed (in cents) is read (in cents) with two of OCR's slips undone,
// or one; never read itself. The sign is kept as read.
bool OcrReadWithinTwoSlips(qint64 read, qint64 printed);
