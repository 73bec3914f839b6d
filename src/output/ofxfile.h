#pragma once
// Saving an OFX document: the lines, each followed by CR LF, in the
// character encoding that the header of the document promises.
//
//   "Unicode"   UTF-8 with a byte-order mark
//   "Hebrew"    Windows code page 1255
//   "Japanese"  Windows code page 932
//   any other   Windows code page 1252 ("Western")
//
// A character the chosen code page cannot hold (and a broken surrogate)
// fails the save instead of writing a wrong byte. Failures are values: the
// functions return false and, when error is given, a message in English for
// the log (the window shows its own translated text).

#include <QByteArray>
#include <QString>
#include <QStringList>

// The bytes of the file; false when a character cannot be encoded.
bool EncodeOFXLines(const QStringList& lines, const QString& encoding, QByteArray& bytes,
                    QString* error = nullptr);

// Encodes the lines and replaces the file at path in one step: on any
// failure (encoding, missing folder, no permission, full disk) nothing is
// written and an existing file keeps its content.
bool WriteOFXLines(const QString& path, const QStringList& lines, const QString& encoding,
                   QString* error = nullptr);
