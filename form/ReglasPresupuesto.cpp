/*
 * Binds the form's budget page. This covers the cost-breakdown tables with their add, edit and
 * delete actions, Enter key, double click and totals; the capital table of shareholders; the chain
 * of computed amounts; and the exit checks of typed amounts. A static list of TablaCoste records
 * gives each table its editor factory, amount column, total field, caption and action names.
 * Handlers look these records up by table name. The entity table aep is handled apart: renaming an
 * entity or deleting it changes the collaboration rows of a1 that carry its key.
 */
#include "form/ReglasPresupuesto.h"

#include "core/Amount.h"
#include "core/AppError.h"
#include "core/Mensajes.h"
#include "core/Validadores.h"
#include "form/DelegadoTabla.h"
#include "form/Presupuesto.h"
#include "form/dialogs/OperacionesGrids.h"
#include "form/dialogs/ReglasImporte.h"
#include "form/dialogs/TFCapital.h"
#include "form/dialogs/TFGridColaboracion.h"
#include "form/dialogs/TFGridEntidad.h"
#include "form/dialogs/TFGridmaterial.h"
#include "form/dialogs/TFGridPersonalPropi.h"
#include "form/dialogs/TFGridviatges.h"
#include "framework/AnchoCampo.h"
#include "framework/Prompt.h"
#include "framework/TablaGrid.h"
#include "framework/TKWEditEx.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>

#include <algorithm>
#include <memory>

using namespace OperacionesGrids;

namespace {

const QString kSinTipusProjecte = QStringLiteral("Primer ha de seleccionar un tipus de projecte.");
const QString kEsborrarEntitat = QStringLiteral(
    "Aquest canvi suposa esborrar les dades introduïdes al desglossament de col·laboracions externes per aquesta "
    "entitat, desitja continuar?");
const QString kDesafavorits = QStringLiteral(
    "Per poder ser considerats treballadors desafavorits serà un requisit necessari que com a mínim el 50% dels "
    "llocs de treball acceptats com a subvencionables compleixin algun dels requisits que defineixen aquest "
    "col·lectiu. En el cas de no igualar o superar aquest llindar del 50% la totalitat dels nous llocs de treball "
    "subvencionables es consideraran no desafavorits.");

// A factory with the plain function-pointer type that TablaCoste stores, one instantiation for
// each editor class.
template<typename Editor>
std::unique_ptr<EditorFila> create(QWidget *owner)
{
    return std::make_unique<Editor>(owner);
}

// The amounts typed into the budget chain, by the check they get when left: the financing plan and
// the investment lines up to the limit of their length; the jobs and their salary costs as any
// amount.
const QStringList kImportesConLimite = Presupuesto::Numerados(QStringLiteral("fpropi"), 3)
                                       + Presupuesto::Numerados(QStringLiteral("fprivat"), 7)
                                       + QStringList{QStringLiteral("inv1"), QStringLiteral("inv2")};
// Checked as plain amounts when left, with the limit given by the field's length in nines.
const QStringList kImportesEmpleo = {"lloctreballinici", "lloctreballfin", "llocstreball1", "llocstreball2",
                                     "costsalarial1", "costsalarial2"};

} // namespace

struct ReglasPresupuesto::TablaCoste
{
    QString tabla;
    std::unique_ptr<EditorFila> (*editor)(QWidget *owner);
    // The amount column that is summed into the total; -1 for the entity table, which has no
    // total.
    int columnaImporte;
    // An empty total marks the entity table, and runEditor relies on that.
    QString total;
    QString titulo;
    // The names of its add, edit and delete actions.
    QString nuevo, editar, eliminar;
};

