/*
 * Tests that the form built from the catalogue matches it: each catalogued control exists under
 * its name and kind, on its page, with its visibility, enabled state and field metadata. Other
 * cases fix the order of names each page stores for the file format, the code-field numbers, the
 * check-box groups, the required-field report on an empty application, the tab order, the tab
 * visibility at start, and the starting colours. The fixture creates a new form through
 * nuevoFormulario and finds controls by object name through the control helper.
 */
#include "form/Catalogo.h"

#include "SolicitudesPrueba.h"
#include "framework/TCheckBoxEx.h"
#include "framework/TColor.h"
#include "framework/TComboBoxExt.h"
#include "framework/TGrupoEx.h"
#include "framework/TKWEditEx.h"
#include "framework/TMemoEx.h"
#include "framework/TablaGrid.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QTabWidget>
#include <QToolBar>

#include <functional>
#include <map>

using Catalogo::Elemento;
using Catalogo::Tipo;

namespace {

// Catalogue names are stored as UTF-8 C strings.
QString nombreDe(const Elemento &elemento)
{
    return QString::fromUtf8(elemento.nombre);
}

class CatalogoTest : public SolicitudesPrueba
{
protected:
    CatalogoTest()
        : formulario(nuevoFormulario())
    {
    }

    // Returns null when no child of type T has that object name, so a failed lookup shows up as a
    // failed ASSERT_NE.
    template<class T = QWidget>
    T *control(const QString &nombre) const
    {
        return formulario->findChild<T *>(nombre);
    }

