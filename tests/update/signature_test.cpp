#include "update/signature.h"
#include "update/updatetestsupport.h"

#include <gtest/gtest.h>

namespace {

TEST(SignatureTest, AcceptsOnlyTheSignatureOfThatKeyOverThoseBytes)
{
    TTestKeyPair publisher;
    TTestKeyPair stranger;
    const QByteArray program("\x7f" "ELF new program", 16);
    const QByteArray signature = publisher.sign(program);
    EXPECT_TRUE(VerifyEd25519(program, signature, publisher.publicKey()));
    EXPECT_FALSE(VerifyEd25519(program, stranger.sign(program), publisher.publicKey()));
    EXPECT_FALSE(VerifyEd25519(program + "x", signature, publisher.publicKey()));
    QByteArray flipped = signature;
    flipped[10] = static_cast<char>(flipped[10] ^ 1);
    EXPECT_FALSE(VerifyEd25519(program, flipped, publisher.publicKey()));
}

TEST(SignatureTest, MalformedInputsAreRejected)
{
    TTestKeyPair publisher;
    const QByteArray signature = publisher.sign("p");
    EXPECT_FALSE(VerifyEd25519("p", QByteArray(), publisher.publicKey()));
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
    EXPECT_EQ(DecodePublicKey(QStringLiteral("  ") + QString::fromLatin1(key.toHex().toUpper())), key);
    EXPECT_EQ(DecodePublicKey(QString::fromLatin1(key.toBase64())), key);
    EXPECT_TRUE(DecodePublicKey(QString::fromLatin1(key.toHex().left(62))).isEmpty());
    EXPECT_TRUE(DecodePublicKey(QStringLiteral("not a key")).isEmpty());
    EXPECT_TRUE(DecodePublicKey(QString::fromLatin1(key.left(16).toBase64())).isEmpty());
    EXPECT_EQ(BuiltInUpdatePublicKey().size(), 32);

    const QByteArray signature = publisher.sign("p");
    EXPECT_EQ(DecodeSignature(signature), signature);
    EXPECT_EQ(DecodeSignature(signature.toBase64() + "\r\n"), signature);
    EXPECT_TRUE(DecodeSignature("junk").isEmpty());
    EXPECT_TRUE(DecodeSignature(QByteArray(65, 'A')).isEmpty());
}

}  // namespace
