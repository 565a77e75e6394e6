#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// The text surgery that turns a page template into a printed page. A template is a page document
// whose HTML holds placeholders: a name between two "#". A placeholder of a memo stands directly
// before "</span></p>" in a paragraph, one of a table column ("#" + table + "_" + column + "#")
// in a table row that begins with a bare "<tr>", and a cell that may be greyed out is a "<td "
// with a single class whose rule in the page's style block holds a "background-color".
//
// Memos and tables are first laid out as placeholders of their own (one per line, one per cell),
// and every placeholder is then filled in one pass, so that a value is never read again as a
// placeholder, whatever it holds.
namespace PaginasImpresas {

// The filled values by placeholder name (without the "#"), already escaped for XML.
using Valores = QHash<QString, QString>;

// 1-based position of the last occurrence of `buscado` in `texto`; 0 when it is absent.
qsizetype UltimaPosicion(const QString &buscado, const QString &texto);

// The paragraph that holds the placeholder: from the nearest "<p " before it to the first "</p>"
// after it, both included; empty when either is missing.
QString ExtraerParrafo(const QString &marca, const QString &pagina);

// One paragraph per line of the memo: the first line stays in the template's paragraph, every
// further line becomes a copy of it; a memo without lines leaves an empty paragraph.
void ExpandirMemo(const QString &nombre, const QStringList &lineas, QString &pagina, Valores &valores);

// The table row that holds "#" + table + "_1#" repeated once per row of `filas` (the table's data
// rows, each its cells by column); no rows remove the template row. Without the marker or a "<tr>"
// before it nothing changes.
void RepetirFilas(const QString &tabla, const QList<QStringList> &filas, QString &pagina, Valores &valores);

// The style block ("<style" to "</style>"), empty when there is none; and the page with it replaced.
QString ExtraerEstilo(const QString &pagina);
QString SustituirEstilo(const QString &pagina, const QString &estilo);

// Greys the cell that holds the placeholder by setting the background of its class rule in the
// style block to #EFEFEF. A missing cell, class, rule or background changes nothing.
void SombrearCelda(QString &estilo, const QString &pagina, const QString &marca);

// The page with the picture, as JPEG in standard base64, as the content of the resource `nombre`;
// unchanged when the resource is missing.
QString InsertarImagen(const QString &pagina, const QString &nombre, const QImage &imagen);

// Every placeholder of `valores` replaced by its value, in one pass; others stay as they are.
QString SustituirMarcas(const QString &pagina, const Valores &valores);

} // namespace PaginasImpresas