    TFMRQTCoop *formulario;
};

// Every control of the catalogue is on the new form under its name, of its kind, on its page,
// with the metadata its field component carries.
TEST_F(CatalogoTest, NewFormHasEveryControlWithItsProperties)
{
    // Labels are skipped; every other entry must be matched by a control on the form.
    for (const Elemento &e : Catalogo::elementos()) {
        if (e.tipo == Tipo::Rotulo)
            continue;
        const QString nombre = nombreDe(e);
        SCOPED_TRACE(nombre.toStdString());
        QWidget *w = control(nombre);
        ASSERT_NE(w, nullptr);
        // The entry's section names the QScrollArea of its page, and the control must lie inside
        // that area's widget.
        auto *caja = control<QScrollArea>(QString::fromUtf8(Catalogo::seccionDe(e).caja));
        ASSERT_NE(caja, nullptr);
        EXPECT_TRUE(caja->widget()->isAncestorOf(w));
        // Buttons, bars and images are left out of the enabled check, so only the hidden state is
        // compared for them.
        EXPECT_EQ(w->isHidden(), bool(e.opciones & Catalogo::Oculto));
        if (e.tipo != Tipo::Barra && e.tipo != Tipo::Boton && e.tipo != Tipo::Imagen)
            EXPECT_EQ(w->isEnabled(), !(e.opciones & Catalogo::Apagado));

        switch (e.tipo) {
        case Tipo::Edit: {
            auto *edit = qobject_cast<TKWEditEx *>(w);
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->MaxLength(), e.maximo);
            EXPECT_EQ(edit->text(), QString::fromUtf8(e.inicial));
            // When an entry has both flags, Mayusculas wins.
            const auto caso = (e.opciones & Catalogo::Mayusculas)   ? FieldInput::tcMayusculas
                              : (e.opciones & Catalogo::Minusculas) ? FieldInput::tcMinusculas
                                                                    : FieldInput::tcNormal;
            EXPECT_EQ(edit->CharCase(), caso);
            // Caracteres only follows upper case: a lower-case field still reports tcNormal.
            EXPECT_EQ(edit->Caracteres(), caso == FieldInput::tcMayusculas ? caso : FieldInput::tcNormal);
            EXPECT_EQ(edit->CompoFoco() ? edit->CompoFoco()->objectName() : QString(), QString::fromUtf8(e.foco));
            // Edits fall through so they also get the RequiredField checks shared with memos and
            // combos.
            [[fallthrough]];
        }
        case Tipo::Memo:
        case Tipo::Combo: {
            // dynamic_cast is used because RequiredField is checked as a separate interface of the
            // widget rather than through its QObject type.
            auto *campo = dynamic_cast<RequiredField *>(w);
            ASSERT_NE(campo, nullptr);
            EXPECT_EQ(campo->NombreCampo(), QString::fromUtf8(e.etiqueta));
            EXPECT_EQ(campo->Obligado(), bool(e.opciones & Catalogo::Obligado));
            EXPECT_EQ(campo->ObligadoSi() ? campo->ObligadoSi()->objectName() : QString(), QString::fromUtf8(e.obligadoSi));
            EXPECT_EQ(campo->Tag(), e.tag);
            EXPECT_EQ(campo->HelpContext(), e.ayuda);
            break;
        }
        case Tipo::Check: {
            auto *casilla = qobject_cast<TCheckBoxEx *>(w);
            ASSERT_NE(casilla, nullptr);
            EXPECT_FALSE(casilla->isChecked());
            EXPECT_EQ(casilla->Grupo() ? casilla->Grupo()->objectName() : QString(), QString::fromUtf8(e.grupo));
            EXPECT_EQ(casilla->HelpContext(), e.ayuda);
            break;
        }
        case Tipo::Grid: {
            auto *grid = qobject_cast<TablaGrid *>(w);
            ASSERT_NE(grid, nullptr);
            EXPECT_EQ(grid->ColCount(), e.columnas);
            // A new grid starts with exactly two rows, whatever its column count.
            EXPECT_EQ(grid->RowCount(), 2);
            break;
        }
        case Tipo::Boton:
            ASSERT_NE(qobject_cast<QPushButton *>(w), nullptr);
            EXPECT_EQ(qobject_cast<QPushButton *>(w)->text(), QString::fromUtf8(e.texto));
            break;
        case Tipo::Barra: {
            auto *barra = qobject_cast<QToolBar *>(w);
            ASSERT_NE(barra, nullptr);
            QStringList textos;
            QStringList nombres;
            for (const QAction *accion : barra->actions()) {
                textos << accion->text();
                nombres << accion->objectName();
            }
            // Each bar carries the same three actions in this order; their object names joined
            // with commas must equal the entry's texto, for example "a,b,c".
            EXPECT_EQ(textos, (QStringList{"&Afegir", "&Eliminar", "E&ditar"}));
            EXPECT_EQ(nombres.join(u','), QString::fromUtf8(e.texto));
            break;
        }
        case Tipo::Imagen:
            // Images are given a fixed size of 283 by 37 pixels.
            EXPECT_EQ(w->size(), QSize(283, 37));
            break;
        case Tipo::Rotulo:
            break;
        }
    }
}

