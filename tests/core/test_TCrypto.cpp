/*
 * Checks TCrypto against a reference cipher built here on OpenSSL's raw AES: a file is 8 bytes of
 * salt, a 16-byte IV, then a body as long as the plaintext, under an AES-256 key that is SHA-256
 * of salt followed by passphrase. The reference deciphers what TCrypto writes and writes what
 * TCrypto must decipher, so no direction is checked only against itself. Further tests cover the
 * read offset, short and oversized input, in-place file conversion, a failed write and the two
 * hash helpers.
 */
#include "core/AppError.h"
#include "core/TCrypto.h"
#include "TempProgramFolder.h"

#include <QFile>

#include <openssl/evp.h>

#include <gtest/gtest.h>

namespace {

const QByteArray kPassphrase = QByteArrayLiteral("0123456789abcdefghijABCDEFGHIJ!#$%&/()=?-_.:,;<>*+");

// An independent implementation of the format, block by block on the raw AES function:
// CBC over whole blocks, then the tail xored with AES(last chaining value).
class ReferenceCipher
{
public:
    // keyLength receives the digest length, 32 bytes for SHA-256, which fills m_key exactly.
    ReferenceCipher(const QByteArray &salt, const QByteArray &passphrase)
    {
        const QByteArray keyInput = salt + passphrase;
        unsigned int keyLength = 0;
        EVP_Digest(keyInput.constData(), std::size_t(keyInput.size()), m_key, &keyLength, EVP_sha256(), nullptr);
    }

    // CBC over each whole 16-byte block, cv holding the last ciphertext block, then xorTail for
    // the rest, so there is no padding: 17 bytes give one CBC block and one byte xored with AES of
    // that block.
    QByteArray encipher(const QByteArray &plain, const QByteArray &iv) const
    {
        QByteArray body(plain.size(), '\0');
        unsigned char cv[16];
        memcpy(cv, iv.constData(), 16);
        qsizetype i = 0;
        for (; i + 16 <= plain.size(); i += 16) {
            unsigned char block[16];
            for (int k = 0; k < 16; ++k)
                block[k] = static_cast<unsigned char>(plain[i + k]) ^ cv[k];
            aes(block, cv, true);
            memcpy(body.data() + i, cv, 16);
        }
        xorTail(plain, body, i, cv);
        return body;
    }

    QByteArray decipher(const QByteArray &body, const QByteArray &iv) const
    {
        QByteArray plain(body.size(), '\0');
        unsigned char cv[16];
        memcpy(cv, iv.constData(), 16);
        qsizetype i = 0;
        for (; i + 16 <= body.size(); i += 16) {
            unsigned char block[16];
            aes(reinterpret_cast<const unsigned char *>(body.constData() + i), block, false);
            for (int k = 0; k < 16; ++k)
                plain[i + k] = char(block[k] ^ cv[k]);
            // The next chaining value is this ciphertext block, the same cv that encipher kept, so
            // the tail keystream matches.
            memcpy(cv, body.constData() + i, 16);
        }
        xorTail(body, plain, i, cv);
        return plain;
    }

private:
    // ECB with padding off turns exactly 16 bytes into 16, making this a single raw AES block
    // call.
    void aes(const unsigned char *in, unsigned char *out, bool encrypt) const
    {
        EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
        EVP_CipherInit_ex(ctx, EVP_aes_256_ecb(), nullptr, m_key, nullptr, encrypt ? 1 : 0);
        EVP_CIPHER_CTX_set_padding(ctx, 0);
        int n = 0;
        EVP_CipherUpdate(ctx, out, &n, in, 16);
        EVP_CIPHER_CTX_free(ctx);
    }

    // The same in both directions: the bytes after `from` xored with AES-encrypt(chaining value).
    void xorTail(const QByteArray &in, QByteArray &out, qsizetype from, const unsigned char *cv) const
    {
        // A length that is a multiple of 16, zero included, has no tail.
        if (from == in.size())
            return;
        unsigned char keystream[16];
        aes(cv, keystream, true);
        for (qsizetype k = 0; from + k < in.size(); ++k)
            out[from + k] = char(in[from + k] ^ keystream[k]);
    }

    unsigned char m_key[32];
};

// Bytes 0–7 are the salt, 8–23 the IV and everything from 24 on the body.
QByteArray referenceDecipher(const QByteArray &file, const QByteArray &passphrase)
{
    return ReferenceCipher(file.left(8), passphrase).decipher(file.mid(24), file.mid(8, 16));
}

QByteArray referenceEncipher(const QByteArray &plain, const QByteArray &salt, const QByteArray &iv, const QByteArray &passphrase)
{
    return salt + iv + ReferenceCipher(salt, passphrase).encipher(plain, iv);
}

// Byte i is (131 i + 7) mod 256, so the same size always gives the same bytes.
QByteArray sample(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + 7) % 256);
    return bytes;
}

