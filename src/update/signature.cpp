/*
 * Decodes the publisher's key and a stored signature from their text forms into raw bytes, and
 * checks Ed25519 signatures through OpenSSL's EVP interface. The decoders return empty on any
 * malformed input, and VerifyEd25519 rejects wrong lengths, so a bad key or signature ends in
 * false rather than in an error.
 */
#include "update/signature.h"

#include <openssl/evp.h>

#include <memory>

namespace {

constexpr qsizetype kKeyBytes = 32;
constexpr qsizetype kSignatureBytes = 64;

// Empty text counts as hex; callers check the length first.
bool isHex(const QByteArray& text)
{
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}

QByteArray strictBase64(const QByteArray& text, qsizetype expectedBytes)
{
    // Any character outside the base64 alphabet fails the decode instead of being skipped, and the
    // length check then rejects a valid encoding of the wrong size.
    const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != expectedBytes)
        return {};
    return decoded.decoded;
}

}  // namespace

QByteArray DecodePublicKey(const QString& text)
{
    const QByteArray trimmed = text.trimmed().toLatin1();
    // Base64 of 32 bytes is 44 characters, so only the 64-digit hex form can match here.
    if (trimmed.size() == 2 * kKeyBytes && isHex(trimmed))
        return QByteArray::fromHex(trimmed);
    return strictBase64(trimmed, kKeyBytes);
}

QByteArray BuiltInUpdatePublicKey()
{
    return DecodePublicKey(QStringLiteral(BRISVEL_UPDATE_PUBLIC_KEY));
}

QByteArray DecodeSignature(const QByteArray& stored)
{
    // Exactly 64 bytes are taken as raw; base64 of 64 bytes is 88 characters, so a text form never
    // lands here.
    if (stored.size() == kSignatureBytes)
        return stored;
    QByteArray text = stored;
    // Only CR, LF and spaces are removed; tabs or other characters make the strict decode fail.
    text.replace('\r', "").replace('\n', "").replace(' ', "");
    return strictBase64(text, kSignatureBytes);
}

bool VerifyEd25519(const QByteArray& message, const QByteArray& signature, const QByteArray& publicKey)
{
    if (signature.size() != kSignatureBytes || publicKey.size() != kKeyBytes)
        return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char*>(publicKey.constData()), kKeyBytes),
        &EVP_PKEY_free);
    if (!key)
        return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // No digest is named, as Ed25519 requires with EVP_DigestVerifyInit.
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // Ed25519 signs the whole message at once: no streaming variant.
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                            kSignatureBytes, reinterpret_cast<const unsigned char*>(message.constData()),
                            static_cast<size_t>(message.size()))
           == 1;
}
