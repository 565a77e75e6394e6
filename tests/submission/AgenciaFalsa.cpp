/*
 * A fake agency for tests: it wraps a ServidorPrueba and sends every request through atender,
 * which parses the form fields and builds a default answer for each route. obtener issues
 * sequential codes, procesar decodes a submission into an Envio, kDatosEmpresa returns `empresa`,
 * and any other route gets 404. Problems are collected as text in `faltas` instead of failing the
 * request. The `cortes` counters and the handlers registered with respuesta are applied only after
 * the default answer has been built. Codes are therefore issued and submissions recorded even when
 * the request is cut or answered by a custom handler.
 */
#include "AgenciaFalsa.h"

#include "core/Windows1252.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>

#include <zlib.h>

namespace {

// Inflates one whole zlib stream; nothing when it is damaged.
std::optional<QByteArray> inflar(const QByteArray &comprimido)
{
    // Zero-initialised, so zalloc, zfree and opaque are null and zlib uses its default allocators.
    z_stream flujo{};
    if (inflateInit(&flujo) != Z_OK)
        return std::nullopt;
    QByteArray salida;
    // Output is produced in 64 KiB slices, and each slice is appended before the buffer is reused.
    char trozo[1 << 16];
    flujo.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(comprimido.constData()));
    flujo.avail_in = uInt(comprimido.size());
    int estado = Z_OK;
    do {
        flujo.next_out = reinterpret_cast<Bytef *>(trozo);
        flujo.avail_out = sizeof trozo;
        estado = inflate(&flujo, Z_NO_FLUSH);
        // A truncated stream stops with Z_BUF_ERROR, and a corrupt one with Z_DATA_ERROR. Either
        // way estado is not Z_STREAM_END, so the function returns nothing. Bytes after the end of
        // the stream are never read.
        if (estado != Z_OK && estado != Z_STREAM_END)
            break;
        // Only the produced part counts: with 64 KiB free and 1000 bytes left unused, 64536 bytes
        // are appended.
        salida.append(trozo, qsizetype(sizeof trozo - flujo.avail_out));
    } while (estado != Z_STREAM_END);
    inflateEnd(&flujo);
    if (estado != Z_STREAM_END)
        return std::nullopt;
    return salida;
}

std::optional<QByteArray> base64(const QByteArray &texto)
{
    // Any character outside the standard alphabet makes the decode fail, and the result then
    // converts to false.
    auto resultado = QByteArray::fromBase64Encoding(texto, QByteArray::AbortOnBase64DecodingErrors);
    if (!resultado)
        return std::nullopt;
    return *resultado;
}

// MD5 as the agency checks it: upper-case hexadecimal without leading zeros.
QString md5(const QByteArray &bytes)
{
    QString hex = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper());
    // Every leading zero is dropped, so a digest beginning 00A3 is compared as A3…
    while (hex.startsWith(u'0'))
        hex.remove(0, 1);
    return hex;
}

// Write failures are ignored, because dumping is only a debugging aid.
void volcar(const QString &carpeta, const QString &nombre, const QByteArray &bytes)
{
    QFile fichero(QDir(carpeta).filePath(nombre));
    if (fichero.open(QIODevice::WriteOnly))
        fichero.write(bytes);
}

} // namespace

AgenciaFalsa::AgenciaFalsa(quint16 puerto)
    : m_servidor(std::make_unique<ServidorPrueba>(puerto))
{
    iniciar();
}

AgenciaFalsa::AgenciaFalsa(const QSslCertificate &certificado, const QSslKey &clave, quint16 puerto)
    : m_servidor(std::make_unique<ServidorPrueba>(certificado, clave, puerto))
{
    iniciar();
}

void AgenciaFalsa::iniciar()
{
    // The handler captures this, and the server is owned through m_servidor, so it goes away
    // together with the object.
    m_servidor->responder([this](const PeticionRecibida &peticion) { return atender(peticion); });
}

void AgenciaFalsa::respuesta(const QByteArray &ruta, std::function<RespuestaPrueba(const PeticionRecibida &)> responder)
{
    m_respuestas.insert(ruta, std::move(responder));
}

