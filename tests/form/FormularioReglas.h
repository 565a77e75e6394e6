/*
 * Builds a test window with the application form's ruled controls, found only by object name, and
 * a program folder. The constructor copies the message library, writes an enciphered postal-code
 * list and makes an empty help folder. A test may set `servicios`, then calls `enlazar`, which
 * binds ReglasCampos to the window and makes it the active window so focus moves run the exit
 * checks. After that, `salir` plays a user leaving a field, `ayuda` writes help pages on demand,
 * and the name lookups return the controls.
 */
#pragma once

#include "TempProgramFolder.h"
#include "core/Mensajes.h"
#include "core/TCrypto.h"
#include "fakes/ScriptedPrompt.h"
#include "form/ReglasCampos.h"
#include "framework/FieldFocus.h"
#include "framework/TCheckBoxEx.h"
#include "framework/TGrupoEx.h"
#include "framework/TKWEditEx.h"
#include "framework/TMemoEx.h"
#include "framework/TablaGrid.h"
#include "framework/TColor.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

// A window holding the application form's ruled controls by their names (the first page's fields,
// the check boxes with their groups, the declaration pages as tabs), with the field rules bound to
// them, in a program folder with the message library, a postal-code list and help pages.
class FormularioReglas : public testing::Test
{
protected:
    FormularioReglas()
    {
        QFile::copy(QStringLiteral(TAVEX_DIST_DIR "/") + kMessageLibraryFile, carpeta.file(kMessageLibraryFile));
        carpeta.makeFolder(QStringLiteral("Llistats"));
        // Tab-separated rows ending in CR LF under a header line; two rows share 08251, so that
        // code has more than one municipality.
        TCrypto().EncriptarStreamAFichero("cp\tmunicipi\tcomarca\r\n"
                                          "08001\tBarcelona\tBarcelon\xE8s\r\n"
                                          "08251\tCastellnou de Bages\tBages\r\n"
                                          "08251\tSantpedor\tBages\r\n",
                                          carpeta.file(QStringLiteral("Llistats/cp.bd")));
        // Left empty: a help page exists only after a test calls `ayuda` for its number.
        carpeta.makeFolder(QStringLiteral("Ajuda"));

        ventana = std::make_unique<QWidget>();
        auto *marco = new QVBoxLayout(ventana.get());
        paginas = new QTabWidget(ventana.get());
        marco->addWidget(paginas);
        auto *pagina1 = new QWidget;
        pagina1->setObjectName(QStringLiteral("pagina1"));
        auto *campos = new QVBoxLayout(pagina1);
        paginas->addTab(pagina1, QStringLiteral("1"));
        // The declaration pages are added hidden; `paginaMostrada` tells a test whether the rules
        // have made one visible.
        for (const char *nombre : {"pagina5", "pagina6", "pagina6c"}) {
            auto *pagina = new QWidget;
            pagina->setObjectName(QString::fromUtf8(nombre));
            paginas->setTabVisible(paginas->addTab(pagina, QString::fromUtf8(nombre)), false);
        }

        // Every field is a plain TKWEditEx on the first page; the per-field settings below are the
        // only ones any field gets.
        for (const char *nombre :
             {"soldni", "solnif", "dadesdni", "solemp", "dadesnom", "dadescp", "dadesmunici", "dadescomarca", "dadesgcp",
              "dadesgmunicipi", "dadesgcomarca", "soldiaf", "solmesf", "solimport", "prestotproj", "dadesact", "dadesact1",
              "dadesplantilla", "fitxempac1", "fitxempacplan1", "fitxempacfact1", "fitxempacpar1", "dadesporccapital",
              "dadescorreo", "dadestel", "dadesfax", "dadesexertanc", "anyf", "dadgfini", "dadgffin",
              "dataprimeracontratacio", "projdurada", "observacions1", "C_151", "C_152", "C_153", "ruta",
              "rutacodificada", "solnombre", "dadesreplegal", "dadesreplegalnom", "dadesreplegalcognom1",
              "dadesreplegalcognom2"}) {
            auto *campo = new TKWEditEx(pagina1);
            campo->setObjectName(QString::fromUtf8(nombre));
            campos->addWidget(campo);
        }
        // Only these two fields get a length limit; every other field keeps its default.
        edit("solimport")->SetMaxLength(14);
        edit("prestotproj")->SetMaxLength(15);
        // Each of the three fields is tied to `fitxempac1` through SetObligadoSi.
        for (const char *nombre : {"fitxempacplan1", "fitxempacfact1", "fitxempacpar1"})
            edit(nombre)->SetObligadoSi(edit("fitxempac1"));

        for (const char *nombre : {"memoria", "altres_mesures"}) {
            auto *memo = new TMemoEx(pagina1);
            memo->setObjectName(QString::fromUtf8(nombre));
            campos->addWidget(memo);
        }
        // Both start disabled, so a test can see whether a rule enables them.
        altresMesures()->setEnabled(false);
        observacions()->setEnabled(false);

        // Each group is listed with its member check boxes; the groups themselves are parented to
        // the window, the boxes to the first page.
        const QList<std::pair<const char *, QStringList>> grupos = {
            {"Manifesta", {"sol1", "sol2"}},
            {"Manifesta_2", {"sol3", "sol4"}},
            {"manifesta3", {"sol3_2", "sol4_2"}},
            {"subcontracta", {"sol41", "sol42"}},
            {"GSol5", {"sol5", "sol6", "sol7"}},
            {"mesures", {"mesura1", "mesura2", "mesura3", "mesura4", "mesura5", "mesura6", "mesura7", "mesura8",
                         "mesura9", "mesura10"}},
        };
        for (const auto &[nombreGrupo, miembros] : grupos) {
            auto *grupo = new TGrupoEx(ventana.get());
            grupo->setObjectName(QString::fromUtf8(nombreGrupo));
            for (const QString &nombre : miembros) {
                auto *casilla = new TCheckBoxEx(pagina1);
                casilla->setObjectName(nombre);
                casilla->SetGrupo(grupo);
                campos->addWidget(casilla);
            }
        }
        // These numbers have the form that `ayuda` uses for file names: `ayuda("37")` writes
        // Ajuda/ajuda37.html.
        casilla("sol2")->SetHelpContext(36);
        casilla("sol4")->SetHelpContext(37);
        casilla("sol4_2")->SetHelpContext(79);

        // Both grids get four columns before the rules are bound.
        for (const char *nombre : {"mem2_5", "GridCapital"}) {
            auto *grid = new TablaGrid(pagina1);
            grid->setObjectName(QString::fromUtf8(nombre));
            grid->SetColCount(4);
            campos->addWidget(grid);
        }
        // The button has no object name; it is only the target `salir` moves the focus to.
        boton = new QPushButton(QStringLiteral("Endavant"), pagina1);
        campos->addWidget(boton);
        for (const char *nombre : {"bt_suprimir", "BitBtnMes"}) {
            auto *b = new QPushButton(pagina1);
            b->setObjectName(QString::fromUtf8(nombre));
            campos->addWidget(b);
        }
    }