// A linear search by name that returns nullptr for a grid with no record. eventFilter relies on
// that null to pass keys from other objects on.
const ReglasPresupuesto::TablaCoste *ReglasPresupuesto::tablaCoste(const QString &tabla) const
{
    static const TablaCoste tables[] = {
        {"dam", create<TFGridmaterial>, 3, "dam_total", "Desglossament de les despeses d'actius materials",
         "gnuevo2", "geditar2", "geliminar2"},
        {"dai", create<TFGridmaterial>, 3, "dai_total",
         "Desglossament de les despeses d'actius immaterials o intangibles", "gnuevo6", "geditar6", "geliminar6"},
        {"daud", create<TFGridviatges>, 1, "daud_total", "Desglossament de les despeses d'auditoria", "daud_nuevo",
         "daud_editar", "daud_eliminar"},
        {"b5", create<TFGridPersonalPropi>, 4, "Imp5_2",
         "Desglossament de les despeses del personal propi en la mesura que estiguin dedicats a un projecte de R+D",
         "b5_nuevo", "b5_editar", "b5_eliminar"},
        {"a1", create<TFGridColaboracion>, 3, "Imp1",
         "Desglossament de les despeses de col·laboracions externes en la mesura en que estiguin dedicats a un "
         "projecte de R+D",
         "a1_nuevo", "a1_editar", "a1_eliminar"},
        {"deq", create<TFGridmaterial>, 3, "deq_total",
         "Desglossament de les despeses d'equipaments, instrumental i material en la mesura en que estiguin "
         "dedicats a un projecte de R+D",
         "deq_nuevo", "deq_editar", "deq_eliminar"},
        {"dalt", create<TFGridviatges>, 1, "dalt_total",
         "Desglossament de les altres despeses en la mesura en que estiguin dedicades a un projecte de  R+D",
         "dalt_nuevo", "dalt_editar", "dalt_eliminar"},
        {"dest", create<TFGridviatges>, 1, "dest_total",
         "Desglossament de les despeses d'estudis de viabilitat tècnics en la mesura en que estiguin dedicats a "
         "un projecte de R+D",
         "dest_nuevo", "dest_editar", "dest_eliminar"},
        // The entities: no total, its own caption.
        {"aep", create<TFGridEntidad>, -1, QString(), QString(), "aep_nuevo", "aep_editar", "aep_eliminar"},
    };
    for (const TablaCoste &t : tables) {
        if (t.tabla == tabla)
            return &t;
    }
    return nullptr;
}

ReglasPresupuesto::ReglasPresupuesto(QWidget *formulario)
    : QObject(formulario)
    , m_formulario(formulario)
{
    bindTables();
    bindChain();
    bindExitRules();
}

TablaGrid *ReglasPresupuesto::grid(const QString &nombre) const
{
    return m_formulario->findChild<TablaGrid *>(nombre);
}

TKWEditEx *ReglasPresupuesto::edit(const QString &nombre) const
{
    return m_formulario->findChild<TKWEditEx *>(nombre);
}

QString ReglasPresupuesto::texto(const QString &nombre) const
{
    const TKWEditEx *field = edit(nombre);
    return field ? field->text() : QString();
}

// Only EAppError is caught and shown; any other exception passes on to the caller.
void ReglasPresupuesto::guarded(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const EAppError &error) {
        // A damaged amount cell reports the number error by its code.
        Prompt::error(m_formulario, ObtenerMensaje(error.message(), QStringLiteral("cat")));
    }
}

void ReglasPresupuesto::dibujar(TablaGrid &table)
{
    // The delegate is created with the table as its parent.
    table.setItemDelegate(new DelegadoTabla(DelegadoTabla::estiloDe(table.objectName()), &table));
    // The cells draw their own lines.
    table.setShowGrid(false);
}

void ReglasPresupuesto::bindTables()
{
    // Each name here has a record in tablaCoste, so the dereference finds one.
    for (const QString &name : {"dam", "dai", "daud", "b5", "a1", "deq", "dalt", "dest", "aep"}) {
        const TablaCoste &table = *tablaCoste(name);
        const std::pair<QString, void (ReglasPresupuesto::*)(const QString &)> actions[] = {
            {table.nuevo, &ReglasPresupuesto::Nuevo},
            {table.editar, &ReglasPresupuesto::Editar},
            {table.eliminar, &ReglasPresupuesto::Eliminar},
        };
        for (const auto &[actionName, handler] : actions) {
            if (QAction *action = m_formulario->findChild<QAction *>(actionName))
                connect(action, &QAction::triggered, this, [this, handler, name] { (this->*handler)(name); });
        }
        if (TablaGrid *table = grid(name)) {
            dibujar(*table);
            // Enter and Return on the table open its row, through eventFilter.
            table->installEventFilter(this);
            connect(table, &QTableWidget::cellDoubleClicked, this, [this, name] { abrirFila(name); });
        }
    }
    const std::pair<const char *, void (ReglasPresupuesto::*)()> capitalButtons[] = {
        {"btnCapitalAfegir", &ReglasPresupuesto::CapitalAfegir},
        {"btnCapitalEditar", &ReglasPresupuesto::CapitalEditar},
        {"btnCapitalEliminar", &ReglasPresupuesto::CapitalEliminar},
    };
    for (const auto &[buttonName, handler] : capitalButtons) {
        // The capital buttons call their handlers directly, without the guarded wrapper.
        if (auto *button = m_formulario->findChild<QAbstractButton *>(QString::fromLatin1(buttonName)))
            connect(button, &QAbstractButton::clicked, this, handler);
    }
    if (TablaGrid *capital = grid(QStringLiteral("GridCapital"))) {
        dibujar(*capital);
        connect(capital, &QTableWidget::cellDoubleClicked, this, &ReglasPresupuesto::CapitalEditar);
    }
}

