/*
 * Encodes payload bytes as base64 in two alphabets, decodes the standard one, moves bytes in and
 * out of QBuffer streams, and deflates and inflates zlib streams. The combined helpers chain
 * these: compress then encode, or decode then inflate into a new buffer. Inflation grows its
 * output chunk by chunk up to a size limit.
 */
#include "core/PayloadEncoding.h"

#include "core/AppError.h"
#include "core/FileIO.h"

#include <zlib.h>

#include <algorithm>
#include <array>

namespace {

constexpr char kStandardAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Differs from the standard alphabet only in its last two characters.
constexpr char kSubmissionAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-*";

QString encode(const QByteArray &bytes, const char *alphabet, char pad)
{
    // Four characters for each started group of three bytes: 5 bytes give 8 characters.
    QString out(4 * ((bytes.size() + 2) / 3), Qt::Uninitialized);
    char16_t *o = reinterpret_cast<char16_t *>(out.data());
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    // The 24 bits of each full group become four 6-bit indices, high bits first.
    for (; i + 3 <= n; i += 3) {
        *o++ = char16_t(alphabet[in[i] >> 2]);
        *o++ = char16_t(alphabet[((in[i] << 4) & 63) + (in[i + 1] >> 4)]);
        *o++ = char16_t(alphabet[((in[i + 1] & 15) << 2) + (in[i + 2] >> 6)]);
        *o++ = char16_t(alphabet[in[i + 2] & 63]);
    }
    // A last lone byte gives two characters and two pads; two last bytes give three characters and
    // one pad. Missing low bits are filled with zero.
    if (n - i == 1) {
        *o++ = char16_t(alphabet[in[i] >> 2]);
        *o++ = char16_t(alphabet[(in[i] << 4) & 63]);
        *o++ = char16_t(pad);
        *o++ = char16_t(pad);
    } else if (n - i == 2) {
        *o++ = char16_t(alphabet[in[i] >> 2]);
        *o++ = char16_t(alphabet[((in[i] << 4) & 63) + (in[i + 1] >> 4)]);
        *o++ = char16_t(alphabet[(in[i + 1] & 15) << 2]);
        *o++ = char16_t(pad);
    }
    return out;
}

// Maps each byte value to its 6-bit value in the standard alphabet, and every other byte, pads
// included, to -1.
constexpr std::array<signed char, 256> standardValues()
{
    std::array<signed char, 256> values{};
    for (auto &v : values)
        v = -1;
    for (int i = 0; i < 64; ++i)
        values[static_cast<unsigned char>(kStandardAlphabet[i])] = static_cast<signed char>(i);
    return values;
}

[[noreturn]] void inflateFailed(const QString &reason)
{
    throw EAppError(QStringLiteral("Error al descomprimir cadena ZLIB:") + reason);
}

} // namespace

QString CodificarBase64(const QByteArray &bytes)
{
    return encode(bytes, kStandardAlphabet, '=');
}

QString CodificarBase64Web(const QByteArray &bytes)
{
    return encode(bytes, kSubmissionAlphabet, '.');
}

QByteArray DecodificarBase64(const QString &text)
{
    static constexpr std::array<signed char, 256> values = standardValues();
    QByteArray out;
    out.reserve(3 * ((text.size() + 3) / 4));
    quint32 group = 0;
    int count = 0;
    for (QChar c : text) {
        // Characters above 0xFF are skipped before they could index past the 256-entry table.
        if (c.unicode() > 0xFF)
            continue;
        const int v = values[c.unicode()];
        if (v < 0)
            continue;
        group = (group << 6) | quint32(v);
        if (++count == 4) {
            out.append(char(group >> 16));
            out.append(char(group >> 8));
            out.append(char(group));
            group = 0;
            count = 0;
        }
    }
    // Leftover bits hold whole bytes plus padding. Three characters hold 18 bits, giving two bytes
    // at shifts 10 and 2; two characters hold 12 bits, giving one byte at shift 4.
    if (count == 3) {
        out.append(char(group >> 10));
        out.append(char(group >> 2));
    } else if (count == 2) {
        out.append(char(group >> 4));
    }
    return out;
}

QByteArray StreamATexto(QBuffer &stream)
{
    // data() returns the whole buffer whatever the position; the seek only resets the position of
    // an open stream.
    if (stream.isOpen())
        stream.seek(0);
    return stream.data();
}

