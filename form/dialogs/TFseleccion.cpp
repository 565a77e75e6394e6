/*
 * Builds a pick-list dialog from a lookup-list document and hands back the exported values of the
 * row the user chooses. Elegir reads the deciphered list and passes it to CargarLista, which fills
 * the columns, captions, rows and colours and records which columns are exported and which are
 * searched. Preseleccionar then makes the field's current value the current row before the dialog
 * runs. Typing jumps to the first row whose searched column starts with the text, and the radio
 * buttons choose between two search columns. Aceptar reads each cell's stored value rather than
 * its shown text into Resultado and sets Aceptado, which showEvent clears on every show.
 */
#include "form/dialogs/TFseleccion.h"

#include "core/AppError.h"
#include "core/ProgramFolder.h"
#include "core/xml/UXMLseleccion.h"
#include "core/xml/XmlDocument.h"
#include "form/dialogs/DelegadoLista.h"
#include "form/dialogs/DialogoLista.h"
#include "framework/Prompt.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace UXMLseleccion;

namespace {

constexpr int kAltoFila = 18;
constexpr int kMaxBusqueda = 52;
constexpr int kMargenVentana = 25;
constexpr int kMargenOpcion = 25;
constexpr int kAltoVentana = 500;
// The value of a cell; the shown text may be empty where column 0 repeats the row above.
constexpr int kValorRole = Qt::UserRole;
const QString kVacio = QStringLiteral("(vacio)");

// True only when the flag is that single letter in either case: "n" and "N" match 'N', while an
// empty or longer flag matches nothing.
bool marcado(const QString &flag, QChar letra)
{
    return flag.compare(QString(letra), Qt::CaseInsensitive) == 0;
}

// Parses the trimmed text as a whole number, so " 120 " gives 120; anything else throws EAppError,
// which CargarLista catches and reports.
int entero(const QString &texto)
{
    bool ok = false;
    const int valor = texto.trimmed().toInt(&ok);
    if (!ok)
        throw EAppError(u'\'' + texto + QStringLiteral("' no és un valor enter vàlid."));
    return valor;
}

} // namespace

TFseleccion::TFseleccion(QWidget *parent)
    : QDialog(parent)
    , m_panelBusqueda(new QWidget(this))
    , m_etiqueta(new QLabel(m_panelBusqueda))
    , m_buscar(new QLineEdit(m_panelBusqueda))
    , m_opcion1(new QRadioButton(m_panelBusqueda))
    , m_opcion2(new QRadioButton(m_panelBusqueda))
    , m_grid(new QTableWidget(this))
    , m_aceptar(new QPushButton(QStringLiteral("&Accepta"), this))
    , m_cancelar(new QPushButton(QStringLiteral("&Cancel·la"), this))
    , m_separacionBotones(new QSpacerItem(8, 0))
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_buscar->setObjectName(QStringLiteral("buscar"));
    m_buscar->setMaxLength(kMaxBusqueda);
    m_buscar->setMinimumWidth(m_buscar->fontMetrics().averageCharWidth() * 30);
    m_opcion1->setChecked(true);

    m_grid->setObjectName(QStringLiteral("grid"));
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(kAltoFila);
    m_grid->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: #a0a0a0; }"));
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DialogoLista::AceptarConIntro(m_grid, [this] { Aceptar(); });

    // With autoDefault off, neither button becomes the dialog's default, so Enter in the search
    // box or grid does not press one of them.
    for (QPushButton *boton : {m_aceptar, m_cancelar})
        boton->setAutoDefault(false);
    connect(m_aceptar, &QPushButton::clicked, this, &TFseleccion::Aceptar);
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);
    // The double click has already made its row current, and Aceptar reads the current row; the
    // signal's row and column arguments are dropped.
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, &TFseleccion::Aceptar);
    connect(m_buscar, &QLineEdit::textChanged, this, &TFseleccion::buscarChange);
    // The two radio buttons share a parent and exclude each other, so every change toggles
    // m_opcion1 and this one connection hears all of them.
    connect(m_opcion1, &QRadioButton::toggled, this, &TFseleccion::opcionCambiada);

    // Label, box and options centred as a group; the buttons symmetric about the middle.
    auto *busqueda = new QHBoxLayout(m_panelBusqueda);
    busqueda->addStretch(1);
    busqueda->addWidget(m_etiqueta);
    busqueda->addSpacing(4);
    busqueda->addWidget(m_buscar);
    busqueda->addSpacing(8);
    busqueda->addWidget(m_opcion1);
    busqueda->addSpacing(4);
    busqueda->addWidget(m_opcion2);
    busqueda->addStretch(1);
    // Stays hidden until CargarLista finds at least one search column.
    m_panelBusqueda->hide();

    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(m_aceptar);
    botones->addSpacerItem(m_separacionBotones);
    botones->addWidget(m_cancelar);
    botones->addStretch(1);

    auto *marco = new QVBoxLayout(this);
    marco->addWidget(m_panelBusqueda);
    marco->addWidget(m_grid, 1);
    marco->addLayout(botones);
}

