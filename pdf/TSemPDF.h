#pragma once

#include "pdf/TALexPDF.h"
#include "pdf/TToken.h"

#include <QByteArray>
#include <QString>

#include <memory>

class TDiccionario;
class TObjetoPDF;
class TPDF;
class TReferencia;
class TTablaRefCru;
class TTrailer;

// The PDF parser: header, the classic cross-reference sections (the newest first, then those
// reached through /Prev), the trailer and every indirect object in use. Nothing is decompressed
// or decrypted; any deviation from that grammar ends the parse with a failure.
class TSemPDF
{
public:
    // Mode 0 numbers the objects 1, 2, ... (generation 0); mode 1 keeps the file's numbers.
    static std::unique_ptr<TPDF> leerPDF(const QString &ruta, int modo);
    static std::unique_ptr<TPDF> leerPDFStream(const QByteArray &datos, int modo);

    ~TSemPDF();

private:
    explicit TSemPDF(std::unique_ptr<TCanal> canal);
    std::unique_ptr<TPDF> leerEstructura(int modo);

    void avanzar();
    void leerTabla();
    void leerSecciones();
    void leerCadenaAnterior(qint64 primera, qint64 desdeXref);
    qint64 leerTablaAnterior(qint64 desplazamiento);
    void leerTrailer();
    void enlazarTrailer();
    void leerObjetoIndirecto(TReferencia &entrada);
    std::unique_ptr<TObjetoPDF> leerObjeto(int profundidad);
    void comprobarProfundidad(int profundidad) const;
    std::unique_ptr<TObjetoPDF> leerVector(int profundidad);
    std::unique_ptr<TObjetoPDF> leerDiccionario(int profundidad);
    qint64 obtenerLongitud(const TObjetoPDF &referencia);
    qint64 entero(double valor, qint64 minimo, qint64 maximo) const;
    void contarObjeto();

    TALexPDF m_lexico;
    std::unique_ptr<TTablaRefCru> m_tabla;
    std::unique_ptr<TTrailer> m_trailer;
    QByteArray m_cabecera;
    TToken m_token;
    bool m_modoTrailer = false;
    qint64 m_objetos = 0;
};
