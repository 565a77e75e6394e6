/*
 * Implements the TCrypto format with OpenSSL. Each message gets a fresh random salt and IV, and
 * its key is SHA-256 of the salt plus the passphrase. Whole blocks go through CBC without padding,
 * and a final partial block is xored with one AES encryption of the last chaining value. The
 * stream methods do the cipher work; the file methods add FileIO reads and atomic writes and use
 * onFile to put the path into errors. Derived keys and keystreams are wiped with OPENSSL_cleanse
 * after use.
 */
#include "core/TCrypto.h"

#include "core/AppError.h"
#include "core/FileIO.h"
#include "core/Passphrase.h"
#include "core/Windows1252.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

constexpr int kBlock = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext newContext(const EVP_CIPHER *cipher, const QByteArray &key, const unsigned char *iv, bool encrypt)
{
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, reinterpret_cast<const unsigned char *>(key.constData()), iv, encrypt ? 1 : 0) != 1)
        throw EAppError(QStringLiteral("No s'ha pogut inicialitzar el xifratge."));
    // Padding is off because only whole 16-byte blocks are fed in; xorTail handles the rest.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    return ctx;
}

// Runs the whole blocks of `in` through a CBC context into `out`.
void cbcWholeBlocks(EVP_CIPHER_CTX *ctx, const unsigned char *in, int length, unsigned char *out)
{
    int written = 0;
    // With padding off and whole blocks, CBC returns as many bytes as it takes in either
    // direction, so a differing count is treated as failure; a zero length makes no call.
    if (length > 0 && (EVP_CipherUpdate(ctx, out, &written, in, length) != 1 || written != length))
        throw EAppError(QStringLiteral("Error en xifrar les dades."));
}

// The unpadded tail: xor with AES-encrypt(last chaining value), the same in both directions.
void xorTail(const QByteArray &key, const unsigned char *chainingValue, const unsigned char *in, int length, unsigned char *out)
{
    if (length == 0)
        return;
    // ECB with no IV on one block is a plain AES encryption of the chaining value. Always
    // enciphering, even while deciphering, makes the tail step its own inverse.
    CipherContext ecb = newContext(EVP_aes_256_ecb(), key, nullptr, true);
    unsigned char keystream[kBlock];
    cbcWholeBlocks(ecb.get(), chainingValue, kBlock, keystream);
    for (int i = 0; i < length; ++i)
        out[i] = in[i] ^ keystream[i];
    OPENSSL_cleanse(keystream, sizeof keystream);
}

QByteArray runCipher(const QByteArray &key, const unsigned char *iv, const QByteArray &input, bool encrypt)
{
    const qsizetype size = input.size();
    // Keeps the size, and the int lengths handed to OpenSSL, within int range.
    if (size > std::numeric_limits<int>::max() - kBlock)
        throw EAppError(QStringLiteral("Les dades són massa grans per xifrar-les."));
    // Example: 37 bytes give whole = 32 through CBC and a 5-byte tail through xorTail; 10 bytes
    // give whole = 0, so the tail is keyed from the IV.
    const int whole = int(size - size % kBlock);
    QByteArray output(size, Qt::Uninitialized);
    const auto *in = reinterpret_cast<const unsigned char *>(input.constData());
    auto *out = reinterpret_cast<unsigned char *>(output.data());

    CipherContext cbc = newContext(EVP_aes_256_cbc(), key, iv, encrypt);
    cbcWholeBlocks(cbc.get(), in, whole, out);

    // The last chaining value is the last ciphertext block, or the IV when there is none.
    const unsigned char *ciphertext = encrypt ? out : in;
    // Example: with whole = 32 the chaining value is bytes 16 to 31 of the ciphertext, its second
    // block.
    const unsigned char *chainingValue = whole > 0 ? ciphertext + whole - kBlock : iv;
    xorTail(key, chainingValue, in + whole, int(size - whole), out + whole);
    return output;
}

QByteArray digest(const EVP_MD *md, const char *data, qsizetype length)
{
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int outLength = 0;
    if (EVP_Digest(data, std::size_t(length), out, &outLength, md, nullptr) != 1)
        throw EAppError(QStringLiteral("No s'ha pogut calcular el resum de les dades."));
    return QByteArray(reinterpret_cast<const char *>(out), int(outLength));
}

