#include "output/TDocumento.h"

#include "output/VexdocXml.h"

TDocumento::TDocumento(const QString &pageText)
{
    cargarDocumento(pageText);
}

void TDocumento::cargarDocumento(const QString &pageText)
{
    QDomDocument document;
    QString text = VexdocXml::parseFragment(pageText, document);
    // A whole VEXDOC text given as a page contributes its first page.
    const QDomElement root = document.documentElement();
    if (root.tagName() == QLatin1String("vexdoc")) {
        const QDomElement page = root.firstChildElement(QStringLiteral("vexpag"));
        if (!page.isNull())
            text = VexdocXml::serialise(page);
    }
    m_text = text;
}
