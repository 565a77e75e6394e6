/*
 * Builds and writes the checker's request file, check.xml, in the program folder. It holds the
 * language, the minimum versions of the PDF viewer and Java to check, the proxy settings, and the
 * two server addresses taken from the configuration. Construir returns the document without saving
 * it, Escribir saves one enciphered, and Ruta gives the file's place.
 */
#include "submission/PeticionChequeo.h"

#include "core/ProgramFolder.h"
#include "core/xml/XmlDocument.h"
#include "core/xml/checkxml.h"
#include "submission/ConexionServidor.h"

namespace PeticionChequeo {

namespace {

const QString kSi = QStringLiteral("S");
const QString kNo = QStringLiteral("N");

void agregarUrl(const checkxml::TXMLUrlsType &urls, const Uxmlini::TXMLServletType &servlet, const QString &descripcion,
                const QString &ruta)
{
    // Children in the order the checker's request has always had them.
    const checkxml::TXMLUrlType url = urls.Add();
    url.Set_servidor(servlet.Get_servidor());
    url.Set_descripcion(descripcion);
    url.Set_port(servlet.Get_puerto());
    // The same TLS rule as the server calls themselves, written as "S" or "N".
    url.Set_ssl(ServidorConTLS(servlet) ? kSi : kNo);
    url.Set_ruta(ruta);
    // Both addresses are listed with GET, unlike the POST of the calls the program makes itself.
    url.Set_metodo(QStringLiteral("GET"));
}

} // namespace

QString Ruta()
{
    return ProgramFolder::file(QStringLiteral("check.xml"));
}

QDomDocument Construir(const Uxmlini::TXMLIniType &ini)
{
    const QDomDocument documento =
        Xml::parse("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Movrel>\r\n</Movrel>", QStringLiteral("check.xml"));
    const checkxml::TXMLMovrelType movrel = checkxml::GetMovrel(documento);
    // Elements stand in the order they are first written.
    movrel.Set_idioma(QStringLiteral("cat"));
    movrel.Get_Acrobat().Set_check(kSi);
    movrel.Get_Acrobat().Set_version(QStringLiteral("5.0"));
    movrel.Get_Java().Set_check(kSi);
    movrel.Get_Java().Set_version(QStringLiteral("1.4"));

    const checkxml::TXMLConf_internetType internet = movrel.Get_conf_internet();
    const Uxmlini::TXMLProxyType proxy = ini.Get_proxy();
    // Unlike ConexionServidor, the user and password are written whenever the proxy is on, empty
    // ones included.
    if (proxy.Get_activo() == QLatin1String("si")) {
        internet.Set_proxy(kSi);
        internet.Set_servidor(proxy.Get_server());
        internet.Set_port(proxy.Get_pport());
        internet.Set_usuario(proxy.Get_user());
        internet.Set_password(proxy.Get_pwd());
    } else {
        internet.Set_proxy(kNo);
    }

    const Uxmlini::TXMLServletType servlet = ini.Get_servlet();
    const checkxml::TXMLUrlsType urls = movrel.Get_urls();
    // The code request first, then the submission, each with its path from the servlet settings.
    agregarUrl(urls, servlet, QStringLiteral("Obtenir codi ORDAX"), servlet.Get_obtener());
    agregarUrl(urls, servlet, QStringLiteral("Presentar Sol·licitud"), servlet.Get_procesar());
    return documento;
}

void Escribir(const QDomDocument &peticion)
{
    // Written, as every file of the program, for its owner only.
    Xml::writeEnciphered(peticion, Ruta());
}

} // namespace PeticionChequeo