void AgenciaFalsa::respuesta(const QByteArray &ruta, const QByteArray &cuerpo, int estado)
{
    // Body and status are captured by value, so every call returns the same answer.
    respuesta(ruta, [cuerpo, estado](const PeticionRecibida &) {
        RespuestaPrueba contestacion;
        contestacion.cuerpo = cuerpo;
        contestacion.estado = estado;
        return contestacion;
    });
}

QList<QPair<QString, QString>> AgenciaFalsa::campos(const QByteArray &cuerpo)
{
    QList<QPair<QString, QString>> resultado;
    // Field order and duplicate fields are kept. A piece with no '=' gets an empty value, and an
    // empty body still yields one field with an empty name.
    for (const QByteArray &campo : cuerpo.split('&')) {
        const qsizetype igual = campo.indexOf('=');
        const QByteArray nombre = igual < 0 ? campo : campo.left(igual);
        QByteArray valor = igual < 0 ? QByteArray() : campo.mid(igual + 1);
        // '+' becomes a space before percent-decoding, so an encoded %2B survives as '+': "a+b%2B"
        // decodes to "a b+".
        valor.replace('+', ' ');
        resultado.append({QString::fromLatin1(nombre), Windows1252::decode(QByteArray::fromPercentEncoding(valor))});
    }
    return resultado;
}

// A fixed company record with one financial year and three shareholders whose percentages add up
// to 100 (50 + 24.5 + 25.5).
QByteArray AgenciaFalsa::empresaDePrueba()
{
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<empreses><empresa>"
        "<nif>B12345678</nif><nom>Indústries Prova SL</nom><sigla>IPSL</sigla><formjurid>Societat limitada</formjurid>"
        "<adreca>Carrer Major, 1</adreca><cp>08001</cp><municipi>Barcelona</municipi><comarca>Barcelonès</comarca>"
        "<web>www.prova.cat</web><telefon>931234567</telefon><fax>931234568</fax><anyfund>1998</anyfund>"
        "<activitat>Fabricació de peces</activitat><ccae>2511</ccae><iae>314</iae><animlucre>N</animlucre>"
        "<dadeseco><exercici><any>2018</any><plantilla>12</plantilla><facturacio>1234567.89</facturacio>"
        "<export>0</export><actiu>800000.5</actiu><pressupost>0</pressupost><distribcap>"
        "<accionista><anom>Primer Soci</anom><aplant>5</aplant><afact>1000.5</afact><apercent>50</apercent></accionista>"
        "<accionista><anom>Segon Soci</anom><aplant>3</aplant><afact>2500</afact><apercent>24.5</apercent></accionista>"
        "<accionista><anom>Tercer Soci</anom><aplant>0</aplant><afact>0</afact><apercent>25.5</apercent></accionista>"
        "</distribcap></exercici></dadeseco>"
        "</empresa></empreses>\n");
}

bool AgenciaFalsa::comprobarCampos(const QByteArray &ruta, const QList<QPair<QString, QString>> &recibidos,
                                   const QStringList &esperados)
{
    QStringList nombres;
    for (const auto &[nombre, valor] : recibidos)
        nombres << nombre;
    // Names must match in number and order. On a mismatch no value is checked and a single fault
    // describes the whole list.
    if (nombres != esperados) {
        faltas << QStringLiteral("%1: fields %2, expected %3")
                      .arg(QString::fromLatin1(ruta), nombres.join(u','), esperados.join(u','));
        return false;
    }
    // The first three values must equal these constants. A wrong value is recorded but still
    // returns true, so the caller goes on and uses the fields.
    const QStringList constantes = {QStringLiteral("VORIK_2010"), QStringLiteral("TAV19"), QStringLiteral("1.1")};
    for (int i = 0; i < constantes.size(); ++i) {
        if (recibidos[i].second != constantes[i])
            faltas << QStringLiteral("%1: %2=%3").arg(QString::fromLatin1(ruta), recibidos[i].first, recibidos[i].second);
    }
    return true;
}

