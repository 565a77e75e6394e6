#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Helpers of the PDF tests: compose small classic PDF files with correct offsets, and ask the
// independent checker (qpdf) about a file.
namespace PdfDePrueba {

// Objects numbered `primero`, `primero` + 1, ... in order, in one cross-reference subsection; the
// trailer holds /Size, /Root (the first object) and `trailerExtra`.
QByteArray componer(const QList<QByteArray> &objetos, const QByteArray &trailerExtra = QByteArray(), int primero = 1);

// A one-page document: catalog, page tree, page and content stream, with `extraCatalogo` in the
// catalog and further objects (numbered from 5) after them.
QByteArray unaPagina(const QByteArray &extraCatalogo = QByteArray(), const QList<QByteArray> &masObjetos = {});

// Runs qpdf with the arguments; returns its exit code (-1 when it could not run) and its output.
int qpdf(const QStringList &argumentos, QString *salida = nullptr);

QString escribirTemporal(const QString &carpeta, const QString &nombre, const QByteArray &bytes);

} // namespace PdfDePrueba
