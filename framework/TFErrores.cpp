/*
 * Implements the error list as a dock form holding a two-column table. Column 0 shows each error
 * text, and the hidden column 1 keeps the name of the failing control. Limpiar leaves one empty
 * row, and an empty first cell marks the list as empty, so the first error fills that row and
 * later ones are appended. Rows are sized from a wrapped-line estimate and from their text's real
 * height, and are measured again when the form resizes. A double click passes the row's
 * application and control to IrAError, and printing goes through a temporary HTML file.
 */
#include "framework/TFErrores.h"

#include "core/FileIO.h"
#include "core/ProgramFolder.h"
#include "core/TextWrap.h"
#include "framework/AltoCelda.h"
#include "framework/Impresion.h"
#include "framework/TGraphicHintWindow.h"

#include <QFile>
#include <QHeaderView>
#include <QHelpEvent>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTextDocument>

#include <algorithm>

namespace {

const QString kPrefijo = QStringLiteral("[Error] ");
// Row texts read "[Error] <message>-Sol·licitud: <application>", and NombreSolicitud splits on
// this marker.
const QString kSeparador = QStringLiteral("-Sol·licitud: ");
const QColor kCream(255, 251, 240);
constexpr int kAltoLinea = 15;
constexpr int kMargenGrid = 25;
constexpr int kDuracionHint = 150000;

QFont hintFont()
{
    QFont font(QStringLiteral("Arial"), 10);
    font.setItalic(true);
    return font;
}

} // namespace

TFErrores::TFErrores(QWidget *parent)
    : TDockableForm(parent)
    , m_grid(new QTableWidget(1, 2))
    , m_hint(new TGraphicHintWindow(hintFont(), QColor(255, 255, 0), false))
{
    setWindowTitle(QStringLiteral("Errors"));
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable | QDockWidget::DockWidgetClosable);
    resize(487, 228);

    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    // Column 1 stays hidden; it only carries the control name for the double click.
    m_grid->setColumnHidden(1, true);
    m_grid->horizontalHeader()->setStretchLastSection(false);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setWordWrap(true);
    m_grid->verticalHeader()->setMinimumSectionSize(kAltoLinea);
    m_grid->verticalHeader()->setDefaultSectionSize(20);
    // Tooltip and leave events of the table's viewport reach eventFilter.
    m_grid->viewport()->installEventFilter(this);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, &TFErrores::gridDblClick);

    setWidget(m_grid);
    // Starts with the single empty row that marks an empty list.
    Limpiar();
}

TFErrores::~TFErrores()
{
    delete m_hint;
}

int TFErrores::filas() const
{
    return m_grid->rowCount();
}

QString TFErrores::texto(int fila) const
{
    const QTableWidgetItem *item = m_grid->item(fila, 0);
    return item ? item->text() : QString();
}

QString TFErrores::control(int fila) const
{
    const QTableWidgetItem *item = m_grid->item(fila, 1);
    return item ? item->text() : QString();
}

bool TFErrores::TieneErrores() const
{
    // Relies on the first row being filled first: an empty first cell means no errors, whatever
    // the other rows hold.
    return !texto(0).isEmpty();
}

void TFErrores::Limpiar()
{
    m_grid->setRowCount(1);
    m_grid->setItem(0, 0, new QTableWidgetItem);
    m_grid->setItem(0, 1, new QTableWidgetItem);
    AjustarFilas();
}

void TFErrores::Ocultar()
{
    ShowDockable(this, false);
}

void TFErrores::AgregarError(const QString &solicitud, const QString &mensaje, const QString &control)
{
    int fila = 0;
    // For example, a fresh list (one empty row) writes row 0, and a list that already holds one
    // error gets row 1 inserted.
    if (m_grid->rowCount() != 1 || TieneErrores()) {
        fila = m_grid->rowCount();
        m_grid->insertRow(fila);
    }
    m_grid->setItem(fila, 0, new QTableWidgetItem(kPrefijo + mensaje + kSeparador + solicitud));
    m_grid->setItem(fila, 1, new QTableWidgetItem(control));
    // The rows before it keep their height and colour: only the new one is measured.
    AjustarFila(fila);
}

int TFErrores::LineasFila(int fila) const
{
    // The text width is the table's width less the margin that the first column leaves free.
    const int ancho = TextWrap::charactersPerLine(m_grid->width() - kMargenGrid);
    QString text = texto(fila);
    // The count runs on a copy with single and double quotes turned into '#'; the cell text is not
    // changed.
    text.replace(u'\'', u'#').replace(u'"', u'#');
    return TextWrap::lineCount(text, ancho + 1);
}

