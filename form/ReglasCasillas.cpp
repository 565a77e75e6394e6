// The rules of the form's check boxes (exclusive groups, dependent fields, the declaration pages)
// and of its lookup, help and attachment buttons.
#include "form/ReglasCampos.h"

#include "form/dialogs/OperacionesGrids.h"
#include "framework/Guarded.h"
#include "framework/Prompt.h"
#include "framework/TCheckBoxEx.h"
#include "framework/TGrupoEx.h"
#include "framework/TKWEditEx.h"
#include "framework/TMemoEx.h"
#include "framework/TablaGrid.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The tab widget that holds the page as one of its tabs, and the tab's index.
std::pair<QTabWidget *, int> pestanaDe(QWidget *pagina)
{
    // Only the nearest tab-widget ancestor is asked. If the page is not one of its tabs, the
    // search stops there and returns nullptr and -1; tab widgets further up are not tried, so
    // callers fall back to the page's own visibility.
    for (QWidget *w = pagina->parentWidget(); w; w = w->parentWidget()) {
        if (auto *pestanas = qobject_cast<QTabWidget *>(w)) {
            const int indice = pestanas->indexOf(pagina);
            return {indice >= 0 ? pestanas : nullptr, indice};
        }
    }
    return {nullptr, -1};
}

bool paginaMostrada(QWidget *pagina)
{
    const auto [pestanas, indice] = pestanaDe(pagina);
    // A tabbed page counts as shown by its tab's visibility. Any other page counts by its own
    // hidden flag, so a page whose parent is hidden still counts as shown.
    return pestanas ? pestanas->isTabVisible(indice) : !pagina->isHidden();
}

void mostrarPagina(QWidget *pagina, bool mostrar)
{
    const auto [pestanas, indice] = pestanaDe(pagina);
    // A tabbed page is shown or hidden through its tab, so it leaves the tab bar and no empty tab
    // remains.
    if (pestanas)
        pestanas->setTabVisible(indice, mostrar);
    else
        pagina->setVisible(mostrar);
}

void marcarMedidas(QWidget *formulario, bool requeridas)
{
    // The group named "mesures" becomes required or not. A form without that group is left as it
    // is.
    if (auto *medidas = formulario->findChild<TGrupoEx *>(QStringLiteral("mesures")))
        medidas->SetObligado(requeridas);
}

} // namespace

// A pair of yes/no boxes on the first page that shows or hides a declaration page.
struct ReglasCampos::Declaracion
{
    // The yes box of the pair: its ticked state decides whether the page shows. A pair whose yes
    // box is missing gets no rule at all.
    const char *si;
    const char *pagina;
    const char *bandera; // "1" while the page shows; "" for none
    const char *tabla;   // emptied when the page is hidden; "" when the measures are unticked instead
    // The confirmation asked before a shown page is hidden. If the user refuses, the yes box is
    // ticked again.
    const char *pregunta;
};

// Only ticking a box clears the other members of its group. Unticking leaves them as they are, so
// a group can end with no box ticked. Each box that gets unticked here emits toggled and runs its
// own rule, which returns at once because that box is now unticked.
void ReglasCampos::exclusividad(TCheckBoxEx *casilla)
{
    if (!casilla->isChecked() || !casilla->Grupo())
        return;
    for (TCheckBoxEx *otra : casilla->Grupo()->Miembros()) {
        if (otra != casilla)
            otra->setChecked(false);
    }
}

