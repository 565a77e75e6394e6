/*
 * Checks the payload helpers: base64 in the standard alphabet and in a submission alphabet that
 * writes -, * and . in place of +, / and =, zlib compression and inflation with a size limit,
 * conversion between byte strings and QBuffer streams, and compression of a file from disk. The
 * standard encoding is compared with Qt's own encoder and the zlib output with a fixed byte
 * string. Every decoding failure must come as EAppError.
 */
#include "core/PayloadEncoding.h"

#include "core/AppError.h"
#include "core/FileIO.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A fixed seed gives the same bytes on each run, so a failing size can be reproduced.
QByteArray randomBytes(qsizetype size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &b : bytes)
        b = char(generator.bounded(256));
    return bytes;
}

struct Base64Case
{
    const char *name;
    QByteArray bytes;
    const char *standard;
    const char *submission;
};

class Base64Alphabets : public testing::TestWithParam<Base64Case> {};

TEST_P(Base64Alphabets, EncodeInBothAlphabetsAndDecodeTheStandardOne)
{
    const Base64Case &c = GetParam();
    EXPECT_EQ(CodificarBase64(c.bytes), QLatin1String(c.standard));
    EXPECT_EQ(CodificarBase64Web(c.bytes), QLatin1String(c.submission));
    EXPECT_EQ(DecodificarBase64(QLatin1String(c.standard)), c.bytes);
}

// The padded cases show = turning into a dot, and the last two show + turning into - and / into *.
INSTANTIATE_TEST_SUITE_P(Groups, Base64Alphabets, testing::Values(
    Base64Case{"empty", QByteArray(), "", ""},
    Base64Case{"one_byte", QByteArrayLiteral("a"), "YQ==", "YQ.."},
    Base64Case{"two_bytes", QByteArrayLiteral("ab"), "YWI=", "YWI."},
    Base64Case{"full_group", QByteArrayLiteral("abc"), "YWJj", "YWJj"},
    Base64Case{"values_62_and_63", QByteArrayLiteral("\xFB\xFF\xFF"), "+///", "-***"},
    Base64Case{"all_ones", QByteArrayLiteral("\xFF\xFF\xFF"), "////", "****"}),
    [](const testing::TestParamInfo<Base64Case> &info) { return std::string(info.param.name); });

struct DecodeCase
{
    const char *name;
    QString text;
    QByteArray bytes;
};

class Base64Decoding : public testing::TestWithParam<DecodeCase> {};

TEST_P(Base64Decoding, SkipsForeignCharactersAndDropsALoneTrailingOne)
{
    EXPECT_EQ(DecodificarBase64(GetParam().text), GetParam().bytes);
}

// The decoder skips every character outside the standard alphabet, the - and * signs included,
// ignores a pad after a whole group, and drops a lone leftover character that cannot make a byte,
// so YWJjZ gives abc.
INSTANTIATE_TEST_SUITE_P(Texts, Base64Decoding, testing::Values(
    DecodeCase{"blanks_and_line_breaks", QStringLiteral(" YW\r\nJ j\t"), QByteArrayLiteral("abc")},
    DecodeCase{"pad_after_full_group", QStringLiteral("YWJj="), QByteArrayLiteral("abc")},
    DecodeCase{"single_trailing_character", QStringLiteral("YWJjZ"), QByteArrayLiteral("abc")},
    DecodeCase{"non_latin_characters", QStringLiteral("Y€W日Jj"), QByteArrayLiteral("abc")},
    DecodeCase{"submission_characters_are_skipped", QStringLiteral("-***"), QByteArray()}),
    [](const testing::TestParamInfo<DecodeCase> &info) { return std::string(info.param.name); });

TEST(Base64, LargeInputsRoundTripAndTheSubmissionAlphabetAvoidsStandardSigns)
{
    // 15 MiB + 1 leaves a remainder of one when divided by three, so the largest input also ends
    // in padding.
    for (const qsizetype size : {qsizetype(0), qsizetype(1), qsizetype(2), qsizetype(1000), qsizetype(15 * 1024 * 1024 + 1)}) {
        const QByteArray bytes = randomBytes(size, quint32(size));
        const QString standard = CodificarBase64(bytes);
        // Four characters per started group of three: 1000 bytes give 4 * 334 = 1336.
        EXPECT_EQ(standard.size(), 4 * ((size + 2) / 3));
        EXPECT_EQ(standard.toLatin1(), bytes.toBase64());   // Qt's encoder as an independent oracle
        EXPECT_EQ(DecodificarBase64(standard), bytes);

        const QString web = CodificarBase64Web(bytes);
        EXPECT_FALSE(web.contains(u'+') || web.contains(u'/') || web.contains(u'='));
        // Mapping the three signs back must give the standard text exactly, so the two alphabets
        // differ in nothing else.
        QString backToStandard = web;
        backToStandard.replace(u'-', u'+').replace(u'*', u'/').replace(u'.', u'=');
        EXPECT_EQ(backToStandard, standard);
    }
}

