/*
 * Builds the activity-code pick list: a search row and a read-only note sit above DialogoLista's
 * grid of code and activity columns. MostrarCNAE or MostrarIAE stores the chosen start-up list in
 * m_lista, and llenar writes it into the grid. Button1Click refills the grid with the matches from
 * m_lista, while abuscarChange only moves the current row. In IAE mode, rows whose code is "1 ",
 * "2 " or "3 " are headings spanning both columns, and saltarSecciones moves the current row off
 * them when it lands there. Row heights are recomputed after each fill and on every viewport
 * resize, and elegir runs the whole sequence for the two static entry points.
 */
#include "form/dialogs/TFCnae.h"

#include "framework/Prompt.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kAnchoCodigo = 64;
constexpr int kAnchoActividad = 655;
// The two columns, the window's margins, the grid's frame and its scroll bar.
constexpr int kAncho = kAnchoCodigo + kAnchoActividad + 60;
constexpr int kAlto = 402;
constexpr int kAltoNota = 95;
// The search box accepts at most this many characters.
constexpr int kMaxBusqueda = 52;
// Left margin of the list style in IAE mode, handed to SetEstiloLista together with the heading
// test.
constexpr int kMargenIAE = 10;

// Upper-cases by the default locale's rules; the search text and every compared code and
// description go through it, so matching ignores case.
QString mayusculas(const QString &texto)
{
    return QLocale().toUpper(texto);
}

// One of the note's text styles; AgregarNota turns an entry into a character format.
struct EstiloNota
{
    const char *fuente;
    bool negrita;
    bool cursiva;
    bool subrayado;
    QColor color;
};

// Normal text, heading, subheading, keywords and the two link styles.
const EstiloNota kEstilosNota[] = {
    {"Tahoma", false, false, false, Qt::black},
    {"Tahoma", true, false, false, Qt::black},
    {"Arial", true, false, false, QColor(0, 0, 128)},
    {"Arial", false, true, false, QColor(128, 0, 0)},
    {"Arial", false, false, true, QColor(0, 128, 0)},
    {"Arial", false, false, true, QColor(0, 128, 0)},
};

} // namespace

// Starts with no left margin and no heading test, which is the CNAE layout; MostrarIAE replaces
// this style.
TFCnae::TFCnae(QWidget *parent)
    : DialogoLista(parent, {.margenIzquierdo = 0, .esSeccion = {}})
    , m_abuscar(new QLineEdit(this))
    , m_nota(new QTextEdit(this))
{
    setWindowTitle(QStringLiteral("CNAE"));
    resize(kAncho, kAlto);
    m_abuscar->setObjectName(QStringLiteral("abuscar"));
    m_abuscar->setMaxLength(kMaxBusqueda);
    m_nota->setObjectName(QStringLiteral("RichView1"));
    m_nota->setReadOnly(true);
    m_nota->setFixedHeight(kAltoNota);

    auto *cerca = new QPushButton(QStringLiteral("&Cerca"), this);
    // Not auto-default, so focusing the button does not make it the dialog's default button;
    // Return in the box reaches Button1Click through returnPressed.
    cerca->setAutoDefault(false);
    connect(cerca, &QPushButton::clicked, this, &TFCnae::Button1Click);
    connect(m_abuscar, &QLineEdit::returnPressed, this, &TFCnae::Button1Click);

    auto *busqueda = new QHBoxLayout;
    busqueda->addWidget(new QLabel(QStringLiteral("Text a buscar"), this));
    busqueda->addWidget(m_abuscar, 1);
    busqueda->addWidget(cerca);
    // The search row and then the note go ahead of what the frame already holds.
    marco()->insertLayout(0, busqueda);
    marco()->insertWidget(1, m_nota);

    grid()->setColumnCount(2);
    grid()->setHorizontalHeaderLabels({QStringLiteral("Codi"), QStringLiteral("Activitat")});
    grid()->setColumnWidth(0, kAnchoCodigo);
    grid()->setColumnWidth(1, kAnchoActividad);
    // The row heights follow the width the rows show in, known once the window is laid out.
    marco()->activate();
    // This filter is how eventFilter hears viewport resizes and rewraps the rows.
    grid()->viewport()->installEventFilter(this);
    // Every change of current row goes through saltarSecciones, so a heading is left for a
    // neighbour whenever one can take its place.
    connect(grid(), &QTableWidget::currentCellChanged, this, [this](int fila) { saltarSecciones(fila); });
    // A click or a key selects the row it reached after making it current: when that row is a
    // heading the current row has moved on already, and the selection follows it.
    connect(grid()->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList seleccion = grid()->selectionModel()->selectedRows();
        const int actual = grid()->currentRow();
        if (!seleccion.isEmpty() && esSeccion(seleccion.first().row()) && actual >= 0 && !esSeccion(actual))
            grid()->selectRow(actual);
    });
}