void ReglasCampos::casillaDeclaracion(TCheckBoxEx *casilla, const Declaracion &declaracion)
{
    auto *si = control<TCheckBoxEx>(QString::fromUtf8(declaracion.si));
    auto *pagina = control<QWidget>(QString::fromUtf8(declaracion.pagina));
    auto *bandera = control<QLineEdit>(QString::fromUtf8(declaracion.bandera));
    // This is read before the exclusivity runs, because toggled fires after the change. If the yes
    // box itself was ticked, the hiding branch is skipped. If the no box was ticked, unticking the
    // yes box runs this rule for the yes box, nested, and that inner call asks the question. The
    // outer call then still sees the ticked state it started with.
    const bool siAlEmpezar = si->isChecked();
    exclusividad(casilla);
    if (!pagina)
        return;
    // Hiding a page that shows needs the user's consent. Refusing re-ticks the yes box, and its
    // own rule, running nested, shows the page again.
    if (!siAlEmpezar && paginaMostrada(pagina)) {
        if (Prompt::question(m_formulario, QString::fromUtf8(declaracion.pregunta))) {
            mostrarPagina(pagina, false);
            if (bandera)
                bandera->clear();
            if (auto *tabla = control<TablaGrid>(QString::fromUtf8(declaracion.tabla))) {
                m_servicios.vaciarDeclaracion(*tabla);
                OperacionesGrids::AjustarFilas(*tabla);
            }
            // An empty table name (its first char is the terminator) marks the pair whose page
            // carries the measures. Hiding that page drops the group's requirement and unticks the
            // measure boxes.
            if (!*declaracion.tabla) {
                marcarMedidas(m_formulario, false);
                // The measure boxes are numbered 1 to 10, and any that is missing is skipped.
                // Unticking the tenth runs casillaMedidas through its own signal, which empties
                // and disables the other-measures memo.
                for (int i = 1; i <= 10; ++i) {
                    if (auto *medida = control<TCheckBoxEx>(QStringLiteral("mesura%1").arg(i)))
                        medida->setChecked(false);
                }
            }
        } else {
            si->setChecked(true);
        }
    }
    if (!si->isChecked())
        return;
    // An unset loading service counts as not loading.
    const bool cargando = m_servicios.cargando && m_servicios.cargando();
    // Help shows only when the page was hidden before, no load is running, and the yes box has a
    // help context. For example, context 12 opens ajuda12.rvf at 200 by 350.
    if (!paginaMostrada(pagina) && !cargando && si->HelpContext() != 0)
        mostrarAyuda(200, 350, QStringLiteral("ajuda%1.rvf").arg(si->HelpContext()), m_formulario);
    mostrarPagina(pagina, true);
    if (bandera)
        bandera->setText(QStringLiteral("1"));
    // The measures stay required for as long as that page shows.
    if (!*declaracion.tabla)
        marcarMedidas(m_formulario, true);
}

// Runs for either box of the pair. The entity field always follows sol41, whichever box changed.
void ReglasCampos::casillaSubcontratacion(TCheckBoxEx *casilla)
{
    exclusividad(casilla);
    auto *entidad = control<TKWEditEx>(QStringLiteral("observacions1"));
    const auto *subcontrata = control<TCheckBoxEx>(QStringLiteral("sol41"));
    if (!entidad || !subcontrata)
        return;
    const bool activa = subcontrata->isChecked();
    entidad->setEnabled(activa);
    // Cream marks the field as editable and required; white marks it as switched off.
    entidad->SetColor(activa ? TColor::Cream : TColor::White);
    entidad->SetObligado(activa);
    if (!activa)
        entidad->clear();
}

void ReglasCampos::casillaMedidas()
{
    auto *otras = control<TMemoEx>(QStringLiteral("altres_mesures"));
    const auto *casilla = control<TCheckBoxEx>(QStringLiteral("mesura10"));
    if (!otras || !casilla)
        return;
    // The tenth measure is the "other" one. Only while it is ticked is the free-text memo enabled
    // and required; unticking it also empties the memo.
    const bool activa = casilla->isChecked();
    otras->setEnabled(activa);
    otras->SetObligado(activa);
    otras->SetColor(activa ? TColor::Cream : TColor::Grey);
    if (!activa)
        otras->clear();
}

