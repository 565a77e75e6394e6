/*
 * Rewrites a page template's HTML text in place. Memos and table rows are first expanded into
 * numbered placeholders, whose escaped values go into a shared Valores hash. Cell greying edits
 * the page's style block, and a picture replaces the content of a named resource. SustituirMarcas
 * must run after ExpandirMemo and RepetirFilas, because it looks up the names they create; a
 * placeholder left without a value stays in the page.
 */
#include "form/PaginasImpresas.h"

#include "core/AppError.h"
#include "core/PayloadEncoding.h"
#include "core/Textos.h"

#include <QBuffer>

namespace PaginasImpresas {

namespace {

const QString kFinParrafo = QStringLiteral("</span></p>");

QString marca(const QString &nombre)
{
    return u'#' + nombre + u'#';
}

// The placeholder of one memo line or one table cell: a name no control has, so only these
// routines make it and only their values fill it.
QString parte(const QString &nombre, int indice)
{
    return nombre + u'@' + QString::number(indice);
}

bool esLetraDeNombre(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'@';
}

} // namespace

qsizetype UltimaPosicion(const QString &buscado, const QString &texto)
{
    return texto.lastIndexOf(buscado) + 1;
}

QString ExtraerParrafo(const QString &marcaMemo, const QString &pagina)
{
    const qsizetype posicion = pagina.indexOf(marcaMemo);
    if (posicion < 0)
        return {};
    // The search goes backwards from the placeholder, so the paragraph that encloses it is found
    // even when earlier paragraphs exist.
    const qsizetype inicio = pagina.lastIndexOf(QLatin1String("<p "), posicion);
    if (inicio < 0)
        return {};
    const qsizetype fin = pagina.indexOf(QLatin1String("</p>"), posicion);
    if (fin < 0)
        return {};
    return pagina.mid(inicio, fin + 4 - inicio);
}

void ExpandirMemo(const QString &nombre, const QStringList &lineas, QString &pagina, Valores &valores)
{
    const QString marcaMemo = marca(nombre);
    // The template paragraph is taken before the page changes, so every further line copies the
    // original paragraph and not an already expanded one.
    const QString plantilla = ExtraerParrafo(marcaMemo, pagina);
    QString texto;
    for (int i = 0; i < lineas.size(); ++i) {
        // For memo "m" with lines "a" and "b": " #m@0# </span></p>" replaces the original tail, a
        // copy of the paragraph holding " #m@1# " follows, and valores gets m@0 → "a" and m@1 →
        // "b".
        const QString linea = u' ' + marca(parte(nombre, i)) + u' ';
        valores.insert(parte(nombre, i), EscaparXML(lineas[i]));
        if (i == 0)
            texto = linea + kFinParrafo;
        else
            texto += QString(plantilla).replace(marcaMemo, linea);
    }
    if (lineas.isEmpty())
        texto = u' ' + kFinParrafo;
    pagina.replace(marcaMemo + kFinParrafo, texto);
}

void RepetirFilas(const QString &tabla, const QList<QStringList> &filas, QString &pagina, Valores &valores)
{
    const qsizetype posicion = pagina.indexOf(marca(tabla + QStringLiteral("_1")));
    if (posicion < 0)
        return;
    // Subtracting one turns the 1-based position back into an index, so a missing "<tr>" gives -1
    // and nothing changes.
    const qsizetype inicio = UltimaPosicion(QStringLiteral("<tr>"), pagina.left(posicion)) - 1;
    if (inicio < 0)
        return;
    const qsizetype fin = pagina.indexOf(QLatin1String("</tr>"), posicion);
    if (fin < 0)
        return;
    const QString plantilla = pagina.mid(inicio, fin + 5 - inicio);

    QString filasImpresas;
    for (int r = 0; r < filas.size(); ++r) {
        QString fila = plantilla;
        for (int c = 0; c < filas[r].size(); ++c) {
            const QString columna = tabla + u'_' + QString::number(c + 1);
            // Row numbers in placeholders start at 1: the second cell of the first row of table
            // "t" turns "#t_2#" into "#t_2@1#", and its value is stored under "t_2@1".
            const QString celda = parte(columna, r + 1);
            fila.replace(marca(columna), marca(celda));
            valores.insert(celda, EscaparXML(filas[r][c]));
        }
        filasImpresas += fila;
    }
    // Every copy of the template row, matched regardless of case, is replaced by all rows at once;
    // an empty `filas` leaves an empty string, which removes the row.
    pagina.replace(plantilla, filasImpresas, Qt::CaseInsensitive);
}

QString ExtraerEstilo(const QString &pagina)
{
    const qsizetype inicio = pagina.indexOf(QLatin1String("<style"));
    if (inicio < 0)
        return {};
    const qsizetype fin = pagina.indexOf(QLatin1String("</style>"), inicio);
    if (fin < 0)
        return {};
    return pagina.mid(inicio, fin + 8 - inicio);
}

QString SustituirEstilo(const QString &pagina, const QString &estilo)
{
    const QString anterior = ExtraerEstilo(pagina);
    if (anterior.isEmpty())
        return pagina;
    QString resultado = pagina;
    return resultado.replace(resultado.indexOf(anterior), anterior.size(), estilo);
}

void SombrearCelda(QString &estilo, const QString &pagina, const QString &marcaCelda)
{
    const qsizetype posicion = pagina.indexOf(marcaCelda);
    if (posicion < 0)
        return;
    const qsizetype inicio = pagina.lastIndexOf(QLatin1String("<td "), posicion);
    if (inicio < 0)
        return;
    const qsizetype fin = pagina.indexOf(QLatin1String("</td>"), inicio);
    if (fin < 0)
        return;
    const QString celda = pagina.mid(inicio, fin - inicio);

    // Past the word, the equals sign and the opening quote.
    const qsizetype atributo = celda.indexOf(QLatin1String("class"));
    if (atributo < 0)
        return;
    // Example: for <td class="c4"> the name starts seven characters after "class", at "c", and
    // ends before the next quote, giving "c4".
    const qsizetype nombreInicio = atributo + 7;
    const qsizetype nombreFin = celda.indexOf(u'"', nombreInicio);
    if (nombreFin <= nombreInicio)
        return;
    const QString clase = celda.mid(nombreInicio, nombreFin - nombreInicio);

    const qsizetype reglaInicio = estilo.indexOf(u'.' + clase);
    if (reglaInicio < 0)
        return;
    const qsizetype reglaFin = estilo.indexOf(u'}', reglaInicio);
    if (reglaFin < 0)
        return;
    QString regla = estilo.mid(reglaInicio, reglaFin + 1 - reglaInicio);
    const qsizetype fondo = regla.indexOf(QLatin1String("background-color"));
    if (fondo < 0)
        return;
    const qsizetype finFondo = regla.indexOf(u';', fondo);
    if (finFondo < 0)
        return;
    // Only the background declaration, through its semicolon, is rewritten; the edited rule goes
    // back to the same place in the style block.
    regla.replace(fondo, finFondo + 1 - fondo, QStringLiteral("background-color:#EFEFEF;"));
    estilo.replace(reglaInicio, reglaFin + 1 - reglaInicio, regla);
}

QString InsertarImagen(const QString &pagina, const QString &nombre, const QImage &imagen)
{
    const QString cierreNombre = nombre + QStringLiteral("</name>");
    const qsizetype inicio = pagina.indexOf(cierreNombre);
    if (inicio < 0)
        return pagina;
    const qsizetype fin = pagina.indexOf(QLatin1String("</content>"), inicio + cierreNombre.size());
    if (fin < 0)
        return pagina;

    QBuffer jpeg;
    jpeg.open(QIODevice::WriteOnly);
    if (!imagen.convertToFormat(QImage::Format_RGB32).save(&jpeg, "JPG"))
        throw EAppError(QStringLiteral("No s'ha pogut convertir la imatge %1 a JPEG.").arg(nombre));
    QString resultado = pagina;
    // The old content and its opening tag, from the end of the name's closing tag up to
    // "</content>", are replaced by a line break, a new "<content>" and the base64 data, and the
    // existing "</content>" closes them.
    return resultado.replace(inicio, fin - inicio, cierreNombre + QStringLiteral("\r\n<content>") + StreamABase64(jpeg));
}

QString SustituirMarcas(const QString &pagina, const Valores &valores)
{
    QString resultado;
    resultado.reserve(pagina.size());
    qsizetype i = 0;
    while (i < pagina.size()) {
        if (pagina[i] == u'#') {
            qsizetype fin = i + 1;
            while (fin < pagina.size() && esLetraDeNombre(pagina[fin]))
                ++fin;
            // A "#" counts only when a run of name characters ends at another "#" and the name is
            // in valores; otherwise only this "#" is copied and the scan goes on from the next
            // character.
            if (fin < pagina.size() && pagina[fin] == u'#') {
                const auto valor = valores.constFind(pagina.mid(i + 1, fin - i - 1));
                if (valor != valores.constEnd()) {
                    // Example: with only "b" known, "#a#b#" gives "#a" followed by b's value,
                    // because the second "#" starts a new candidate.
                    resultado += *valor;
                    i = fin + 1;
                    continue;
                }
            }
        }
        resultado += pagina[i];
        ++i;
    }
    return resultado;
}

} // namespace PaginasImpresas