void TFseleccion::CargarLista(const QDomDocument &documento)
{
    // Repainting is held off while the grid is built and is turned back on at the end, whether or
    // not loading failed.
    m_grid->setUpdatesEnabled(false);
    try {
        const TXMLFormType form = GetForm(documento);
        const TXMLConfigType config = form.Get_config();
        const TXMLColumnasType columnas = config.Get_columnas();

        QStringList nombres;
        int anchoVisible = 0;
        // Hidden columns are counted too, so column indexes in m_exportadas and m_busqueda match
        // the document's column order.
        m_grid->setColumnCount(columnas.Count());
        for (int i = 0; i < columnas.Count(); ++i) {
            const TXMLColumnaType columna = columnas.Get_columna(i);
            nombres.append(columna.Get_nombre());
            m_grid->setHorizontalHeaderItem(i, new QTableWidgetItem(columna.Get_nombre()));
            // Only an oculto flag of 'N' shows a column; any other value, empty included, hides
            // it. Only visible columns have their width parsed.
            const bool visible = marcado(columna.Get_oculto(), u'N');
            if (visible) {
                const int ancho = entero(columna.Get_tamanyo());
                m_grid->setColumnWidth(i, ancho);
                anchoVisible += ancho;
            }
            m_grid->setColumnHidden(i, !visible);
            if (marcado(columna.Get_exportacion(), u'S'))
                m_exportadas.append(i);
            if (marcado(columna.Get_busqueda(), u'S'))
                m_busqueda.append(i);
        }
        // Only the first two searchable columns are kept; flags on columns 1, 3 and 4 give [1, 3].
        m_busqueda = m_busqueda.mid(0, 2);

        setWindowTitle(config.Get_caption());
        QString prefijo = QStringLiteral("Per ");
        // "es" switches to Spanish texts and the "Por " prefix, and "cat" sets the Catalan texts.
        // Any other value keeps the constructor's Catalan texts and "Per ".
        if (config.Get_idioma() == QLatin1String("es")) {
            m_aceptar->setText(QStringLiteral("&Aceptar"));
            m_cancelar->setText(QStringLiteral("&Cancelar"));
            prefijo = QStringLiteral("Por ");
        } else if (config.Get_idioma() == QLatin1String("cat")) {
            m_aceptar->setText(QStringLiteral("&Accepta"));
            m_cancelar->setText(QStringLiteral("&Cancel·la"));
        }
        // For example, visible widths of 100 and 150 give a window 275 pixels wide.
        const int ancho = anchoVisible + kMargenVentana;
        resize(ancho, height());
        // The buttons stand 2 g + 8 pixels apart, g growing with the window.
        const int g = ancho > 200 ? ancho / 40 : -5;
        m_separacionBotones->changeSize(std::max(0, 2 * g + 8), 0);
        // changeSize alone does not re-lay out the spacer, so the layout is invalidated to apply
        // the new gap.
        layout()->invalidate();

        m_panelBusqueda->setVisible(!m_busqueda.isEmpty());
        if (!m_busqueda.isEmpty())
            m_etiqueta->setText(nombres.at(m_busqueda.first()) + u':');
        // The option buttons appear only with exactly two search columns. Each is sized to its
        // text plus kMargenOpcion, which leaves room for the indicator.
        m_opcion1->setVisible(m_busqueda.size() == 2);
        m_opcion2->setVisible(m_busqueda.size() == 2);
        if (m_busqueda.size() == 2) {
            for (int o = 0; o < 2; ++o) {
                QRadioButton *boton = opcion(o);
                boton->setText(prefijo + nombres.at(m_busqueda.at(o)));
                boton->setFixedWidth(boton->fontMetrics().horizontalAdvance(boton->text()) + kMargenOpcion);
            }
        }

        const TXMLDatosType datos = form.Get_datos();
        m_grid->setRowCount(datos.Count());
        for (int r = 0; r < datos.Count(); ++r) {
            const TXMLFilaType fila = datos.Get_fila(r);
            for (int c = 0; c < m_grid->columnCount(); ++c) {
                // A row with fewer values than columns gets empty cells, and values beyond the
                // column count are ignored. The value is stored under kValorRole as well as shown,
                // so blanking the shown text below keeps it searchable and exportable.
                const QString valor = c < fila.Count() ? fila.Get_col(c) : QString();
                auto *celda = new QTableWidgetItem(valor);
                celda->setData(kValorRole, valor);
                m_grid->setItem(r, c, celda);
            }
        }

        // Each group of equal column-0 values shows its value once, on its first row.
        const auto valor0 = [this, &nombres](int fila) {
            return fila < 0 ? nombres.value(0) : m_grid->item(fila, 0)->data(kValorRole).toString();
        };
        const bool rayado = marcado(config.Get_duplicados(), u'S');
        // Rows are skipped when there are no columns, because item(r, 0) would not exist.
        for (int r = 0; r < m_grid->rowCount() && m_grid->columnCount() > 0; ++r) {
            const bool repite = valor0(r) == valor0(r - 1);
            if (repite && r > 0)
                m_grid->item(r, 0)->setText(QString());
            // With duplicados 'S', odd rows are cream. Otherwise a row that starts a new column-0
            // value is cream and its repeats are white: values A, A, B give cream, white, cream.
            const bool crema = rayado ? r % 2 == 1 : !repite;
            for (int c = 0; c < m_grid->columnCount(); ++c)
                m_grid->item(r, c)->setBackground(crema ? DelegadoLista::kCrema : QColor(Qt::white));
        }
        // Making the first row current gives Aceptar a row even when the user picks none.
        if (m_grid->rowCount() > 0)
            hacerActual(0);
    } catch (const EAppError &error) {
        // The message is shown over the dialog; columns and rows built before the failure remain.
        Prompt::error(this, error.message());
    }
    m_grid->setUpdatesEnabled(true);
}