void ReglasCampos::enlazarCasillas()
{
    // If no service is given, the default empties the table alone and leaves any totals as they
    // are.
    if (!m_servicios.vaciarDeclaracion)
        m_servicios.vaciarDeclaracion = [](TablaGrid &tabla) { OperacionesGrids::VaciarGrid(tabla); };

    // Binds one box by name to a rule run on each toggle through runGuarded with the form. A box
    // the form lacks gets no handler.
    const auto alCambiar = [this](const QString &nombre, std::function<void(TCheckBoxEx *)> regla) {
        if (auto *casilla = control<TCheckBoxEx>(nombre))
            connect(casilla, &TCheckBoxEx::toggled, this,
                    [this, casilla, regla] { runGuarded(m_formulario, [&] { regla(casilla); }); });
    };

    // The boxes of the exclusive groups: ticking any of them unticks the other members of its own
    // group.
    for (const QString nombre : {"sol5", "sol6", "sol7", "sol8", "sol_ref", "sol15", "lopd", "anim1", "anim2",
                                  "innovacio_si", "innovacio_no", "tresofertes_si"})
        alCambiar(nombre, [this](TCheckBoxEx *casilla) { exclusividad(casilla); });

    // Static, so that the addresses captured by the lambdas below stay valid after this method
    // returns.
    static const Declaracion kDeclaraciones[] = {
        {"sol2", "pagina5", "C_152", "mem2_5",
         "Ha modificat la declaració de les ajudes rebudes/sol·licitades per a les mateixes despeses, això pot afectar "
         "a les dades descrites al full adjunt, desitja continuar?"},
        {"sol4", "pagina6", "C_153", "mem2_6",
         "Ha modificat la declaració de les ajudes rebudes/sol·licitades en concepte de minimis, això pot afectar a les "
         "dades descrites al full adjunt, desitja continuar?"},
        {"sol4_2", "pagina6c", "", "",
         "Ha modificat la declaració dels mitjans adoptats per prevenir i detectar casos d'assetjament sexual i "
         "d'assetjament per raó de sexe, això pot afectar a les dades descrites al full adjunt, desitja continuar?"},
    };
    // Both boxes of a pair share one Declaracion. The references point into the static array, not
    // into this local one, which dies at the end of the method.
    const std::pair<const char *, const Declaracion &> casillasDeclaracion[] = {
        {"sol1", kDeclaraciones[0]}, {"sol2", kDeclaraciones[0]},   {"sol3", kDeclaraciones[1]},
        {"sol4", kDeclaraciones[1]}, {"sol3_2", kDeclaraciones[2]}, {"sol4_2", kDeclaraciones[2]},
    };
    for (const auto &[nombre, declaracion] : casillasDeclaracion) {
        const Declaracion *d = &declaracion;
        // A pair whose yes box is missing gets no rule. This is what lets casillaDeclaracion use
        // that box without a check.
        if (control<TCheckBoxEx>(QString::fromUtf8(d->si)))
            alCambiar(QString::fromUtf8(nombre), [this, d](TCheckBoxEx *c) { casillaDeclaracion(c, *d); });
    }

    for (const QString nombre : {"sol41", "sol42"})
        alCambiar(nombre, [this](TCheckBoxEx *casilla) { casillaSubcontratacion(casilla); });
    alCambiar(QStringLiteral("mesura10"), [this](TCheckBoxEx *) { casillaMedidas(); });
}

// The pick list gets the field's current text. A choice of nothing (no value) leaves the field
// unchanged, as does an unset service or a missing field.
void ReglasCampos::botonBusqueda(const QString &campo, const Servicios::Eleccion &elegir)
{
    auto *destino = control<QLineEdit>(campo);
    if (!elegir || !destino)
        return;
    if (const auto eleccion = elegir(destino->text()))
        destino->setText(*eleccion);
}