bool ReglasPresupuesto::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Return or Enter on a cost table is consumed. Any other key, and any object without a
        // record, goes to the base class.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && tablaCoste(watched->objectName())) {
            abrirFila(watched->objectName());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ReglasPresupuesto::abrirFila(const QString &tabla)
{
    const TablaGrid *table = grid(tabla);
    const TablaCoste *costs = tablaCoste(tabla);
    // Through the table's own action, so that a switched-off table opens nothing.
    const QString actionName = table->Cell(0, 1).isEmpty() ? costs->nuevo : costs->editar;
    if (QAction *action = m_formulario->findChild<QAction *>(actionName); action && action->isEnabled())
        action->trigger();
}

void ReglasPresupuesto::Nuevo(const QString &tabla)
{
    if (tabla == QLatin1String("aep"))
        return nuevaEntidad();
    runEditor(*tablaCoste(tabla), 0);
}

void ReglasPresupuesto::Editar(const QString &tabla)
{
    if (tabla == QLatin1String("aep"))
        return editarEntidad();
    const TablaGrid &table = *grid(tabla);
    const int row = table.FilaSeleccionada();
    // A row of 0, or a row whose first cell is empty, opens no editor.
    if (!row || table.Cell(0, row).isEmpty())
        return;
    runEditor(*tablaCoste(tabla), 1);
}

void ReglasPresupuesto::Eliminar(const QString &tabla)
{
    if (tabla == QLatin1String("aep"))
        return eliminarEntidad();
    TablaGrid &table = *grid(tabla);
    // Only the row the user chose goes.
    const int row = table.FilaSeleccionada();
    if (!row)
        return;
    // The total follows the row's removal, so it never counts a deleted row.
    BorrarFila(table, row);
    RecalcularTotal(tabla);
}

void ReglasPresupuesto::runEditor(const TablaCoste &tabla, int modo)
{
    TablaGrid &table = *grid(tabla.tabla);
    // The entity editor has no owner and keeps its own caption.
    const bool entities = tabla.total.isEmpty();
    // The entity editor gets no owner and no caption from the record.
    const std::unique_ptr<EditorFila> editor = tabla.editor(entities ? nullptr : m_formulario);
    if (!entities)
        editor->setWindowTitle(tabla.titulo);
    EditarTabla(*editor, table, modo);
    // Entities have no total, so no recompute is done for them.
    if (!entities)
        RecalcularTotal(tabla.tabla);
}

void ReglasPresupuesto::RecalcularTotal(const QString &tabla)
{
    const TablaCoste *costs = tablaCoste(tabla);
    // If the sum throws because a cell is damaged, the total keeps its old text and the message is
    // shown.
    guarded([&] {
        if (TKWEditEx *total = edit(costs->total))
            total->setText(SumarColumna(*grid(tabla), costs->columnaImporte));
    });
}

// This switches both the grid and its three actions off or on. Because abrirFila checks that the
// action is enabled, Enter and double click on a switched-off table also open nothing.
void ReglasPresupuesto::HabilitarTabla(const QString &tabla, bool habilitada)
{
    const TablaCoste *costs = tablaCoste(tabla);
    if (TablaGrid *table = grid(tabla))
        table->setEnabled(habilitada);
    for (const QString &name : {costs->nuevo, costs->editar, costs->eliminar}) {
        if (QAction *action = m_formulario->findChild<QAction *>(name))
            action->setEnabled(habilitada);
    }
}