void TFCnae::MostrarCNAE()
{
    mostrar(ListaCnae);
}

void TFCnae::MostrarIAE()
{
    setWindowTitle(QStringLiteral("Epígraf IAE"));
    // Must be set before filling: esSeccion answers false while m_iae is unset, so no row would
    // become a heading.
    m_iae = true;
    SetEstiloLista({.margenIzquierdo = kMargenIAE, .esSeccion = [this](int fila) { return esSeccion(fila); }});
    mostrar(ListaIAE98);
}

void TFCnae::mostrar(const L_registros &lista)
{
    // Kept whole so that an empty search, or one that finds nothing, can show the full list again.
    m_lista = lista;
    llenar(m_lista);
}

void TFCnae::llenar(const L_registros &entradas)
{
    // Spans from the previous fill are dropped, since a row that was a heading may now hold an
    // ordinary entry.
    grid()->clearSpans();
    grid()->setRowCount(int(entradas.size()));
    for (int r = 0; r < entradas.size(); ++r) {
        grid()->setItem(r, 0, new QTableWidgetItem(entradas.at(r).Codigo));
        grid()->setItem(r, 1, new QTableWidgetItem(entradas.at(r).Descripcion));
        // esSeccion reads the code cell written just above, so this test must follow the setItem
        // calls.
        if (esSeccion(r))
            grid()->setSpan(r, 0, 1, 2);
    }
    // Heights come after the spans, because LineasDescripcion measures a heading across both
    // columns.
    AjustarAltosFilas();
    // Accept always has a row to take: the first one (past a heading) until the user picks another.
    if (grid()->rowCount() > 0) {
        grid()->setCurrentCell(0, 0);
        saltarSecciones(grid()->currentRow());
        grid()->scrollToTop();
    }
}

bool TFCnae::esSeccion(int fila) const
{
    // False in CNAE mode, outside the grid, and while the row has no code cell yet.
    if (!m_iae || fila < 0 || fila >= grid()->rowCount() || !grid()->item(fila, 0))
        return false;
    const QString codigo = grid()->item(fila, 0)->text();
    // Exact comparison including the trailing blank: "1 " is a heading, while "1" or "10 " is not.
    return codigo == QLatin1String("1 ") || codigo == QLatin1String("2 ") || codigo == QLatin1String("3 ");
}

void TFCnae::saltarSecciones(int fila)
{
    if (!esSeccion(fila))
        return;
    // From whichever side the selection came (the wheel only scrolls), it goes on to the row after
    // the heading; a heading closing the list gives way to the row above it.
    int destino = fila + 1;
    // With 5 rows, a heading at row 1 sends the current row to 2, while a heading at row 4, the
    // last, sends it to 3.
    if (destino >= grid()->rowCount())
        destino = fila - 1;
    // When that neighbour is also a heading or does not exist, the heading stays current and
    // Aceptar refuses it; the current column is kept, or column 0 when there is none.
    if (destino >= 0 && !esSeccion(destino))
        grid()->setCurrentCell(destino, grid()->currentColumn() < 0 ? 0 : grid()->currentColumn());
}

int TFCnae::LineasDescripcion(int fila) const
{
    const QTableWidgetItem *descripcion = grid()->item(fila, 1);
    if (!descripcion)
        return 1;
    // A heading is drawn over its whole row, an entry in its column.
    const bool seccion = esSeccion(fila);
    // With the constructor's widths, a heading is measured at 64 + 655 = 719 pixels and an entry
    // at 655.
    const int ancho = grid()->columnWidth(1) + (seccion ? grid()->columnWidth(0) : 0);
    // The count comes from the same delegate that draws the rows, so the heights match the drawn
    // text.
    return delegadoLista().Lineas(descripcion->text(), QRect(0, 0, ancho, DelegadoLista::kAltoFila), seccion ? 0 : 1, seccion,
                                  grid()->viewport()->width());
}

void TFCnae::AjustarAltosFilas()
{
    grid()->setWordWrap(true);
    // Each row is a whole number of delegate rows: a description that wraps to 3 lines gets 3 ×
    // kAltoFila.
    for (int r = 0; r < grid()->rowCount(); ++r)
        grid()->setRowHeight(r, DelegadoLista::kAltoFila * LineasDescripcion(r));
}

void TFCnae::abuscarChange()
{
    const QString buscado = mayusculas(m_abuscar->text());
    // An empty box leaves the current row where it is.
    if (buscado.isEmpty())
        return;
    for (int r = 0; r < grid()->rowCount(); ++r) {
        // This is a prefix match on the code alone, unlike Button1Click, which searches inside
        // both columns; the first match wins.
        if (mayusculas(grid()->item(r, 0)->text()).startsWith(buscado)) {
            PreseleccionarFila(r);
            return;
        }
    }
}

