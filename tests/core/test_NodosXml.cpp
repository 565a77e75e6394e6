/*
 * Tests two helpers over Qt DOM nodes. TextoNodo returns the text of a node only when its first
 * child is a text node, with entities decoded. ContenidoXMLNodo serializes a node with or without
 * its own tags, keeping entities escaped. A null node gives an empty string in both.
 */
#include "core/NodosXml.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

QDomElement rootOf(QDomDocument &doc, const QString &xml)
{
    // setContent replaces the whole document, so one document can be reused as long as each
    // element is used before the next parse.
    EXPECT_TRUE(doc.setContent(xml));
    return doc.documentElement();
}

TEST(NodosXml, TextoNodoReadsOnlyALeadingTextChild)
{
    QDomDocument doc;
    EXPECT_EQ(TextoNodo(rootOf(doc, QStringLiteral("<a>x &amp; y</a>"))), QStringLiteral("x & y"));
    // The first child is an element, so the text y that follows it is not read.
    EXPECT_EQ(TextoNodo(rootOf(doc, QStringLiteral("<a><b>x</b>y</a>"))), QString());
    EXPECT_EQ(TextoNodo(rootOf(doc, QStringLiteral("<a/>"))), QString());
    EXPECT_EQ(TextoNodo(QDomNode()), QString());
}

TEST(NodosXml, ContenidoXMLNodoWithAndWithoutItsOwnTags)
{
    QDomDocument doc;
    const QDomElement shortContent = rootOf(doc, QStringLiteral("<a>xy</a>"));
    EXPECT_EQ(ContenidoXMLNodo(shortContent, true), QStringLiteral("<a>xy</a>"));
    EXPECT_EQ(ContenidoXMLNodo(shortContent, false), QStringLiteral("xy"));

    QDomDocument nested;
    const QDomElement root = rootOf(nested, QStringLiteral("<a><b>1 &lt; 2</b><c/></a>"));
    // Inner content keeps &lt; escaped, unlike TextoNodo, which decodes entities.
    EXPECT_EQ(ContenidoXMLNodo(root, false), QStringLiteral("<b>1 &lt; 2</b><c/>"));
    EXPECT_EQ(ContenidoXMLNodo(QDomNode(), true), QString());
}

} // namespace
