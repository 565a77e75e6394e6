/*
 * Builds the result view as a rich-text document. The standard success, failure and warning icons
 * are stored as 16-pixel image resources under the names from NombreImagen. Each heading or result
 * line appends a new paragraph whose block and character formats come from the helper functions.
 * Every append goes through nuevoParrafo, which moves the widget's cursor to the end, so new text
 * always lands after what is already shown.
 */
#include "checker/VistaResultados.h"

#include <QApplication>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>

namespace {

// Width and height, in pixels, of the icons drawn into the result lines.
constexpr int kLadoImagen = 16;
// Light blue-grey band behind the headings.
const QColor kFondoEncabezado(0x88, 0xAE, 0xE4);

QTextCharFormat letraEncabezado()
{
    QTextCharFormat letra;
    letra.setFontFamilies({QStringLiteral("Arial")});
    letra.setFontWeight(QFont::Bold);
    letra.setForeground(Qt::white);
    return letra;
}

QTextCharFormat letraResultado(bool subrayado)
{
    QTextCharFormat letra;
    letra.setFontFamilies({QStringLiteral("Tahoma")});
    letra.setFontPointSize(8);
    letra.setForeground(Qt::black);
    letra.setFontUnderline(subrayado);
    return letra;
}

QTextBlockFormat parrafoEncabezado()
{
    QTextBlockFormat parrafo;
    parrafo.setBackground(kFondoEncabezado);
    parrafo.setTopMargin(2);
    parrafo.setLeftMargin(2);
    parrafo.setBottomMargin(10);
    return parrafo;
}

QTextBlockFormat parrafoResultado()
{
    QTextBlockFormat parrafo;
    parrafo.setLeftMargin(15);
    parrafo.setAlignment(Qt::AlignJustify);
    return parrafo;
}

} // namespace

VistaResultados::VistaResultados(QWidget *parent)
    : QTextBrowser(parent)
{
    setReadOnly(true);
    setOpenLinks(false);
    document()->setUndoRedoEnabled(false);
    ponerImagenes();
}

QString VistaResultados::NombreImagen(Imagen imagen)
{
    // Aviso, for example, gives "imagelist1/4". ponerImagenes and LineaResultado both build the
    // name with this call, so stored and drawn names always agree.
    return QStringLiteral("imagelist1/%1").arg(static_cast<int>(imagen));
}

void VistaResultados::ponerImagenes()
{
    const std::pair<Imagen, QStyle::StandardPixmap> imagenes[] = {
        {Imagen::Exito, QStyle::SP_DialogApplyButton},
        {Imagen::Fallo, QStyle::SP_MessageBoxCritical},
        {Imagen::Aviso, QStyle::SP_MessageBoxWarning},
    };
    for (const auto &[imagen, estandar] : imagenes) {
        const QImage dibujo = style()->standardIcon(estandar).pixmap(kLadoImagen, kLadoImagen).toImage();
        // Registered as document resources, so an image format naming one of these URLs draws
        // without any file.
        document()->addResource(QTextDocument::ImageResource, QUrl(NombreImagen(imagen)), dibujo);
    }
}

void VistaResultados::Limpiar()
{
    // clear() empties the document; the pictures are added again right after, so later result
    // lines still find them.
    clear();
    ponerImagenes();
}

void VistaResultados::nuevoParrafo(const QTextBlockFormat &parrafo)
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // An empty document still has one block whose length of 1 is only its end separator. Reusing
    // that block instead of inserting avoids a blank first paragraph.
    const bool vacia = document()->blockCount() == 1 && document()->firstBlock().length() <= 1;
    if (vacia)
        cursor.setBlockFormat(parrafo);
    else
        cursor.insertBlock(parrafo, QTextCharFormat());
    // Makes the widget's cursor the insertion point that Encabezado and LineaResultado write
    // through.
    setTextCursor(cursor);
}

void VistaResultados::Encabezado(const QString &texto)
{
    nuevoParrafo(parrafoEncabezado());
    textCursor().insertText(texto, letraEncabezado());
}

void VistaResultados::LineaResultado(Imagen imagen, const QList<Tramo> &tramos)
{
    nuevoParrafo(parrafoResultado());
    QTextCursor cursor = textCursor();
    QTextImageFormat dibujo;
    dibujo.setName(NombreImagen(imagen));
    dibujo.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    // The icon comes first in the paragraph, centred on the line of text.
    cursor.insertImage(dibujo);
    for (const Tramo &tramo : tramos)
        cursor.insertText(tramo.texto, letraResultado(tramo.subrayado));
    // A default-format paragraph closes each result line; the next heading or line opens its own
    // paragraph after it, which leaves a blank gap.
    nuevoParrafo(QTextBlockFormat());
    ensureCursorVisible();
}
