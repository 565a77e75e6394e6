#pragma once

#include <QByteArray>
#include <QString>

// The single-byte code page the stored texts, digests and the message library speak.
// Qt has no codec for it without ICU, so the system keeps its own.
namespace Windows1252 {

// True when every character of the text has a Windows-1252 byte.
bool canEncode(const QString &text);
bool canEncode(QChar c);

// Bytes of the text; a character without a byte becomes '?'.
QByteArray encode(const QString &text);

// Bytes of an XML text (a document declared windows-1252): a character without a byte is written
// as a numeric character reference, "&#539;" for "ț", which an XML reader reads back as the
// character. Inside a CDATA section the reference is read back only where that text is parsed as
// XML again, as the XHTML of a printable page is.
QByteArray encodeXml(const QString &text);

// Text of the bytes; the five bytes the code page leaves undefined map to the same code points.
QString decode(const QByteArray &bytes);

} // namespace Windows1252
