/*
 * Builds a fixed-size modal editor from CampoFila specs: one labelled TKWEditEx per spec, in spec
 * order, below the Accept and Cancel tool bars. m_campos and m_edits are parallel, index by index.
 * CargarFila copies a row's cells into the fields by each spec's column, and RecogerFila builds
 * the row back and adds a key according to ClaveFila. Aceptar moves the focus to force the current
 * field's exit check, checks the required fields, then emits the collected row. In modify mode it
 * then closes. The event filter maps Enter and Escape. EditarTabla ties an editor to a TablaGrid.
 */
#include "form/dialogs/EditorFila.h"

#include "core/Validadores.h"
#include "form/dialogs/OperacionesGrids.h"
#include "form/dialogs/ReglasImporte.h"
#include "framework/AnchoCampo.h"
#include "framework/FieldFocus.h"
#include "framework/Prompt.h"
#include "framework/TablaGrid.h"
#include "framework/TKWEditEx.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Pixel width of a field for its maximum length: amounts short, descriptions long.
int fieldWidth(int maxLength)
{
    // Examples: length 8 gives 68, raised to 90; 15 gives 117; 60 gives 432, cut to 420.
    return std::clamp(maxLength * 7 + 12, 90, 420);
}

// An amount field shows the largest amount it accepts whole.
int anchoCampo(const CampoFila &spec, const TKWEditEx &edit)
{
    const int ancho = fieldWidth(spec.longitud);
    // An amount field is widened to fit the text of the largest amount its length allows.
    return spec.tipo == CampoFila::Importe ? std::max(ancho, AnchoParaTexto(edit, ImporteMaximo(spec.longitud))) : ancho;
}

} // namespace

EditorFila::EditorFila(QWidget *parent, const QString &grupo, std::vector<CampoFila> campos, int columnas,
                                 ClaveFila clave)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
    , m_campos(std::move(campos))
    , m_columnas(columnas)
    , m_clave(clave)
{
    auto *layout = new QVBoxLayout(this);
    auto *toolBars = new QHBoxLayout;
    auto *acceptBar = new QToolBar(this);
    // Kept so that TextoAceptar can change the caption later.
    m_aceptar = acceptBar->addAction(QStringLiteral("Accepta"), this, &EditorFila::Aceptar);
    m_aceptar->setObjectName(QStringLiteral("Accepta"));
    auto *cancelBar = new QToolBar(this);
    cancelBar->addAction(QStringLiteral("Cancel·la"), this, &EditorFila::Cancelar)
        ->setObjectName(QStringLiteral("Cancella"));
    toolBars->addWidget(acceptBar);
    toolBars->addWidget(cancelBar);
    toolBars->addStretch();
    layout->addLayout(toolBars);

    auto *group = new QGroupBox(grupo, this);
    auto *grid = new QGridLayout(group);
    for (const CampoFila &spec : m_campos) {
        auto *edit = new TKWEditEx(group);
        // campo() finds a field by this name.
        edit->setObjectName(QString::fromLatin1(spec.nombre));
        edit->SetMaxLength(spec.longitud);
        edit->SetObligado(spec.obligado);
        edit->SetNombreCampo(spec.nombreCampo);
        edit->setFixedWidth(anchoCampo(spec, *edit));
        switch (spec.tipo) {
        case CampoFila::Texto:
            break;
        case CampoFila::Mayusculas:
            edit->SetCaracteres(FieldInput::tcMayusculas);
            break;
        case CampoFila::Importe:
        case CampoFila::Porcentaje: {
            edit->SetImporte(true);
            edit->setAlignment(Qt::AlignRight);
            edit->setContextMenuPolicy(Qt::NoContextMenu);
            const auto check = spec.tipo == CampoFila::Importe ? ReglasImporte::SalidaImporte : ReglasImporte::SalidaPorcentaje;
            // Each amount or percentage field runs its own exit check from ReglasImporte when it
            // loses the focus.
            connect(edit, &TKWEditEx::exited, this, [edit, check] { check(*edit); });
            break;
        }
        case CampoFila::Calculado:
            edit->setReadOnly(true);
            edit->setFocusPolicy(Qt::NoFocus);
            edit->setAlignment(Qt::AlignRight);
            edit->SetColor(TColor::White);
            break;
        case CampoFila::Oculto:
            edit->setReadOnly(true);
            edit->setFocusPolicy(Qt::NoFocus);
            break;
        }
        // Enter, Escape and clipboard keys of every field are handled in eventFilter.
        edit->installEventFilter(this);
        // The grid row equals the field's index, which keeps m_edits aligned with m_campos.
        const int row = static_cast<int>(m_edits.size());
        auto *label = new QLabel(spec.etiqueta, group);
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1, Qt::AlignLeft);
        // Hidden fields stay in m_edits, so their index stays aligned and their text goes back
        // into the row unchanged.
        if (spec.tipo == CampoFila::Oculto) {
            label->hide();
            edit->hide();
        }
        m_edits.push_back(edit);
    }
    layout->addWidget(group);
    // The dialog takes exactly its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TKWEditEx *EditorFila::campo(const char *nombre) const
{
    return findChild<TKWEditEx *>(QString::fromLatin1(nombre));
}

