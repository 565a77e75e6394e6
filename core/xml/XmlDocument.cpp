/*
 * Converts between bytes and Qt DOM trees in one canonical form. parse streams the bytes through
 * QXmlStreamReader: it builds elements and attributes, merges split text pieces, and drops
 * blank-only text as each element closes. It refuses any DTD and any nesting deeper than
 * kMaxDepth, and throws EAppError naming the origin, line and column. serialize writes attributes
 * sorted, text escaped, no indentation and empty elements self-closed, so equal trees give equal
 * bytes. readEnciphered and writeEnciphered put these around TCrypto's deciphering and enciphering
 * of a file.
 */
#include "core/xml/XmlDocument.h"

#include "core/AppError.h"
#include "core/TCrypto.h"
#include "core/Windows1252.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace Xml {

namespace {

QDomDocument emptyDocument()
{
    return QDomDocument(QDomDocumentType());
}

// Text of blanks only is layout, not content (indentation, or a value of blanks that reads back
// empty, as the DOM the stored files were first written with did).
void dropBlankText(QDomNode element)
{
    // The next sibling is taken before any removal, because a removed node no longer leads to it.
    // Only direct text children are checked; parse calls this on each element as it closes, so
    // every level is cleaned.
    for (QDomNode node = element.firstChild(); !node.isNull();) {
        const QDomNode next = node.nextSibling();
        if (node.isText() && isBlank(node.nodeValue()))
            element.removeChild(node);
        node = next;
    }
}

// Escapes a text for element content or (with `attribute`) a double-quoted attribute value.
void appendEscaped(QString &out, const QString &text, bool attribute)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A valid surrogate pair becomes one reference to its full code point, e.g. U+1F600 as
        // "&#128512;", and i skips the low half.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += QStringLiteral("&#%1;").arg(QChar::surrogateToUcs4(c, text.at(++i)));
        } else if (c.isSurrogate() || !isXmlChar(c.unicode())) {
            continue;
        } else if (c == u'&') {
            out += QLatin1String("&amp;");
        } else if (c == u'<') {
            out += QLatin1String("&lt;");
        } else if (c == u'>') {
            out += QLatin1String("&gt;");
        } else if (c == u'\r' || (attribute && (c == u'\n' || c == u'\t'))) {
            out += QStringLiteral("&#%1;").arg(c.unicode());
        } else if (attribute && c == u'"') {
            out += QLatin1String("&quot;");
        } else if (!Windows1252::canEncode(c)) {
            out += QStringLiteral("&#%1;").arg(c.unicode());
        } else {
            out += c;
        }
    }
}

void appendElement(QString &out, const QDomElement &element)
{
    out += u'<';
    out += element.tagName();
    const QDomNamedNodeMap attributeMap = element.attributes();
    QList<QDomAttr> attributes;
    for (int i = 0; i < attributeMap.count(); ++i)
        attributes.append(attributeMap.item(i).toAttr());
    // Sorting by name makes the output independent of the order in which the attribute map yields
    // its items.
    std::sort(attributes.begin(), attributes.end(), [](const QDomAttr &a, const QDomAttr &b) { return a.name() < b.name(); });
    for (const QDomAttr &attribute : attributes) {
        out += u' ' + attribute.name() + QLatin1String("=\"");
        appendEscaped(out, attribute.value(), true);
        out += u'"';
    }

    // Content is built first to choose between "<x/>" and an open/close pair. An element whose
    // children are only blank text, e.g. "<a> </a>", is written as "<a/>".
    QString content;
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isElement())
            appendElement(content, node.toElement());
        else if (node.isCharacterData() && !isBlank(node.nodeValue()))
            appendEscaped(content, node.nodeValue(), false);
    }
    if (content.isEmpty()) {
        out += QLatin1String("/>");
    } else {
        out += u'>' + content + QLatin1String("</") + element.tagName() + u'>';
    }
}

QString describeOrigin(const QString &origin)
{
    // Gives " path" with a leading space, or nothing, so the message reads well either way.
    return origin.isEmpty() ? QString() : QStringLiteral(" %1").arg(origin);
}

} // namespace

