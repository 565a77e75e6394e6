// Building the form: its page controls, its printed pages and every control of the catalogue.
#include "form/TFMRQTCoop.h"

#include "form/Catalogo.h"
#include "form/DelegadoTabla.h"
#include "form/HojaImpresa.h"
#include "form/ReglasPresupuesto.h"
#include "form/dialogs/OperacionesGrids.h"
#include "form/dialogs/TFCapital.h"
#include "form/dialogs/TFGridColaboracion.h"
#include "form/dialogs/TFGridPersonalPropi.h"
#include "form/dialogs/TFGridmaterial.h"
#include "form/dialogs/TFGridviatges.h"
#include "form/dialogs/TFmem2_5.h"
#include "form/dialogs/TFmem2_6.h"
#include "framework/Guarded.h"
#include "framework/TCheckBoxEx.h"
#include "framework/TColor.h"
#include "framework/TComboBoxExt.h"
#include "framework/TGrupoEx.h"
#include "framework/TKWEditEx.h"
#include "framework/TMemoEx.h"
#include "framework/TablaGrid.h"
#include "framework/TextoEntero.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

using Catalogo::Elemento;
using Catalogo::Tipo;

QPointer<TFMRQTCoop> FMRQTCoop;
bool CargandoSolicitud = false;

namespace {

// The three actions of every table tool bar, in this order.
struct AccionTabla
{
    const char *texto;
    const char *icono;
};
constexpr AccionTabla kAccionesTabla[] = {
    {"&Afegir", "list-add"},
    {"&Eliminar", "list-remove"},
    {"E&ditar", "document-edit"},
};

int colorInicial(const Elemento &elemento)
{
    if (elemento.opciones & Catalogo::Blanco)
        return TColor::White;
    if (elemento.opciones & Catalogo::Apagado)
        return TColor::Grey;
    return TColor::Cream;
}

void prepararCampo(RequiredField &campo, const Elemento &elemento)
{
    campo.SetNombreCampo(QString::fromUtf8(elemento.etiqueta));
    campo.SetObligado(elemento.opciones & Catalogo::Obligado);
    campo.SetTag(elemento.tag);
    campo.SetHelpContext(elemento.ayuda);
    campo.SetColor(colorInicial(elemento));
}

QWidget *crearEdit(const Elemento &elemento, QWidget *hoja)
{
    auto *edit = new TKWEditEx(hoja);
    prepararCampo(*edit, elemento);
    edit->SetMaxLength(elemento.maximo);
    if (elemento.opciones & Catalogo::Mayusculas) {
        edit->SetCharCase(FieldInput::tcMayusculas);
        edit->SetCaracteres(FieldInput::tcMayusculas);
    } else if (elemento.opciones & Catalogo::Minusculas) {
        edit->SetCharCase(FieldInput::tcMinusculas);
    }
    edit->setText(QString::fromUtf8(elemento.inicial));
    // Amounts and counts read from the right, as on the printed page.
    if (QString::fromUtf8(elemento.inicial) == QLatin1String("0,00"))
        edit->setAlignment(Qt::AlignRight);
    return edit;
}

QWidget *crearBarra(const Elemento &elemento, QWidget *hoja)
{
    auto *barra = new QToolBar(hoja);
    barra->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    barra->setIconSize(QSize(16, 16));
    // The bar's colours are white over the printed page.
    barra->setStyleSheet(QStringLiteral("QToolBar { background: white; border: none; }"));
    // The bar's row of the catalogue names its actions, in the order above.
    const QStringList nombres = QString::fromUtf8(elemento.texto).split(u',');
    for (std::size_t i = 0; i < std::size(kAccionesTabla); ++i) {
        const AccionTabla &accion = kAccionesTabla[i];
        QAction *a = barra->addAction(QIcon::fromTheme(QString::fromUtf8(accion.icono)), QString::fromUtf8(accion.texto));
        a->setObjectName(nombres.value(int(i)));
        // The item shows its access key underlined but leaves the key to the table's grid, which
        // answers it while it has the focus: taken by the items, the key would be shared with the
        // menu bar ("&Ajuda") and a second table of the page, and Qt hands a shared key round.
        a->setIconText(a->text());
        static_cast<QAbstractButton *>(barra->widgetForAction(a))->setShortcut({});
    }
    return barra;
}

QWidget *crearControl(const Elemento &elemento, QWidget *hoja, const QHash<QString, TGrupoEx *> &grupos)
{
    switch (elemento.tipo) {
    case Tipo::Edit:
        return crearEdit(elemento, hoja);
    case Tipo::Memo: {
        auto *memo = new TMemoEx(hoja);
        prepararCampo(*memo, elemento);
        memo->SetMaxLength(elemento.maximo);
        return memo;
    }
    case Tipo::Check: {
        // The box stands for the printed tick box: its text is printed on the page beside it.
        auto *casilla = new TCheckBoxEx(hoja);
        casilla->SetColor(colorInicial(elemento));
        casilla->SetHelpContext(elemento.ayuda);
        if (TGrupoEx *grupo = grupos.value(QString::fromUtf8(elemento.grupo)))
            casilla->SetGrupo(grupo);
        return casilla;
    }
    case Tipo::Combo: {
        auto *combo = new TComboBoxExt(hoja);
        prepararCampo(*combo, elemento);
        combo->addItems(QString::fromUtf8(elemento.lista).split(u'|', Qt::SkipEmptyParts));
        combo->setCurrentIndex(-1);
        // No frame over the printed box.
        combo->setFrame(false);
        return combo;
    }
    case Tipo::Grid: {
        auto *grid = new TablaGrid(hoja);
        grid->SetColCount(elemento.columnas);
        return grid;
    }
    case Tipo::Boton:
        return new QPushButton(QString::fromUtf8(elemento.texto), hoja);
    case Tipo::Barra:
        return crearBarra(elemento, hoja);
    case Tipo::Rotulo: {
        auto *rotulo = new QLabel(QString::fromUtf8(elemento.texto), hoja);
        rotulo->setTextFormat(Qt::PlainText);
        rotulo->setWordWrap(!(elemento.opciones & Catalogo::Cursiva));
        QFont letra = rotulo->font();
        letra.setBold(true);
        letra.setItalic(elemento.opciones & Catalogo::Cursiva);
        rotulo->setFont(letra);
        return rotulo;
    }
    case Tipo::Imagen: {
        auto *imagen = new QLabel(hoja);
        imagen->setAlignment(Qt::AlignCenter);
        return imagen;
    }
    }
    return nullptr;
}

// Wheel over a combo box scrolls the page rather than changing the choice; while a combo box holds
// the focus the wheel does nothing.
class RuedaSobreLista : public QObject
{
public:
    RuedaSobreLista(QScrollArea *caja, QObject *parent)
        : QObject(parent)
        , m_caja(caja)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        if (!static_cast<QWidget *>(watched)->hasFocus())
            QCoreApplication::sendEvent(m_caja->verticalScrollBar(), event);
        return true;
    }

private:
    QScrollArea *m_caja;
};

} // namespace

