/*
 * Tests the Windows-1252 codec. Each table text must be encodable, encode to the expected bytes
 * and decode back to itself. A character outside the code page is refused by canEncode and written
 * as '?' by encode. encodeXml writes such a character as a numeric reference, which an XML parser
 * reads back as the original. Every one of the 256 bytes must also survive decoding and
 * re-encoding.
 */
#include "core/Windows1252.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

struct CodecCase
{
    // Used only to name each generated test case.
    const char *name;
    QString text;
    QByteArray bytes;
};

class Windows1252Codec : public testing::TestWithParam<CodecCase> {};

TEST_P(Windows1252Codec, EncodesAndDecodes)
{
    const CodecCase &c = GetParam();
    EXPECT_TRUE(Windows1252::canEncode(c.text));
    EXPECT_EQ(Windows1252::encode(c.text), c.bytes);
    EXPECT_EQ(Windows1252::decode(c.bytes), c.text);
}

// Bytes the code page leaves undefined decode to the control character of the same value, so they
// round-trip as well.
INSTANTIATE_TEST_SUITE_P(Texts, Windows1252Codec, testing::Values(
    CodecCase{"ascii", QStringLiteral("TAVEX 2019"), QByteArrayLiteral("TAVEX 2019")},
    CodecCase{"catalan", QStringLiteral("Sol·licitud àèéíòóúïüç"), QByteArrayLiteral("Sol\xB7licitud \xE0\xE8\xE9\xED\xF2\xF3\xFA\xEF\xFC\xE7")},
    CodecCase{"euro_and_quotes", QStringLiteral("€ “x” ‘y’ – — …"), QByteArrayLiteral("\x80 \x93x\x94 \x91y\x92 \x96 \x97 \x85")},
    CodecCase{"undefined_bytes_map_to_controls", QString(QChar(0x81)) + QChar(0x9D), QByteArrayLiteral("\x81\x9D")},
    CodecCase{"empty", QString(), QByteArray()}),
    [](const testing::TestParamInfo<CodecCase> &info) { return std::string(info.param.name); });

TEST(Windows1252, RefusesCharactersOutsideTheCodePage)
{
    EXPECT_FALSE(Windows1252::canEncode(QStringLiteral("ŀ")));   // Catalan ela geminada as one character
    EXPECT_FALSE(Windows1252::canEncode(QStringLiteral("日本")));
    EXPECT_FALSE(Windows1252::canEncode(QStringLiteral("😀")));
    // encode does not fail on a character it cannot carry; it writes a question mark in its place
    // and keeps the rest.
    EXPECT_EQ(Windows1252::encode(QStringLiteral("a日b")), QByteArrayLiteral("a?b"));
}

// An XML text keeps every character: what the code page lacks becomes a character reference (one
// for a character beyond the basic plane), and the reference reads back as the character.
TEST(Windows1252, XmlTextCarriesCharactersOutsideTheCodePageAsReferences)
{
    const QString text = QStringLiteral("<p>Ionuț Łódź 1.000 € Sol·licitud 😀 &amp;</p>");
    const QByteArray bytes = Windows1252::encodeXml(text);
    EXPECT_EQ(bytes, QByteArrayLiteral("<p>Ionu&#539; &#321;\xF3" "d&#378; 1.000 \x80 Sol\xB7licitud &#128512; &amp;</p>"));

    QDomDocument document;
    // The decoded bytes are parsed as XML, so the references turn back into the characters they
    // stand for.
    ASSERT_TRUE(document.setContent(Windows1252::decode(bytes)));
    EXPECT_EQ(document.documentElement().text(), QStringLiteral("Ionuț Łódź 1.000 € Sol·licitud 😀 &"));
}

TEST(Windows1252, EveryByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    // Decoding comes first, so every byte, undefined ones included, must map to a character that
    // encode maps back to the same byte.
    EXPECT_EQ(Windows1252::encode(Windows1252::decode(all)), all);
}

} // namespace
