/*
 * Keeps signature slots in an owning list plus a name index that points into it, refusing repeated
 * names; adjuntarVacias drains another collection from its front.
 */
#include "pdf/TFirmasPDF.h"

#include "pdf/EErrorPDF.h"

void TFirmasPDF::agregar(std::unique_ptr<TInfoFirma> firma)
{
    const QByteArray nombre = firma->nombre();
    // Slots without Nombre all have the empty name, so only the first of them is accepted.
    if (buscar(nombre))
        throw EErrorPDF(QStringLiteral("El nombre de firma ya existe."));
    m_indice.agregar(nombre, firma.get());
    m_firmas.agregar(std::move(firma));
}

TInfoFirma *TFirmasPDF::buscar(const QByteArray &nombre) const
{
    return static_cast<TInfoFirma *>(m_indice.buscar(nombre));
}

void TFirmasPDF::adjuntarVacias(TFirmasPDF &otras)
{
    try {
        while (otras.m_firmas.cantidad() > 0) {
            std::unique_ptr<TObjetoPDF> objeto = otras.m_firmas.quitar(0);
            std::unique_ptr<TInfoFirma> firma(static_cast<TInfoFirma *>(objeto.release()));
            if (firma->contenido().isEmpty())
                agregar(std::move(firma));
        }
    } catch (const EErrorPDF &error) {
        // On failure the other collection is emptied too, so none of its slots are left behind.
        otras.m_firmas.vaciar();
        otras.m_indice.vaciar();
        throw error.conPrefijo(QStringLiteral("Error adjuntando firmas vacias: "));
    }
    otras.m_indice.vaciar();
}
