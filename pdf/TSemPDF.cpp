/*
 * Parses a PDF from a file or from memory into a TPDF. leerEstructura reads the header comment,
 * then the newest cross-reference section and its trailer, then follows the Prev chain. It then
 * links the trailer's references and loads every entry that has no object yet by jumping to its
 * offset. Trailer references stay unlinked TRefNoEn until the table is complete. Object reading is
 * recursive, with a depth limit, an object counter and range-checked integers bounding what any
 * input can demand.
 */
#include "pdf/TSemPDF.h"

#include "pdf/EErrorPDF.h"
#include "pdf/LimitesPDF.h"
#include "pdf/TBooleano.h"
#include "pdf/TCadena.h"
#include "pdf/TCanalArchivo.h"
#include "pdf/TCanalMemoria.h"
#include "pdf/TDiccionario.h"
#include "pdf/TFlujo.h"
#include "pdf/TNombre.h"
#include "pdf/TNull.h"
#include "pdf/TNumero.h"
#include "pdf/TPDF.h"
#include "pdf/TRef.h"
#include "pdf/TRefNoEn.h"
#include "pdf/TTablaRefCru.h"
#include "pdf/TTrailer.h"
#include "pdf/TVector.h"
#include "pdf/UtilPDF.h"

#include <QSet>

#include <algorithm>

using namespace LimitesPDF;

TSemPDF::TSemPDF(std::unique_ptr<TCanal> canal)
    : m_lexico(std::move(canal))
{
}

TSemPDF::~TSemPDF() = default;

std::unique_ptr<TPDF> TSemPDF::leerPDF(const QString &ruta, int modo)
{
    TSemPDF parser(std::make_unique<TCanalArchivo>(ruta));
    return parser.leerEstructura(modo);
}

std::unique_ptr<TPDF> TSemPDF::leerPDFStream(const QByteArray &datos, int modo)
{
    // Memory input larger than kMaxBytesEntrada is refused before a canal is built over it.
    if (datos.size() > kMaxBytesEntrada)
        throw EErrorPDF(QStringLiteral("El PDF es demasiado grande para leerlo."));
    TSemPDF parser(std::make_unique<TCanalMemoria>(datos));
    return parser.leerEstructura(modo);
}

void TSemPDF::avanzar()
{
    m_token = m_lexico.siguiente();
}

// TruncarEntero gives nothing when the value falls outside [minimo, maximo], and the parse fails
// with a range error.
qint64 TSemPDF::entero(double valor, qint64 minimo, qint64 maximo) const
{
    const std::optional<qint64> resultado = TruncarEntero(valor, minimo, maximo);
    if (!resultado)
        m_lexico.fallo(QStringLiteral("Número fuera de rango."));
    return *resultado;
}

void TSemPDF::contarObjeto()
{
    // This counts both newly added cross-reference entries and every parsed object, keys and array
    // items included, against one shared limit.
    if (++m_objetos > kMaxObjetos)
        m_lexico.fallo(QStringLiteral("El PDF tiene demasiados objetos."));
}

