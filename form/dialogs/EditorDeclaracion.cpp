/*
 * Edits one row of a declaration table and writes it straight into the owner form's TablaGrid. The
 * constructor looks up that grid among the owner's children by the table's name, attaches the exit
 * check of both date fields (the date rule comes from the subclass through comprobarFecha) and
 * routes filaAceptada to escribirFila. NuevaFila and EditarFila set the mode and run the dialog
 * modally. Each accepted row is written into the grid's current row, and the table's totals are
 * recalculated. In add mode the last row is then selected for the next row.
 */
#include "form/dialogs/EditorDeclaracion.h"

#include "form/FiltroTeclas.h"
#include "form/dialogs/Declaraciones.h"
#include "form/dialogs/OperacionesGrids.h"
#include "form/dialogs/ReglasImporte.h"
#include "framework/Prompt.h"
#include "framework/TablaGrid.h"
#include "framework/TKWEditEx.h"

#include <QAction>

namespace {

// The request date and the grant date.
constexpr const char *kFechas[] = {"datasol", "datacon"};
// Row width handed to EditorFila: RecogerFila builds this many texts, and EstablecerModo reads an
// edited row's key at this index.
constexpr int kColumnas = 11;

} // namespace

EditorDeclaracion::EditorDeclaracion(QWidget *owner, const Declaraciones::Tabla &tabla, const QString &grupo,
                                     std::vector<CampoFila> campos, std::vector<Obligatorio> obligatorios)
    : EditorFila(owner, grupo, std::move(campos), kColumnas, ClaveFila::NoTocar)
    , m_tabla(tabla)
    , m_obligatorios(std::move(obligatorios))
    // The owner's own table: a row never goes into another open application.
    , m_grid(owner ? owner->findChild<TablaGrid *>(tabla.nombre) : nullptr)
{
    // The empty-field message ends without the default ".".
    setFinAviso(QString());
    for (const char *nombre : kFechas) {
        TKWEditEx *fecha = campo(nombre);
        FiltroTeclas::instalar(fecha, FiltroTeclas::Tipo::Fecha);
        // The lambda holds the field's pointer; the field is a child of this dialog and so lives
        // as long as the connection.
        connect(fecha, &TKWEditEx::exited, this, [this, fecha] { salidaFecha(*fecha); });
    }
    connect(this, &EditorFila::filaAceptada, this, &EditorDeclaracion::escribirFila);
}

QStringList EditorDeclaracion::ValoresMasLargos(const std::vector<CampoFila> &campos)
{
    QStringList valores = EditorFila::ValoresMasLargos(campos);
    for (const CampoFila &campo : campos) {
        for (const char *fecha : kFechas) {
            // Compares the texts, so a field spec need not use the same string literal as kFechas.
            if (qstrcmp(fecha, campo.nombre) == 0)
                valores[campo.columna] = QStringLiteral("00/00/0000");
        }
    }
    return valores;
}

bool EditorDeclaracion::NuevaFila()
{
    EstablecerModo(0);
    TextoAceptar(QStringLiteral("&Afegir"));
    // The editor stays open over many rows and writes each one itself, so the caller has nothing
    // to act on.
    Prompt::exec(this);
    return false;
}

bool EditorDeclaracion::EditarFila()
{
    // Without a grid the fields start empty, as in add mode.
    EstablecerModo(1, m_grid ? OperacionesGrids::LeerFila(*m_grid, m_grid->Row()) : QStringList());
    TextoAceptar(QStringLiteral("Modificar"));
    return Prompt::exec(this) == QDialog::Accepted;
}

bool EditorDeclaracion::ComprobarObligatorios()
{
    const bool concesion = !campo("datacon")->text().isEmpty();
    for (const Obligatorio &obligatorio : m_obligatorios) {
        TKWEditEx *edit = campo(obligatorio.campo);
        // A field with conConcesion is skipped while datacon is empty. Once a grant date is typed,
        // an empty field of that kind is reported like any other required field.
        if ((concesion || !obligatorio.conConcesion) && edit->text().isEmpty()) {
            AvisoCampoVacio(edit->NombreCampo());
            edit->setFocus();
            return false;
        }
    }
    return true;
}

void EditorDeclaracion::salidaFecha(TKWEditEx &campo)
{
    QString fecha = campo.text();
    if (fecha.isEmpty())
        return;
    // comprobarFecha may rewrite `fecha` in place; only an accepted text is written back to the
    // field.
    const QString rechazo = comprobarFecha(fecha);
    if (rechazo.isEmpty())
        campo.setText(fecha);
    else
        ReglasImporte::Rechazar(campo, rechazo);
}

void EditorDeclaracion::escribirFila(const QStringList &fila)
{
    if (!m_grid)
        return;
    // In add mode this is the row the form selected first, and after that the last row selected
    // below.
    OperacionesGrids::ModificarFila(*m_grid, m_grid->Row(), fila);
    Declaraciones::RecalcularTotales(parentWidget(), m_tabla);
    if (Modo() != 0)
        return;
    // The next accepted row goes into a new empty row at the end.
    if (!m_grid->Cell(m_tabla.columnaTitulo, 1).isEmpty()) {
        m_grid->SetRowCount(m_grid->RowCount() + 1);
        OperacionesGrids::AjustarFilas(*m_grid);
    }
    // The next accepted row is written here.
    m_grid->SetRow(m_grid->RowCount() - 1);
}
