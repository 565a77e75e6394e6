#pragma once

#include "form/Catalogo.h"

#include <QHash>
#include <QList>
#include <QWidget>

class QBoxLayout;
class QGridLayout;
class QLayout;
class QVBoxLayout;

// One printed page of the application form: a sheet of paper with the page's title and its framed
// sections, over which the page's controls lie. The controls are children of the sheet itself, in
// the order they are placed, so that the form's control order is the catalogue's; the sections
// are layouts, and their frames and title bands are drawn by the sheet.
class HojaImpresa : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kAncho = 1080;

    HojaImpresa(const Catalogo::Pagina &pagina, QWidget *parent = nullptr);

    // The font the sheet prints its texts in.
    static QFont letra(int puntos, bool negrita = false);

    // Places a control of the sheet (already its child) with its printed text in its section.
    void colocar(const Catalogo::Elemento &elemento, QWidget *control);

    // The frame drawn around a section with a title band and lines, in the sheet's coordinates;
    // empty for any other section.
    QRect marco(const QString &seccion) const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Bloque
    {
        QVBoxLayout *marco = nullptr;    // the framed block: title band and lines; none for a
                                         // section laid out inside another's frame
        QVBoxLayout *lineas = nullptr;   // flowing sections: one row of controls per line
        QGridLayout *tabla = nullptr;    // sections laid out as a table
        QBoxLayout *lineaActual = nullptr;
        QWidget *banda = nullptr;        // the title band (its host's for a section inside a frame), or none
    };

    Bloque &bloque(const Catalogo::Elemento &elemento);
    QBoxLayout *nuevaLinea(Bloque &bloque);
    QWidget *textoImpreso(const Catalogo::Elemento &elemento, bool ancho) const;

    QVBoxLayout *m_layout;
    QHash<QString, Bloque> m_bloques;
    QList<QString> m_orden;
};
