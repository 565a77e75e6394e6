#pragma once

#include "pdf/TObjetoPDF.h"
#include "pdf/TReferencia.h"

#include <QHash>

#include <memory>
#include <vector>

// The cross-reference table: owns every entry, and each entry its indirect object. Entry 0
// (free, generation 65535) exists from creation and is never written as an object.
class TTablaRefCru : public TObjetoPDF
{
public:
    TTablaRefCru();

    void reservar(qsizetype n);
    // Appends and indexes the entry unless it is free or its number and generation are taken
    // (the first entry wins); a refused entry is freed. True when it was taken.
    bool agregar(std::unique_ptr<TReferencia> entrada);
    bool existe(const TReferencia &entrada) const;
    // The entry with that number and generation, else entry 0.
    TReferencia *buscar(qint32 numero, qint32 generacion) const;
    // Numbers the entries after entry 0 first, first + 1, ... in list order, generation 0.
    void renumerar(qint32 primero);
    // Takes over every entry of the other table after this table's, renumbered to follow them.
    void adjuntar(TTablaRefCru &otra);
    void imprimirObjetos(QByteArray &salida);

    qsizetype cantidad() const { return qsizetype(m_entradas.size()); }
    TReferencia *entrada(qsizetype indice) const;

    // The "xref" section.
    void imprimir(QByteArray &salida) override;
    std::unique_ptr<TObjetoPDF> copiar(TTablaRefCru &tabla) const override;
    // A copy numbered from 1, its objects copied into it. The source must be numbered 1, 2, ...
    // in list order: a copy of any other table would link its references to the wrong objects.
    std::unique_ptr<TTablaRefCru> copiarTabla() const;

private:
    static quint64 clave(qint32 numero, qint32 generacion);
    void indexar(TReferencia *entrada);

    std::vector<std::unique_ptr<TReferencia>> m_entradas;
    QHash<quint64, TReferencia *> m_indice;
    // Entry 0 of tables taken over: references that pointed at a missing object still link to it.
    std::vector<std::unique_ptr<TReferencia>> m_retiradas;
};
