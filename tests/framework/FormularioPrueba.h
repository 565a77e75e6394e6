/*
 * A test application form built on TFSolicitud: a tab widget with two pages, each a scroll box
 * over tall content, holding edits, a memo, three grouped check boxes, a combo and a grid at fixed
 * vertical places. The constructor builds each page with pagina, which returns the scrollable
 * content, and places each field on it with control. The second page holds only the "ruta" edit
 * far down and has its tab hidden. Validation adds nothing, saving goes through the base Guardar
 * with the form's state in the header, and ConfirmarCampoActivo refuses only while campoRechaza is
 * set.
 */
#pragma once

#include "framework/TCheckBoxEx.h"
#include "framework/TComboBoxExt.h"
#include "framework/TFSolicitud.h"
#include "framework/TGrupoEx.h"
#include "framework/TKWEditEx.h"
#include "framework/TMemoEx.h"
#include "framework/TablaGrid.h"

#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>

// A small application form: two pages of scroll boxes, the second with a hidden tab, holding the
// field components the base form stores and checks, laid out at fixed places as the real pages are.
class FormularioPrueba : public TFSolicitud
{
public:
    FormularioPrueba()
    {
        resize(700, 500);
        paginas = new QTabWidget(this);
        paginas->setObjectName(QStringLiteral("AdvPageControl1"));
        paginas->setGeometry(0, 0, 700, 500);
        // Strong focus lets the tab widget itself take the focus, which ConfirmarCampoActivo uses
        // to move it off the field being edited.
        paginas->setFocusPolicy(Qt::StrongFocus);

        QWidget *hoja1 = pagina(QStringLiteral("pagina1"), QStringLiteral("sc1"));
        codigo = control<TKWEditEx>(hoja1, QStringLiteral("codVORIK_S_1"), 10);
        nombre = control<TKWEditEx>(hoja1, QStringLiteral("solnom"), 40);
        nif = control<TKWEditEx>(hoja1, QStringLiteral("solnif"), 70);
        boton = control<QPushButton>(hoja1, QStringLiteral("btnambit"), 100);
        ambito = control<TKWEditEx>(hoja1, QStringLiteral("projambit"), 130);
        memoria = control<TMemoEx>(hoja1, QStringLiteral("memoria"), 160);
        // The group is created with the form as parent and is not placed on a page or moved.
        grupo = new TGrupoEx(this);
        sol2 = control<TCheckBoxEx>(hoja1, QStringLiteral("sol2"), 230);
        sol4 = control<TCheckBoxEx>(hoja1, QStringLiteral("sol4"), 260);
        sol5 = control<TCheckBoxEx>(hoja1, QStringLiteral("sol5"), 290);
        // All three check boxes join the same group.
        for (TCheckBoxEx *casilla : {sol2, sol4, sol5})
            casilla->SetGrupo(grupo);
        soltip = control<TComboBoxExt>(hoja1, QStringLiteral("soltip"), 320);
        soltip->addItems({QStringLiteral("Micro"), QStringLiteral("Petita"), QStringLiteral("Mitjana")});
        // Index -1 leaves the combo with no selection even though it holds three items.
        soltip->setCurrentIndex(-1);
        dam = control<TablaGrid>(hoja1, QStringLiteral("dam"), 360);
        dam->SetColCount(4);
        // At 600 by 150 the grid fits inside the 650-wide content and spans y 360 to 510.
        dam->resize(600, 150);

        QWidget *hoja2 = pagina(QStringLiteral("pagina7"), QStringLiteral("sc8"));
        // y 1800 lies far below the 470-high visible part of the scroll box, so this field is only
        // in view after scrolling.
        ruta = control<TKWEditEx>(hoja2, QStringLiteral("ruta"), 1800);
        // Tab 1 is pagina7, the second page added; its tab is hidden while the page stays in the
        // widget.
        paginas->setTabVisible(1, false);
    }

    void ValidarSolicitud() override {}

    // As the application form does: the shared save with the form's state in the header.
    void GuardarSolicitud() override
    {
        Guardar([this](FicheroDatos::TXMLCabeceraType cabecera) { cabecera.Set_estado(Estado()); });
    }

    // The field being edited accepts its value unless a test makes it refuse.
    bool ConfirmarCampoActivo() override
    {
        // A refusal returns at once and leaves the focus where it is.
        if (campoRechaza)
            return false;
        paginas->setFocus();
        return true;
    }

    bool campoRechaza = false;

    QTabWidget *paginas;
    TKWEditEx *codigo;
    TKWEditEx *nombre;
    TKWEditEx *nif;
    QPushButton *boton;
    TKWEditEx *ambito;
    TMemoEx *memoria;
    TGrupoEx *grupo;
    TCheckBoxEx *sol2;
    TCheckBoxEx *sol4;
    TCheckBoxEx *sol5;
    TComboBoxExt *soltip;
    TablaGrid *dam;
    TKWEditEx *ruta;

private:
    // Builds a page holding a 690 by 470 scroll box whose content is fixed at 650 by 2000, so it
    // scrolls vertically; the content is named after the box with "_contenido" and returned so
    // fields go on it rather than on the page.
    QWidget *pagina(const QString &nombreHoja, const QString &nombreCaja)
    {
        auto *hoja = new QWidget;
        hoja->setObjectName(nombreHoja);
        auto *caja = new QScrollArea(hoja);
        caja->setObjectName(nombreCaja);
        caja->setGeometry(0, 0, 690, 470);
        auto *contenido = new QWidget;
        contenido->setObjectName(nombreCaja + QStringLiteral("_contenido"));
        contenido->setFixedSize(650, 2000);
        caja->setWidget(contenido);
        paginas->addTab(hoja, nombreHoja);
        return contenido;
    }

    template<class Control>
    Control *control(QWidget *contenido, const QString &nombreControl, int y)
    {
        // The content widget becomes the parent, so the control goes wherever its page goes; x is
        // always 10.
        auto *c = new Control(contenido);
        c->setObjectName(nombreControl);
        c->move(10, y);
        return c;
    }
};
