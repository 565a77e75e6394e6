#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>

#include <gtest/gtest.h>

// The text of every page of a VEXDOC document as a reader of it sees it: the document parsed, and
// the XHTML each page carries parsed in its turn, as the page converter does.
inline QString textoDePaginas(const QString &documento)
{
    QDomDocument vexdoc;
    EXPECT_TRUE(vexdoc.setContent(documento.mid(documento.indexOf(QStringLiteral("?>")) + 2)));
    QString paginas;
    for (QDomElement pagina = vexdoc.documentElement().firstChildElement(QStringLiteral("vexpag")); !pagina.isNull();
         pagina = pagina.nextSiblingElement(QStringLiteral("vexpag"))) {
        QDomDocument xhtml;
        EXPECT_TRUE(xhtml.setContent(pagina.firstChildElement(QStringLiteral("html")).text()));
        paginas += xhtml.documentElement().text();
    }
    return paginas;
}
