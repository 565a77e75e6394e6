#include "output/VexdocXml.h"

#include "core/AppError.h"
#include "core/xml/XmlDocument.h"

#include <QTextStream>

namespace VexdocXml {

void parse(const QString &text, QDomDocument &document)
{
    // The text is already decoded: the declared encoding names what the bytes will be, so the
    // parser is given the text with the declaration and reads it as Unicode.
    if (Xml::declaresDocumentType(text))
        throw EAppError(QStringLiteral("Error al abrir el XML del proceso: ") + Xml::kDocumentTypeRefused);
    QString reason;
    int line = 0;
    int column = 0;
    if (!document.setContent(text, &reason, &line, &column)) {
        throw EAppError(QStringLiteral("Error al abrir el XML del proceso: %1 (línia %2, columna %3)")
                            .arg(reason).arg(line).arg(column));
    }
}

QString parseFragment(const QString &text, QDomDocument &document)
{
    if (text.contains(kDeclaration)) {
        parse(text, document);
        QString kept = text;
        kept.remove(kDeclaration);
        return kept;
    }
    parse(kDeclaration + text, document);
    return text;
}

QString textOf(const QDomElement &element)
{
    const QDomNode first = element.firstChild();
    return first.isText() ? first.toText().data() : QString();
}

QString serialise(const QDomNode &node)
{
    QString text;
    QTextStream stream(&text);
    node.save(stream, -1);
    return text;
}

} // namespace VexdocXml