// The names a new form stores, page by page and kind by kind in creation order, written out as
// the application file format fixes them (each is a `campo` or `tabla` name): a control missing,
// misspelt, of another kind or on another page in the catalogue fails here.
TEST_F(CatalogoTest, PagesHoldTheNamesTheFileFormatFixes)
{
    // One page and one kind of control, with the names the file format expects in their stored
    // order.
    struct Pagina
    {
        const char *caja;
        const char *tipo;
        QStringList nombres;
    };
    // A page may appear under several kinds; a kind missing for a page means that page must hold
    // no control of that kind.
    const Pagina paginas[] = {
        {"sc1", "edit",
         {"solnombre", "soldni", "solemp", "solnif", "solimport", "solproject", "solinvpre", "solmunif",
          "soldiaf", "solmesf", "C_150", "codVORIK_S_1", "C_151", "C_152", "C_153", "importremuneracio",
          "observacions2", "observacions1"}},
        {"sc1", "check",
         {"sol1", "sol2", "sol3", "sol4", "sol5", "sol6", "sol7", "sol8", "sol_ref", "sol3_2", "sol4_2",
          "sol41", "sol42", "sol15", "lopd"}},
        {"sc1", "combo",
         {"soltip"}},
        {"sc2", "edit",
         {"projsubsector", "projambit", "dadesnom", "dadesdirecc", "dadescp", "dadesmunici", "dadescomarca",
          "dadessigla", "dadescorreo", "dadestel", "dadesfax", "dadesexertanc", "dadesfac", "dadesact",
          "dadesplantilla", "dadesdni", "dadescnae", "dadesiae", "anyf", "dadesact1", "fitxempac1",
          "fitxempacplan1", "fitxempacfact1", "fitxempacpar1", "fitxempacpar2", "fitxempacfact2",
          "fitxempacplan2", "fitxempac2", "fitxempac3", "fitxempacplan3", "fitxempacfact3", "fitxempacpar3",
          "fitxempacpar4", "fitxempacfact4", "fitxempacplan4", "fitxempac4", "codVORIK_S_2", "dadesweb",
          "dadgfini", "dadgffin", "dadgnemp", "projdurada", "dadesporccapital", "dadesgdirecc", "dadesgcp",
          "dadesgmunicipi", "dadesgcomarca", "projtipus", "dadestipus", "codi_sic", "codi_sic_xml",
          "subprojtipus", "ambit_sec", "tecnologies", "dadescarrec", "dadescorreoreplegal", "dadesreplegal",
          "dadespersocont", "dadesConTecnic", "dadesreplegalnom", "dadesreplegalcognom1",
          "dadesreplegalcognom2", "dadespersocontnom", "dadespersocontcognom1", "dadespersocontcognom2",
          "dadesConTecnicnom", "dadesConTecniccognom1", "dadesConTecniccognom2", "dadestelfmobil",
          "dadesdespesard", "dadesfactinter", "dadesEmailTecnic"}},
        {"sc2", "check",
         {"anim1", "anim2", "innovacio_si", "innovacio_no"}},
        {"sc2", "memo",
         {"memoria"}},
        {"sc2", "grid",
         {"GridCapital"}},
        {"ScrollBox5", "edit",
         {"codVORIK_S_12"}},
        {"ScrollBox5", "grid",
         {"aep"}},
        {"sc3", "edit",
         {"codVORIK_S_3", "prestotproj", "pre1", "pre2", "totcostsub", "da1", "inv1", "inv2", "da2", "pre3",
          "daud_total", "rd1", "rd2", "rd3", "rd4", "rd5", "pre4"}},
        {"sc3", "check",
         {"tresofertes_si"}},
        {"sc3", "grid",
         {"daud"}},
        {"ScrollBox1", "edit",
         {"codVORIK_S_8", "dai_total", "dam_total"}},
        {"ScrollBox1", "grid",
         {"dai", "dam"}},
        {"ScrollBox2", "edit",
         {"codVORIK_S_9", "Imp5_2", "Imp1"}},
        {"ScrollBox2", "grid",
         {"b5", "a1"}},
        {"ScrollBox3", "edit",
         {"codVORIK_S_10", "deq_total", "dalt_total"}},
        {"ScrollBox3", "grid",
         {"deq", "dalt"}},
        {"ScrollBox4", "edit",
         {"codVORIK_S_11", "dest_total"}},
        {"ScrollBox4", "grid",
         {"dest"}},
        {"ScrollBox6", "edit",
         {"codVORIK_S_13", "dataprimeracontratacio", "lloctreballinici", "lloctreballfin",
          "total_llocstreball", "llocstreball1", "llocstreball2", "costsalarial1", "costsalarial2",
          "porcllocs1", "porcllocs2", "porccontractes1", "porccontractes2", "porcpersonal1", "porcpersonal2",
          "procdones1", "procdones2"}},
        {"sc4", "edit",
         {"codVORIK_S_4", "percentatgef1", "quantitatf1", "fpropi1", "fpropi2", "fpropi3", "percentatgef2",
          "quantitatf2", "fprivat1", "fprivat2", "fprivat3", "fprivat4", "percentatgef3", "quantitatf3",
          "fprivat5", "fprivat6", "fprivat7", "quantitattotal", "percentatgetotal", "acl10", "acl9", "acl8",
          "acl7", "acl6", "acl5", "acl4", "acl3", "acl2", "acl1"}},
        {"sc5", "edit",
         {"codVORIK_S_5", "mem2_5_11_4", "mem2_5_11_6", "mem2_5_11_7", "mem2_5_11_8", "mem2_5_11_9"}},
        {"sc5", "grid",
         {"mem2_5"}},
        {"sc6", "edit",
         {"codVORIK_S_6", "mem2_6_11_2", "mem2_6_11_3", "mem2_6_11_4", "mem2_6_11_5"}},
        {"sc6", "grid",
         {"mem2_6"}},
        {"ScrollBox13", "edit",
         {"codVORIK_S_20"}},
        {"ScrollBox13", "check",
         {"mesura1", "mesura2", "mesura3", "mesura4", "mesura5", "mesura6", "mesura7", "mesura8", "mesura9",
          "mesura10"}},
        {"ScrollBox13", "memo",
         {"altres_mesures"}},
        {"sc8", "edit",
         {"codVORIK_S_7", "ruta", "rutacodificada"}},
    };
    // Maps each kind key in the table to a qobject_cast test; subclasses of the class also count
    // as that kind.
    const std::map<std::string, std::function<bool(QWidget *)>> tipos = {
        {"edit", [](QWidget *w) { return qobject_cast<TKWEditEx *>(w) != nullptr; }},
        {"check", [](QWidget *w) { return qobject_cast<TCheckBoxEx *>(w) != nullptr; }},
        {"memo", [](QWidget *w) { return qobject_cast<TMemoEx *>(w) != nullptr; }},
        {"combo", [](QWidget *w) { return qobject_cast<TComboBoxExt *>(w) != nullptr; }},
        {"grid", [](QWidget *w) { return qobject_cast<TablaGrid *>(w) != nullptr; }},
    };
    // Collects the distinct pages; the set's order does not matter because each page is checked on
    // its own.
    QSet<QString> cajas;
    for (const Pagina &pagina : paginas)
        cajas << QString::fromLatin1(pagina.caja);
    for (const QString &caja : cajas) {
        SCOPED_TRACE(caja.toStdString());
        auto *hoja = control<QScrollArea>(caja);
        ASSERT_NE(hoja, nullptr);
        // For every page and every kind, including kinds the table never lists for that page, the
        // expected list starts empty and takes the names of the matching entry.
        for (const auto &[tipo, esDelTipo] : tipos) {
            QStringList esperados;
            for (const Pagina &pagina : paginas) {
                if (caja == QLatin1String(pagina.caja) && tipo == pagina.tipo)
                    esperados = pagina.nombres;
            }
            QStringList hallados;
            // ObtenerControles gives the page's controls in the order the form stores them, which
            // is the order compared here.
            for (QWidget *w : formulario->ObtenerControles(hoja->widget())) {
                if (esDelTipo(w))
                    hallados << w->objectName();
            }
            EXPECT_EQ(hallados, esperados) << tipo;
        }
    }
}

