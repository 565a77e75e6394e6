/*
 * Tests the XML layer. Xml::serialize writes one canonical form: layout whitespace and blank-only
 * values go, attributes are sorted and double-quoted, characters outside Windows-1252 become
 * references, and a whole document is written as UTF-8 with a declaration. Xml::parse chooses the
 * encoding from the declaration or byte order mark. It refuses malformed, too deep or
 * DOCTYPE-bearing input with an EAppError naming the origin, and merges adjacent text pieces into
 * one node. Xml::Node::setText drops characters XML cannot carry. writeEnciphered and
 * readEnciphered store the serialized bytes through TCrypto, and a failed read names the path and
 * leaves the file untouched.
 */
#include "core/AppError.h"
#include "core/FileIO.h"
#include "core/Passphrase.h"
#include "core/TCrypto.h"
#include "core/xml/XmlDocument.h"
#include "core/xml/XmlNode.h"
#include "TempProgramFolder.h"

#include <gtest/gtest.h>

namespace {

// Serializing the root element rather than the document yields a QString of markup with no
// declaration. The origin name is what a parse error would quote.
QString canonical(const QByteArray &xml)
{
    return Xml::serialize(Xml::parse(xml, QStringLiteral("prova.xml")).documentElement());
}

struct CanonicalCase
{
    const char *name;
    const char *input;
    const char *written;
};

class SerialiserCases : public testing::TestWithParam<CanonicalCase> {};

// Every document is written in one form, and writing what was read gives the same bytes again.
TEST_P(SerialiserCases, WritesOneCanonicalFormThatReadsBackToItself)
{
    const QString written = canonical(GetParam().input);
    EXPECT_EQ(written, QString::fromUtf8(GetParam().written));
    // Feeding the written form back in catches any form that would change on rereading.
    EXPECT_EQ(canonical(written.toUtf8()), written);
}

// BlankValueIsLayout shows that only an all-blank value empties, while any other character keeps
// its blanks. CarriageReturnKept and LineEndsNormalised show that a CR given as a reference
// survives while a raw CRLF is read as LF.
INSTANTIATE_TEST_SUITE_P(Xml, SerialiserCases, testing::Values(
    CanonicalCase{"IndentationDropped", "<a>\n  <b>x</b>\r\n\t<c/>\n</a>", "<a><b>x</b><c/></a>"},
    CanonicalCase{"BlankValueIsLayout", "<a><b>  </b><c>\t\n</c><d> x </d></a>", "<a><b/><c/><d> x </d></a>"},
    CanonicalCase{"EmptyElementsAlike", "<a><b></b><c/></a>", "<a><b/><c/></a>"},
    CanonicalCase{"TextAroundReferencesKept", "<a>a &amp; <b>x &#60; </b></a>", "<a>a &amp; <b>x &lt; </b></a>"},
    CanonicalCase{"MarkupEscaped", "<a>&amp;&lt;&gt;\"'</a>", "<a>&amp;&lt;&gt;\"'</a>"},
    CanonicalCase{"CarriageReturnKept", "<a>x&#13;\ny</a>", "<a>x&#13;\ny</a>"},
    CanonicalCase{"LineEndsNormalised", "<a>x\r\ny</a>", "<a>x\ny</a>"},
    CanonicalCase{"CdataFolded", "<a><![CDATA[<b> & ]]>c</a>", "<a>&lt;b&gt; &amp; c</a>"},
    CanonicalCase{"CatalanTextAsIs", "<a>Sol·licitud è €</a>", "<a>Sol·licitud è €</a>"},
    CanonicalCase{"OutsideWindows1252AsReference", "<a>Łódź 😀</a>", "<a>&#321;ód&#378; &#128512;</a>"},
    CanonicalCase{"AttributesSortedAndQuoted", "<a z='1' b='&quot;&lt;&#10;'/>", "<a b=\"&quot;&lt;&#10;\" z=\"1\"/>"},
    CanonicalCase{"DeclarationCommentsAndInstructionsDropped",
                  "<?xml version=\"1.0\"?><!--c--><a><?p x?>t<!--d--></a>", "<a>t</a>"}),
    [](const testing::TestParamInfo<CanonicalCase> &info) { return std::string(info.param.name); });

TEST(XmlSerialiser, WholeDocumentIsUtf8WithItsDeclaration)
{
    // A QDomDocument, unlike an element, serializes to bytes: a declaration line, a newline, then
    // the root in UTF-8.
    const QDomDocument document = Xml::parse("<a>Sol·licitud</a>", QString());
    EXPECT_EQ(Xml::serialize(document), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>Sol\xC2\xB7licitud</a>"));
}

// A value of blanks only is stored empty, at once, so its digest does not change with a reload.
TEST(XmlSerialiser, BlankValueIsWrittenAndReadAsEmpty)
{
    QDomDocument document = Xml::parse("<a><b/></a>", QString());
    Xml::Node(document.documentElement().firstChildElement()).setText(QStringLiteral(" \t "));
    const QByteArray written = Xml::serialize(document);
    // The emptied element is written self-closed, exactly like a freshly parsed <b/>, so parsing
    // and rewriting gives identical bytes.
    EXPECT_EQ(written, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a><b/></a>"));
    EXPECT_EQ(Xml::serialize(Xml::parse(written, QString())), written);
}

TEST(XmlSerialiser, ValuesSurviveWriteAndReadBack)
{
    // Each value tries one hazard: empty text, Catalan letters, markup characters, edge blanks,
    // mixed line ends with a tab, CDATA delimiters, and characters outside Windows-1252.
    const QString values[] = {
        QString(),
        QStringLiteral("Sol·licitud d'ajut: àèéíòóúüïç ÀÈÉÍÒÓÚÇ l·l"),
        QStringLiteral("a & b < c > d \"e\" 'f'"),
        QStringLiteral("  leading and trailing  "),
        QStringLiteral("line 1\r\nline 2\nline 3\ttab"),
        QStringLiteral("]]> <![CDATA[ x"),
        QStringLiteral("Łódź 😀 €"),
    };
    for (const QString &value : values) {
        QDomDocument document = Xml::parse("<a><b/></a>", QString());
        Xml::Node(document.documentElement().firstChildElement()).setText(value);
        const QDomDocument reread = Xml::parse(Xml::serialize(document), QString());
        // The value must come back exactly, CRLF and edge blanks included, so nothing the writer
        // emits may be normalised away on reading.
        EXPECT_EQ(Xml::Node(reread.documentElement().firstChildElement()).text(), value) << value.toStdString();
    }
}

// A control character pasted into a field would make the saved file unreadable: it is never stored.
TEST(XmlSerialiser, CharactersXmlCannotCarryAreLeftOut)
{
    QDomDocument document = Xml::parse("<a><b/></a>", QString());
    const Xml::Node leaf(document.documentElement().firstChildElement());
    // The text mixes two C0 controls, a lone high surrogate and the noncharacter U+FFFE among
    // letters. All four are already gone after setText, not only once written.
    leaf.setText(QStringLiteral("x\u0001y\u000Bz") + QChar(0xD800) + QStringLiteral("\uFFFEw"));
    EXPECT_EQ(leaf.text(), QStringLiteral("xyzw"));
    // xml() on the reparsed root gives its canonical markup, confirming that the saved bytes parse
    // and hold only the cleaned text.
    EXPECT_EQ(Xml::Node(Xml::parse(Xml::serialize(document), QString()).documentElement()).xml(), QStringLiteral("<a><b>xyzw</b></a>"));
}

TEST(XmlParser, EncodingFollowsTheDeclaration)
{
    // The cases are windows-1252 and ISO-8859-1 named in a declaration, a UTF-8 byte order mark,
    // and no declaration at all, which is read as UTF-8.
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>Vall\xE8s \x80 l\xB7l</a>"), QStringLiteral("Vallès € l·l")},
        {QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>Vall\xE8s \xE7</a>"), QStringLiteral("Vallès ç")},
        {QByteArray("\xEF\xBB\xBF<a>Vall\xC3\xA8s</a>"), QStringLiteral("Vallès")},
        {QByteArray("<a>Vall\xC3\xA8s</a>"), QStringLiteral("Vallès")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Xml::Node(Xml::parse(c.bytes, QString()).documentElement()).text(), c.text);
}

TEST(XmlParser, TextThatIsNotWellFormedNamesItsOrigin)
{
    // Each input fails a different way: empty, unclosed root, two roots, bytes that are not text,
    // an undeclared entity, and nesting one level deeper than Xml::kMaxDepth.
    const QByteArray inputs[] = {
        QByteArray(),
        QByteArray("<a><b>x</b>"),
        QByteArray("<a/><b/>"),
        QByteArray("\x8F\x12\xFE garbage"),
        QByteArray("<a>&undeclared;</a>"),
        QByteArray("<a>").repeated(Xml::kMaxDepth + 1),
    };
    for (const QByteArray &input : inputs) {
        try {
            Xml::parse(input, QStringLiteral("/store/x.vrk"));
            // Reached only if parse returned. An exception other than EAppError would escape and
            // fail the test as well.
            ADD_FAILURE() << "parsed: " << input.left(40).toStdString();
        } catch (const EAppError &error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("/store/x.vrk"))) << error.message().toStdString();
        }
    }
}

// Replies from the network are parsed too: an entity naming a local file must not pull it in.
TEST(XmlParser, ExternalEntitiesAreNotResolved)
{
    // The test passes either way parse behaves: by throwing, or by returning a document whose
    // serialization lacks the file's contents.
    TempProgramFolder folder;
    const QString secret = folder.file(QStringLiteral("secret.txt"));
    FileIO::writeAtomically(secret, "TOP-SECRET");
    const QByteArray reply = "<!DOCTYPE a [<!ENTITY x SYSTEM \"file://" + secret.toUtf8() + "\">]><a><b>&x;</b></a>";
    try {
        const QDomDocument document = Xml::parse(reply, QString());
        EXPECT_FALSE(Xml::serialize(document).contains("TOP-SECRET"));
    } catch (const EAppError &) {
        SUCCEED();
    }
}

// No file of the system declares a document type: any document that does is refused before an
// entity of it is expanded or an outside reference looked at.
TEST(XmlParser, DocumentsWithADocumentTypeAreRefused)
{
    // A bare DOCTYPE, an internal entity, nested entities where z expands to 1000 characters so
    // the four uses in a give 4000, and an external DTD on a local address.
    const QByteArray inputs[] = {
        "<!DOCTYPE a><a/>",
        "<!DOCTYPE a [<!ENTITY x \"y\">]><a>&x;</a>",
        "<!DOCTYPE a [<!ENTITY x \"xxxxxxxxxx\"><!ENTITY y \"&x;&x;&x;&x;&x;&x;&x;&x;&x;&x;\">"
        "<!ENTITY z \"&y;&y;&y;&y;&y;&y;&y;&y;&y;&y;\">]><a>&z;&z;&z;&z;</a>",
        "<?xml version=\"1.0\"?>\n<!DOCTYPE a SYSTEM \"http://127.0.0.1:9/a.dtd\"><a/>",
    };
    for (const QByteArray &input : inputs) {
        try {
            Xml::parse(input, QStringLiteral("/store/x.vrk"));
            ADD_FAILURE() << "parsed: " << input.toStdString();
        } catch (const EAppError &error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("/store/x.vrk"))) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(Xml::kDocumentTypeRefused)) << error.message().toStdString();
        }
        // declaresDocumentType must spot each of these in plain text, so the check can run before
        // parsing. A declaration and a comment ahead of the root do not count.
        EXPECT_TRUE(Xml::declaresDocumentType(QString::fromUtf8(input))) << input.toStdString();
    }
    EXPECT_FALSE(Xml::declaresDocumentType(QStringLiteral("<?xml version=\"1.0\"?><!--c--><a><b/></a>")));
}

