#pragma once

#include <QList>
#include <QString>
#include <QTextBrowser>

// The checker's read-only result view: headings on a light blue-grey band, and result lines that
// begin with a success, failure or warning picture followed by plain or underlined texts.
class VistaResultados : public QTextBrowser
{
    Q_OBJECT

public:
    // The pictures of the result lines, by their number in the picture list.
    enum class Imagen { Exito = 0, Fallo = 1, Aviso = 4 };

    struct Tramo {
        QString texto;
        bool subrayado = false;
    };

    explicit VistaResultados(QWidget *parent = nullptr);

    // The name under which the picture is stored in the view's document.
    static QString NombreImagen(Imagen imagen);

    void Limpiar();
    // A new paragraph with the heading.
    void Encabezado(const QString &texto);
    // A new paragraph with the picture and the texts, then an empty paragraph.
    void LineaResultado(Imagen imagen, const QList<Tramo> &tramos);

private:
    // Starts a new paragraph, or takes the first one while the view is empty.
    void nuevoParrafo(const QTextBlockFormat &parrafo);
    void ponerImagenes();
};