TFMRQTCoop::TFMRQTCoop(QWidget *parent)
    : TFSolicitud(parent)
{
    setWindowTitle(QStringLiteral("Sol·licitud"));
    resize(HojaImpresa::kAncho + 60, 720);
    construirPaginas();
    construirControles();
    resolverReferencias();
    ordenarTabulacion();
    PrepararTablas();
    enlazarReglas();
    enlazarListas();

    m_bteditar = new QPushButton(QStringLiteral("Editar"), this);
    m_bteditar->setObjectName(QStringLiteral("Bteditar"));
    m_bteditar->hide();
    connect(m_bteditar, &QPushButton::clicked, this, [this] { runGuarded(this, [this] { BteditarClick(); }); });

    // The rules of each concern bind themselves to the controls by name.
    new ReglasPresupuesto(this);

    enlazarAdjunto();

    SetIdioma(1);
    m_paginas->setCurrentIndex(0);
}

TFMRQTCoop::~TFMRQTCoop()
{
    m_consultaEmpresa.request_stop();
}

void TFMRQTCoop::construirPaginas()
{
    // A click on a tab gives the page control the focus, as ConfirmarCampoActivo does: the field
    // being edited is left, and no field of the page brought forward is entered.
    const auto crear = [](QWidget *padre, const QString &nombre) {
        auto *paginas = new ControlPaginas(padre);
        paginas->setObjectName(nombre);
        paginas->tabBar()->setFocusPolicy(Qt::StrongFocus);
        return paginas;
    };
    auto *marco = new QVBoxLayout(this);
    marco->setContentsMargins(0, 0, 0, 0);
    m_paginas = crear(this, QStringLiteral("AdvPageControl1"));
    m_paginas->setUsesScrollButtons(true);
    marco->addWidget(m_paginas);
    // Wherever the focus is in the form, Ctrl+Tab and Ctrl+PageDown bring the next page forward,
    // Ctrl+Shift+Tab and Ctrl+PageUp the previous one. As shortcuts they come before the MDI
    // area's own use of Ctrl+Tab (switching windows).
    const std::pair<QKeySequence, int> teclas[] = {
        {Qt::CTRL | Qt::Key_Tab, 1},
        {Qt::CTRL | Qt::Key_PageDown, 1},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1},
        {Qt::CTRL | Qt::Key_PageUp, -1},
    };
    for (const auto &[tecla, paso] : teclas) {
        new QShortcut(tecla, m_paginas, this, [this, paso] { runGuarded(this, [this, paso] { PasarPagina(paso); }); },
                      Qt::WidgetWithChildrenShortcut);
    }

    QHash<QString, QTabWidget *> controles{{m_paginas->objectName(), m_paginas}};
    for (const Catalogo::Pagina &pagina : Catalogo::paginas()) {
        QTabWidget *control = controles.value(QString::fromUtf8(pagina.control));
        auto *hoja = new QWidget;
        hoja->setObjectName(QString::fromUtf8(pagina.hoja));
        auto *contenido = new QVBoxLayout(hoja);
        contenido->setContentsMargins(0, 0, 0, 0);
        const int indice = control->addTab(hoja, QString::fromUtf8(pagina.titulo));
        if (*pagina.caja) {
            auto *caja = new QScrollArea(hoja);
            caja->setObjectName(QString::fromUtf8(pagina.caja));
            caja->setBackgroundRole(QPalette::Dark);
            caja->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            caja->setWidget(new HojaImpresa(pagina));
            caja->setWidgetResizable(true);
            // The box shows nothing of its own: Tab goes past it to the page's controls. A click
            // on the page still takes the focus off the field being edited.
            caja->setFocusPolicy(Qt::ClickFocus);
            contenido->addWidget(caja);
        } else if (*pagina.interior) {
            QTabWidget *interior = crear(hoja, QString::fromUtf8(pagina.interior));
            contenido->addWidget(interior);
            controles.insert(interior->objectName(), interior);
        }
        control->setTabVisible(indice, pagina.visible);
    }
}