// A long text in many pieces is read whole. At this size, joining the pieces by copying the text
// read so far for each new one would not end within the test's time.
TEST(XmlParser, LongTextInManyPiecesIsReadWhole)
{
    // Each piece adds 11 characters, so b holds 4,400,000 characters that must end up in a single
    // text node.
    constexpr int kPieces = 400000;
    const QByteArray piece = "<![CDATA[0123456789]]>&amp;";
    const QDomDocument document = Xml::parse("<a><b>" + piece.repeated(kPieces) + "</b><c>x</c></a>", QString());
    const QDomElement b = document.documentElement().firstChildElement();
    EXPECT_EQ(b.childNodes().count(), 1);
    EXPECT_EQ(Xml::Node(b).text(), QStringLiteral("0123456789&").repeated(kPieces));
    // The sibling after the long text is still read, so the merging stopped at </b>.
    EXPECT_EQ(Xml::Node(b.nextSiblingElement()).text(), QStringLiteral("x"));
}

class EncipheredXmlFile : public testing::Test
{
protected:
    TempProgramFolder folder;
    // path is initialized from folder, so folder must stay declared first. Each test gets its own
    // temporary folder.
    const QString path = folder.file(QStringLiteral("dades.vrk"));
};

TEST_F(EncipheredXmlFile, WritesNoPlainTextAndReadsBack)
{
    const QDomDocument document = Xml::parse("<a><b>Sol·licitud</b></a>", QString());
    Xml::writeEnciphered(document, path);
    const QByteArray onDisk = FileIO::readAll(path);
    EXPECT_FALSE(onDisk.contains("<a>"));
    // The file is exactly the serialized document plus TCrypto::kHeaderSize header bytes, so
    // enciphering keeps the length of the text.
    EXPECT_EQ(onDisk.size(), Xml::serialize(document).size() + TCrypto::kHeaderSize);
    EXPECT_EQ(Xml::serialize(Xml::readEnciphered(path)), Xml::serialize(document));
}

