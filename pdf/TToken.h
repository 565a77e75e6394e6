#pragma once

#include <QByteArray>

// One lexical token of a PDF file.
class TToken
{
public:
    enum Tipo : quint8 {
        Ninguno = 0,
        Comentario = 1,
        Verdadero = 2,
        Falso = 3,
        Numero = 4,
        Cadena = 5,
        Nombre = 6,
        AbreVector = 7,
        CierraVector = 8,
        AbreDiccionario = 9,
        CierraDiccionario = 10,
        Stream = 11,
        EndStream = 12,
        Null = 13,
        Obj = 14,
        EndObj = 15,
        R = 16,
        Xref = 17,
        Trailer = 18,
        StartXref = 19,
        Referencia = 20,
        TipoEntrada = 21,
    };

    Tipo tipo = Ninguno;
    QByteArray texto;
    double valor = 0;   // a number's value; a reference's generation
    double valor2 = 0;  // a reference's object number
    QByteArray datos;   // a stream's bytes
};
