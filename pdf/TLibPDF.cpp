/*
 * Acts as the front end over a parsed document. The factories load a file or bytes, and the field
 * operations encode names and values as Windows-1252 before handing them to the document's field
 * collection. guardar prints the whole document to bytes before it writes the file.
 */
#include "pdf/TLibPDF.h"

#include "core/FileIO.h"
#include "core/Windows1252.h"
#include "pdf/EErrorPDF.h"
#include "pdf/TPDF.h"
#include "pdf/TSemPDF.h"

std::unique_ptr<TLibPDF> TLibPDF::Create(const QString &ruta)
{
    std::unique_ptr<TLibPDF> biblioteca(new TLibPDF);
    biblioteca->cargar(ruta, 0);
    return biblioteca;
}

std::unique_ptr<TLibPDF> TLibPDF::CreateDesdeStream(const QByteArray &datos)
{
    std::unique_ptr<TLibPDF> biblioteca(new TLibPDF);
    biblioteca->cargarStream(datos, 0);
    return biblioteca;
}

TLibPDF::~TLibPDF() = default;

bool TLibPDF::legible(const QString &ruta, QString *motivo)
{
    try {
        // Parses the whole file only to see whether it loads, then drops the instance at once.
        Create(ruta);
        return true;
    } catch (const EErrorPDF &error) {
        if (motivo)
            *motivo = error.detalle();
    } catch (const EAppError &error) {
        if (motivo)
            *motivo = error.message();
    } catch (const std::bad_alloc &) {
        if (motivo)
            *motivo = QStringLiteral("Memoria insuficiente para leer el PDF.");
    }
    return false;
}

void TLibPDF::cargar(const QString &ruta, int modo)
{
    m_pdf = TSemPDF::leerPDF(ruta, modo);
}

void TLibPDF::cargarStream(const QByteArray &datos, int modo)
{
    m_pdf = TSemPDF::leerPDFStream(datos, modo);
}

void TLibPDF::guardar(const QString &ruta)
{
    try {
        // The document is printed into memory first, so a failure while printing leaves the target
        // file untouched.
        QByteArray bytes;
        m_pdf->imprimir(bytes);
        FileIO::writeAtomically(ruta, bytes);
    } catch (const EAppError &error) {
        throw EErrorPDF(QStringLiteral("Error generando PDF: ") + error.message());
    }
}

void TLibPDF::asignarValor(const QString &campo, const QString &valor)
{
    m_pdf->campos().asignarValor(Windows1252::encode(campo), Windows1252::encode(valor));
}

void TLibPDF::ocultarCampo(const QString &campo)
{
    m_pdf->campos().ocultar(Windows1252::encode(campo));
}

void TLibPDF::fondoColor(const QString &campo, double rojo, double verde, double azul)
{
    // All three components are checked before any field changes.
    for (double componente : {rojo, verde, azul}) {
        // Written so that a value that is not a number fails too.
        if (!(componente >= 0.0 && componente <= 1.0))
            throw EErrorPDF(QStringLiteral("fondoColor: Debe indicar una componente de color entre 0.0 y 1.0"));
    }
    m_pdf->campos().fondoColor(Windows1252::encode(campo), rojo, verde, azul);
}

void TLibPDF::adjuntar(const TLibPDF &otro, int copias, bool alPrincipio)
{
    // No suffix is passed, and copias and alPrincipio go to the document unchanged.
    m_pdf->adjuntar(*otro.m_pdf, copias, QByteArray(), alPrincipio);
}

void TLibPDF::asignarIcono(const ImagenRGB &imagen, const QString &campo, double calidad)
{
    m_pdf->campos().asignarIcono(imagen, Windows1252::encode(campo), calidad);
}