TEST(Zlib, CompressesToAPlainZlibStreamAtTheDefaultLevel)
{
    // What zlib's own compress() gives at level 6: header 78 9C, no length prefix.
    EXPECT_EQ(ComprimirTexto(QByteArrayLiteral("abc")), QByteArray::fromHex("789c4b4c4a0600024d0127"));
}

TEST(Zlib, RoundTripsEmptyShortAndLargeInputs)
{
    // A long run of x compresses well and the random input barely at all, so both extremes
    // round-trip.
    QByteArray compressible(15 * 1024 * 1024, 'x');
    compressible.replace(0, 12, "Sol\xB7licitud ");
    for (const QByteArray &bytes : {QByteArray(), QByteArrayLiteral("a"), randomBytes(15 * 1024 * 1024, 7), compressible}) {
        EXPECT_EQ(DescomprimirTexto(ComprimirTexto(bytes)), bytes);
        const std::unique_ptr<QBuffer> stream = DescomprimirBase64(ComprimirBase64(bytes));
        // The QBuffer from DescomprimirBase64 is owned by the unique_ptr and starts at position 0.
        EXPECT_EQ(stream->pos(), 0);
        EXPECT_EQ(StreamATexto(*stream), bytes);
    }
}

TEST(Zlib, RefusesDamagedTruncatedAndOversizedStreams)
{
    const QByteArray good = ComprimirTexto(QByteArray(100000, 'z'));
    const struct {
        const char *name;
        QByteArray data;
    } cases[] = {
        {"not_zlib", QByteArrayLiteral("no es zlib")},
        {"empty", QByteArray()},
        {"truncated", good.left(good.size() / 2)},
        {"bad_checksum", good.left(good.size() - 1) + char(good.back() ^ 1)},
    };
    // Each damaged input is base64-encoded first, so the failure comes from inflation, and the
    // message must carry detail after its fixed prefix.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            DescomprimirBase64(CodificarBase64(c.data));
            ADD_FAILURE() << "no error";
        } catch (const EAppError &e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Error al descomprimir cadena ZLIB:")));
            EXPECT_GT(e.message().size(), QStringLiteral("Error al descomprimir cadena ZLIB:").size());
        }
    }
    // A bomb: a small stream that inflates beyond the limit stops at the limit.
    EXPECT_THROW(DescomprimirTexto(good, 1000), EAppError);
    // 100000 z's inflate to exactly 100000 bytes, so a limit equal to that size is accepted while
    // a limit of 1000 throws.
    EXPECT_EQ(DescomprimirTexto(good, 100000).size(), 100000);
}

TEST(MemoryStreams, ConvertToAndFromByteStrings)
{
    QBuffer stream;
    EXPECT_TRUE(StreamATexto(stream).isEmpty());

    TextoAStream(stream, QByteArrayLiteral("abcdef"));
    EXPECT_EQ(stream.pos(), 0);
    // Both alphabets agree here because abcdef needs no padding and yields no + or /.
    EXPECT_EQ(StreamABase64(stream), QStringLiteral("YWJjZGVm"));
    EXPECT_EQ(StreamABase64Web(stream), QStringLiteral("YWJjZGVm"));

    // Compression starts at the stream's current position.
    stream.seek(3);
    EXPECT_EQ(DescomprimirBase64(ComprimirStreamBase64(stream))->data(), QByteArrayLiteral("def"));
    // The whole content comes back, not just the compressed tail, and the position is 0
    // afterwards.
    EXPECT_EQ(StreamATexto(stream), QByteArrayLiteral("abcdef"));
    EXPECT_EQ(stream.pos(), 0);

    // The decoded bytes replace the six earlier ones: only ab is read back.
    Base64AStream(QStringLiteral("YWI="), stream);
    EXPECT_EQ(StreamATexto(stream), QByteArrayLiteral("ab"));
}

TEST(Files, CompressAFileOrNameTheMissingOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("memoria.pdf"));
    FileIO::writeAtomically(path, QByteArrayLiteral("%PDF-1.4 contingut"));
    EXPECT_EQ(DescomprimirBase64(ComprimirFicheroBase64(path))->data(), QByteArrayLiteral("%PDF-1.4 contingut"));

    try {
        ComprimirFicheroBase64(dir.filePath(QStringLiteral("falta.pdf")));
        ADD_FAILURE() << "no error";
    } catch (const EAppError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("falta.pdf")));
    }
}

} // namespace
