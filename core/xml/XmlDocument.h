#pragma once

#include "core/AppError.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QString>

#include <optional>

// Loading and writing whole XML documents. One serialiser serves every save and every digest, so
// the same document always gives the same bytes, also after a save and a reload: no indentation,
// text made only of blanks left out (as the loader drops it), elements without content as "<x/>",
// "&", "<", ">" and carriage returns escaped, and any character outside Windows-1252 written as a
// character reference (the digests hash the text as Windows-1252, where such characters would
// otherwise all become "?").
namespace Xml {

// Deepest element nesting a loaded document may have.
constexpr int kMaxDepth = 256;

// Characters XML 1.0 can carry; the others (most control characters, lone surrogates) are left
// out of every text set on an element, so that whatever is set can always be written and read back.
bool isXmlChar(char32_t c);
// Text made only of blanks (space, tab, line feed, carriage return): the serialiser leaves it out.
bool isBlank(const QString &text);
QString storableText(const QString &text);

// Parses bytes whose encoding follows their own declaration or byte order mark. `origin` names
// the source (usually the file's path) in the error raised when the text is not well-formed XML.
// Text of blanks only is dropped; comments and processing instructions are not kept. A document
// that declares a document type (DTD) is refused: no file of this system carries one.
QDomDocument parse(const QByteArray &bytes, const QString &origin);

// For readers that parse on their own: whether the text declares a document type before its root
// element, and the reason every reader gives when it refuses one.
bool declaresDocumentType(const QString &text);
inline const QString kDocumentTypeRefused = QStringLiteral("el document declara un tipus de document (DTD), que no s'admet");

// The element alone, without declaration.
QString serialize(const QDomElement &element);
// The whole document as UTF-8 with the declaration <?xml version="1.0" encoding="UTF-8"?>.
QByteArray serialize(const QDomDocument &document);

// An enciphered XML file (application files, the configuration, the check request) is deciphered
// into memory and parsed there; no plain copy touches the disk. Errors name the file.
QDomDocument readEnciphered(const QString &path);
// Serialises, enciphers and replaces the file whole, so a failed write keeps the old file.
void writeEnciphered(const QDomDocument &document, const QString &path);

// Runs a step that yields a typed root, with no root in place of its error: for the readers that
// answer "no document" instead of raising.
template<class Step>
auto orNothing(Step step) -> std::optional<decltype(step())>
{
    try {
        return step();
    } catch (const EAppError &) {
        return std::nullopt;
    }
}

} // namespace Xml
