#pragma once
// The end of the road every statement takes: the parsed transactions
// written as an OFX document with one set of writer choices, the file saved
// in the scratch folder, and the document checked for what the writer
// promises (one element per line, no stray markup, every character
// writable).

#include <QList>

#include <cstdint>

class TParsedTransaction;

// Picks target, encoding, account type and the other writer choices from
// choice (any value; each bit pattern gives one combination).
void WriteStatementOutput(const QList<TParsedTransaction*>& transactions, std::uint32_t choice);

// FNV-1a of the bytes: a choice that follows the input without taking any
// of its bytes away from the reader.
std::uint32_t ChoiceOf(const std::uint8_t* data, std::size_t size);
