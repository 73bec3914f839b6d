#pragma once
// What every fuzz target shares: turning the fuzzer's bytes into the texts
// the routines take, and stopping loudly when a documented promise breaks.
//
// The targets are plain functions (LLVMFuzzerTestOneInput); the same files
// run under libFuzzer and inside the normal test suite, which replays the
// saved inputs through them. Nothing here keeps state between inputs except
// the scratch folder and cached locale settings.

#include "textvalues/formatsettings.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace fuzzsupport {

// Input starting with the bytes FF FE is read as raw UTF-16 LE after them,
// so lone and reversed surrogates reach the routines; anything else is
// UTF-8 (invalid sequences read as U+FFFD, as they do from files).
QString Text(const std::uint8_t* data, std::size_t size);
QString Text(const QByteArray& bytes);

// The input as texts cut at each LF (the LF itself is dropped; CR stays).
QStringList Lines(const std::uint8_t* data, std::size_t size);

// Stops the process with a message naming the broken promise: libFuzzer
// saves the input, the replay test fails.
void Require(bool condition, const char* promise);

// A folder of this process that lives until the process ends; files
// written here by one input are overwritten by the next.
const QString& ScratchFolder();

// Writes bytes to a file in the scratch folder and returns its path.
QString WriteScratchFile(const QString& name, const QByteArray& bytes);

// Locale settings the text rules are tried with: the program's neutral
// default (US English) and a day-first locale with comma decimals.
const TFormatSettings& EnglishSettings();
const TFormatSettings& GermanSettings();

}  // namespace fuzzsupport
