#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class TXMLVEXDOC;

// Turns the pages of a VEXDOC document into one PDF file with the three outside Java tools: the
// page converter, the merger and the header, footer and watermark post-processor. Every temporary
// file it makes lives in the converter folder's "temporals/" (and three header files in the
// converter folder itself) and is deleted on every way out. Not re-entrant: the temporary names
// derive from the output name.
namespace ConversorPDF {

// Shows the page converter's notice to the user and returns when it was acknowledged.
using Aviso = std::function<void(const QString &)>;

struct Parametros
{
    QString java;             // the Java runtime's program
    QString carpetaConversor; // the converter folder (program folder + "java/")
    QString salida;           // the output PDF
    QString codigo;           // empty for the draft; "TAVEX " + the code for the final application
    QString fuentes;          // the fonts folder (carpetaFuentes)
    QString memoria;          // heap option of the runtime
};

void convertir(const TXMLVEXDOC &documento, const Parametros &parametros, const Aviso &aviso);

// The pieces the conversion derives, public so that they can be checked on their own.
QString carpetaConBarra(const QString &carpeta);
// The fonts the page templates use, shipped in the converter folder's "fonts/": the page converter
// reads those and no other.
QString carpetaFuentes(const QString &carpetaConversor);
QString base(const QString &salida);
QString numeroPagina(int indice);
QStringList comandoConversor(const Parametros &p);
QStringList comandoUnion(const Parametros &p);
QStringList comandoPaginacion(const Parametros &p);

// Copies the source to the target line by line, every line ended by CR LF, with every occurrence
// of the placeholder replaced by the value.
void SustituirEnFichero(const QString &origen, const QString &destino, const QString &marca, const QString &valor);

} // namespace ConversorPDF