TEST_F(CatalogoTest, CodeFieldsAreNumberedOneToThirteenAndTwenty)
{
    QSet<int> numeros;
    for (const QLineEdit *edit : formulario->findChildren<QLineEdit *>()) {
        if (edit->objectName().startsWith(QLatin1String("codVORIK_S_")))
            numeros << edit->objectName().mid(11).toInt();
    }
    EXPECT_EQ(numeros, (QSet<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 20}));
}

// Required groups report their name at their first member; groups without members never report.
TEST_F(CatalogoTest, GroupsKeepTheirMembersInOrder)
{
    // One group: its object name, the name it reports, whether it is required, and its member
    // check boxes in order.
    struct Caso
    {
        const char *grupo;
        const char *nombre;
        bool obligado;
        QStringList miembros;
    };
    const Caso casos[] = {
        {"Manifesta", "ha rebut altres ajuts", true, {"sol1", "sol2"}},
        {"manifesta2", "ha rebut ajuts mínimis", true, {}},
        {"FSeguretat", "certificats d'estar al corrent", true, {}},
        {"Seguretat", "Inscrits al Registre Mercantil", true, {}},
        {"correo", "selecciono el correu com a mitjà preferent", false, {"sol5", "sol6"}},
        {"tresofertes", "es compromet a presentar les tres o més ofertes dels diferents proveïdors", true, {"tresofertes_si"}},
        {"etic", "s'adhereix al codi ètic", true, {"sol15"}},
        {"innovacio", "L\u2019empresa compta amb un departament propi d\u2019innovació?", true, {"innovacio_si", "innovacio_no"}},
        {"mesures", "Mesures assetjament sexual", false,
         {"mesura1", "mesura2", "mesura3", "mesura4", "mesura5", "mesura6", "mesura7", "mesura8", "mesura9", "mesura10"}},
        {"Glopd", "He llegit, entenc i accepto la següent Política de Privacitat", true, {"lopd"}},
    };
    // The form has sixteen groups in all; only the ten below are checked member by member.
    EXPECT_EQ(formulario->findChildren<TGrupoEx *>().size(), 16);
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.grupo);
        auto *grupo = formulario->findChild<TGrupoEx *>(QString::fromUtf8(caso.grupo));
        ASSERT_NE(grupo, nullptr);
        EXPECT_EQ(grupo->Nombre(), QString::fromUtf8(caso.nombre));
        EXPECT_EQ(grupo->Obligado(), caso.obligado);
        QStringList miembros;
        for (const TCheckBoxEx *casilla : grupo->Miembros())
            miembros << casilla->objectName();
        EXPECT_EQ(miembros, caso.miembros);
    }
}