void TFCnae::Button1Click()
{
    const QString buscado = mayusculas(m_abuscar->text());
    L_registros encontradas;
    // An empty search finds nothing, so the whole list comes back without any message.
    if (!buscado.isEmpty()) {
        for (const registro &entrada : m_lista) {
            if (mayusculas(entrada.Codigo).contains(buscado) || mayusculas(entrada.Descripcion).contains(buscado))
                encontradas.append(entrada);
        }
    }
    // llenar makes the first shown entry current and scrolls to the top, whichever list it
    // receives.
    llenar(encontradas.isEmpty() ? m_lista : encontradas);
    if (!buscado.isEmpty() && encontradas.isEmpty())
        Prompt::information(this, QStringLiteral("No s'ha trobat cap codi amb aquesta numeració."));
}

void TFCnae::AgregarNota(const QString &texto, int estilo, bool parrafoNuevo)
{
    // An out-of-range style is clamped: -1 gives normal text, and 9 gives the last link style.
    const EstiloNota &e = kEstilosNota[std::clamp(estilo, 0, int(std::size(kEstilosNota)) - 1)];
    QTextCharFormat formato;
    formato.setFontFamilies({QString::fromLatin1(e.fuente)});
    formato.setFontWeight(e.negrita ? QFont::Bold : QFont::Normal);
    formato.setFontItalic(e.cursiva);
    formato.setFontUnderline(e.subrayado);
    formato.setForeground(e.color);
    QTextCursor cursor(m_nota->document());
    // Text always goes at the end. elegir writes "NOTA: " into the empty first paragraph and
    // starts a new paragraph for the note itself.
    cursor.movePosition(QTextCursor::End);
    if (parrafoNuevo)
        cursor.insertBlock();
    cursor.insertText(texto, formato);
}

void TFCnae::Aceptar()
{
    // A heading is no code: it stays current only when the list shows nothing else.
    const int fila = grid()->currentRow();
    if (fila < 0 || esSeccion(fila))
        return;
    CodigoSeleccionado = DelegadoLista::TextoVisible(grid()->item(fila, 0)->text());
    DescripcionSeleccionada = DelegadoLista::TextoVisible(grid()->item(fila, 1)->text());
    // Aceptado is set only here, so a dialog that is closed or cancelled leaves it false.
    Aceptado = true;
    accept();
}

void TFCnae::showEvent(QShowEvent *event)
{
    // Cleared on every show, so a reused dialog cannot report an earlier acceptance.
    Aceptado = false;
    DialogoLista::showEvent(event);
    m_abuscar->setFocus();
}

bool TFCnae::eventFilter(QObject *watched, QEvent *event)
{
    // Wrapping depends on the viewport width, so each resize recomputes every row height; the
    // event still goes on to the base filter.
    if (watched == grid()->viewport() && event->type() == QEvent::Resize)
        AjustarAltosFilas();
    return DialogoLista::eventFilter(watched, event);
}

std::optional<QString> TFCnae::ElegirCNAE(const QString &actual)
{
    return elegir(false, actual,
                  QStringLiteral("A l'hora de cercar el seu epígraf cal tenir en compte que el llistat és el del CCAE 2009."));
}

std::optional<QString> TFCnae::ElegirIAE(const QString &actual)
{
    return elegir(true, actual,
                  QStringLiteral("A l'hora de cercar el seu epígraf cal tenir en compte que el llistat es divideix en tres "
                                 "classificacions segons es tracti d'activitats empresarials, professionals o artístiques. Cal "
                                 "que afegeixin al seu epígraf com a primer dígit el 1, 2 o 3 en funció de la classificació si "
                                 "no s'ha considerat abans."));
}

std::optional<QString> TFCnae::elegir(bool iae, const QString &actual, const QString &nota)
{
    // A fresh dialog for each call, so nothing carries over between picks.
    TFCnae cnae;
    if (iae)
        cnae.MostrarIAE();
    else
        cnae.MostrarCNAE();
    // An existing value preselects the first entry whose code starts with it; the list itself
    // stays whole.
    if (!actual.isEmpty()) {
        cnae.abuscar()->setText(actual);
        cnae.abuscarChange();
    }
    cnae.AgregarNota(QStringLiteral("NOTA: "), 1, false);
    cnae.AgregarNota(nota, 0, true);
    // The result of exec is ignored; Aceptado alone decides what is returned.
    Prompt::exec(&cnae);
    if (!cnae.Aceptado)
        return std::nullopt;
    // Only the code goes back; DescripcionSeleccionada is not used here.
    return cnae.CodigoSeleccionado;
}
