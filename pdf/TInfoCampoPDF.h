#pragma once

#include "pdf/ImagenRGB.h"
#include "pdf/TObjetoPDF.h"

#include <QList>

class TDiccionario;

// One form field of a document: its dictionary and the dictionaries of its widgets (its Kids).
class TInfoCampoPDF : public TObjetoPDF
{
public:
    TInfoCampoPDF(QByteArray nombre, QByteArray tipoCampo, TDiccionario *campo, QList<TDiccionario *> widgets);

    const QByteArray &nombre() const { return m_nombre; }
    const QByteArray &tipoCampo() const { return m_tipoCampo; }
    // "Texto", "Memo", "Check", "Radio", "Boton", "BotonSoloIcono", "Combo", "Lista", "Firma" or empty.
    const QByteArray &clase() const { return m_clase; }
    TDiccionario &diccionario() const { return *m_campo; }
    const QList<TDiccionario *> &widgets() const { return m_widgets; }

    void clasificar();
    void asignarValor(const QByteArray &valor);
    void ocultar();
    void fondoColor(double rojo, double verde, double azul);
    void asignarNombre(const QByteArray &nombre);
    void quitarApariencias();
    void asignarIcono(const ImagenRGB &imagen, double calidad);
    bool esSoloIcono() const;

    void imprimir(QByteArray &salida) override;
    std::unique_ptr<TObjetoPDF> copiar(TTablaRefCru &tabla) const override;

private:
    // The dictionaries that carry the field's look: its widgets, or the field itself without any.
    QList<TDiccionario *> apariencias() const;

    QByteArray m_nombre;
    QByteArray m_tipoCampo;
    QByteArray m_clase;
    TDiccionario *m_campo;
    QList<TDiccionario *> m_widgets;
};