// The required-field check of an empty new form: groups report once, at their first member;
// memberless groups, hidden not-applicable fields and fields switched off by grey never report.
TEST_F(CatalogoTest, EmptyFormReportsRequiredFieldsInTabOrder)
{
    // A stored application is opened and the recorded entries are cleared, so only what the
    // required-field check reports is collected.
    crearSolicitud();
    formulario->AbrirSolicitud(kNombre);
    entorno.Limpiar();
    formulario->ComprobarObligatorios(formulario->ObtenerControles(formulario));
    QStringList controles;
    for (const auto &entrada : entorno.entradas)
        controles << entrada.control;
    // Guards the mid(0, 6) comparison below against a shorter list.
    ASSERT_GE(controles.size(), 6);
    EXPECT_EQ(controles.mid(0, 6), (QStringList{"soldni", "solemp", "solnif", "solproject", "sol1", "solmunif"}));
    // Group Manifesta holds sol1 and sol2 and reports once at its first member, so sol1 appears
    // once and sol2 never.
    EXPECT_EQ(controles.count(QStringLiteral("sol1")), 1);
    EXPECT_FALSE(controles.contains(QStringLiteral("sol2")));
    EXPECT_TRUE(controles.contains(QStringLiteral("tresofertes_si")));
    EXPECT_TRUE(controles.contains(QStringLiteral("sol15")));
    EXPECT_TRUE(controles.contains(QStringLiteral("lopd")));
    // A dialog-filled field is reported through the button that fills it.
    EXPECT_TRUE(controles.contains(QStringLiteral("BitBtnMes")));
    // fitxempacplan1 stands for a hidden not-applicable field and mesura1 for a member of the
    // group that is not required; neither may report.
    EXPECT_FALSE(controles.contains(QStringLiteral("fitxempacplan1")));
    EXPECT_FALSE(controles.contains(QStringLiteral("mesura1")));
}