void TextoAStream(QBuffer &stream, const QByteArray &bytes)
{
    // The stream is opened first so that the seek below applies to an open device.
    if (!stream.isOpen())
        stream.open(QIODevice::ReadWrite);
    stream.buffer() = bytes;
    stream.seek(0);
}

QString StreamABase64(QBuffer &stream)
{
    return CodificarBase64(StreamATexto(stream));
}

QString StreamABase64Web(QBuffer &stream)
{
    return CodificarBase64Web(StreamATexto(stream));
}

void Base64AStream(const QString &text, QBuffer &stream)
{
    TextoAStream(stream, DecodificarBase64(text));
}

QString TextoABase64(const QByteArray &bytes)
{
    return CodificarBase64(bytes);
}

QByteArray ComprimirTexto(const QByteArray &bytes)
{
    // compressBound is zlib's worst-case size. compress2 stores the real length in size, and the
    // output is then cut to it.
    uLongf size = compressBound(uLong(bytes.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    const int ret = compress2(reinterpret_cast<Bytef *>(out.data()), &size,
                              reinterpret_cast<const Bytef *>(bytes.constData()), uLong(bytes.size()),
                              Z_DEFAULT_COMPRESSION);
    if (ret != Z_OK)
        throw EAppError(QStringLiteral("Error al comprimir cadena ZLIB:") + QString::fromLatin1(zError(ret)));
    out.truncate(qsizetype(size));
    return out;
}

QString ComprimirBase64(const QByteArray &bytes)
{
    return CodificarBase64(ComprimirTexto(bytes));
}

QString ComprimirStreamBase64(QBuffer &stream)
{
    // A closed stream is compressed from its start.
    const qsizetype from = stream.isOpen() ? qsizetype(stream.pos()) : 0;
    return ComprimirBase64(stream.data().mid(from));
}

QString ComprimirFicheroBase64(const QString &path)
{
    return ComprimirBase64(FileIO::readAll(path));
}

QByteArray DescomprimirTexto(const QByteArray &compressed, qsizetype limit)
{
    // Zeroed so that zalloc, zfree and opaque are null and zlib uses its default allocator.
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        inflateFailed(QString::fromLatin1(zs.msg ? zs.msg : zError(Z_MEM_ERROR)));

    constexpr qsizetype kChunk = 256 * 1024;
    QByteArray out;
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.constData()));
    zs.avail_in = uInt(compressed.size());
    int ret = Z_OK;
    while (ret != Z_STREAM_END) {
        // Reached when earlier chunks filled the buffer to the limit without the stream ending. A
        // stream that ends exactly at the limit breaks out of the loop before this check.
        if (out.size() >= limit) {
            inflateEnd(&zs);
            inflateFailed(QStringLiteral("los datos descomprimidos superan el límite"));
        }
        const qsizetype before = out.size();
        // Each chunk is at most 256 KiB and never goes past the limit; the resize after inflate
        // keeps only the bytes produced.
        const qsizetype room = std::min(kChunk, limit - before);
        out.resize(before + room);
        zs.next_out = reinterpret_cast<Bytef *>(out.data() + before);
        zs.avail_out = uInt(room);
        ret = inflate(&zs, Z_NO_FLUSH);
        out.resize(before + room - qsizetype(zs.avail_out));
        if (ret == Z_STREAM_END)
            break;
        // Z_BUF_ERROR with input left means "no progress possible": the stream is truncated.
        if (ret != Z_OK || (zs.avail_in == 0 && zs.avail_out != 0)) {
            // When inflate returned Z_OK but stalled on used-up input, zlib's buffer-error text is
            // the reason. The message is copied before inflateEnd releases the stream.
            const char *reason = zs.msg ? zs.msg : zError(ret == Z_OK ? Z_BUF_ERROR : ret);
            const QString message = QString::fromLatin1(reason);
            inflateEnd(&zs);
            inflateFailed(message);
        }
    }
    inflateEnd(&zs);
    return out;
}

std::unique_ptr<QBuffer> DescomprimirBase64(const QString &text)
{
    auto stream = std::make_unique<QBuffer>();
    TextoAStream(*stream, DescomprimirTexto(DecodificarBase64(text)));
    return stream;
}