void TFMRQTCoop::construirControles()
{
    QHash<QString, TGrupoEx *> grupos;
    for (const Catalogo::Grupo &g : Catalogo::grupos()) {
        auto *grupo = new TGrupoEx(this);
        grupo->setObjectName(QString::fromUtf8(g.nombre));
        grupo->SetNombre(QString::fromUtf8(g.etiqueta));
        grupo->SetObligado(g.obligado);
        grupos.insert(grupo->objectName(), grupo);
    }

    // A table's tool bar comes before its grid in the table's section.
    QHash<QString, QToolBar *> barras;
    for (const Elemento &elemento : Catalogo::elementos()) {
        auto *caja = findChild<QScrollArea *>(QString::fromUtf8(Catalogo::seccionDe(elemento).caja));
        auto *hoja = static_cast<HojaImpresa *>(caja->widget());
        QWidget *control = crearControl(elemento, hoja, grupos);
        control->setObjectName(QString::fromUtf8(elemento.nombre));
        const QString seccion = QString::fromUtf8(elemento.seccion);
        if (auto *barra = qobject_cast<QToolBar *>(control))
            barras.insert(seccion, barra);
        else if (auto *grid = qobject_cast<TablaGrid *>(control); grid && barras.contains(seccion))
            grid->addActions(barras.value(seccion)->actions());
        control->setEnabled(!(elemento.opciones & Catalogo::Apagado));
        if (elemento.opciones & Catalogo::Oculto)
            control->hide();
        hoja->colocar(elemento, control);
        if (qobject_cast<QComboBox *>(control))
            control->installEventFilter(new RuedaSobreLista(caja, control));
        else if (auto *campo = qobject_cast<QLineEdit *>(control))
            TextoEntero::instalar(*campo);
    }
}

void TFMRQTCoop::resolverReferencias()
{
    for (const Elemento &elemento : Catalogo::elementos()) {
        auto *campo = dynamic_cast<RequiredField *>(findChild<QWidget *>(QString::fromUtf8(elemento.nombre)));
        if (!campo)
            continue;
        if (*elemento.obligadoSi)
            campo->SetObligadoSi(findChild<QWidget *>(QString::fromUtf8(elemento.obligadoSi)));
        if (*elemento.foco) {
            if (auto *edit = dynamic_cast<TKWEditEx *>(campo))
                edit->SetCompoFoco(findChild<QWidget *>(QString::fromUtf8(elemento.foco)));
        }
    }
}