std::unique_ptr<TPDF> TSemPDF::leerEstructura(int modo)
{
    m_tabla = std::make_unique<TTablaRefCru>();

    // The header is read in header mode from offset 0, and its first token must be a comment,
    // whose text becomes the header.
    m_lexico.reposicionar(0);
    m_lexico.modoCabecera(true);
    avanzar();
    if (m_token.tipo != TToken::Comentario)
        m_lexico.fallo(QStringLiteral("No se encuentra la version del PDF."));
    m_cabecera = m_token.texto;
    m_lexico.modoCabecera(false);

    // buscarXref gives the offset of the newest cross-reference section.
    const qint64 inicioXref = m_lexico.buscarXref();
    m_lexico.reposicionar(inicioXref);
    avanzar();
    leerTabla();

    // With m_modoTrailer set, references in the trailer become TRefNoEn, because entries from Prev
    // sections are not in the table yet.
    m_modoTrailer = true;
    leerTrailer();
    m_modoTrailer = false;

    // /Size is a hint from the file: never reserve more than the input can describe.
    const qint64 tamano = entero(m_trailer->diccionario().numero("Size"), 0, kMaxNumeroObjeto + 1);
    // For example, Size 1000 asks for 1200 slots, unless the bound from the input size is smaller.
    const qint64 maximo = m_lexico.tamano() / kBytesPorEntradaXref + 16;
    m_tabla->reservar(qsizetype(std::min(qint64(double(tamano) * 1.2), maximo)));

    if (m_trailer->diccionario().existe("Prev")) {
        const double prev = m_trailer->diccionario().numero("Prev");
        leerCadenaAnterior(entero(prev, 0, kMaxEntero), inicioXref);
    }

    // All sections are read by now, so the trailer's references can be linked.
    enlazarTrailer();

    // Entry 0 is skipped. Entries that already hold an object, such as a length loaded during a
    // stream jump, are not read again. Errors are tagged with the object number and rethrown.
    for (qsizetype i = 1; i < m_tabla->cantidad(); ++i) {
        TReferencia &entrada = *m_tabla->entrada(i);
        if (entrada.objeto())
            continue;
        try {
            m_lexico.reposicionar(entrada.desplazamiento());
            avanzar();
            leerObjetoIndirecto(entrada);
        } catch (EErrorPDF &error) {
            error.situarEnObjeto(entrada.numero());
            throw;
        }
    }

    // Mode 0 renumbers the table from 1 and mode 1 keeps the file's numbers; any other mode fails
    // only after the whole parse.
    if (modo == 0)
        m_tabla->renumerar(1);
    else if (modo != 1)
        throw EErrorPDF(QStringLiteral("Modo de obtencion de PDF no valido."));
    return std::make_unique<TPDF>(m_cabecera, std::move(m_tabla), std::move(m_trailer));
}

void TSemPDF::leerTabla()
{
    if (m_token.tipo != TToken::Xref)
        m_lexico.fallo(QStringLiteral("Se esperaba un \"xref\"."));
    leerSecciones();
}

// Subsections up to "trailer", which stays the current token. The newest section is read first
// and the table keeps the first entry for a number, so newer entries win and a free entry never
// hides an older one in use.
void TSemPDF::leerSecciones()
{
    // Advances, requires a number token and returns its raw value for range checking.
    const auto numero = [this](const char *mensaje) {
        avanzar();
        if (m_token.tipo != TToken::Numero)
            m_lexico.fallo(QString::fromUtf8(mensaje));
        return m_token.valor;
    };
    for (;;) {
        avanzar();
        if (m_token.tipo == TToken::Trailer)
            return;
        if (m_token.tipo != TToken::Numero)
            m_lexico.fallo(QStringLiteral("Se esperaba un \"numero de seccion primero\"."));
        // The count is bounded so the last object number stays within kMaxNumeroObjeto; for
        // example, primero equal to kMaxNumeroObjeto allows one entry.
        const qint64 primero = entero(m_token.valor, 0, kMaxNumeroObjeto);
        const qint64 cantidad = entero(numero("Se esperaba un \"numero de seccion segundo\"."), 0,
                                       kMaxNumeroObjeto + 1 - primero);
        for (qint64 i = 0; i < cantidad; ++i) {
            const qint64 desplazamiento =
                entero(numero("Se esperaba un \"numero de desplazamiento de referencia a objeto\"."), 0, kMaxEntero);
            const qint64 generacion =
                entero(numero("Se esperaba un \"numero de generacion de referencia a objeto\"."), 0, kMaxGeneracion);
            avanzar();
            if (m_token.tipo != TToken::TipoEntrada)
                m_lexico.fallo(QStringLiteral("Se esperaba un \"tipo de referencia a objeto\"."));
            // contarObjeto runs only when agregar reports that the entry was taken.
            if (m_tabla->agregar(std::make_unique<TReferencia>(desplazamiento, qint32(primero + i),
                                                               qint32(generacion), m_token.texto.at(0))))
                contarObjeto();
        }
    }
}