void ReglasCampos::suprimirAdjunto()
{
    auto *ruta = control<QLineEdit>(QStringLiteral("ruta"));
    if (!ruta || !m_servicios.carpetaSolicitud || ruta->text().isEmpty())
        return;
    // Only a bare file name inside the application's folder: the name comes from a file that may
    // have been imported.
    const QString nombre = QFileInfo(ruta->text()).fileName();
    // For example, "informe.pdf" passes. "sub/informe.pdf" yields the file name "informe.pdf",
    // which differs from the text, so it fails. "." and ".." fail by name.
    const bool nombreSimple = nombre == ruta->text() && nombre != QLatin1String("..") && nombre != QLatin1String(".");
    const QString fichero = QDir(m_servicios.carpetaSolicitud()).filePath(nombre);
    const auto vaciarRuta = [this, ruta] {
        ruta->clear();
        if (auto *codificada = control<QLineEdit>(QStringLiteral("rutacodificada")))
            codificada->clear();
    };
    // A name that is not simple, or that names no file, is only offered for removal from the
    // application; nothing is touched on disk.
    if (!nombreSimple || !QFileInfo(fichero).isFile()) {
        // A name that no longer matches a file can be let go, so the report stops being required.
        if (Prompt::question(m_formulario, QStringLiteral("El fitxer no es troba al directori.") + u'\n'
                                               + QStringLiteral("Desitja treure'l de la sol·licitud?")))
            vaciarRuta();
        return;
    }
    if (!Prompt::question(m_formulario, QStringLiteral("Desitja esborrar l'arxiu adjunt?")))
        return;
    // This method removes no file itself. It clears the path fields, runs the save service, and
    // then judges the result only by whether the file still exists.
    vaciarRuta();
    if (m_servicios.guardarSolicitud)
        m_servicios.guardarSolicitud();
    if (QFileInfo::exists(fichero))
        Prompt::error(m_formulario, QStringLiteral("No s'ha pogut esborrar el fitxer ") + nombre + u'.');
    else
        Prompt::information(m_formulario, QStringLiteral("Fitxer esborrat correctament."));
}

void ReglasCampos::enlazarBotones()
{
    const auto alPulsar = [this](const QString &nombre, std::function<void()> accion) {
        if (auto *boton = control<QPushButton>(nombre))
            connect(boton, &QPushButton::clicked, this, [this, accion] { runGuarded(m_formulario, accion); });
    };
    // Each lookup button fills its field from the matching pick-list service. A missing service
    // leaves the field alone.
    alPulsar(QStringLiteral("BitBtnMes"), [this] { botonBusqueda(QStringLiteral("solmesf"), m_servicios.elegirMes); });
    alPulsar(QStringLiteral("BitBtncnae"), [this] { botonBusqueda(QStringLiteral("dadescnae"), m_servicios.elegirCnae); });
    alPulsar(QStringLiteral("BitBtn1"), [this] { botonBusqueda(QStringLiteral("dadesiae"), m_servicios.elegirIae); });

    struct BotonAyuda
    {
        const char *boton;
        const char *fichero;
        int alto;
        int ancho;
    };
    // The help buttons, each with its file and the window's height and width.
    static const BotonAyuda kAyudas[] = {
        {"BitBtn2", "Ajuda59.rvf", 410, 450},
        {"BitBtn4", "Ajuda73.rvf", 600, 800},
        {"BtnMateixes", "Ajuda34.rvf", 410, 450},
        {"BtnMinimis", "Ajuda35.rvf", 410, 450},
        {"bt_1_sol", "Ajuda60.rvf", 350, 425},
        {"BitBtn14", "Ajuda68.rvf", 250, 300},
        {"BitBtn5", "Ajuda69.rvf", 500, 600},
        {"BitBtn7", "Ajuda71.rvf", 600, 800},
        {"BitBtn8", "Ajuda72.rvf", 205, 335},
        {"BitBtn9", "Ajuda116.rvf", 250, 350},
    };
    for (const BotonAyuda &ayuda : kAyudas) {
        // Points into the static table, so the capture stays valid after this method returns.
        const BotonAyuda *a = &ayuda;
        alPulsar(QString::fromUtf8(a->boton),
                 [this, a] { mostrarAyuda(a->alto, a->ancho, QString::fromUtf8(a->fichero), nullptr); });
    }

    alPulsar(QStringLiteral("bt_suprimir"), [this] { suprimirAdjunto(); });
}
