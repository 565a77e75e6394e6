#pragma once

#include <QDir>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRectF>
#include <QString>
#include <QXmlStreamReader>

#include <algorithm>

#include <gtest/gtest.h>

// What a PDF shows, page by page: the words of its text layer with their boxes, in the order the
// pages draw them, and each page as it is drawn. A word the converter clipped is still in the text
// layer; only the picture tells whether it was drawn.
struct PalabraPdf
{
    QString texto;
    QRectF caja; // in points, from the page's top left corner
};

struct PaginaPdf
{
    QRectF pagina; // in points
    QList<PalabraPdf> palabras;
    QImage imagen; // without smoothing, so that a line is drawn in its own colour
    double pixelesPorPunto = 0;

    QRect enImagen(const QRectF &caja) const
    {
        return QRectF(caja.topLeft() * pixelesPorPunto, caja.bottomRight() * pixelesPorPunto).toAlignedRect();
    }

    static bool tinta(QRgb color) { return qGray(color) < 200; }

    // Some pixel of the box is drawn in ink, not only paper or a cell's pale background.
    bool dibujada(const QRectF &caja) const
    {
        const QRect zona = enImagen(caja) & imagen.rect();
        for (int y = zona.top(); y <= zona.bottom(); ++y) {
            for (int x = zona.left(); x <= zona.right(); ++x) {
                if (tinta(imagen.pixel(x, y)))
                    return true;
            }
        }
        return false;
    }

    // A drawn vertical line runs through the box from above it to below it: a cell's border that
    // the text crosses.
    bool cruzaLinea(const QRectF &caja) const
    {
        const QRect zona = enImagen(caja);
        const int arriba = zona.top() - 2;
        const int abajo = zona.bottom() + 2;
        if (arriba < 0 || abajo >= imagen.height())
            return false;
        for (int x = std::max(zona.left() + 1, 0); x < std::min(zona.right(), imagen.width()); ++x) {
            int y = arriba;
            while (y <= abajo && tinta(imagen.pixel(x, y)))
                ++y;
            if (y > abajo)
                return true;
        }
        return false;
    }
};

inline QString ejecutar(const QString &programa, const QStringList &argumentos)
{
    QProcess proceso;
    proceso.start(programa, argumentos);
    EXPECT_TRUE(proceso.waitForFinished(120000)) << programa.toStdString();
    EXPECT_EQ(proceso.exitCode(), 0) << programa.toStdString() << ": " << proceso.readAllStandardError().toStdString();
    return QString::fromUtf8(proceso.readAllStandardOutput());
}

// The pages of the PDF, drawn into pictures in the given scratch folder.
inline QList<PaginaPdf> leerPdf(const QString &pdf, const QString &carpeta)
{
    constexpr int kResolucion = 144;
    QList<PaginaPdf> paginas;
    QXmlStreamReader xml(ejecutar(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    const auto numero = [&xml](const char *atributo) { return xml.attributes().value(QLatin1String(atributo)).toDouble(); };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            PaginaPdf pagina;
            pagina.pagina = QRectF(0, 0, numero("width"), numero("height"));
            pagina.pixelesPorPunto = kResolucion / 72.0;
            paginas.append(pagina);
        } else if (xml.name() == QLatin1String("word") && !paginas.isEmpty()) {
            const QRectF caja(QPointF(numero("xMin"), numero("yMin")), QPointF(numero("xMax"), numero("yMax")));
            paginas.last().palabras.append({xml.readElementText(), caja});
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();

    for (int i = 0; i < paginas.size(); ++i) {
        const QString numeroPagina = QString::number(i + 1);
        const QString imagen = QDir(carpeta).filePath(QStringLiteral("pagina") + numeroPagina);
        ejecutar(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kResolucion), QStringLiteral("-aa"), QStringLiteral("no"),
                                              QStringLiteral("-aaVector"), QStringLiteral("no"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                              QStringLiteral("-f"), numeroPagina, QStringLiteral("-l"), numeroPagina, pdf, imagen});
        paginas[i].imagen.load(imagen + QStringLiteral(".png"));
        EXPECT_FALSE(paginas[i].imagen.isNull()) << imagen.toStdString();
    }
    return paginas;
}

// What lies between the page's margins, as the page templates set them.
inline QRectF contenido(const PaginaPdf &pagina)
{
    constexpr double kPuntosPorCm = 72 / 2.54;
    return pagina.pagina.adjusted(1.4 * kPuntosPorCm, 2.4 * kPuntosPorCm, -1.4 * kPuntosPorCm, -2.2 * kPuntosPorCm);
}

// The words of every page in the order they are drawn, joined without blanks, and the page and
// word each character comes from; not the header and footer lines in the margins.
struct TextoSeguido
{
    QString texto;
    QList<std::pair<int, int>> origen;
};

inline TextoSeguido textoSeguido(const QList<PaginaPdf> &paginas)
{
    TextoSeguido seguido;
    for (int p = 0; p < paginas.size(); ++p) {
        const QRectF pagina = contenido(paginas[p]);
        for (int w = 0; w < paginas[p].palabras.size(); ++w) {
            const QRectF &caja = paginas[p].palabras[w].caja;
            if (caja.bottom() < pagina.top() || caja.top() > pagina.bottom())
                continue;
            seguido.texto += paginas[p].palabras[w].texto;
            seguido.origen.insert(seguido.origen.size(), paginas[p].palabras[w].texto.size(), {p, w});
        }
    }
    return seguido;
}
