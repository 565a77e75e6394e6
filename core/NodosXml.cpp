/*
 * Pulls a node's text, or its serialised XML, out of a Qt DOM tree.
 */
#include "core/NodosXml.h"

#include <QTextStream>

namespace {

QString serialised(const QDomNode &node)
{
    QString xml;
    QTextStream stream(&xml);
    node.save(stream, -1); // -1: no indentation or line breaks added
    return xml;
}

} // namespace

QString TextoNodo(const QDomNode &node)
{
    // Only the first child counts: an element that opens with a comment or a child element gives
    // "" even when text follows.
    const QDomNode child = node.firstChild();
    return child.isText() ? child.nodeValue() : QString();
}

QString ContenidoXMLNodo(const QDomNode &node, bool withOwnTags)
{
    if (node.isNull())
        return {};
    if (withOwnTags)
        return serialised(node);
    QString content;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
        content += serialised(child);
    return content;
}
