/*
 * A fixed ring of three tokens. poner writes at m_escritura and tomar reads at m_lectura, both
 * wrapping modulo three, and m_cantidad tells full from empty. A token put into a full ring is
 * dropped, and tomar on an empty ring returns a default token.
 */
#include "pdf/TPilaTokens.h"

void TPilaTokens::poner(TToken token)
{
    if (llena())
        return;
    m_tokens[size_t(m_escritura)] = std::move(token);
    m_escritura = (m_escritura + 1) % int(m_tokens.size());
    ++m_cantidad;
}

TToken TPilaTokens::tomar()
{
    if (vacia())
        return TToken();
    TToken token = std::move(m_tokens[size_t(m_lectura)]);
    m_lectura = (m_lectura + 1) % int(m_tokens.size());
    --m_cantidad;
    return token;
}

void TPilaTokens::vaciar()
{
    m_lectura = m_escritura = m_cantidad = 0;
}

const TToken &TPilaTokens::en(int indice) const
{
    // For example, with m_lectura 2, en(1) reads slot 0.
    return m_tokens[size_t((m_lectura + indice) % int(m_tokens.size()))];
}

bool TPilaTokens::esNumeroNumeroR() const
{
    return m_cantidad == 3 && en(0).tipo == TToken::Numero && en(1).tipo == TToken::Numero && en(2).tipo == TToken::R;
}

bool TPilaTokens::puedeSerReferencia() const
{
    if (m_cantidad == 1)
        return en(0).tipo == TToken::Numero;
    if (m_cantidad == 2)
        return en(0).tipo == TToken::Numero && en(1).tipo == TToken::Numero;
    return false;
}
