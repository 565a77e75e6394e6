#pragma once

#include <QByteArray>
#include <QString>

// The at-rest format of every data file: 8 salt bytes, 16 IV bytes, then the data enciphered with
// AES-256 in CBC mode without padding (a last partial block is xored with the encipherment of the
// last chaining value), key = SHA-256(salt + passphrase). The file is exactly 24 bytes longer than
// its plaintext. Every failure throws EAppError naming the file; a destination is only ever
// replaced whole (atomic write), so a failed operation leaves the old file intact.
class TCrypto
{
public:
    static constexpr int kSaltSize = 8;
    static constexpr int kIvSize = 16;
    static constexpr int kHeaderSize = kSaltSize + kIvSize;
    // Largest file deciphered whole into memory; the system's own files are far smaller.
    static constexpr qint64 kMaxFicheroEntero = qint64(256) * 1024 * 1024;

    // Uses the system passphrase setting.
    TCrypto();
    explicit TCrypto(QByteArray passphrase);

    QByteArray EncriptarStream(const QByteArray &plain) const;
    // Deciphers from `position` (where salt and IV begin) to the end.
    QByteArray DesencriptarStream(const QByteArray &enciphered, qsizetype position = 0) const;

    // Source and destination may be the same path.
    void EncriptarFichero(const QString &source, const QString &destination) const;
    void DesencriptarFichero(const QString &source, const QString &destination) const;
    // Refuses a file larger than kMaxFicheroEntero unread.
    QByteArray DesencriptarFicheroStream(const QString &path) const;
    // Enciphers the bytes into the file through an atomic replace: no plain copy touches the disk.
    void EncriptarStreamAFichero(const QByteArray &plain, const QString &path) const;

    // SHA-256 of the text's Windows-1252 bytes as 64 upper-case hexadecimal digits.
    static QString HashSHA256(const QString &text);
    // MD5 of the bytes from `position` to the end, upper-case hexadecimal, leading "0"s removed.
    static QString HashMD5(const QByteArray &bytes, qsizetype position = 0);

private:
    QByteArray deriveKey(const QByteArray &salt) const;

    QByteArray m_passphrase;
};