// Follows /Prev from section to section, remembering every offset read so a chain that comes
// back to a section already read ends with a failure instead of looping.
void TSemPDF::leerCadenaAnterior(qint64 primera, qint64 desdeXref)
{
    // The set starts with the newest section's offset, so a Prev pointing back there counts as a
    // loop; kMaxSeccionesXref caps the chain length.
    QSet<qint64> visitadas{desdeXref};
    std::optional<qint64> siguiente = primera;
    while (siguiente) {
        if (visitadas.contains(*siguiente))
            throw EErrorPDF(QStringLiteral("La cadena de tablas de referencias (Prev) vuelve a una tabla ya leida."),
                            *siguiente);
        if (visitadas.size() > kMaxSeccionesXref)
            throw EErrorPDF(QStringLiteral("Demasiadas tablas de referencias encadenadas (Prev)."), *siguiente);
        visitadas.insert(*siguiente);
        const qint64 prev = leerTablaAnterior(*siguiente);
        siguiente = prev >= 0 ? std::optional<qint64>(prev) : std::nullopt;
    }
}

// One earlier section; returns the offset its trailer's /Prev gives, or -1.
qint64 TSemPDF::leerTablaAnterior(qint64 desplazamiento)
{
    // After leerTabla the current token is "trailer", so the next token must open the trailer
    // dictionary.
    m_lexico.saltar(desplazamiento);
    avanzar();
    leerTabla();
    avanzar();
    if (m_token.tipo != TToken::AbreDiccionario)
        m_lexico.fallo(QStringLiteral("Se esperaba un diccionario de trailer."));
    qint64 prev = -1;
    // The earlier trailer is scanned token by token without building objects; only a /Prev name
    // followed by a number is kept.
    for (avanzar(); m_token.tipo != TToken::CierraDiccionario; avanzar()) {
        if (m_token.tipo == TToken::Nombre && m_token.texto == "Prev") {
            avanzar();
            if (m_token.tipo != TToken::Numero)
                m_lexico.fallo(QStringLiteral("Se esperaba el desplazamiento a la siguiente tabla de referencias."));
            prev = entero(m_token.valor, 0, kMaxEntero);
        }
    }
    return prev;
}

void TSemPDF::leerTrailer()
{
    if (m_token.tipo != TToken::Trailer)
        m_lexico.fallo(QStringLiteral("Se esperaba un \"trailer\"."));
    avanzar();
    if (m_token.tipo != TToken::AbreDiccionario)
        m_lexico.fallo(QStringLiteral("Se esperaba un \"<<\"."));
    // This reads the dictionary at depth 0 and leaves the token after it as current, which must be
    // startxref.
    std::unique_ptr<TObjetoPDF> objeto = leerDiccionario(0);
    if (!dynamic_cast<TDiccionario *>(objeto.get()))
        m_lexico.fallo(QStringLiteral("El trailer debe tener un diccionario"));
    m_trailer = std::make_unique<TTrailer>(std::unique_ptr<TDiccionario>(static_cast<TDiccionario *>(objeto.release())), 0);
    if (m_token.tipo != TToken::StartXref)
        m_lexico.fallo(QStringLiteral("Se esperaba un \"startxref\"."));
    // The number after startxref is read by a direct jump and the lexer is returned afterwards; a
    // value that is not a number leaves start 0, and one that is out of range does the same.
    m_lexico.saltar(m_lexico.posicion());
    const TToken inicio = m_lexico.siguiente();
    if (inicio.tipo == TToken::Numero)
        m_trailer->asignarInicio(TruncarEntero(inicio.valor, 0, kMaxEntero).value_or(0));
    m_lexico.volver();
}