void ReglasPresupuesto::VaciarTabla(const QString &tabla)
{
    // A grid the form lacks leaves both the table and its total untouched.
    if (TablaGrid *table = grid(tabla)) {
        VaciarGrid(*table);
        RecalcularTotal(tabla);
    }
}

void ReglasPresupuesto::nuevaEntidad()
{
    // An entity needs a project type first. Without one, the user is told and no editor opens.
    if (texto(QStringLiteral("projtipus")).isEmpty()) {
        Prompt::information(m_formulario, kSinTipusProjecte);
        return;
    }
    runEditor(*tablaCoste(QStringLiteral("aep")), 0);
}

void ReglasPresupuesto::editarEntidad()
{
    TablaGrid &entities = *grid(QStringLiteral("aep"));
    const int row = entities.FilaSeleccionada();
    if (texto(QStringLiteral("projtipus")).isEmpty() || !row || entities.Cell(0, row).isEmpty())
        return;
    runEditor(*tablaCoste(QStringLiteral("aep")), 1);
    // The collaborations of the entity show its name.
    if (TablaGrid *collaborations = grid(QStringLiteral("a1")))
        ModificarColumnaPorClave(*collaborations, entities.Clave(row), 0, entities.Cell(0, row));
}

void ReglasPresupuesto::eliminarEntidad()
{
    TablaGrid &entities = *grid(QStringLiteral("aep"));
    const int row = entities.FilaSeleccionada();
    // An empty table has no entity to remove: its empty row would name no collaboration.
    if (texto(QStringLiteral("projtipus")).isEmpty() || !row || GridVacio(&entities) || entities.Clave(row).isEmpty())
        return;
    // The entity's collaborations are deleted with it, so the user must confirm first.
    if (!Prompt::question(m_formulario, kEsborrarEntitat))
        return;
    if (TablaGrid *collaborations = grid(QStringLiteral("a1"))) {
        // The key is read from the entity's row before BorrarFila removes that row; the a1 total
        // is then recomputed without the deleted collaborations.
        BorrarFilasPorClave(*collaborations, entities.Clave(row));
        RecalcularTotal(QStringLiteral("a1"));
    }
    BorrarFila(entities, row);
}

void ReglasPresupuesto::CapitalAfegir()
{
    TablaGrid &capital = *grid(QStringLiteral("GridCapital"));
    TFCapital editor(m_formulario);
    // The editor lives on the stack, so the connection and the captured reference to the grid last
    // only as long as this call.
    connect(&editor, &EditorFila::filaAceptada, this, [&capital](const QStringList &fila) { AgregarFila(capital, fila); });
    // The existing values of column 3 go to the editor, together with whether the grid is still
    // empty.
    editor.NuevaFila(LeerColumna(capital, 3), GridVacio(&capital));
}

void ReglasPresupuesto::CapitalEditar()
{
    TablaGrid &capital = *grid(QStringLiteral("GridCapital"));
    const int row = capital.FilaSeleccionada();
    if (!row || capital.Cell(1, row).isEmpty())
        return;
    QStringList others = LeerColumna(capital, 3);
    // The grid's rows start at 1 and the list's indices at 0. For example, editing row 3 removes
    // index 2, so the row is not compared with its own value.
    others.removeAt(row - 1);
    TFCapital editor(m_formulario);
    connect(&editor, &EditorFila::filaAceptada, this,
            [&capital, row](const QStringList &fila) { ModificarFila(capital, row, fila); });
    editor.EditarFila(LeerFila(capital, row), others);
}

void ReglasPresupuesto::CapitalEliminar()
{
    TablaGrid &capital = *grid(QStringLiteral("GridCapital"));
    const int row = capital.FilaSeleccionada();
    // The only shareholder is emptied rather than removed.
    if (row && (capital.RowCount() > 2 || !capital.Cell(1, 1).isEmpty()))
        BorrarFila(capital, row);
}

Presupuesto::Extremos ReglasPresupuesto::extremosEntrada(const QString &nombre) const
{
    const TKWEditEx *field = edit(nombre);
    const int longitud = field ? field->MaxLength() : 0;
    // The financing and investment fields are limited by ImporteMaximo of the field's maximum
    // length.
    if (kImportesConLimite.contains(nombre))
        return {0, Amount::parse(ImporteMaximo(longitud))};
    // As many nines as the field holds.
    if (kImportesEmpleo.contains(nombre))
        return {0, Amount::parse(QString(longitud, u'9'))};
    // A table's total grows with its rows.
    return {0, Amount::kMaxCents};
}

