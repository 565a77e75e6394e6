#pragma once

#include "pdf/TToken.h"

#include <array>

// The lexer's look-ahead: a ring of three tokens, enough to fold "12 0 R" into one reference.
class TPilaTokens
{
public:
    void poner(TToken token);
    TToken tomar();
    void vaciar();
    bool vacia() const { return m_cantidad == 0; }
    bool llena() const { return m_cantidad == int(m_tokens.size()); }
    // Number, number, "R".
    bool esNumeroNumeroR() const;
    // One number, or two numbers: a reference may still follow.
    bool puedeSerReferencia() const;
    // The token at a place counted from the oldest.
    const TToken &en(int indice) const;

private:
    std::array<TToken, 3> m_tokens;
    int m_lectura = 0;
    int m_escritura = 0;
    int m_cantidad = 0;
};