// Runs an operation on a file and carries its failure on with the file's name.
template<typename Operation>
auto onFile(const QString &path, Operation operation)
{
    // An error that already names the path is rethrown unchanged, so nested calls do not repeat
    // the path; any other error gets the path appended in parentheses.
    try {
        return operation();
    } catch (const EAppError &error) {
        if (error.message().contains(path))
            throw;
        throw EAppError(QStringLiteral("%1 (%2)").arg(error.message(), path));
    }
}

} // namespace

// The passphrase is copied once here; a later change of the setting does not affect an existing
// object.
TCrypto::TCrypto()
    : m_passphrase(Passphrase::current())
{
}

TCrypto::TCrypto(QByteArray passphrase)
    : m_passphrase(std::move(passphrase))
{
}

QByteArray TCrypto::deriveKey(const QByteArray &salt) const
{
    // Salt and passphrase are hashed as one buffer of 8 + N bytes, giving the 32-byte AES-256 key.
    return digest(EVP_sha256(), (salt + m_passphrase).constData(), salt.size() + m_passphrase.size());
}

QByteArray TCrypto::EncriptarStream(const QByteArray &plain) const
{
    QByteArray header(kHeaderSize, Qt::Uninitialized);
    // The 24 random bytes are both the stored header and the key material: the first 8 are the
    // salt and the next 16 the IV.
    if (RAND_bytes(reinterpret_cast<unsigned char *>(header.data()), kHeaderSize) != 1)
        throw EAppError(QStringLiteral("No s'han pogut generar dades aleatòries per xifrar."));
    QByteArray key = deriveKey(header.left(kSaltSize));
    const auto *iv = reinterpret_cast<const unsigned char *>(header.constData() + kSaltSize);
    QByteArray result = header + runCipher(key, iv, plain, true);
    OPENSSL_cleanse(key.data(), std::size_t(key.size()));
    return result;
}

QByteArray TCrypto::DesencriptarStream(const QByteArray &enciphered, qsizetype position) const
{
    // A position past the end, or fewer than 24 bytes after it, is rejected; exactly 24 bytes
    // decipher to an empty result.
    if (position < 0 || enciphered.size() - position < kHeaderSize)
        throw EAppError(QStringLiteral("Les dades xifrades són incompletes: falten la sal o el vector inicial."));
    QByteArray key = deriveKey(enciphered.mid(position, kSaltSize));
    const auto *iv = reinterpret_cast<const unsigned char *>(enciphered.constData() + position + kSaltSize);
    QByteArray result = runCipher(key, iv, enciphered.mid(position + kHeaderSize), false);
    OPENSSL_cleanse(key.data(), std::size_t(key.size()));
    return result;
}

void TCrypto::EncriptarFichero(const QString &source, const QString &destination) const
{
    const QByteArray plain = FileIO::readAll(source);
    // The whole source is read before anything is written, which is what lets source and
    // destination be the same path.
    onFile(destination, [&] { FileIO::writeAtomically(destination, EncriptarStream(plain)); });
}

void TCrypto::DesencriptarFichero(const QString &source, const QString &destination) const
{
    // Deciphered fully in memory first, so a failure leaves the destination untouched.
    const QByteArray plain = DesencriptarFicheroStream(source);
    FileIO::writeAtomically(destination, plain);
}

QByteArray TCrypto::DesencriptarFicheroStream(const QString &path) const
{
    const QByteArray enciphered = FileIO::readAll(path, kMaxFicheroEntero);
    return onFile(path, [&] { return DesencriptarStream(enciphered); });
}

void TCrypto::EncriptarStreamAFichero(const QByteArray &plain, const QString &path) const
{
    onFile(path, [&] { FileIO::writeAtomically(path, EncriptarStream(plain)); });
}

QString TCrypto::HashSHA256(const QString &text)
{
    // The digest is taken over the Windows-1252 bytes, so it depends on those bytes and not on the
    // text's UTF-16 or UTF-8 form.
    const QByteArray bytes = Windows1252::encode(text);
    return QString::fromLatin1(digest(EVP_sha256(), bytes.constData(), bytes.size()).toHex().toUpper());
}

QString TCrypto::HashMD5(const QByteArray &bytes, qsizetype position)
{
    // A negative position hashes the whole array; a position past the end hashes nothing.
    position = std::clamp<qsizetype>(position, 0, bytes.size());
    QString text = QString::fromLatin1(digest(EVP_md5(), bytes.constData() + position, bytes.size() - position).toHex().toUpper());
    // Example: a digest "0AB…" is returned as "AB…", so the result is shorter than 32 digits
    // whenever the digest starts with zero digits.
    while (text.startsWith(u'0'))
        text.remove(0, 1);
    return text;
}