bool TFseleccion::Preseleccionar(const QString &texto)
{
    // Without columns there is no item(r, 0) to read.
    if (m_grid->columnCount() == 0)
        return false;
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        // Compares the stored value rather than the shown text, so a row whose column-0 text was
        // blanked as a repeat still matches.
        if (m_grid->item(r, 0)->data(kValorRole).toString().compare(texto, Qt::CaseInsensitive) == 0) {
            hacerActual(r);
            return true;
        }
    }
    return false;
}

void TFseleccion::hacerActual(int fila)
{
    // Keeps the column the user is in, or column 0 when none is current; with row selection this
    // selects the whole row.
    m_grid->setCurrentCell(fila, m_grid->currentColumn() < 0 ? 0 : m_grid->currentColumn());
    m_grid->scrollToItem(m_grid->item(fila, 0), QAbstractItemView::PositionAtTop);
}

void TFseleccion::buscarChange(const QString &texto)
{
    // Empty text or no search column leaves the current row as it is.
    if (texto.isEmpty() || m_busqueda.isEmpty())
        return;
    // Uses the first search column when option 1 is checked or there is only one, otherwise the
    // second. A prefix without a match leaves the current row unchanged.
    const int columna = m_opcion1->isChecked() || m_busqueda.size() < 2 ? m_busqueda.at(0) : m_busqueda.at(1);
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        if (m_grid->item(r, columna)->data(kValorRole).toString().startsWith(texto, Qt::CaseInsensitive)) {
            hacerActual(r);
            return;
        }
    }
}