QStringList EditorFila::ValoresMasLargos(const std::vector<CampoFila> &campos)
{
    QStringList valores;
    for (const CampoFila &campo : campos) {
        // The list is padded up to the highest column named. Columns without an amount or
        // percentage field stay empty.
        if (valores.size() <= campo.columna)
            valores.resize(campo.columna + 1);
        if (campo.tipo == CampoFila::Importe)
            valores[campo.columna] = ImporteMaximo(campo.longitud);
        else if (campo.tipo == CampoFila::Porcentaje)
            valores[campo.columna] = PorcentajeMaximo();
    }
    return valores;
}

void EditorFila::TextoAceptar(const QString &texto)
{
    // A tool bar item shows its icon text, which drops the access key unless it is given whole;
    // shown whole, its button takes the key as a button with that caption does.
    m_aceptar->setText(texto);
    m_aceptar->setIconText(texto);
}

void EditorFila::EstablecerModo(int modo, const QStringList &fila)
{
    m_modo = modo;
    if (modo == 0) {
        // Mode 0 keeps the fields and the last edited key as they are.
        TextoAceptar(QStringLiteral("Afegir"));
        return;
    }
    // The key sits just after the visible columns; with 4 columns it is fila[4]. value() gives an
    // empty key for a shorter row.
    m_claveEditada = fila.value(m_columnas);
    CargarFila(fila);
}

void EditorFila::CargarFila(const QStringList &fila)
{
    // value() yields an empty text past the row's end, so an empty list empties every field.
    for (size_t i = 0; i < m_campos.size(); ++i)
        m_edits[i]->setText(fila.value(m_campos[i].columna));
}

QStringList EditorFila::RecogerFila()
{
    // Starts with m_columnas empty texts, so every spec's column must be below m_columnas. Columns
    // that no field fills stay empty.
    QStringList row(m_columnas);
    for (size_t i = 0; i < m_campos.size(); ++i)
        row[m_campos[i].columna] = m_edits[i]->text();
    switch (m_clave) {
    case ClaveFila::NoTocar:
        break;
    case ClaveFila::Vacia:
        row << QString();
        break;
    case ClaveFila::Propia:
        if (m_modo == 1) {
            row << m_claveEditada;
        } else {
            // The new key joins m_claves, so the next row added in the same session cannot get it
            // again.
            row << claveNueva(m_claves);
            m_claves << row.last();
        }
        break;
    }
    // Emptied after collecting, which leaves add mode ready for the next row.
    for (TKWEditEx *edit : m_edits)
        edit->clear();
    return row;
}

QString EditorFila::claveNueva(const QStringList &) const
{
    // Editors without their own keys give the empty key.
    return QString();
}