RespuestaPrueba AgenciaFalsa::atender(const PeticionRecibida &peticion)
{
    const QByteArray ruta = peticion.destino;
    // Headers are looked up by lower-case name. A prefix test allows a charset parameter. A
    // request that fails is still processed.
    if (peticion.metodo != "POST" || !peticion.cabeceras.value("content-type").startsWith("application/x-www-form-urlencoded"))
        faltas << QStringLiteral("%1: not a form POST").arg(QString::fromLatin1(ruta));
    const auto recibidos = campos(peticion.cuerpo);

    RespuestaPrueba porDefecto;
    if (ruta == kObtener) {
        porDefecto = obtener(recibidos);
    } else if (ruta == kProcesar) {
        // The payload travels in the submission's alphabet, which the form encoding leaves alone.
        static const QRegularExpression kSinEscapes(QStringLiteral("(^|&)xml=[A-Za-z0-9*.-]*(&|$)"));
        // The raw body must hold an xml field made only of letters, digits, '*', '.' and '-', none
        // of which form encoding escapes. A '%' escape or a '+' breaks the match.
        if (!kSinEscapes.match(QString::fromLatin1(peticion.cuerpo)).hasMatch())
            faltas << QStringLiteral("/procesar: the payload was escaped or is not in the web alphabet");
        porDefecto = procesar(recibidos);
    } else if (ruta == kDatosEmpresa) {
        comprobarCampos(ruta, recibidos, {"proyecto", "aplicacion", "version", "cif"});
        porDefecto.cuerpo = empresa;
    } else {
        porDefecto.estado = 404;
    }
    // Indexing adds a zero counter for routes that were never set. A request that is cut has
    // already had its default side effects.
    if (int &porCortar = cortes[ruta]; porCortar > 0) {
        --porCortar;
        return RespuestaPrueba::cortar();
    }
    // A registered handler gets the raw request, and its answer replaces the default one.
    if (const auto propia = m_respuestas.constFind(ruta); propia != m_respuestas.constEnd())
        return (*propia)(peticion);
    return porDefecto;
}

RespuestaPrueba AgenciaFalsa::obtener(const QList<QPair<QString, QString>> &recibidos)
{
    RespuestaPrueba contestacion;
    if (comprobarCampos(kObtener, recibidos, {"proyecto", "aplicacion", "version", "origen"})) {
        // Index 3 is origen, because the names have just been checked. An empty origen passes, but
        // one of 1 to 8 characters is reported.
        const QString origen = recibidos[3].second;
        if (!origen.isEmpty() && origen.size() < 9)
            faltas << QStringLiteral("/obtener: origen %1 not padded to 9").arg(origen);
    }
    // A code is issued even when the fields were wrong. The next code is the numeric value plus
    // one, so "0042" is followed by "43" and non-numeric text by "1".
    const QString codigo = siguienteCodigo;
    codigosEmitidos << codigo;
    siguienteCodigo = QString::number(codigo.toLongLong() + 1);
    contestacion.cuerpo = "OK\r\n" + codigo.toLatin1();
    return contestacion;
}

RespuestaPrueba AgenciaFalsa::procesar(const QList<QPair<QString, QString>> &recibidos)
{
    RespuestaPrueba contestacion;
    if (!comprobarCampos(kProcesar, recibidos, {"proyecto", "aplicacion", "version", "codVORIK", "xml", "comprobacion"})) {
        contestacion.cuerpo = "Peticio incorrecta";
        return contestacion;
    }
    const QString codigo = recibidos[3].second;
    // An unknown code is only reported, and decoding still goes ahead.
    if (!codigosEmitidos.contains(codigo))
        faltas << QStringLiteral("/procesar: code %1 was never issued").arg(codigo);
    std::optional<Envio> envio = decodificarEnvio(recibidos[4].second, recibidos[5].second);
    // decodificarEnvio returns nothing only for bad base64 or a check mismatch. Later decoding
    // faults return a partial Envio, which is still recorded and answered DECATEGORIA.
    if (!envio) {
        contestacion.cuerpo = "HASHROIN";
        return contestacion;
    }
    envio->codigo = codigo;
    envios << *envio;
    contestacion.cuerpo = "DECATEGORIA";
    return contestacion;
}