void TSemPDF::enlazarTrailer()
{
    TDiccionario &diccionario = m_trailer->diccionario();
    for (qsizetype i = 0; i < diccionario.cantidad(); ++i) {
        // Only the direct values of the trailer dictionary are checked and linked.
        if (const auto *noEnlazada = dynamic_cast<const TRefNoEn *>(diccionario.valor(i)))
            diccionario.reemplazarValor(
                i, std::make_unique<TRef>(m_tabla->buscar(noEnlazada->numero(), noEnlazada->generacion())));
    }
}

void TSemPDF::leerObjetoIndirecto(TReferencia &entrada)
{
    if (m_token.tipo != TToken::Numero)
        m_lexico.fallo(QStringLiteral("Se esperaba un numero de objeto indirecto."));
    // The object header's number and generation must match the entry the offset came from.
    if (m_token.valor != entrada.numero())
        m_lexico.fallo(QStringLiteral("El numero de objeto indirecto no se corresponde con su referencia."));
    avanzar();
    if (m_token.tipo != TToken::Numero)
        m_lexico.fallo(QStringLiteral("Se esperaba un numero de generacion de objeto indirecto."));
    if (m_token.valor != entrada.generacion())
        m_lexico.fallo(QStringLiteral("El numero de generacion de objeto indirecto no se corresponde con su referencia."));
    avanzar();
    if (m_token.tipo != TToken::Obj)
        m_lexico.fallo(QStringLiteral("Se esperaba un \"obj\"."));
    avanzar();
    // leerObjeto leaves the token after the object as current, which must be endobj.
    std::unique_ptr<TObjetoPDF> objeto = leerObjeto(0);
    if (m_token.tipo != TToken::EndObj)
        m_lexico.fallo(QStringLiteral("Se esperaba un \"endobj\"."));
    entrada.asignarObjeto(std::move(objeto));
}

std::unique_ptr<TObjetoPDF> TSemPDF::leerObjeto(int profundidad)
{
    contarObjeto();
    std::unique_ptr<TObjetoPDF> objeto;
    switch (m_token.tipo) {
    case TToken::Verdadero:
    case TToken::Falso:
        objeto = std::make_unique<TBooleano>(m_token.tipo == TToken::Verdadero);
        break;
    case TToken::Numero:
        objeto = std::make_unique<TNumero>(m_token.valor);
        break;
    case TToken::Cadena:
        objeto = std::make_unique<TCadena>(m_token.texto);
        break;
    case TToken::Nombre:
        objeto = std::make_unique<TNombre>(m_token.texto);
        break;
    case TToken::Null:
        objeto = std::make_unique<TNull>();
        break;
    case TToken::AbreVector:
        return leerVector(profundidad);
    case TToken::AbreDiccionario:
        return leerDiccionario(profundidad);
    case TToken::Referencia: {
        // A folded reference token carries the object number in valor2 and the generation in
        // valor.
        const auto numero = qint32(entero(m_token.valor2, 0, kMaxNumeroObjeto));
        const auto generacion = qint32(entero(m_token.valor, 0, kMaxGeneracion));
        if (m_modoTrailer)
            objeto = std::make_unique<TRefNoEn>(numero, generacion);
        else
            objeto = std::make_unique<TRef>(m_tabla->buscar(numero, generacion));
        break;
    }
    default:
        m_lexico.fallo(QStringLiteral("Objeto no válido."));
    }
    // Scalars step past themselves here; arrays and dictionaries return early because they step
    // past their closing token themselves.
    avanzar();
    return objeto;
}

// Nesting is bounded by an explicit depth, so no file can exhaust the stack. `profundidad` is the
// number of arrays and dictionaries around the one being read.
void TSemPDF::comprobarProfundidad(int profundidad) const
{
    if (profundidad >= kMaxProfundidad)
        m_lexico.fallo(QStringLiteral("Objetos anidados a demasiada profundidad."));
}

