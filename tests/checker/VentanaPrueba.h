#pragma once

// Helpers of the checker's window tests: a check request written the way the main program writes
// it, and the result view read back as lines.
#include "checker/VistaResultados.h"
#include "core/xml/XmlDocument.h"
#include "core/xml/checkxml.h"
#include "fakes/FakeRegistro.h"
#include "TempProgramFolder.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

struct Peticion {
    QString idioma = QStringLiteral("cat");
    QString acrobat = QStringLiteral("S");
    QString java = QStringLiteral("S");
    int urls = 0;
    int certificados = 0;
    // Further changes to the request before it is written.
    std::function<void(const checkxml::TXMLMovrelType &)> ajustar = {};
};

// Writes the request the way the main program does: through the model, enciphered.
inline QString escribirPeticion(const TempProgramFolder &carpeta, const Peticion &peticion)
{
    const QDomDocument documento = Xml::parse("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Movrel>\r\n</Movrel>", QStringLiteral("check.xml"));
    const checkxml::TXMLMovrelType raiz = checkxml::GetMovrel(documento);
    raiz.Set_idioma(peticion.idioma);
    raiz.Get_Acrobat().Set_check(peticion.acrobat);
    raiz.Get_Acrobat().Set_version(QStringLiteral("5.0"));
    raiz.Get_Java().Set_check(peticion.java);
    raiz.Get_Java().Set_version(QStringLiteral("1.4"));
    raiz.Get_conf_internet().Set_proxy(QStringLiteral("N"));
    for (int i = 0; i < peticion.urls; ++i) {
        const auto url = raiz.Get_urls().Add();
        url.Set_servidor(QStringLiteral("127.0.0.1"));
        url.Set_ruta(QStringLiteral("/obtener"));
    }
    for (int i = 0; i < peticion.certificados; ++i)
        raiz.Get_Certificados().Add().Set_nombre(QStringLiteral("certificat"));
    if (peticion.ajustar)
        peticion.ajustar(raiz);
    const QString ruta = carpeta.file(QStringLiteral("check.xml"));
    Xml::writeEnciphered(documento, ruta);
    return ruta;
}

// The machine of the tests: a PDF reader 7.0 and a Java runtime 1.6.
inline void instalarTodo(FakeRegistro &registro)
{
    registro.PonerValor(ClaveRaiz::HKEY_LOCAL_MACHINE, QStringLiteral("\\SOFTWARE\\Adobe\\Acrobat Reader\\7.0\\Installer"), QStringLiteral("Path"), QStringLiteral("/opt/reader/"));
    registro.PonerValor(ClaveRaiz::HKEY_LOCAL_MACHINE, QStringLiteral("\\SOFTWARE\\JavaSoft\\Java Runtime Environment"), QStringLiteral("CurrentVersion"), QStringLiteral("1.6"));
    registro.PonerValor(ClaveRaiz::HKEY_LOCAL_MACHINE, QStringLiteral("\\SOFTWARE\\JavaSoft\\Java Runtime Environment\\1.6"), QStringLiteral("JavaHome"), QStringLiteral("/opt/jre"));
}

// The view as lines: each paragraph's pictures as "[n]" followed by its text; underlined texts
// between "_"; empty paragraphs left out.
inline QStringList lineas(const QWidget &ventana)
{
    QStringList resultado;
    const auto *vista = ventana.findChild<VistaResultados *>(QStringLiteral("rv1"));
    for (QTextBlock bloque = vista->document()->begin(); bloque.isValid(); bloque = bloque.next()) {
        QString linea;
        for (auto it = bloque.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragmento = it.fragment();
            const QTextCharFormat formato = fragmento.charFormat();
            if (formato.isImageFormat()) {
                linea += QStringLiteral("[%1]").arg(formato.toImageFormat().name().section(QLatin1Char('/'), -1));
                continue;
            }
            linea += formato.fontUnderline() ? QLatin1Char('_') + fragmento.text() + QLatin1Char('_') : fragmento.text();
        }
        if (!linea.isEmpty())
            resultado.append(linea);
    }
    return resultado;
}

template<class W>
W *control(const QWidget &ventana, const char *nombre)
{
    auto *widget = ventana.findChild<W *>(QString::fromLatin1(nombre));
    EXPECT_NE(widget, nullptr) << nombre;
    return widget;
}