std::optional<AgenciaFalsa::Envio> AgenciaFalsa::decodificarEnvio(const QString &xml, const QString &comprobacion)
{
    QByteArray estandar = xml.toLatin1();
    // Maps the web alphabet back to standard base64, so "ab-*" followed by ".." becomes "ab+/"
    // followed by "==".
    estandar.replace('-', '+').replace('*', '/').replace('.', '=');
    const std::optional<QByteArray> comprimido = base64(estandar);
    if (!comprimido) {
        faltas << QStringLiteral("/procesar: the payload is not base64 in the web alphabet");
        return std::nullopt;
    }
    // A check value that does not match is the agency's answer, not a fault of the request.
    if (md5(*comprimido) != comprobacion)
        return std::nullopt;

    Envio envio;
    envio.comprimido = *comprimido;
    const std::optional<QByteArray> vexdoc = inflar(*comprimido);
    if (!vexdoc) {
        faltas << QStringLiteral("/procesar: the payload is not one zlib stream");
        // Only comprimido is filled in on this return, and procesar still records the Envio.
        return envio;
    }
    // The document declares Windows-1252; its markup is ASCII.
    envio.vexdoc = Windows1252::decode(*vexdoc);
    if (!envio.vexdoc.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1252\"")))
        faltas << QStringLiteral("/procesar: the document does not declare windows-1252");
    QDomDocument documento;
    // Parsing starts after the declaration, on text that has already been decoded.
    const qsizetype finDeclaracion = envio.vexdoc.indexOf(QStringLiteral("?>"));
    if (!documento.setContent(envio.vexdoc.mid(finDeclaracion + 2)) || documento.documentElement().tagName() != QLatin1String("vexdoc")) {
        faltas << QStringLiteral("/procesar: the payload is not a VEXDOC document");
        return envio;
    }
    // Counts vexpag elements at any depth in the document.
    envio.paginas = documento.elementsByTagName(QStringLiteral("vexpag")).size();
    const QDomNodeList anexos = documento.elementsByTagName(QStringLiteral("attachment"));
    QDomElement ultimo;
    // Names are collected in document order, and ultimo is left holding the last attachment.
    for (int i = 0; i < anexos.size(); ++i) {
        ultimo = anexos.at(i).toElement();
        envio.anexos << ultimo.firstChildElement(QStringLiteral("name")).text();
    }
    // value() gives an empty string when there are no attachments, so an empty list fails this
    // check without indexing out of range.
    if (envio.anexos.value(envio.anexos.size() - 1) != QLatin1String("xmlvorik.xml")
        || ultimo.firstChildElement(QStringLiteral("format")).text() != QLatin1String("ZLIB_B64")) {
        faltas << QStringLiteral("/procesar: the last attachment is not xmlvorik.xml in ZLIB_B64");
        return envio;
    }
    // The attachment data uses the standard base64 alphabet, not the web one. A failed decode or a
    // failed inflate both end up in the same fault.
    const std::optional<QByteArray> datos = base64(ultimo.firstChildElement(QStringLiteral("data")).text().toLatin1());
    const std::optional<QByteArray> plano = datos ? inflar(*datos) : std::nullopt;
    if (!plano) {
        faltas << QStringLiteral("/procesar: xmlvorik.xml does not decode");
        return envio;
    }
    envio.datos = QString::fromUtf8(*plano);
    if (!carpetaVolcado.isEmpty()) {
        // This Envio has not been appended yet, so the first dump is numbered envio-1. Earlier
        // partial submissions count towards the number too.
        const QString base = QStringLiteral("envio-%1").arg(envios.size() + 1);
        // Three files are written: the compressed payload, the raw Windows-1252 document and the
        // inner UTF-8 data.
        volcar(carpetaVolcado, base + QStringLiteral(".zlib"), envio.comprimido);
        volcar(carpetaVolcado, base + QStringLiteral(".vexdoc.xml"), *vexdoc);
        volcar(carpetaVolcado, base + QStringLiteral(".dades.xml"), *plano);
    }
    return envio;
}