class CipherSizes : public testing::TestWithParam<int> {};

TEST_P(CipherSizes, EnciphersToTheFormatAndBack)
{
    const TCrypto crypto(kPassphrase);
    const QByteArray plain = sample(GetParam());
    const QByteArray file = crypto.EncriptarStream(plain);
    // 24 bytes of overhead: 8 of salt and 16 of IV.
    EXPECT_EQ(file.size(), plain.size() + 24);
    EXPECT_EQ(referenceDecipher(file, kPassphrase), plain);
    EXPECT_EQ(crypto.DesencriptarStream(file), plain);
    // Here the reference writes with a salt and IV taken from sample, and TCrypto must read the
    // result.
    EXPECT_EQ(crypto.DesencriptarStream(referenceEncipher(plain, sample(8), sample(16), kPassphrase)), plain);
}

// Empty, a lone tail, a block minus and plus one, and larger sizes with and without a tail.
INSTANTIATE_TEST_SUITE_P(Lengths, CipherSizes, testing::Values(0, 1, 15, 16, 17, 8192, 8193, 100000));

// Vector computed apart with the openssl command line (CBC without padding, then ECB for the tail).
TEST(TCrypto, KnownAnswer)
{
    const QByteArray salt = QByteArray::fromHex("0001020304050607");
    const QByteArray iv = QByteArray::fromHex("101112131415161718191A1B1C1D1E1F");
    const QByteArray passphrase = QByteArray("0123456789").repeated(5);
    // 17 bytes make one CBC block and a one-byte tail; 3 bytes are all tail, xored with AES of the
    // IV.
    const struct {
        QByteArray plain;
        QByteArray body;
    } cases[] = {
        {"abcdefghijklmnopq", QByteArray::fromHex("F870943C9DD4C8D68BC435371ADA95865E")},
        {"abc", QByteArray::fromHex("9ABEA5")},
    };
    for (const auto &c : cases) {
        const QByteArray file = referenceEncipher(c.plain, salt, iv, passphrase);
        EXPECT_EQ(file, salt + iv + c.body);
        EXPECT_EQ(TCrypto(passphrase).DesencriptarStream(file), c.plain);
    }
}

TEST(TCrypto, SamePlaintextTwiceGivesDifferentFilesThatDecipherAlike)
{
    const TCrypto crypto(kPassphrase);
    const QByteArray plain = sample(40);
    const QByteArray first = crypto.EncriptarStream(plain);
    const QByteArray second = crypto.EncriptarStream(plain);
    // Something per call changes the file, yet both files decipher to the same plaintext.
    EXPECT_NE(first, second);
    EXPECT_EQ(crypto.DesencriptarStream(second), plain);
}

TEST(TCrypto, DeciphersFromTheStreamPosition)
{
    const TCrypto crypto(kPassphrase);
    const QByteArray file = crypto.EncriptarStream("payload");
    // The second argument is where the encrypted data starts, so the four junk bytes are skipped.
    EXPECT_EQ(crypto.DesencriptarStream("junk" + file, 4), QByteArray("payload"));
}

TEST(TCrypto, ShortInputIsAnError)
{
    const TCrypto crypto(kPassphrase);
    // Fewer than 24 bytes cannot hold salt and IV and throw; exactly 24 is an empty body.
    EXPECT_THROW(crypto.DesencriptarStream(QByteArray(23, 'x')), EAppError);
    EXPECT_EQ(crypto.DesencriptarStream(QByteArray(24, 'x')), QByteArray());
}

TEST(TCrypto, AnotherPassphraseDoesNotGiveThePlaintext)
{
    const QByteArray file = TCrypto(kPassphrase).EncriptarStream(sample(64));
    // A wrong passphrase yields other bytes, not an error: the format holds nothing that tests the
    // key.
    EXPECT_NE(TCrypto(QByteArray(50, 'z')).DesencriptarStream(file), sample(64));
}

TEST(TCrypto, FileInPlaceRoundTrip)
{
    TempProgramFolder folder;
    const TCrypto crypto(kPassphrase);
    const QString path = folder.file(QStringLiteral("llista.txt"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(sample(33));
    out.close();

    // Source and destination are one path, so the whole file must be read before it is written.
    crypto.EncriptarFichero(path, path);
    EXPECT_EQ(QFile(path).size(), 33 + 24);
    EXPECT_EQ(crypto.DesencriptarFicheroStream(path), sample(33));
    crypto.DesencriptarFichero(path, path);
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), sample(33));
}