void TFErrores::AjustarFilas()
{
    for (int fila = 0; fila < m_grid->rowCount(); ++fila)
        AjustarFila(fila);
}

void TFErrores::AjustarFila(int fila)
{
    // The count of lines estimates the text in characters; the row also takes the height its text
    // really needs in the font it is drawn with, so that no row is cut short.
    m_grid->setRowHeight(fila, std::max(LineasFila(fila) * kAltoLinea, AltoCelda(m_grid, texto(fila), m_grid->columnWidth(0))));
    if (QTableWidgetItem *item = m_grid->item(fila, 0))
        item->setBackground(fila % 2 == 0 ? kCream : QColor(Qt::white));
}

QString TFErrores::NombreSolicitud(const QString &textoFila)
{
    const qsizetype at = textoFila.indexOf(kSeparador);
    // For example, "[Error] X-Sol·licitud: App1" gives "App1", and text without the marker gives
    // an empty string.
    return at < 0 ? QString() : textoFila.mid(at + kSeparador.size());
}

void TFErrores::RenombrarSolicitud(const QString &antiguo, const QString &nuevo)
{
    for (int fila = 0; fila < m_grid->rowCount(); ++fila) {
        const QString text = texto(fila);
        // Empty cells, such as the placeholder row, are skipped, and names are compared exactly,
        // case included.
        if (text.isEmpty() || NombreSolicitud(text) != antiguo)
            continue;
        // Keeps everything up to and including the first marker and replaces only the name, then
        // measures the row again because its length changed.
        m_grid->item(fila, 0)->setText(text.left(text.indexOf(kSeparador) + kSeparador.size()) + nuevo);
        AjustarFila(fila);
    }
}

void TFErrores::resizeEvent(QResizeEvent *event)
{
    TDockableForm::resizeEvent(event);
    // At 300 pixels or narrower the first column keeps its width; the rows are measured again
    // either way.
    if (width() > 300)
        m_grid->setColumnWidth(0, m_grid->width() - kMargenGrid);
    AjustarFilas();
}

void TFErrores::gridDblClick()
{
    // Does nothing on the placeholder row of an empty list or when no handler is set.
    if (!TieneErrores() || !IrAError)
        return;
    const int fila = m_grid->currentRow();
    // With no current row, currentRow is -1, and the click is ignored.
    if (fila < 0)
        return;
    IrAError(NombreSolicitud(texto(fila)), control(fila));
}

bool TFErrores::eventFilter(QObject *watched, QEvent *event)
{
    // Every tooltip event on the viewport is consumed, so the table's own tooltips never appear;
    // the hint shows only over a filled row.
    if (watched == m_grid->viewport() && event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int fila = m_grid->rowAt(help->pos().y());
        if (fila >= 0 && !texto(fila).isEmpty())
            m_hint->ActivateHint(help->globalPos() + QPoint(10, 20), QStringLiteral("Faci doble click per anar a l'error."), kDuracionHint);
        else
            m_hint->hide();
        return true;
    }
    // The hint belongs to the list: it goes as soon as the pointer leaves it.
    if (watched == m_grid->viewport() && event->type() == QEvent::Leave)
        m_hint->hide();
    return TDockableForm::eventFilter(watched, event);
}

QString TFErrores::EscribirHtml() const
{
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"><title>Errors</title></head><body><table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n");
    for (int fila = 0; fila < m_grid->rowCount(); ++fila)
        html += QStringLiteral("<tr><td>") + texto(fila).toHtmlEscaped() + QStringLiteral("</td></tr>\n");
    html += QStringLiteral("</table></body></html>\n");
    const QString path = ProgramFolder::file(QStringLiteral("errores.html"));
    FileIO::writeAtomically(path, html.toUtf8());
    return path;
}

void TFErrores::Imprimir1Click()
{
    // Any exception from writing, reading or printing is caught, and the guard removes the file
    // when the exception comes after the write.
    try {
        const QString path = EscribirHtml();
        // The list names the user's applications and their faults: it is not left on disk.
        const auto borrar = qScopeGuard([&path] { QFile::remove(path); });
        QTextDocument document;
        document.setHtml(QString::fromUtf8(FileIO::readAll(path)));
        Impresion::Imprimir(this, document);
    } catch (...) {
        // Printing the list is a convenience: a failure prints nothing and reports nothing.
    }
}
