#pragma once

#include "pdf/TCanal.h"
#include "pdf/TEstadoAlexPDF.h"
#include "pdf/TPilaTokens.h"
#include "pdf/TToken.h"

#include <QString>

#include <memory>

// The PDF lexer: bytes to tokens, with a three-token look-ahead that folds "n g R" into one
// reference token, and a jump mode that reads plain tokens elsewhere and comes back.
class TALexPDF
{
public:
    explicit TALexPDF(std::unique_ptr<TCanal> canal);

    // The next token (a reference folded from three unless in jump mode).
    TToken siguiente();
    // Moves to an offset and forgets every token read ahead; header and jump mode end.
    void reposicionar(qint64 desplazamiento);
    // Saves the position, moves to an offset and reads plain tokens until volver().
    void saltar(qint64 desplazamiento);
    void volver();
    // The offset of the last cross-reference section: the last run of digits of the input.
    qint64 buscarXref();
    [[noreturn]] void fallo(const QString &mensaje) const;

    void modoCabecera(bool activo) { m_modoCabecera = activo; }
    void asignarLongitudStream(qint64 longitud) { m_longitudStream = longitud; }
    qint64 posicion() const { return m_canal->posicion(); }
    qint64 tamano() const { return m_canal->tamano(); }

private:
    void leerToken(TToken &token);
    char leer();
    // Reads the byte that may end a number, word or name; the end of the input ends it too.
    bool leerContinuacion(char &c);
    void leerNumero(TToken &token, char c);
    void leerPalabra(TToken &token, char c);
    void leerComienzoStream(TToken &token);

    TPilaTokens m_pila;
    TToken m_actual;
    std::unique_ptr<TCanal> m_canal;
    bool m_reusar = false;
    char m_byteActual = ' ';
    TEstadoAlexPDF m_guardado;
    bool m_modoCabecera = false;
    bool m_modoSalto = false;
    qint64 m_longitudStream = 0;
};