TEST(TCrypto, MissingFileErrorNamesTheFile)
{
    TempProgramFolder folder;
    const QString path = folder.file(QStringLiteral("absent.bd"));
    try {
        TCrypto(kPassphrase).DesencriptarFicheroStream(path);
        FAIL() << "no error";
    } catch (const EAppError &error) {
        EXPECT_TRUE(error.message().contains(path));
    }
}

// A file far larger than any the system writes is refused before it is read into memory.
TEST(TCrypto, FileAboveTheSizeLimitIsRefusedUnread)
{
    TempProgramFolder folder;
    const QString path = folder.file(QStringLiteral("enorme.vrk"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first size past kMaxFicheroEntero must be refused; the message names the file and says
    // it is too large.
    ASSERT_TRUE(file.resize(TCrypto::kMaxFicheroEntero + 1)); // sparse: takes no room on disk
    file.close();
    try {
        TCrypto(kPassphrase).DesencriptarFicheroStream(path);
        FAIL() << "no error";
    } catch (const EAppError &error) {
        EXPECT_TRUE(error.message().contains(path)) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(QStringLiteral("és massa gran"))) << error.message().toStdString();
    }
}

TEST(TCrypto, TruncatedFileErrorNamesTheFileAndLeavesItAlone)
{
    TempProgramFolder folder;
    const QString path = folder.file(QStringLiteral("short.bd"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("0123456789");
    out.close();
    try {
        TCrypto(kPassphrase).DesencriptarFichero(path, path);
        FAIL() << "no error";
    } catch (const EAppError &error) {
        EXPECT_TRUE(error.message().contains(path));
    }
    // The file keeps its 10 bytes after the error, so nothing was written over it.
    EXPECT_EQ(QFile(path).size(), 10);
}

TEST(TCrypto, FailedWriteKeepsTheOldFile)
{
    TempProgramFolder folder;
    const TCrypto crypto(kPassphrase);
    const QString path = folder.file(QStringLiteral("conf.bd"));
    crypto.EncriptarStreamAFichero("old", path);
    // A destination inside a missing folder cannot be written; the old file must not be touched.
    EXPECT_THROW(crypto.EncriptarStreamAFichero("new", folder.file(QStringLiteral("missing/conf.bd"))), EAppError);
    EXPECT_EQ(crypto.DesencriptarFicheroStream(path), QByteArray("old"));
}

TEST(TCrypto, HashSHA256OfTheWindows1252Bytes)
{
    // Digests taken with `sha256sum` of the literal bytes, apart from the code under test.
    struct Case
    {
        const char *name;
        QString text;
        const char *digest;
    };
    // HashSHA256 hashes the text as Windows-1252, one byte per character, and gives the digest in
    // uppercase hex.
    const Case cases[] = {
        {"empty", QString(), "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"},
        {"ascii", QStringLiteral("abc"), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
        // printf 'Sol\xB7licitud' | sha256sum: "·" is the single byte B7, not the UTF-8 pair C2 B7.
        {"middle_dot", QStringLiteral("Sol·licitud"), "C08446CE3D08516C171C0CCC7A3BF6D5AE6D82EFA38B36EB434D4B525AB1B3EF"},
        // printf '\x80 \xE0\xE7' | sha256sum: the euro sign lies outside Latin-1, at 80.
        {"euro_and_accents", QStringLiteral("€ àç"), "F21224A26BD3959E6071561D47C68E330CDF3CAB3351A5FFDCED637F005EBF0F"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TCrypto::HashSHA256(c.text), QLatin1String(c.digest)) << c.name;
}

// HashMD5 drops only the zeros that open the whole hex string; zeros inside it, as in 60 and A0,
// stay.
TEST(TCrypto, HashMD5DropsLeadingZeros)
{
    // MD5("") = D41D8CD98F00B204E9800998ECF8427E
    EXPECT_EQ(TCrypto::HashMD5(QByteArray()), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
    // With 3 as the second argument the result is the empty input's digest, so none of the three
    // bytes is hashed.
    EXPECT_EQ(TCrypto::HashMD5("abc", 3), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
    // MD5("363") = 00411460F7C92D2124A67EA0F4CB5F85: a first byte below 16 and a zero nibble after it.
    EXPECT_EQ(TCrypto::HashMD5("363"), QStringLiteral("411460F7C92D2124A67EA0F4CB5F85"));
}

} // namespace
