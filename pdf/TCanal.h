#pragma once

#include <QByteArray>

// A byte source for the lexer. The whole input lies in memory, so positioning is free and a
// length is checked against what is left before anything is copied. Every byte handed out counts
// against a reading budget proportional to the input size, which ends files whose objects
// overlap so that reading them would be quadratic.
class TCanal
{
public:
    virtual ~TCanal() = default;
    TCanal(const TCanal &) = delete;
    TCanal &operator=(const TCanal &) = delete;

    // Moves to an offset from the start; an offset outside the input ends the input.
    virtual void irA(qint64 desplazamiento);
    virtual qint64 posicion() const { return m_posicion; }
    virtual char leerByte();
    // The rest of a literal string whose "(" was just read, up to and including its ")".
    virtual QByteArray leerCadena();
    // The next n bytes.
    virtual QByteArray leerBloque(qint64 n);

    qint64 tamano() const { return m_datos.size(); }
    // The byte at an offset, without moving or counting (for scanning backwards).
    char byteEn(qint64 desplazamiento) const { return m_datos.at(desplazamiento); }

protected:
    explicit TCanal(QByteArray datos);

private:
    void gastar(qint64 n);

    QByteArray m_datos;
    qint64 m_posicion = 0;
    qint64 m_leidos = 0;
    qint64 m_presupuesto = 0;
};
