#pragma once

#include "pdf/TListaObj.h"
#include "pdf/TObjetoPDF.h"

// A dictionary as two parallel lists, keeping the order of insertion. Keys built by the system
// are names; a parsed dictionary keeps whatever stood in key position, and the operations by key
// text match name keys only. Dictionaries are small, so they are searched linearly.
class TDiccionario : public TObjetoPDF
{
public:
    TDiccionario() = default;

    bool existe(const QByteArray &clave) const;
    TObjetoPDF *obtener(const QByteArray &clave) const;
    // The number under the key; fails when it is missing or not a number.
    double numero(const QByteArray &clave) const;
    // Flags word under the key: 0 when missing, not a number or outside 32 bits.
    quint32 banderas(const QByteArray &clave) const;
    // Replaces the value of the first matching key in place, else appends the pair.
    void asignar(const QByteArray &clave, std::unique_ptr<TObjetoPDF> valor);
    void eliminar(const QByteArray &clave);
    // Removes the first matching entry and hands its value to the caller.
    std::unique_ptr<TObjetoPDF> quitar(const QByteArray &clave);
    void vaciar();
    bool esNombre(const QByteArray &clave, const QByteArray &nombre) const;

    // Appends a pair as read, whatever the key is.
    void agregar(std::unique_ptr<TObjetoPDF> clave, std::unique_ptr<TObjetoPDF> valor);
    qsizetype cantidad() const { return m_claves.cantidad(); }
    TObjetoPDF *clave(qsizetype indice) const { return m_claves.item(indice); }
    TObjetoPDF *valor(qsizetype indice) const { return m_valores.item(indice); }
    void reemplazarValor(qsizetype indice, std::unique_ptr<TObjetoPDF> valor);

    void imprimir(QByteArray &salida) override;
    std::unique_ptr<TObjetoPDF> copiar(TTablaRefCru &tabla) const override;
    std::unique_ptr<TDiccionario> copiarDiccionario(TTablaRefCru &tabla) const;

private:
    qsizetype indiceDe(const QByteArray &clave) const;

    TListaObj m_claves;
    TListaObj m_valores;
};