std::unique_ptr<TObjetoPDF> TSemPDF::leerVector(int profundidad)
{
    comprobarProfundidad(profundidad);
    auto vector = std::make_unique<TVector>();
    // leerObjeto advances on its own, so the loop ends when the closing bracket becomes current.
    for (avanzar(); m_token.tipo != TToken::CierraVector;)
        vector->items().agregar(leerObjeto(profundidad + 1));
    avanzar();
    return vector;
}

std::unique_ptr<TObjetoPDF> TSemPDF::leerDiccionario(int profundidad)
{
    comprobarProfundidad(profundidad);
    auto diccionario = std::make_unique<TDiccionario>();
    for (avanzar(); m_token.tipo != TToken::CierraDiccionario;) {
        // Keys are read as any object; nothing here requires a key to be a name.
        std::unique_ptr<TObjetoPDF> clave = leerObjeto(profundidad + 1);
        std::unique_ptr<TObjetoPDF> valor = leerObjeto(profundidad + 1);
        const auto *nombre = dynamic_cast<const TNombre *>(clave.get());
        // The lexer needs the length before it lexes the stream token after ">>", which carries
        // the stream bytes. An indirect length is resolved through obtenerLongitud.
        if (nombre && nombre->texto() == "Length") {
            if (const auto *numero = dynamic_cast<const TNumero *>(valor.get()))
                m_lexico.asignarLongitudStream(entero(numero->valor(), -kMaxEntero, kMaxEntero));
            else if (dynamic_cast<const TRef *>(valor.get()) || dynamic_cast<const TRefNoEn *>(valor.get()))
                m_lexico.asignarLongitudStream(obtenerLongitud(*valor));
            else
                m_lexico.fallo(QStringLiteral("Se esperaba un número o referencia para la longitud del stream."));
        }
        diccionario->agregar(std::move(clave), std::move(valor));
    }
    avanzar();
    if (m_token.tipo != TToken::Stream)
        return diccionario;
    // A dictionary followed by a stream becomes a TFlujo that takes over the token's bytes.
    auto flujo = std::make_unique<TFlujo>(std::move(diccionario), std::move(m_token.datos));
    avanzar();
    if (m_token.tipo != TToken::EndStream)
        m_lexico.fallo(QStringLiteral("Se esperaba un \"endstream\"."));
    avanzar();
    return flujo;
}

// The length lies in another object. The jump reads plain tokens, which never fold into a
// reference, so the object read there cannot send the parser on to a further jump.
qint64 TSemPDF::obtenerLongitud(const TObjetoPDF &referencia)
{
    try {
        TReferencia *entrada = nullptr;
        if (const auto *ref = dynamic_cast<const TRef *>(&referencia))
            entrada = ref->entrada();
        else if (const auto *noEnlazada = dynamic_cast<const TRefNoEn *>(&referencia))
            entrada = m_tabla->buscar(noEnlazada->numero(), noEnlazada->generacion());
        // A free entry has no object to give a length.
        if (entrada->esLibre())
            m_lexico.fallo(QStringLiteral("La longitud del stream no es un numero."));
        // An object not loaded yet is read in a jump: the current token is saved, the object is
        // read at its offset, the lexer returns and the token is restored. The entry keeps the
        // object, so the main loop skips it later.
        if (!entrada->objeto()) {
            const TToken guardado = m_token;
            m_lexico.saltar(entrada->desplazamiento());
            avanzar();
            leerObjetoIndirecto(*entrada);
            m_lexico.volver();
            m_token = guardado;
        }
        const auto *numero = dynamic_cast<const TNumero *>(entrada->objeto());
        if (!numero)
            m_lexico.fallo(QStringLiteral("La longitud del stream no es un numero."));
        return entero(numero->valor(), -kMaxEntero, kMaxEntero);
    } catch (const EErrorPDF &error) {
        // Every failure while resolving the length is rethrown with a prefix naming the step.
        throw error.conPrefijo(QStringLiteral("Error obteniendo objeto de longitud de stream: "));
    }
}
