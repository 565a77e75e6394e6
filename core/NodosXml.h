#pragma once

#include <QDomNode>
#include <QString>

// Texts read out of DOM nodes.

// The text of the node's first child when that child is a text node; otherwise "".
QString TextoNodo(const QDomNode &node);

// The node's XML as written, without added whitespace; with withOwnTags false only what stands
// between its own tags (its children's XML). A null node gives "".
QString ContenidoXMLNodo(const QDomNode &node, bool withOwnTags);