    // Binds the rules; a test sets `servicios` first when it needs them.
    void enlazar()
    {
        // The lambda reads the member at each call, so a test can switch `cargando` after binding
        // and the rules see the new value.
        servicios.cargando = [this] { return cargando; };
        reglas = new ReglasCampos(ventana.get(), servicios);
        ventana->show();
        QApplication::setActiveWindow(ventana.get());
        // The window has to be active for focus changes to take effect; if it does not become
        // active, the assertion ends `enlazar` and the calling test fails.
        ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    }

    // Types the text into the field as its value and moves on; true when the field let the focus go.
    bool salir(TKWEditEx *campo, const QString &texto)
    {
        // The text is set while the field holds the focus, so moving the focus to the button
        // leaves the field with that value and runs its exit check; a refused exit makes moveTo
        // return false.
        campo->setFocus();
        campo->setText(texto);
        return FieldFocus::moveTo(boton);
    }

    void ayuda(const QString &numero)
    {
        // The number becomes part of the name: "12" gives Ajuda/ajuda12.html in the program
        // folder.
        QFile fichero(carpeta.file(QStringLiteral("Ajuda/ajuda") + numero + QStringLiteral(".html")));
        ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
        fichero.write("<p>Ajuda " + numero.toUtf8() + "</p>");
    }

    bool paginaMostrada(const char *nombre) const
    {
        // An unknown page name gives a null widget and index -1, and QTabWidget reports such an
        // index as not visible, so the result is false.
        return paginas->isTabVisible(paginas->indexOf(ventana->findChild<QWidget *>(QString::fromUtf8(nombre))));
    }

    // Each lookup returns null when no control of that type has the name.
    TKWEditEx *edit(const char *nombre) const { return ventana->findChild<TKWEditEx *>(QString::fromUtf8(nombre)); }
    TCheckBoxEx *casilla(const char *nombre) const { return ventana->findChild<TCheckBoxEx *>(QString::fromUtf8(nombre)); }
    TablaGrid *grid(const char *nombre) const { return ventana->findChild<TablaGrid *>(QString::fromUtf8(nombre)); }
    TGrupoEx *grupo(const char *nombre) const { return ventana->findChild<TGrupoEx *>(QString::fromUtf8(nombre)); }
    TMemoEx *memoria() const { return ventana->findChild<TMemoEx *>(QStringLiteral("memoria")); }
    TMemoEx *altresMesures() const { return ventana->findChild<TMemoEx *>(QStringLiteral("altres_mesures")); }
    TKWEditEx *observacions() const { return edit("observacions1"); }

    // Reads the message by its code in the "cat" language from the library copied into the folder.
    static QString texto(const char *codigo) { return ObtenerMensaje(QString::fromUtf8(codigo), QStringLiteral("cat")); }

    // Members are destroyed in reverse order: the window goes first, then the prompt is
    // uninstalled, and the folder goes last.
    TempProgramFolder carpeta;
    ScriptedPrompt prompt;
    std::unique_ptr<QWidget> ventana;
    QTabWidget *paginas = nullptr;
    QPushButton *boton = nullptr;
    ReglasCampos::Servicios servicios;
    ReglasCampos *reglas = nullptr;
    bool cargando = false;
};