void TFseleccion::opcionCambiada()
{
    if (m_busqueda.size() < 2)
        return;
    const int columna = m_opcion1->isChecked() ? m_busqueda.at(0) : m_busqueda.at(1);
    // Relabels the search box with the heading of the column now searched. The search text is not
    // applied again.
    m_etiqueta->setText(m_grid->horizontalHeaderItem(columna)->text() + u':');
    // Replaces CargarLista's colouring by column-0 group with plain alternating rows.
    colorearAlternas();
    if (m_grid->rowCount() > 0)
        hacerActual(0);
}

void TFseleccion::colorearAlternas()
{
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        for (int c = 0; c < m_grid->columnCount(); ++c)
            m_grid->item(r, c)->setBackground(r % 2 == 1 ? DelegadoLista::kCrema : QColor(Qt::white));
    }
}

void TFseleccion::Aceptar()
{
    // A list without rows has nothing to choose.
    const int fila = m_grid->currentRow();
    // With no current row the dialog stays open and Resultado keeps its previous contents.
    if (fila < 0)
        return;
    Resultado.clear();
    for (int columna : m_exportadas) {
        const QString valor = m_grid->item(fila, columna)->data(kValorRole).toString();
        // Values follow m_exportadas order; the stored value is used so that a blanked repeat
        // still exports its full text.
        Resultado.append(valor == kVacio ? QString() : valor);
    }
    Aceptado = true;
    accept();
}

void TFseleccion::showEvent(QShowEvent *event)
{
    // Clearing the flag on every show stops an earlier acceptance from counting for this showing.
    Aceptado = false;
    QDialog::showEvent(event);
    // A row preselected before the window was laid out is brought to the top now.
    if (QTableWidgetItem *actual = m_grid->currentItem())
        m_grid->scrollToItem(actual, QAbstractItemView::PositionAtTop);
    // The grid takes the focus, and the search box takes it instead when the search panel is
    // shown.
    m_grid->setFocus();
    if (m_panelBusqueda->isVisible())
        m_buscar->setFocus();
}

std::optional<QString> TFseleccion::Elegir(QWidget *propietario, const QString &nombre, const QString &actual)
{
    try {
        // The list is deciphered in memory: no plain copy of it lies beside the program.
        const QDomDocument documento = Xml::readEnciphered(ProgramFolder::file(QStringLiteral("Llistats/") + nombre + QStringLiteral(".bd")));
        TFseleccion dialogo(propietario);
        dialogo.CargarLista(documento);
        // CargarLista sets only the width, so the height is fixed here afterwards.
        dialogo.resize(dialogo.width(), kAltoVentana);
        // An empty current value leaves the first row current.
        if (!actual.isEmpty())
            dialogo.Preseleccionar(actual);
        dialogo.Aceptado = false;
        Prompt::exec(&dialogo);
        // A list with no exported columns gives nothing even when the user accepts.
        if (dialogo.Aceptado && !dialogo.Resultado.isEmpty())
            return dialogo.Resultado.first();
    } catch (const EAppError &error) {
        // A list that cannot be read or deciphered is reported; the field keeps its value.
        Prompt::error(propietario, error.message());
    }
    return std::nullopt;
}