void TFMRQTCoop::ordenarTabulacion()
{
    QWidget *anterior = nullptr;
    for (const Elemento &elemento : Catalogo::elementos()) {
        if (!*elemento.nombre)
            continue;
        QWidget *control = findChild<QWidget *>(QString::fromUtf8(elemento.nombre));
        if (!control || control->focusPolicy() == Qt::NoFocus)
            continue;
        if (anterior)
            QWidget::setTabOrder(anterior, control);
        anterior = control;
    }
}

void TFMRQTCoop::PrepararTablas()
{
    struct Columnas
    {
        QStringList tablas;
        QStringList cabeceras;
        QList<int> anchos;
        // The longest text the table's row editor puts into each column.
        QStringList mayores;
    };
    const QString importe = QStringLiteral("Import (€)");
    const QString id = QStringLiteral("ID");
    const QList<Columnas> columnas = {
        {{"aep"}, {"Nom de l'entitat", id}, {682}, {}},
        {{"dai", "dam", "deq"},
         {"Descripció despesa", "Proveïdor", "Quantitat", importe, id},
         {514, 0, 63, 104},
         EditorFila::ValoresMasLargos(TFGridmaterial::Campos())},
        {{"daud", "dest", "dalt"}, {"Descripció despesa", importe, id}, {577, 104}, EditorFila::ValoresMasLargos(TFGridviatges::Campos())},
        {{"b5"},
         {"Nom de la persona", "Carrec que ocupa a l'empresa", "Hores dedicades", "Cost/ hora (€)", importe, id},
         {260, 191, 63, 63, 104},
         TFGridPersonalPropi::ValoresMasLargos()},
        {{"a1"}, {"Descripció despesa", "", "Hores dedicades", importe, id}, {507, 0, 70, 104}, EditorFila::ValoresMasLargos(TFGridColaboracion::Campos())},
        {{"mem2_5"},
         {"Organisme atorgant", "Núm Expedient", "Títol projecte", "Data sol·licitud", "Cost previst", "Data concessió",
          "Cost subvencionable atorgat", "Import subvenció atorgat", "Cost crèdit atorgat", "Import crèdit atorgat",
          "Observacions"},
         {76, 95, 109, 82, 95, 82, 95, 95, 95, 95, 109},
         EditorDeclaracion::ValoresMasLargos(TFmem2_5::Campos())},
        {{"mem2_6"},
         {"Núm Expedient", "Títol projecte", "Tipus ajut", "Cost subvencionable sol·licitat/atorgat", "Import ajut atorgat",
          "Import crèdit atorgat", "Subvenció Bruta Equivalent (SBE)", "Data sol·licitud", "Data concessió",
          "Organisme atorgant", "Observacions"},
         {143, 201, 0, 105, 105, 105, 105, 80, 80, 130, 158},
         EditorDeclaracion::ValoresMasLargos(TFmem2_6::Campos())},
        {{"GridCapital"},
         {"Nom de l'accionista", "Plantilla", "Facturació (€)", "% Participació"},
         {349, 100, 175, 100},
         EditorFila::ValoresMasLargos(TFCapital::Campos())},
    };
    for (const Columnas &c : columnas) {
        for (const QString &nombre : c.tablas) {
            auto *grid = findChild<TablaGrid *>(nombre);
            for (int i = 0; i < c.cabeceras.size(); ++i)
                grid->SetCell(i, 0, c.cabeceras[i]);
            // The sheet's printed font, in bold as the header shows while a row is selected.
            grid->horizontalHeader()->setFont(HojaImpresa::letra(8, true));
            // A column shows every word of its header and, in the selected row's bold, its longest
            // value drawn on one line.
            for (int i = 0; i < c.anchos.size(); ++i) {
                const int ancho = c.anchos[i] <= 0 ? 0
                                                   : std::max({c.anchos[i], grid->AnchoPalabrasCabecera(i),
                                                               DelegadoTabla::AnchoParaTexto(grid->font(), i, c.mayores.value(i))});
                grid->SetAnchoColumna(i, ancho);
            }
            // Every column reads whole without scrolling the table: a table wider than the page
            // widens its page.
            grid->setMinimumWidth(std::max(grid->minimumWidth(), grid->AnchoParaColumnas()));
            OperacionesGrids::AjustarFilas(*grid);
        }
    }
}

TFMRQTCoop *CrearFMRQTCoop(QMdiArea *area)
{
    auto *formulario = new TFMRQTCoop;
    if (area) {
        QMdiSubWindow *marco = area->addSubWindow(formulario);
        marco->setAttribute(Qt::WA_DeleteOnClose);
        // It opens filling the main window's workspace.
        marco->showMaximized();
        formulario->show();
    }
    FMRQTCoop = formulario;
    return formulario;
}
