#pragma once
// Checking that a downloaded program comes from the publisher: a detached
// Ed25519 signature over the program's bytes, checked against the
// publisher's public key, which is a setting of the build.

#include <QByteArray>
#include <QString>

// The 32 raw bytes of a public key written as 64 hex digits or as base64
// (blanks around it ignored); empty when the text is neither.
QByteArray DecodePublicKey(const QString& text);

// The key built into the program (BRISVEL_UPDATE_PUBLIC_KEY), decoded.
QByteArray BuiltInUpdatePublicKey();

// A signature as stored beside the program: 64 raw bytes, or their base64
// text (blanks and line ends ignored); empty when it is neither.
QByteArray DecodeSignature(const QByteArray& stored);

// True only when signature (64 raw bytes) is a valid Ed25519 signature of
// message under publicKey (32 raw bytes). Every malformed input is false.
bool VerifyEd25519(const QByteArray& message, const QByteArray& signature, const QByteArray& publicKey);
