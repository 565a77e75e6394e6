// Measures the readable-PDF test on a file as large as an attached report may be (15 MB): many
// image streams, many small objects. Prints the times; asserts nothing (run it by hand).
#include "PdfDePrueba.h"

#include "pdf/TLibPDF.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

int main()
{
    // 120 images of 125,000 bytes make 15,000,000 bytes of stream data; the 20,000 annotation
    // objects come on top of that.
    constexpr int kImagenes = 120;
    constexpr int kBytesImagen = 125'000;
    constexpr int kObjetosPequenos = 20'000;

    QList<QByteArray> objetos;
    QByteArray hijos;
    for (int i = 0; i < kImagenes; ++i) {
        // Each image is filled with one letter, cycling through A to Z, rather than with real
        // pixels.
        QByteArray datos(kBytesImagen, char('A' + i % 26));
        objetos.append("<< /Type /XObject /Subtype /Image /Width 250 /Height 166 /BitsPerComponent 8 /ColorSpace "
                       "/DeviceRGB /Length "
                       + QByteArray::number(datos.size()) + " >>\nstream\n" + datos + "\nendstream");
    }
    for (int i = 0; i < kObjetosPequenos; ++i)
        objetos.append("<< /Type /Annot /Subtype /Text /Rect [0 0 10 10] /Contents (nota " + QByteArray::number(i)
                       + ") /C [1 0.5 0] >>");
    // unaPagina numbers these objects from 5, after its own four, and nothing refers to them.
    const QByteArray pdf = PdfDePrueba::unaPagina(QByteArray(), objetos);

    QTemporaryDir carpeta;
    const QString ruta = PdfDePrueba::escribirTemporal(carpeta.path(), QStringLiteral("grande.pdf"), pdf);
    // The +4 counts the catalog, the page tree, the page and the content stream added by
    // unaPagina.
    std::printf("file: %.1f MB, %lld objects\n", double(pdf.size()) / (1024 * 1024), qlonglong(objetos.size() + 4));

    QList<qint64> tiempos;
    // Five timed runs on the same file; the fastest run is reported at the end.
    for (int vuelta = 0; vuelta < 5; ++vuelta) {
        QElapsedTimer reloj;
        reloj.start();
        QString motivo;
        const bool legible = TLibPDF::legible(ruta, &motivo);
        tiempos.append(reloj.elapsed());
        std::printf("run %d: %s in %lld ms %s\n", vuelta + 1, legible ? "readable" : "NOT readable",
                    qlonglong(tiempos.last()), qPrintable(motivo));
    }
    std::printf("fastest: %lld ms\n", qlonglong(*std::min_element(tiempos.begin(), tiempos.end())));
    return 0;
}
