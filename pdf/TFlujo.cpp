/*
 * Printing writes the dictionary, then the bytes unchanged between stream and endstream; the type
 * tests read only /Type and /Subtype.
 */
#include "pdf/TFlujo.h"

TFlujo::TFlujo(std::unique_ptr<TDiccionario> diccionario, QByteArray datos)
    : m_diccionario(diccionario ? std::move(diccionario) : std::make_unique<TDiccionario>())
    , m_datos(std::move(datos))
{
}

bool TFlujo::esImagen() const
{
    // Both names must match, so an image stream without /Type XObject is not recognized.
    return m_diccionario->esNombre("Type", "XObject") && m_diccionario->esNombre("Subtype", "Image");
}

bool TFlujo::esFormulario() const
{
    return m_diccionario->esNombre("Type", "XObject") && m_diccionario->esNombre("Subtype", "Form");
}

void TFlujo::imprimir(QByteArray &salida)
{
    // /Length goes out as it stands: the operations that change the data set it themselves.
    m_diccionario->imprimir(salida);
    salida += "stream\n";
    salida += m_datos;
    salida += "\nendstream\n";
}

std::unique_ptr<TObjetoPDF> TFlujo::copiar(TTablaRefCru &tabla) const
{
    return std::make_unique<TFlujo>(m_diccionario->copiarDiccionario(tabla), m_datos);
}
