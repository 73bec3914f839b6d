/*
 * Checks the Ed25519 helpers against key pairs made per test by TTestKeyPair. VerifyEd25519 must
 * accept only the matching key, message and signature, and must reject inputs of the wrong length.
 * DecodePublicKey and DecodeSignature must accept hex or base64 text and yield empty output for
 * anything else. A signature made with the OpenSSL command line must verify with its own key but
 * not with the built-in update key.
 */
#include "update/signature.h"
#include "update/updatetestsupport.h"

#include <gtest/gtest.h>

namespace {

TEST(SignatureTest, AcceptsOnlyTheSignatureOfThatKeyOverThoseBytes)
{
    TTestKeyPair publisher;
    TTestKeyPair stranger;
    // The literal is split in two because a hex escape keeps consuming hex digits, so "\x7fELF"
    // would be read as one escape. The explicit length of 16 covers the one escape byte plus the
    // 15 characters after it.
    const QByteArray program("\x7f" "ELF new program", 16);
    const QByteArray signature = publisher.sign(program);
    EXPECT_TRUE(VerifyEd25519(program, signature, publisher.publicKey()));
    // A valid signature from a different key must still fail against the publisher's key.
    EXPECT_FALSE(VerifyEd25519(program, stranger.sign(program), publisher.publicKey()));
    EXPECT_FALSE(VerifyEd25519(program + "x", signature, publisher.publicKey()));
    QByteArray flipped = signature;
    // Flipping only the lowest bit of one byte is enough to make the signature fail.
    flipped[10] = static_cast<char>(flipped[10] ^ 1);
    EXPECT_FALSE(VerifyEd25519(program, flipped, publisher.publicKey()));
}

TEST(SignatureTest, MalformedInputsAreRejected)
{
    TTestKeyPair publisher;
    const QByteArray signature = publisher.sign("p");
    EXPECT_FALSE(VerifyEd25519("p", QByteArray(), publisher.publicKey()));
    // The signature is one byte short of 64 and the key below is one byte short of 32, so each
    // length is checked exactly.
    EXPECT_FALSE(VerifyEd25519("p", signature.left(63), publisher.publicKey()));
    EXPECT_FALSE(VerifyEd25519("p", signature, QByteArray()));
    EXPECT_FALSE(VerifyEd25519("p", signature, publisher.publicKey().left(31)));
    EXPECT_FALSE(VerifyEd25519("p", QByteArray(64, '\0'), QByteArray(32, '\0')));
}

TEST(SignatureTest, KeysAndSignaturesDecodeFromHexOrBase64)
{
    TTestKeyPair publisher;
    const QByteArray key = publisher.publicKey();
    EXPECT_EQ(DecodePublicKey(QString::fromLatin1(key.toHex())), key);
    // Leading spaces and uppercase hex are both accepted.
    EXPECT_EQ(DecodePublicKey(QStringLiteral("  ") + QString::fromLatin1(key.toHex().toUpper())), key);
    EXPECT_EQ(DecodePublicKey(QString::fromLatin1(key.toBase64())), key);
    // 62 hex characters decode to 31 bytes, which is too short to be a key.
    EXPECT_TRUE(DecodePublicKey(QString::fromLatin1(key.toHex().left(62))).isEmpty());
    EXPECT_TRUE(DecodePublicKey(QStringLiteral("not a key")).isEmpty());
    // This is valid base64, but it decodes to 16 bytes, so the length check must reject it.
    EXPECT_TRUE(DecodePublicKey(QString::fromLatin1(key.left(16).toBase64())).isEmpty());
    EXPECT_EQ(BuiltInUpdatePublicKey().size(), 32);

    const QByteArray signature = publisher.sign("p");
    EXPECT_EQ(DecodeSignature(signature), signature);
    // Base64 text is accepted even with a trailing CRLF, as a signature file saved with a line
    // ending would have.
    EXPECT_EQ(DecodeSignature(signature.toBase64() + "\r\n"), signature);
    EXPECT_TRUE(DecodeSignature("junk").isEmpty());
    // At 65 bytes the input is not the raw signature size, and it must not pass as an encoding of
    // one either.
    EXPECT_TRUE(DecodeSignature(QByteArray(65, 'A')).isEmpty());
}

}  // namespace

namespace {

// Made as the README says: openssl genpkey -algorithm ed25519, then
// openssl pkeyutl -sign -rawin over the bytes "hello program". The private
// key was thrown away.
TEST(SignatureTest, AcceptsASignatureMadeWithTheOpenSslCommandLine)
{
    const QByteArray key = DecodePublicKey(
        QStringLiteral("0b871aa8b8155a79751db5a8d83b19b70ff80eb1eec90ff8e6f044e9609de2a8"));
    const QByteArray signature = QByteArray::fromHex(
        "40c24703c1348df675a44be072cee9adf9c48e6ae88bbf99ba98beda13cb7ae5"
        "c578caeeaa40a68622c6018c8414672391de29e1f74727770f2b2b64be0b1800");
    EXPECT_TRUE(VerifyEd25519("hello program", DecodeSignature(signature), key));
    // The same signature is checked against the built-in key, so a key other than its own must not
    // verify it.
    EXPECT_FALSE(VerifyEd25519("hello program", signature, BuiltInUpdatePublicKey()));
}

}  // namespace
