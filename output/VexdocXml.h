#pragma once

#include <QDomDocument>
#include <QString>

// Reading helpers shared by the VEXDOC document and its parts. The texts are held as QString;
// the Windows-1252 bytes exist only when the document is encoded or written.
namespace VexdocXml {

// The declaration every VEXDOC text and page file starts with.
inline const QString kDeclaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1252\"?>");
inline const QString kCrLf = QStringLiteral("\r\n");

// Parses a page or attachment text: a text holding the declaration is parsed as it is and the
// declaration is then removed from it; any other text is parsed behind the declaration.
// Returns the text to keep; throws "Error al abrir el XML del proceso: " + reason.
QString parseFragment(const QString &text, QDomDocument &document);

// Parses a whole text; throws as above.
void parse(const QString &text, QDomDocument &document);

// The text of the element's first child when that child is a text node, else empty.
QString textOf(const QDomElement &element);

// The element as the DOM writes it, without added whitespace.
QString serialise(const QDomNode &node);

} // namespace VexdocXml