QString EditorFila::siguienteClave(const QStringList &claves, const QString &prefijo)
{
    qint64 greatest = 0;
    for (const QString &key : claves) {
        bool number = false;
        // Example with prefix "A" and keys "A3", "A10", "B7", "Ax": "B7" lacks the prefix and "Ax"
        // is no number, so the greatest is 10 and the result is "A11". With no keys the result is
        // "A1".
        const qint64 n = key.startsWith(prefijo) ? key.mid(prefijo.size()).toLongLong(&number) : 0;
        if (number)
            greatest = std::max(greatest, n);
    }
    return prefijo + QString::number(greatest + 1);
}

bool EditorFila::ComprobarObligatorios()
{
    for (TKWEditEx *edit : m_edits) {
        // Fields are checked in spec order, so the first empty required one is reported.
        if (edit->Obligado() && edit->text().isEmpty()) {
            AvisoCampoVacio(edit->NombreCampo());
            edit->setFocus();
            return false;
        }
    }
    return true;
}

void EditorFila::AvisoCampoVacio(const QString &nombreCampo)
{
    // m_finAviso ends the message: "." by default.
    Prompt::information(this, QStringLiteral("El camp \"%1\" no pot estar buit").arg(nombreCampo) + m_finAviso);
}

void EditorFila::Aceptar()
{
    // Moving the focus runs the exit check of the field being edited; a refused value keeps it.
    if (!FieldFocus::moveTo(m_edits.front()))
        return;
    // Runs only after the exit check has let the focus move.
    if (!ComprobarObligatorios())
        return;
    // RecogerFila empties the fields while collecting.
    const QStringList row = RecogerFila();
    emit filaAceptada(row);
    // In add mode the dialog stays open for the next row.
    if (m_modo == 1)
        accept();
}

void EditorFila::Cancelar()
{
    reject();
}

TKWEditEx *EditorFila::ultimoEditable() const
{
    // Searches from the end, skipping read-only fields (calculated and hidden ones). It gives
    // nullptr when every field is read-only.
    for (auto it = m_edits.rbegin(); it != m_edits.rend(); ++it) {
        if (!(*it)->isReadOnly())
            return *it;
    }
    return nullptr;
}

bool EditorFila::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<TKWEditEx *>(watched);
    // Only key presses on the editor's own fields are handled here.
    if (!edit || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Escape) {
        Cancelar();
        return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // Enter on the last editable field accepts the row. On any other field it moves the focus
        // to the next field in spec order, which runs the current field's exit check.
        if (edit == ultimoEditable()) {
            Aceptar();
        } else {
            const auto next = std::find(m_edits.begin(), m_edits.end(), edit) + 1;
            FieldFocus::moveTo(*next);
        }
        // Consumed, so the dialog does not also treat the Enter key itself.
        return true;
    }
    // Amounts are typed, never pasted.
    if (edit->Importe()
        && (key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void EditorFila::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centres the dialog on its screen's free area each time it is shown.
    if (const QScreen *display = screen())
        move(display->availableGeometry().center() - rect().center());
}

void EditarTabla(EditorFila &editor, TablaGrid &grid, int modo)
{
    // Row 0 is the header row, so 0 here means adding.
    const int row = modo == 1 ? grid.Row() : 0;
    // The keys live one column past the visible ones.
    editor.AsignarClaves(OperacionesGrids::LeerColumna(grid, grid.ColCount()));
    // A current row of 0 in mode 1 loads nothing and adds rows instead.
    editor.EstablecerModo(modo, row ? OperacionesGrids::LeerFila(grid, row) : QStringList());
    // The lambda holds the grid by reference, so the grid must outlive the editor's run.
    QObject::connect(&editor, &EditorFila::filaAceptada, &editor, [&grid, row](const QStringList &fila) {
        if (row)
            OperacionesGrids::ModificarFila(grid, row, fila);
        else
            OperacionesGrids::AgregarFila(grid, fila);
    });
    // Blocks until the user closes the editor; every accepted row is already in the table.
    Prompt::exec(&editor);
}
