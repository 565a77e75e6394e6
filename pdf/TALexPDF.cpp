/*
 * Turns the bytes of a TCanal into PDF tokens. leerToken reads one raw token and keeps the byte
 * that ended a number, word or name in m_reusar and m_byteActual, so the next read starts from it.
 * siguiente stacks raw tokens in m_pila to fold references, except in jump mode, where it returns
 * raw tokens directly. Every error leaves through fallo carrying the current offset.
 */
#include "pdf/TALexPDF.h"

#include "pdf/EErrorPDF.h"
#include "pdf/LimitesPDF.h"
#include "pdf/TEEof.h"
#include "pdf/UtilPDF.h"

#include <cmath>

namespace {

bool esBlanco(char c)
{
    // These are the PDF white-space bytes: NUL, tab, line feed, form feed, carriage return and
    // space.
    return c == 0 || c == 9 || c == 10 || c == 12 || c == 13 || c == 32;
}

bool esDelimitador(char c)
{
    switch (c) {
    case '%': case '(': case ')': case '/': case '<': case '>': case '[': case ']': case '{': case '}':
        return true;
    default:
        return false;
    }
}

bool esLetra(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool esDigito(char c)
{
    return c >= '0' && c <= '9';
}

TToken::Tipo tipoDePalabra(const QByteArray &palabra)
{
    static const struct { const char *texto; TToken::Tipo tipo; } palabras[] = {
        {"true", TToken::Verdadero}, {"false", TToken::Falso}, {"stream", TToken::Stream},
        {"endstream", TToken::EndStream}, {"null", TToken::Null}, {"obj", TToken::Obj},
        {"endobj", TToken::EndObj}, {"R", TToken::R}, {"xref", TToken::Xref},
        {"trailer", TToken::Trailer}, {"startxref", TToken::StartXref}, {"n", TToken::TipoEntrada},
        {"f", TToken::TipoEntrada},
    };
    // A word absent from the table, such as "foo", gives Ninguno, which leerPalabra rejects; "n"
    // and "f" both give TipoEntrada.
    for (const auto &p : palabras)
        if (palabra == p.texto)
            return p.tipo;
    return TToken::Ninguno;
}

// Fraction digits past this many no longer change a double.
constexpr int kMaxDigitosFraccion = 18;

} // namespace

TALexPDF::TALexPDF(std::unique_ptr<TCanal> canal)
    : m_canal(std::move(canal))
{
}

void TALexPDF::fallo(const QString &mensaje) const
{
    const qint64 donde = m_canal->posicion();
    throw EErrorPDF(QStringLiteral("Error en desplazamiento: %1. ").arg(donde) + mensaje, donde);
}

char TALexPDF::leer()
{
    return m_canal->leerByte();
}

bool TALexPDF::leerContinuacion(char &c)
{
    try {
        c = leer();
        return true;
    } catch (const TEEof &) {
        // Here the end of the input only ends the token; leer() itself lets TEEof through.
        return false;
    }
}

void TALexPDF::leerToken(TToken &token)
{
    token = TToken();
    char c;
    if (m_reusar) {
        m_reusar = false;
        c = m_byteActual;
    } else {
        c = leer();
    }
    for (;;) {
        while (esBlanco(c))
            c = leer();
        if (c != '%')
            break;
        QByteArray comentario("%");
        bool reusar = false;
        char fin = 0;
        // A comment ends at CR or LF, at the end of the input, or as soon as its text is exactly
        // %%EOF. Any bytes after %%EOF on that line are therefore read as tokens.
        while (comentario != "%%EOF") {
            if (!leerContinuacion(fin))
                break;
            if (fin == '\r' || fin == '\n') {
                reusar = true;
                break;
            }
            comentario += fin;
        }
        // In header mode the comment is returned as a token of its own, and the line-end byte is
        // kept for the next call.
        if (m_modoCabecera) {
            token.tipo = TToken::Comentario;
            token.texto = comentario;
            m_reusar = reusar;
            m_byteActual = fin;
            return;
        }
        c = reusar ? fin : leer();
    }

    if (esLetra(c)) {
        leerPalabra(token, c);
    } else if (c == '+' || c == '-' || c == '.' || esDigito(c)) {
        leerNumero(token, c);
    } else if (c == '(') {
        token.tipo = TToken::Cadena;
        try {
            token.texto = "(" + m_canal->leerCadena();
        } catch (const TEEof &) {
            throw TEEof(QStringLiteral("Fin de fichero alcanzado leyendo cadena PDF."), m_canal->posicion());
        }
    } else if (c == '<') {
        char d = leer();
        if (d == '<') {
            token.tipo = TToken::AbreDiccionario;
            return;
        }
        token.tipo = TToken::Cadena;
        token.texto = "<";
        // A hexadecimal string keeps every byte up to the closing > unchanged; reaching the end of
        // the input first throws TEEof from leer.
        while (d != '>') {
            token.texto += d;
            d = leer();
        }
        token.texto += '>';
    } else if (c == '>') {
        if (leer() != '>')
            fallo(QStringLiteral("Fin de diccionario erróneo."));
        token.tipo = TToken::CierraDiccionario;
    } else if (c == '/') {
        token.tipo = TToken::Nombre;
        char d;
        // A name stops before white space or a delimiter, which is kept for reuse; the slash is
        // not part of the text.
        while (leerContinuacion(d)) {
            if (esBlanco(d) || esDelimitador(d)) {
                m_reusar = true;
                m_byteActual = d;
                break;
            }
            token.texto += d;
        }
    } else if (c == '[') {
        token.tipo = TToken::AbreVector;
    } else if (c == ']') {
        token.tipo = TToken::CierraVector;
    } else {
        fallo(QStringLiteral("Caracter no válido."));
    }
}

void TALexPDF::leerPalabra(TToken &token, char c)
{
    QByteArray palabra(1, c);
    char d = 0;
    bool hayFin = false;
    // Only letters are taken, so "true]" yields the word true and keeps ] for reuse.
    while ((hayFin = leerContinuacion(d)) && esLetra(d))
        palabra += d;
    if (hayFin) {
        m_reusar = true;
        m_byteActual = d;
    }
    token.tipo = tipoDePalabra(palabra);
    token.texto = palabra;
    if (token.tipo == TToken::Ninguno)
        fallo(QStringLiteral("Palabra no reconocida: ") + QString::fromLatin1(palabra));
    if (token.tipo == TToken::Stream)
        leerComienzoStream(token);
}

void TALexPDF::leerComienzoStream(TToken &token)
{
    // The byte that ended the word is the first one after "stream": LF, or CR then LF.
    if (!m_reusar)
        fallo(QStringLiteral("Error en comienzo de stream."));
    m_reusar = false;
    // The end-of-line byte is consumed here and not reused; a CR not followed by LF, or any other
    // byte, fails.
    if (m_byteActual == '\r') {
        char d = 0;
        if (!leerContinuacion(d) || d != '\n')
            fallo(QStringLiteral("Error en comienzo de stream."));
    } else if (m_byteActual != '\n') {
        fallo(QStringLiteral("Error en comienzo de stream."));
    }
    // Reads exactly m_longitudStream bytes, so asignarLongitudStream must set the length before
    // the stream keyword is read.
    token.datos = m_canal->leerBloque(m_longitudStream);
}

void TALexPDF::leerNumero(TToken &token, char c)
{
    bool negativo = false;
    if (c == '+' || c == '-') {
        negativo = c == '-';
        // A lone sign at the end of the input is a number with the value 0.
        if (!leerContinuacion(c)) {
            token.tipo = TToken::Numero;
            return;
        }
    }
    double entero = 0;
    double fraccion = 0;
    int digitosFraccion = 0;
    bool hayFin = true;
    // For "-12.5 ", the digits give 12 and 5 with one fraction digit, so the value is 12 + 5/10 =
    // 12.5. It is returned as -12.5 with the space kept for reuse.
    while (hayFin && esDigito(c)) {
        entero = entero * 10 + (c - '0');
        hayFin = leerContinuacion(c);
    }
    if (hayFin && c == '.') {
        hayFin = leerContinuacion(c);
        while (hayFin && esDigito(c)) {
            if (digitosFraccion < kMaxDigitosFraccion) {
                fraccion = fraccion * 10 + (c - '0');
                ++digitosFraccion;
            }
            hayFin = leerContinuacion(c);
        }
    }
    if (hayFin) {
        m_reusar = true;
        m_byteActual = c;
    }
    double valor = entero + fraccion / std::pow(10.0, digitosFraccion);
    // A long enough run of integer digits overflows to infinity and is refused.
    if (!std::isfinite(valor))
        fallo(QStringLiteral("Número fuera de rango."));
    token.tipo = TToken::Numero;
    token.valor = negativo ? -valor : valor;
}

TToken TALexPDF::siguiente()
{
    // Jump mode reads plain tokens and never touches the look-ahead stack, so the stack is still
    // intact after volver.
    if (m_modoSalto) {
        leerToken(m_actual);
        return m_actual;
    }
    try {
        if (m_pila.vacia()) {
            TToken token;
            leerToken(token);
            m_pila.poner(std::move(token));
        }
        // Tokens keep coming while the stack says it could still become a reference.
        while (m_pila.puedeSerReferencia()) {
            TToken token;
            leerToken(token);
            m_pila.poner(std::move(token));
        }
    } catch (const TEEof &) {
        // The end of the input only fails when nothing is held; tokens already held are still
        // returned.
        if (m_pila.vacia())
            throw TEEof(QStringLiteral("Fin de fichero alcanzado."), m_canal->posicion());
    }
    if (m_pila.esNumeroNumeroR()) {
        TToken referencia;
        referencia.tipo = TToken::Referencia;
        referencia.valor2 = m_pila.en(0).valor;
        referencia.valor = m_pila.en(1).valor;
        m_pila.vaciar();
        return referencia;
    }
    return m_pila.tomar();
}

void TALexPDF::reposicionar(qint64 desplazamiento)
{
    m_canal->irA(desplazamiento);
    // The look-ahead tokens belong to the old position and would otherwise be returned after the
    // move.
    m_pila.vaciar();
    m_actual = TToken();
    m_reusar = false;
    m_byteActual = ' ';
    m_modoCabecera = false;
    m_modoSalto = false;
}

void TALexPDF::saltar(qint64 desplazamiento)
{
    // Only one position is saved, so a second saltar before volver overwrites it.
    m_guardado = TEstadoAlexPDF{m_canal->posicion(), m_reusar, m_byteActual};
    m_canal->irA(desplazamiento);
    m_reusar = false;
    m_byteActual = ' ';
    m_modoSalto = true;
}

void TALexPDF::volver()
{
    m_canal->irA(m_guardado.desplazamiento);
    m_reusar = m_guardado.reusar;
    m_byteActual = m_guardado.byteActual;
    m_modoSalto = false;
}

qint64 TALexPDF::buscarXref()
{
    const QString mensaje = QStringLiteral("Deberia estar el desplazamiento a la tabla de referencia final.");
    qint64 i = m_canal->tamano() - 1;
    while (i >= 0 && !esDigito(m_canal->byteEn(i)))
        --i;
    if (i < 0)
        fallo(mensaje);
    while (i >= 0 && esDigito(m_canal->byteEn(i)))
        --i;
    // Reading starts at the byte before the last digit run (or at 0), so the run is read whole.
    // For an input ending "startxref\n1234\n%%EOF\n", the token is 1234.
    reposicionar(i < 0 ? 0 : i);
    TToken token;
    try {
        leerToken(token);
    } catch (const TEEof &) {
        fallo(mensaje);
    }
    const std::optional<qint64> desplazamiento = TruncarEntero(token.valor, 0, LimitesPDF::kMaxEntero);
    // The token must be a number that TruncarEntero accepts between 0 and kMaxEntero.
    if (token.tipo != TToken::Numero || !desplazamiento)
        fallo(mensaje);
    return *desplazamiento;
}