void ReglasPresupuesto::bindChain()
{
    const auto entrada = [this](const QString &nombre) { return extremosEntrada(nombre); };
    for (const Presupuesto::Regla &rule : Presupuesto::Reglas()) {
        TKWEditEx *target = edit(rule.destino);
        if (!target)
            continue;
        // The field shows whole every value its computation can give.
        const Presupuesto::Extremos extremos = Presupuesto::ExtremosDe(rule.destino, entrada);
        // The computed field gets the width of the widest of three: its minimum width, its lowest
        // value and its highest value, each formatted.
        target->setFixedWidth(std::max({target->minimumWidth(), AnchoParaTexto(*target, Amount::format(extremos.menor)),
                                        AnchoParaTexto(*target, Amount::format(extremos.mayor))}));
        // The rule is captured by value. Each recompute reads the current text of every source, in
        // the rule's order, and passes it to Calcular.
        const auto recompute = [this, target, rule] {
            QStringList texts;
            for (const QString &name : rule.fuentes)
                texts << texto(name);
            target->setText(Presupuesto::Calcular(rule.calculo, texts));
        };
        for (const QString &name : rule.fuentes) {
            // A change to any of the rule's sources recomputes the target; a source the form lacks
            // is skipped.
            if (TKWEditEx *source = edit(name))
                connect(source, &TKWEditEx::changed, this, recompute);
        }
    }
}

void ReglasPresupuesto::bindExitRules()
{
    for (const QString &name : kImportesConLimite) {
        if (TKWEditEx *field = edit(name)) {
            // Marked as an amount before its exit check is bound.
            field->SetImporte(true);
            connect(field, &TKWEditEx::exited, this, [field] { ReglasImporte::SalidaImporte(*field); });
        }
    }
    for (const QString &name : kImportesEmpleo) {
        if (TKWEditEx *field = edit(name)) {
            field->SetImporte(true);
            connect(field, &TKWEditEx::exited, this, [this, field] { SalidaEmpleo(*field); });
        }
    }
}

void ReglasPresupuesto::SalidaEmpleo(TKWEditEx &campo)
{
    QString text = campo.text();
    QString code;
    if (!text.isEmpty()) {
        // vImporte may rewrite the text, which is then written back to the field. A refusal
        // reports the message for its code through ReglasImporte::Rechazar.
        if (vImporte(text, code))
            campo.setText(text);
        else
            ReglasImporte::Rechazar(campo, ObtenerMensaje(code, QStringLiteral("cat")));
    }
    TKWEditEx *disadvantaged = edit(QStringLiteral("llocstreball2"));
    // If DesafavoritsInsuficients finds the disadvantaged jobs short against llocstreball1, the
    // user is told and llocstreball2 is emptied. Its exit rule then runs again so that its salary
    // cost follows the new value.
    if (disadvantaged && Presupuesto::DesafavoritsInsuficients(texto(QStringLiteral("llocstreball1")), disadvantaged->text())) {
        Prompt::information(m_formulario, kDesafavorits);
        disadvantaged->clear();
        SalidaEmpleo(*disadvantaged);
    }
    // The salary cost of a kind of job only while jobs of that kind are declared.
    const int kind = campo.objectName() == QLatin1String("llocstreball1")   ? 1
                     : campo.objectName() == QLatin1String("llocstreball2") ? 2
                                                                            : 0;
    TKWEditEx *cost = kind ? edit(QStringLiteral("costsalarial%1").arg(kind)) : nullptr;
    if (!cost)
        return;
    // The state comes from the jobs text and the project type. SenseCanvi leaves the cost field
    // exactly as it was.
    switch (Presupuesto::EstatCostSalarial(campo.text(), texto(QStringLiteral("projtipus")))) {
    case Presupuesto::CostSalarial::Permes:
        cost->setEnabled(true);
        cost->SetColor(TColor::Cream);
        break;
    case Presupuesto::CostSalarial::NoPermes:
        cost->clear();
        cost->setEnabled(false);
        cost->SetColor(TColor::Grey);
        break;
    case Presupuesto::CostSalarial::SenseCanvi:
        break;
    }
}
