#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <memory>

// The encodings of the payloads the system builds: base64 in the standard alphabet and in the
// submission's alphabet, zlib streams, and the conversions between memory streams and byte strings.
// Byte strings are QByteArray; texts made of base64 characters are QString.

// Inflating refuses to produce more than this, so hostile input cannot exhaust memory. The largest
// legitimate payload is a document with a 15 MB attached report, well below the limit.
inline constexpr qsizetype kMaxInflatedBytes = qsizetype(256) * 1024 * 1024;

// Standard alphabet, "=" pads, no line breaks; the empty input gives the empty text.
QString CodificarBase64(const QByteArray &bytes);
// The submission's alphabet: "-" for 62, "*" for 63, "." pads.
QString CodificarBase64Web(const QByteArray &bytes);
// Knows the standard alphabet only: every other character is skipped; a single leftover
// character after the last full group gives nothing.
QByteArray DecodificarBase64(const QString &text);

// Whole content of the stream; its position is 0 afterwards.
QByteArray StreamATexto(QBuffer &stream);
// Replaces the stream's content by the bytes; position 0 afterwards.
void TextoAStream(QBuffer &stream, const QByteArray &bytes);
QString StreamABase64(QBuffer &stream);
QString StreamABase64Web(QBuffer &stream);
void Base64AStream(const QString &text, QBuffer &stream);
QString TextoABase64(const QByteArray &bytes);

// One complete zlib stream (RFC 1950) at zlib's default level.
QByteArray ComprimirTexto(const QByteArray &bytes);
QString ComprimirBase64(const QByteArray &bytes);
// Compresses from the stream's current position to its end.
QString ComprimirStreamBase64(QBuffer &stream);
QString ComprimirFicheroBase64(const QString &path);

// Inflates one complete zlib stream; a damaged or truncated stream, or one that inflates beyond
// the limit, throws EAppError "Error al descomprimir cadena ZLIB:" followed by the reason.
QByteArray DescomprimirTexto(const QByteArray &compressed, qsizetype limit = kMaxInflatedBytes);
std::unique_ptr<QBuffer> DescomprimirBase64(const QString &text);
