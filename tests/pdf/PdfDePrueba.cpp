/*
 * Builds small classic PDF files in memory for the tests and runs the qpdf tool on files. componer
 * lays out numbered objects and records where each one starts, so the cross-reference table and
 * startxref point at the right bytes. unaPagina puts a fixed four-object page in front of any
 * extra objects and passes them to componer. escribirTemporal puts the bytes into a folder so that
 * qpdf or the reader can open them.
 */
#include "PdfDePrueba.h"

#include <QFile>
#include <QProcess>

namespace PdfDePrueba {

QByteArray componer(const QList<QByteArray> &objetos, const QByteArray &trailerExtra, int primero)
{
    // The header line and a comment line of high bytes come first: 9 + 6 = 15 bytes, so object 1
    // always starts at offset 15.
    QByteArray pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    QList<qsizetype> desplazamientos;
    for (qsizetype i = 0; i < objetos.size(); ++i) {
        // The offset is taken before the append, so it points at the "N 0 obj" line.
        desplazamientos.append(pdf.size());
        pdf += QByteArray::number(i + primero) + " 0 obj\n" + objetos[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // Object 0's free entry gets its own "0 1" subsection, and the objects follow in one
    // subsection; with primero 10 and two objects this gives "10 2", and /Size is 12.
    pdf += "xref\n0 1\n0000000000 65535 f \n" + QByteArray::number(primero) + ' ' + QByteArray::number(objetos.size()) + '\n';
    for (qsizetype d : desplazamientos)
        pdf += QByteArray::number(d).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objetos.size() + primero) + " /Root " + QByteArray::number(primero)
           + " 0 R " + trailerExtra + " >>\n";
    pdf += "startxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

QByteArray unaPagina(const QByteArray &extraCatalogo, const QList<QByteArray> &masObjetos)
{
    QList<QByteArray> objetos = {
        "<< /Type /Catalog /Pages 2 0 R " + extraCatalogo + " >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R >>",
        "<< /Length 35 >>\nstream\nBT /F1 12 Tf 72 712 Td (Hola) Tj ET\nendstream",
    };
    objetos += masObjetos;
    return componer(objetos);
}

int qpdf(const QStringList &argumentos, QString *salida)
{
    QProcess proceso;
    proceso.setProcessChannelMode(QProcess::MergedChannels);
    proceso.start(QStringLiteral("qpdf"), argumentos);
    // waitForFinished also returns false when qpdf cannot start, so a missing program, a crash or
    // a 60-second timeout all give -1.
    if (!proceso.waitForFinished(60000) || proceso.exitStatus() != QProcess::NormalExit)
        return -1;
    if (salida)
        *salida = QString::fromUtf8(proceso.readAll());
    return proceso.exitCode();
}

QString escribirTemporal(const QString &carpeta, const QString &nombre, const QByteArray &bytes)
{
    const QString ruta = carpeta + QLatin1Char('/') + nombre;
    QFile archivo(ruta);
    // If the file cannot be opened, nothing is written but the path is still returned.
    if (archivo.open(QIODevice::WriteOnly))
        archivo.write(bytes);
    return ruta;
}

} // namespace PdfDePrueba
