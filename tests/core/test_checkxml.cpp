/*
 * Tests the checkxml typed wrappers over a Movrel request document. GetMovrel wraps a parsed
 * document, and a Get_ followed by a Set_ adds elements in the order they are first touched. Set_
 * and Get_ hold leaf text, while list wrappers offer Add, Count and indexed Get_. The filled
 * request must also survive writeEnciphered and readEnciphered unchanged.
 */
#include "core/FileIO.h"
#include "core/xml/XmlDocument.h"
#include "core/xml/checkxml.h"
#include "TempProgramFolder.h"

#include <gtest/gtest.h>

using namespace checkxml;

namespace {

// A request filled the way the main program fills it; the elements stand in the order first touched.
TXMLMovrelType writeRequest()
{
    // The layout newline inside Movrel is dropped by parsing, as the expected xml() below shows.
    const TXMLMovrelType movrel = GetMovrel(Xml::parse("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Movrel>\n</Movrel>", QString()));
    // movrel is const, yet Set_ changes the document, so every wrapper is a handle on the same
    // nodes and the returned movrel sees each change.
    movrel.Set_idioma(QStringLiteral("cat"));
    movrel.Get_Acrobat().Set_check(QStringLiteral("S"));
    movrel.Get_Acrobat().Set_version(QStringLiteral("5.0"));
    movrel.Get_Java().Set_check(QStringLiteral("S"));
    movrel.Get_Java().Set_version(QStringLiteral("1.4"));
    const TXMLConf_internetType proxy = movrel.Get_conf_internet();
    proxy.Set_proxy(QStringLiteral("S"));
    proxy.Set_servidor(QStringLiteral("proxy.local"));
    proxy.Set_port(QStringLiteral("3128"));
    proxy.Set_usuario(QStringLiteral("usuari"));
    // The password holds markup characters so the test can show they are escaped in xml() and come
    // back unchanged after enciphering.
    proxy.Set_password(QStringLiteral("clau & <secreta>"));
    // Add appends a new url element under urls, creating urls on this first touch, and returns its
    // wrapper.
    const TXMLUrlType url = movrel.Get_urls().Add();
    url.Set_servidor(QStringLiteral("tramits.example"));
    url.Set_descripcion(QStringLiteral("Presentar Sol·licitud"));
    url.Set_port(QStringLiteral("443"));
    url.Set_ssl(QStringLiteral("S"));
    url.Set_ruta(QStringLiteral("/presentar"));
    url.Set_metodo(QStringLiteral("GET"));
    return movrel;
}

TEST(checkxml, RequestHoldsItsElementsInWritingOrder)
{
    // xml() gives canonical markup without a declaration, so the expected text is one line in
    // first-touch order.
    EXPECT_EQ(writeRequest().xml(),
              QStringLiteral("<Movrel><idioma>cat</idioma><Acrobat><check>S</check><version>5.0</version></Acrobat>"
                             "<Java><check>S</check><version>1.4</version></Java>"
                             "<conf_internet><proxy>S</proxy><servidor>proxy.local</servidor><port>3128</port>"
                             "<usuario>usuari</usuario><password>clau &amp; &lt;secreta&gt;</password></conf_internet>"
                             "<urls><url><servidor>tramits.example</servidor><descripcion>Presentar Sol·licitud</descripcion>"
                             "<port>443</port><ssl>S</ssl><ruta>/presentar</ruta><metodo>GET</metodo></url></urls></Movrel>"));
}

TEST(checkxml, EncipheredRequestReadsBackInTheChecker)
{
    TempProgramFolder folder;
    const QString path = folder.file(QStringLiteral("check.xml"));
    Xml::writeEnciphered(writeRequest().document(), path);
    // The password must not appear in the enciphered file.
    EXPECT_FALSE(FileIO::readAll(path).contains("clau"));

    const TXMLMovrelType movrel = GetMovrel(Xml::readEnciphered(path));
    EXPECT_EQ(movrel.Get_conf_internet().Get_password(), QStringLiteral("clau & <secreta>"));
    EXPECT_EQ(movrel.Get_urls().Count(), 1);
    // Lists that were never written count zero: the url has no parametros and the request no
    // Certificados.
    EXPECT_EQ(movrel.Get_urls().Get_url(0).Get_parametros().Count(), 0);
    EXPECT_EQ(movrel.Get_Certificados().Count(), 0);
}

TEST(checkxml, ElementNamesKeepTheirCapitals)
{
    const TXMLMovrelType movrel = GetMovrel(Xml::parse("<Movrel><acrobat><check>S</check></acrobat>"
                                                       "<Certificados><certificado><nombre>FNMT</nombre><huella>AB</huella>"
                                                       "<nserie>01</nserie></certificado></Certificados></Movrel>",
                                                       QString()));
    // Element lookup is case-sensitive, so lowercase acrobat is not Acrobat and check reads empty.
    EXPECT_EQ(movrel.Get_Acrobat().Get_check(), QString());
    const TXMLCertificadoType certificado = movrel.Get_Certificados().Get_certificado(0);
    EXPECT_EQ(certificado.Get_nombre() + certificado.Get_huella() + certificado.Get_nserie(), QStringLiteral("FNMTAB01"));
}

TEST(checkxml, ParametersOfAnAddress)
{
    const TXMLUrlType url = writeRequest().Get_urls().Get_url(0);
    const TXMLParametroType parametro = url.Get_parametros().Add();
    parametro.Set_nombre(QStringLiteral("op"));
    parametro.Set_valor(QStringLiteral("ping"));
    // parametros is first touched after metodo, so it stands last inside url.
    EXPECT_TRUE(url.xml().endsWith(QStringLiteral("<parametros><parametro><nombre>op</nombre><valor>ping</valor></parametro></parametros></url>")));
}

} // namespace