// Whatever is wrong with the file, the error names it and the file stays as it was.
TEST_F(EncipheredXmlFile, BadFileGivesAnErrorNamingItAndIsLeftAlone)
{
    // good is a valid enciphered request under the default passphrase. The cases either cut it or
    // encipher something else.
    const QByteArray good = TCrypto().EncriptarStream("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<solicitud><cabecera/></solicitud>");
    // The cases cover a file too short for a header, a cut tail, a passphrase of
    // Passphrase::kLength 'k' bytes, and plain words that decipher but are not XML.
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"shorter than 24 bytes", good.left(23)},
        {"truncated", good.left(good.size() - 5)},
        {"other passphrase", TCrypto(QByteArray(Passphrase::kLength, 'k')).EncriptarStream("<?xml version=\"1.0\"?>\n<solicitud/>")},
        {"not XML once deciphered", TCrypto().EncriptarStream("solicitud: plain words")},
    };
    for (const auto &c : cases) {
        FileIO::writeAtomically(path, c.bytes);
        try {
            Xml::readEnciphered(path);
            ADD_FAILURE() << c.name << ": read";
        } catch (const EAppError &error) {
            EXPECT_TRUE(error.message().contains(path)) << c.name << ": " << error.message().toStdString();
        }
        // After a failed read the bytes on disk must be exactly those written, so readEnciphered
        // may not rewrite, repair or remove a bad file.
        EXPECT_EQ(FileIO::readAll(path), c.bytes) << c.name;
    }
}

} // namespace
