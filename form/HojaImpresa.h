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
    static constexpr int kAncho = 900;

    HojaImpresa(const Catalogo::Pagina &pagina, QWidget *parent = nullptr);

    // Places a control of the sheet (already its child) with its printed text in its section.
    void colocar(const Catalogo::Elemento &elemento, QWidget *control);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Bloque
    {
        QVBoxLayout *lineas = nullptr;   // flowing sections: one row of controls per line
        QGridLayout *tabla = nullptr;    // sections laid out as a table
        QBoxLayout *lineaActual = nullptr;
        QWidget *banda = nullptr;        // the title band, or none
    };

    Bloque &bloque(const Catalogo::Elemento &elemento);
    QBoxLayout *nuevaLinea(Bloque &bloque);
    QWidget *textoImpreso(const Catalogo::Elemento &elemento, bool ancho) const;

    QVBoxLayout *m_layout;
    QHash<QString, Bloque> m_bloques;
    QList<QString> m_orden;
};
