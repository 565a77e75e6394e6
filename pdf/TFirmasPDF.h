#pragma once

#include "pdf/THashObj.h"
#include "pdf/TInfoFirma.h"
#include "pdf/TListaObj.h"

// The free signature slots of a document, by name; a name may appear once.
class TFirmasPDF
{
public:
    void agregar(std::unique_ptr<TInfoFirma> firma);
    TInfoFirma *buscar(const QByteArray &nombre) const;
    qsizetype cantidad() const { return m_firmas.cantidad(); }
    // Takes the slots of the other collection that hold no content; frees the rest.
    void adjuntarVacias(TFirmasPDF &otras);

private:
    TListaObj m_firmas;
    THashObj m_indice;
};