bool isBlank(const QString &text)
{
    // An empty text counts as blank, since all_of holds on an empty range.
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; });
}

bool isXmlChar(char32_t c)
{
    // The Char production of XML 1.0.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

QString storableText(const QString &text)
{
    // Keeps the same characters appendEscaped writes (valid pairs and XML characters), unescaped,
    // for text stored in the tree.
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            result += c;
            result += text.at(++i);
        } else if (!c.isSurrogate() && isXmlChar(c.unicode())) {
            result += c;
        }
    }
    return result;
}

QDomDocument parse(const QByteArray &bytes, const QString &origin)
{
    QXmlStreamReader reader(bytes);
    // With namespace processing off, prefixed names are kept whole as qualified names, and their
    // prefixes need no declaration.
    reader.setNamespaceProcessing(false);
    QDomDocument document = emptyDocument();
    QDomNode current = document;
    int depth = 0;
    // The reader may split one text in pieces (references, CDATA): they are gathered here and
    // become one text node when markup follows, so that a long text costs its length once.
    QString text;
    const auto flushText = [&] {
        if (!text.isEmpty())
            current.appendChild(document.createTextNode(text));
        text.clear();
    };
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            // No file of this system declares a document type; refusing it keeps entity
            // expansion and outside references out of every reader.
            reader.raiseError(kDocumentTypeRefused);
            break;
        case QXmlStreamReader::StartElement: {
            // On the 257th nested level the reader gets an error; atEnd then turns true, which
            // ends the loop.
            if (++depth > kMaxDepth) {
                reader.raiseError(QStringLiteral("més de %1 nivells d'elements").arg(kMaxDepth));
                break;
            }
            flushText();
            QDomElement element = document.createElement(reader.qualifiedName().toString());
            for (const QXmlStreamAttribute &attribute : reader.attributes())
                element.setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
            // The appended element becomes the parent of whatever follows until its end tag.
            current = current.appendChild(element);
            break;
        }
        case QXmlStreamReader::EndElement:
            flushText();
            // After its last text is flushed, the closing element loses blank text. Indentation
            // between children goes, and so does a leaf value of only spaces, which then reads
            // back empty.
            dropBlankText(current);
            current = current.parentNode();
            --depth;
            break;
        case QXmlStreamReader::Characters:
            // Text before or after the root, at depth 0, is ignored.
            if (depth > 0)
                text += reader.text();
            break;
        default:
            break;
        }
    }
    // Any error, including a document that ends before its root closes, discards the partial tree.
    if (reader.hasError()) {
        throw EAppError(QStringLiteral("El document%1 no és un XML vàlid (línia %2, columna %3): %4")
                            .arg(describeOrigin(origin))
                            .arg(reader.lineNumber())
                            .arg(reader.columnNumber())
                            .arg(reader.errorString()));
    }
    return document;
}

bool declaresDocumentType(const QString &text)
{
    // Scans only the prolog: a DTD gives true, and the first start element gives false. An error,
    // or the end of the text without either, also gives false.
    QXmlStreamReader reader(text);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            return true;
        case QXmlStreamReader::StartElement:
            return false;
        default:
            break;
        }
    }
    return false;
}

QString serialize(const QDomElement &element)
{
    QString out;
    appendElement(out, element);
    return out;
}

QByteArray serialize(const QDomDocument &document)
{
    // The declaration matches the toUtf8 encoding below. A document without a root yields only the
    // declaration.
    QByteArray bytes = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    const QDomElement root = document.documentElement();
    if (!root.isNull())
        bytes += serialize(root).toUtf8();
    return bytes;
}

QDomDocument readEnciphered(const QString &path)
{
    // The path names both the file to decipher and the origin in parse errors.
    return parse(TCrypto().DesencriptarFicheroStream(path), path);
}

void writeEnciphered(const QDomDocument &document, const QString &path)
{
    TCrypto().EncriptarStreamAFichero(serialize(document), path);
}

} // namespace Xml