// The expected order is the catalogue's, keeping only entries with a non-empty name that exist on
// the form and can take focus.
TEST_F(CatalogoTest, TabOrderFollowsTheCatalogue)
{
    QList<QWidget *> esperado;
    for (const Elemento &e : Catalogo::elementos()) {
        // An entry whose name is the empty string is not looked up.
        QWidget *w = *e.nombre ? control(nombreDe(e)) : nullptr;
        if (w && w->focusPolicy() != Qt::NoFocus)
            esperado << w;
    }
    QList<QWidget *> cadena;
    const QSet<QWidget *> catalogados(esperado.begin(), esperado.end());
    QWidget *w = esperado.first();
    // Walks Qt's circular focus chain from the first expected widget and keeps only catalogued
    // widgets; the walk stops on returning to the start, or once it has as many widgets as
    // expected, so it always ends.
    do {
        if (catalogados.contains(w))
            cadena << w;
        w = w->nextInFocusChain();
    } while (w != esperado.first() && cadena.size() < esperado.size());
    EXPECT_EQ(cadena, esperado);
}

TEST_F(CatalogoTest, TabsShowAsTheFormStarts)
{
    const QStringList visibles = {"pagina1", "pagina2", "pagina3", "AdvTabSheet1", "AdvTabSheet2", "AdvTabSheet3",
                                  "pagina3c1", "pagina3c2", "AdvTabSheet4", "pagina4"};
    const QStringList ocultas = {"assesories", "pagina3c3", "pagina3b", "pagina3c", "pagina3d",
                                 "pagina5", "pagina6", "pagina6c", "pagina7"};
    for (const QStringList *lista : {&visibles, &ocultas}) {
        for (const QString &nombre : *lista) {
            QWidget *hoja = control(nombre);
            ASSERT_NE(hoja, nullptr) << nombre.toStdString();
            // A tab page's parent is the tab widget's internal stack, whose parent is the
            // QTabWidget itself.
            auto *paginas = qobject_cast<QTabWidget *>(hoja->parentWidget()->parentWidget());
            ASSERT_NE(paginas, nullptr);
            EXPECT_EQ(paginas->isTabVisible(paginas->indexOf(hoja)), lista == &visibles) << nombre.toStdString();
        }
    }
    // The form starts on its first page.
    EXPECT_EQ(formulario->Paginas()->currentWidget()->objectName(), QStringLiteral("pagina1"));
}

// The report page has no tab: focusing one of its controls brings it forward all the same.
TEST_F(CatalogoTest, ReportPageComesForwardByFocus)
{
    // bt_ruta lies on pagina7, which the previous test lists as hidden at start.
    formulario->EnfocarPorNombre(QStringLiteral("bt_ruta"));
    EXPECT_EQ(formulario->Paginas()->currentWidget()->objectName(), QStringLiteral("pagina7"));
    EXPECT_TRUE(control(QStringLiteral("bt_ruta"))->isVisible());
}

// Colours follow the form's conventions: editable yellow, switched off grey, computed white.
TEST_F(CatalogoTest, FieldsStartInTheColourOfTheirState)
{
    // Each pair is a control name and its starting colour; solnombre, totcostsub and the code
    // fields are computed, fpropi1 and altres_mesures start switched off.
    const std::pair<const char *, int> casos[] = {
        {"solemp", TColor::Cream},       {"solnombre", TColor::White}, {"totcostsub", TColor::White},
        {"codVORIK_S_1", TColor::White}, {"fpropi1", TColor::Grey},    {"altres_mesures", TColor::Grey},
        {"soltip", TColor::Cream},       {"ruta", TColor::White},
    };
    for (const auto &[nombre, color] : casos)
        EXPECT_EQ(FieldComponent::of(control(QString::fromUtf8(nombre)))->Color(), color) << nombre;
}

} // namespace
