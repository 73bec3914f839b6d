#pragma once
// FITIDs of generated transaction records. Not for use outside the ofx
// module.
//
// Importers drop a record whose FITID they have seen before, so no two
// records of one document may share one. The per-document memory is
// cleared by TOFXParser::AddOFXHeader.

#include <QString>

namespace ofxreference {

// "R" and the 32-bit FNV-1a hash (unsigned decimal) of the UTF-8 key. The
// first record of a statement with a key gets the hash of the key alone;
// each later one (two coffees of one price on one day) hashes the key with
// its occurrence number, so converting the same statement again gives the
// same references in the same order. Occurrences are counted per statement
// (the file the record was read from), so a statement converted together
// with others keeps the references it gets alone.
QString Deterministic(const QString& key, const QString& statement = QString());

// "R", the current moment (seventeen digits, to the millisecond) and the
// process-wide counter after incrementing it: distinct across all documents
// of one process.
QString Unique();

// Notes a reference written as it is (the institution's own) so that
// generated ones keep clear of it.
void NoteWritten(const QString& reference);

}  // namespace ofxreference
