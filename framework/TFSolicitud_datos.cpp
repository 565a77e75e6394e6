// The form's controls to and from the application file's fields and tables.
#include "framework/TFSolicitud.h"

#include "core/AppError.h"
#include "framework/TablaGrid.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTextEdit>

#include <algorithm>

using namespace FicheroDatos;

namespace {

const QString kMarcado = QStringLiteral("S");
const QString kNoMarcado = QStringLiteral("N");

// Widgets that Qt builds inside other controls (a combo's or spin box's line edit, viewports,
// scroll bars) carry no name of the form, or a "qt_" one, and are never fields of their own.
bool esComponenteDelFormulario(const QWidget *widget)
{
    const QString nombre = widget->objectName();
    if (nombre.isEmpty() || nombre.startsWith(QLatin1String("qt_")))
        return false;
    const QWidget *padre = widget->parentWidget();
    return !qobject_cast<const QComboBox *>(padre) && !qobject_cast<const QAbstractSpinBox *>(padre);
}

bool esCampo(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget)
        || qobject_cast<const QTextEdit *>(widget) || qobject_cast<const QCheckBox *>(widget)
        || qobject_cast<const QComboBox *>(widget);
}

// Memo lines are stored separated by CR LF.
QString conSaltosCrLf(QString texto)
{
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    return texto.replace(u'\n', QLatin1String("\r\n"));
}

QString conSaltosQt(QString texto)
{
    return texto.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
}

QString valorDeCampo(const QWidget *campo)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(campo))
        return edit->text();
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(campo))
        return conSaltosCrLf(memo->toPlainText());
    if (const auto *memo = qobject_cast<const QTextEdit *>(campo))
        return conSaltosCrLf(memo->toPlainText());
    if (const auto *casilla = qobject_cast<const QCheckBox *>(campo))
        return casilla->isChecked() ? kMarcado : kNoMarcado;
    const auto *combo = qobject_cast<const QComboBox *>(campo);
    return QString::number(combo->currentIndex());
}

void cargarCampo(QWidget *campo, const QString &valor)
{
    if (auto *edit = qobject_cast<QLineEdit *>(campo)) {
        edit->setText(valor);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(campo)) {
        memo->setPlainText(conSaltosQt(valor));
    } else if (auto *memo = qobject_cast<QTextEdit *>(campo)) {
        memo->setPlainText(conSaltosQt(valor));
    } else if (auto *casilla = qobject_cast<QCheckBox *>(campo)) {
        casilla->setChecked(valor == kMarcado);
    } else if (auto *combo = qobject_cast<QComboBox *>(campo)) {
        bool esNumero = false;
        const int indice = valor.trimmed().toInt(&esNumero);
        if (!esNumero)
            throw EAppError(QStringLiteral("El valor \"%1\" del camp %2 no és un número.").arg(valor, campo->objectName()));
        combo->setCurrentIndex(indice);
    }
}

void cargarTabla(TablaGrid &grid, TXMLFilasType filas)
{
    // The stored rows stand for grid rows 1 to RowCount, the last one past the grid's end; a
    // table stored with fewer rows than the layout needs is read as the empty table.
    const QList<TXMLFilaType> guardadas = filas.all();
    grid.SetRowCount(int(guardadas.size()));
    for (int r = 1; r < grid.RowCount(); ++r) {
        grid.VaciarFila(r);
        if (r >= guardadas.size())
            continue;
        const QStringList columnas = guardadas.at(r - 1).texts();
        const int cuantas = std::min(int(columnas.size()), grid.ColCount() + 1);
        for (int c = 0; c < cuantas; ++c)
            grid.SetCell(c, r, columnas.at(c));
    }
}

void guardarTabla(const TablaGrid &grid, TXMLFilasType filas)
{
    filas.Clear();
    // Rows 1 to RowCount inclusive (the last one, past the grid's end, is empty), each with its
    // visible cells and then its key.
    for (int r = 1; r <= grid.RowCount(); ++r) {
        TXMLFilaType fila = filas.Add();
        for (int c = 0; c <= grid.ColCount(); ++c)
            fila.Add(grid.Cell(c, r));
    }
}

} // namespace

namespace {

// Depth first, each control followed by the controls inside it: pages of a stack in their index
// order (showing a page raises it, which reorders Qt's child list), other children in the order
// they were added.
void agregarControles(const QWidget *padre, VectorControles &controles)
{
    QList<QWidget *> hijos;
    if (const auto *pila = qobject_cast<const QStackedWidget *>(padre)) {
        for (int i = 0; i < pila->count(); ++i)
            hijos << pila->widget(i);
    } else {
        for (QObject *hijo : padre->children()) {
            if (hijo->isWidgetType())
                hijos << static_cast<QWidget *>(hijo);
        }
    }
    for (QWidget *hijo : hijos) {
        if (esComponenteDelFormulario(hijo))
            controles << hijo;
        agregarControles(hijo, controles);
    }
}

} // namespace

VectorControles TFSolicitud::ObtenerControles(const QWidget *contenedor) const
{
    VectorControles controles;
    if (contenedor)
        agregarControles(contenedor, controles);
    return controles;
}

QList<QWidget *> TFSolicitud::Componentes() const
{
    QList<QWidget *> componentes;
    for (QWidget *control : ObtenerControles(this)) {
        if (esCampo(control) || qobject_cast<TablaGrid *>(control))
            componentes << control;
    }
    return componentes;
}

void TFSolicitud::GuardarCampos(TXMLCamposType campos)
{
    campos.Clear();
    for (const QWidget *componente : Componentes()) {
        if (!esCampo(componente))
            continue;
        TXMLCampoType campo = campos.Add();
        campo.Set_nombre(componente->objectName());
        campo.Set_valor(valorDeCampo(componente));
    }
}

void TFSolicitud::CargarCampos(TXMLCamposType campos)
{
    QHash<QString, QWidget *> porNombre;
    for (QWidget *componente : Componentes()) {
        if (esCampo(componente) && !porNombre.contains(componente->objectName()))
            porNombre.insert(componente->objectName(), componente);
    }
    for (const TXMLCampoType &campo : campos.all()) {
        // A stored field that the form no longer has is passed over.
        if (QWidget *componente = porNombre.value(campo.Get_nombre()))
            cargarCampo(componente, campo.Get_valor());
    }
}

void TFSolicitud::CargarTablas(TXMLTablasType tablas)
{
    QHash<QString, TablaGrid *> porNombre;
    for (QWidget *componente : Componentes()) {
        if (auto *grid = qobject_cast<TablaGrid *>(componente); grid && !porNombre.contains(grid->objectName()))
            porNombre.insert(grid->objectName(), grid);
    }
    for (const TXMLTablaType &tabla : tablas.all()) {
        if (TablaGrid *grid = porNombre.value(tabla.Get_id()))
            cargarTabla(*grid, tabla.Get_filas());
    }
}

void TFSolicitud::GuardarTablas(TXMLTablasType tablas)
{
    for (const QWidget *componente : Componentes()) {
        const auto *grid = qobject_cast<const TablaGrid *>(componente);
        if (!grid)
            continue;
        // The stored table of that name (the last one when there are several), or a new one;
        // tables of grids the form no longer has stay in the file as they are.
        TXMLTablaType tabla;
        for (const TXMLTablaType &guardada : tablas.all()) {
            if (guardada.Get_id() == grid->objectName())
                tabla = guardada;
        }
        if (tabla.isNull())
            tabla = tablas.Add();
        tabla.Set_id(grid->objectName());
        guardarTabla(*grid, tabla.Get_filas());
    }
}
