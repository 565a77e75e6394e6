#include "shell/TFPrincipal.h"

#include "core/AppError.h"
#include "core/Procesos.h"
#include "framework/FabricaSolicitud.h"
#include "framework/Guarded.h"
#include "framework/Prompt.h"
#include "framework/TAceptStatusBar.h"
#include "framework/TDockPanel.h"
#include "framework/TFErrores.h"
#include "framework/TFSolicitud.h"
#include "shell/IconosAccion.h"
#include "shell/TFAjudaWeb.h"
#include "shell/TFJava.h"
#include "shell/TFQuant.h"
#include "shell/TNsolicitud.h"
#include "shell/TUPanel.h"
#include "shell/TeclasAreaMdi.h"
#include "shell/WebAgencia.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QShortcut>
#include <QToolBar>

#include <algorithm>
#include <functional>

namespace {

struct AccionDef
{
    const char *name;
    const char *caption;
    QIcon icon;
    QKeySequence shortcut;
    // Empty when the window the action opens belongs to a later part of the program: the action
    // stays disabled until InstalarAccion gives it its handler.
    std::function<void()> handler;
};

struct BarraDef
{
    const char *name;
    Qt::ToolButtonStyle style;
    QList<const char *> actions;
};

// A null name stands for a separator.
struct MenuDef
{
    const char *title;
    QList<const char *> actions;
};

} // namespace

TFPrincipal::TFPrincipal(QWidget *parent)
    : QMainWindow(parent)
    , m_mdiArea(new QMdiArea)
    , m_dockPanel(new TDockPanel(this, Qt::BottomDockWidgetArea))
{
    setWindowTitle(QStringLiteral("TAVEX 2019"));
    resize(1069, 862);
    setCentralWidget(m_mdiArea);
    // The page and window keys pressed in a dialog act on nothing behind it.
    new TeclasAreaMdi(m_mdiArea);
    // The status bar of a main window always lies below its dock panels: nothing to re-place
    // after the dock handler's relayouts.
    m_dockPanel->setObjectName(QStringLiteral("DockPanel3"));

    crearAcciones();
    crearMenus();
    crearBarrasHerramientas();
    crearBarraEstado();
    crearTeclasVentanas();
    SetIdioma(1);
    EntornoSolicitud::install(this);
    // Available only while the active form shows a submission code: the forms say so.
    SetEditarHabilitado(false);

    // Application windows come and go through the MDI area; the window actions follow them.
    m_mdiArea->viewport()->installEventFilter(this);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &TFPrincipal::actualizarAccionesVentana);
    actualizarAccionesVentana();
}

TFPrincipal::~TFPrincipal()
{
    // The MDI area and its windows are taken apart after this window's own part: what they signal
    // or send meanwhile must reach nothing of it.
    disconnect(m_mdiArea, nullptr, this, nullptr);
    m_mdiArea->viewport()->removeEventFilter(this);
    if (EntornoSolicitud::current() == this)
        EntornoSolicitud::install(nullptr);
}

QAction *TFPrincipal::accion(const QString &name) const
{
    return findChild<QAction *>(name, Qt::FindDirectChildrenOnly);
}

void TFPrincipal::InstalarAccion(const QString &name, const std::function<void()> &handler)
{
    QAction *action = accion(name);
    connect(action, &QAction::triggered, this, [this, handler] { runGuarded(this, handler); });
    action->setEnabled(true);
}

void TFPrincipal::crearAcciones()
{
    auto edit = [this](const char *operation) { return [this, operation] { editarEnFoco(operation); }; };
    auto tile = [this](Qt::Orientation orientation) { return [this, orientation] { mosaico(orientation); }; };

    const AccionDef definitions[] = {
        {"Nueva", "&Nova", IconoAccion(QStringLiteral("document-new")), {}, [this] { NuevaExecute(); }},
        {"Panel", "&Panell de control", IconoAccion(QStringLiteral("system-file-manager")), {}, [this] { PanelExecute(); }},
        {"Guardar", "&Desa", IconoAccion(QStringLiteral("document-save")), {}, [this] { GuardarExecute(); }},
        {"Salir", "&Surt", IconoAccion(QStringLiteral("application-exit")), {}, [this] { close(); }},
        {"EditCut1", "&Retallar", IconoAccion(QStringLiteral("edit-cut")), QKeySequence(Qt::CTRL | Qt::Key_X), edit("cut")},
        {"EditCopy1", "C&opiar", IconoAccion(QStringLiteral("edit-copy")), QKeySequence(Qt::CTRL | Qt::Key_C), edit("copy")},
        {"EditPaste1", "&Enganxar", IconoAccion(QStringLiteral("edit-paste")), QKeySequence(Qt::CTRL | Qt::Key_V), edit("paste")},
        {"Borrador", "&Generar esborrany", IconoAccion(QStringLiteral("document-print-preview")), {}, [this] { BorradorExecute(); }},
        {"Validar", "&Validar document", IconoAccion(QStringLiteral("emblem-default")), {}, [this] { ValidarExecute(); }},
        {"Enviar", "Obtenir Codi ORDAX", IconoAccion(QStringLiteral("mail-send")), {}, [this] { EnviarExecute(); }},
        {"Editar", "&Editar", IconoAccion(QStringLiteral("accessories-text-editor")), {}, [this] { EditarExecute(); }},
        {"Imprimir", "Generar Sol·licitud", IconoAccion(QStringLiteral("document-print")), {}, [this] { ImprimirExecute(); }},
        {"Action1", "I&mprimir Errors", IconoAccion(QStringLiteral("dialog-warning")), {}, [this] { Action1Execute(); }},
        {"Funcajuda", "&Funcionamet de l'aplicació", IconoAccion(QStringLiteral("help-contents")), {}, [this] {
             TFAjudaWeb ayuda(this);
             ayuda.CargarAyudaWeb(1);
             Prompt::exec(&ayuda);
         }},
        {"Web", "Web d'ORDAX", IconoAccion(QStringLiteral("applications-internet")), {}, [this] { abrirWeb(); }},
        {"ConfigCentral", "Confi&guració", IconoAccion(QStringLiteral("preferences-system")), QKeySequence(Qt::CTRL | Qt::Key_G), {}},
        {"ConfInternet", "Conf. Internet", IconoAccion(QStringLiteral("network-wired")), {}, {}},
        {"Acercade", "&Quant a l'aplicació ...", IconoAccion(QStringLiteral("help-about")), {}, [this] {
             TFQuant quant(this);
             Prompt::exec(&quant);
         }},
        {"Action3", "Configurar &Impressió", IconoAccion(QStringLiteral("document-page-setup")), QKeySequence(Qt::CTRL | Qt::Key_I), [this] { TFJava::Configurar(this); }},
        {"WindowCascade1", "&Trencada", IconoVentanas(DisposicionVentanas::Cascada), {}, [this] { m_mdiArea->cascadeSubWindows(); }},
        {"WindowTileHorizontal1", "&Mosaic horitzontal", IconoVentanas(DisposicionVentanas::MosaicoHorizontal), {}, tile(Qt::Horizontal)},
        {"WindowTileVertical1", "M&osaic vertical", IconoVentanas(DisposicionVentanas::MosaicoVertical), {}, tile(Qt::Vertical)},
    };

    for (const AccionDef &definition : definitions) {
        auto *action = new QAction(definition.icon, QString::fromUtf8(definition.caption), this);
        action->setObjectName(QString::fromLatin1(definition.name));
        action->setShortcut(definition.shortcut);
        // Actions that are in no menu or tool bar (Action3) answer their shortcut through the window.
        addAction(action);
        if (!definition.handler) {
            action->setEnabled(false);
            continue;
        }
        connect(action, &QAction::triggered, this, [this, handler = definition.handler] { runGuarded(this, handler); });
    }
}

void TFPrincipal::crearMenus()
{
    const MenuDef menus[] = {
        {"&Fitxer", {"Nueva", "Panel", "Guardar", "Salir"}},
        {"&Modificació", {"EditCut1", "EditCopy1", "EditPaste1"}},
        {"&Sol·licitud", {"Borrador", "Validar", "Enviar", "Editar", nullptr, "Imprimir", "Action1"}},
        {"&Ajuda", {"Funcajuda", "Web", "ConfigCentral", "ConfInternet", nullptr, "Acercade"}},
        {"F&inestra", {"WindowCascade1", "WindowTileHorizontal1", "WindowTileVertical1"}},
    };
    // The menu bar stays in the window, where the MDI area puts a maximised form's buttons; asking
    // the desktop for a global menu bar would also cost a session-bus round trip at every start.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    menuBar()->setObjectName(QStringLiteral("Menu"));
    for (const MenuDef &definition : menus) {
        QMenu *menu = menuBar()->addMenu(QString::fromUtf8(definition.title));
        for (const char *name : definition.actions) {
            if (name)
                menu->addAction(accion(QString::fromLatin1(name)));
            else
                menu->addSeparator();
        }
    }
}

void TFPrincipal::crearBarrasHerramientas()
{
    const BarraDef bars[] = {
        {"MArchivo", Qt::ToolButtonIconOnly, {"Salir", "Nueva", "Panel", "Guardar"}},
        {"ActionToolBar1", Qt::ToolButtonIconOnly, {"EditPaste1", "EditCopy1", "EditCut1"}},
        {"MValidar", Qt::ToolButtonIconOnly, {"Validar", "Borrador"}},
        {"MImprimir", Qt::ToolButtonTextBesideIcon, {"Enviar", "Imprimir", "Action1", "Editar"}},
        {"Merrores", Qt::ToolButtonIconOnly, {"ConfigCentral", "ConfInternet"}},
        {"MVentana", Qt::ToolButtonIconOnly, {"WindowTileVertical1", "WindowTileHorizontal1", "WindowCascade1"}},
    };
    for (const BarraDef &definition : bars) {
        auto *bar = new QToolBar(QString::fromLatin1(definition.name), this);
        bar->setObjectName(QString::fromLatin1(definition.name));
        bar->setToolButtonStyle(definition.style);
        bar->setIconSize(QSize(24, 24));
        for (const char *name : definition.actions)
            bar->addAction(accion(QString::fromLatin1(name)));
        addToolBar(Qt::TopToolBarArea, bar);
    }
}

void TFPrincipal::crearBarraEstado()
{
    m_barra = new TAceptStatusBar;
    m_barra->setObjectName(QStringLiteral("barra"));
    m_barra->setPanels({100, 100, 50});
    m_barra->setPanelText(0, QStringLiteral("TAVEX 2019"));
    m_barra->setPanelText(1, QStringLiteral("Versió: ") + GetVersion());
    setStatusBar(m_barra);
}

TFErrores *TFPrincipal::VentanaErrores()
{
    // Made when first needed, not at start-up: it is hidden until a validation, and building it is a
    // good share of the window's construction.
    if (!m_ventanaErrores)
        crearVentanaErrores();
    return m_ventanaErrores;
}

void TFPrincipal::crearVentanaErrores()
{
    // It waits hidden and floating until a validation docks it into the bottom panel.
    m_ventanaErrores = new TFErrores(this);
    m_ventanaErrores->setObjectName(QStringLiteral("VentanaErrores"));
    m_ventanaErrores->setFloating(true);
    m_ventanaErrores->hide();
    m_ventanaErrores->IrAError = [this](const QString &solicitud, const QString &control) {
        runGuarded(this, [&] { IrAError(solicitud, control); });
    };
}

void TFPrincipal::crearTeclasVentanas()
{
    // As MDI programs do on Windows: Ctrl+F6 and Ctrl+Shift+F6 go to the next and previous
    // application window, and Ctrl+F4 closes the active one, with its save question, as the
    // platform's Close keys (Ctrl+W) do. Where those keys hold Ctrl+F4 already, the window's own
    // Close action answers it: a second shortcut would make the key ambiguous.
    new QShortcut(Qt::CTRL | Qt::Key_F6, this, m_mdiArea, &QMdiArea::activateNextSubWindow);
    new QShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_F6, this, m_mdiArea, &QMdiArea::activatePreviousSubWindow);
    const QKeySequence cerrar(Qt::CTRL | Qt::Key_F4);
    if (!QKeySequence::keyBindings(QKeySequence::Close).contains(cerrar)) {
        new QShortcut(cerrar, this, this, [this] {
            if (QMdiSubWindow *window = m_mdiArea->activeSubWindow())
                window->close();
        });
    }
}

void TFPrincipal::editarEnFoco(const char *operation)
{
    if (QWidget *focused = QApplication::focusWidget())
        QMetaObject::invokeMethod(focused, operation);
}

void TFPrincipal::mosaico(Qt::Orientation orientation)
{
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *window : m_mdiArea->subWindowList()) {
        if (!window->isHidden() && !window->isMinimized())
            windows.append(window);
    }
    if (windows.isEmpty())
        return;
    // Horizontal: full-width strips one above the other; vertical: full-height columns side by side.
    const QRect area = m_mdiArea->viewport()->rect();
    const int count = int(windows.size());
    for (int i = 0; i < count; ++i) {
        windows[i]->showNormal();
        if (orientation == Qt::Horizontal) {
            const int top = area.height() * i / count;
            windows[i]->setGeometry(0, top, area.width(), area.height() * (i + 1) / count - top);
        } else {
            const int left = area.width() * i / count;
            windows[i]->setGeometry(left, 0, area.width() * (i + 1) / count - left, area.height());
        }
    }
}

void TFPrincipal::abrirWeb()
{
    WebAgencia::abrir(WebAgencia::direccion());
}

bool TFPrincipal::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_mdiArea->viewport() && (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved)) {
        // The MDI area lists a new window only once it has taken it in: look after that.
        QMetaObject::invokeMethod(this, &TFPrincipal::actualizarAccionesVentana, Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFPrincipal::actualizarAccionesVentana()
{
    const bool children = !m_mdiArea->subWindowList().isEmpty();
    for (const char *name : {"WindowCascade1", "WindowTileHorizontal1", "WindowTileVertical1"})
        accion(QString::fromLatin1(name))->setEnabled(children);
}

void TFPrincipal::CerrarSolicitudes()
{
    // Collected first: closing a window changes the MDI area's list.
    const QList<QMdiSubWindow *> windows = m_mdiArea->subWindowList();
    for (QMdiSubWindow *window : windows)
        window->close();
}

void TFPrincipal::PanelExecute()
{
    TUPanel panel(*this, this);
    Prompt::exec(&panel);
}

void TFPrincipal::NuevaExecute()
{
    TNsolicitud nueva(this);
    // Only a new application brings the panel to open it; a cancelled name prompt leaves things be.
    if (Prompt::exec(&nueva) == QDialog::Accepted)
        PanelExecute();
}

QList<TFSolicitud *> TFPrincipal::formularios() const
{
    QList<TFSolicitud *> abiertos;
    const QList<QMdiSubWindow *> windows = m_mdiArea->subWindowList();
    for (QMdiSubWindow *window : windows) {
        if (auto *formulario = qobject_cast<TFSolicitud *>(window->widget()))
            abiertos.append(formulario);
    }
    return abiertos;
}

QStringList TFPrincipal::Nombres() const
{
    QStringList nombres;
    for (const TFSolicitud *formulario : formularios())
        nombres.append(formulario->NombreSolicitud());
    return nombres;
}

void TFPrincipal::Abrir(const QString &nombre)
{
    abrirFormulario(nombre);
}

TFSolicitud *TFPrincipal::abrirFormulario(const QString &nombre)
{
    TFSolicitud *formulario = FabricaSolicitud::Crear(m_mdiArea);
    if (!formulario)
        throw EAppError(QStringLiteral("No s'ha pogut obrir el fitxer. Comprovi que el fitxer existeix i té permisos d'accés."));
    formulario->AbrirSolicitud(nombre);
    return formulario;
}

void TFPrincipal::IrAError(const QString &solicitud, const QString &control)
{
    const QList<TFSolicitud *> abiertos = formularios();
    const auto abierto = std::find_if(abiertos.begin(), abiertos.end(), [&](const TFSolicitud *f) { return f->NombreSolicitud() == solicitud; });
    // An entry of an application closed since its validation opens it again.
    TFSolicitud *formulario = abierto != abiertos.end() ? *abierto : abrirFormulario(solicitud);
    // Leaving the field being edited there is the form's own focus move: a value it refuses keeps
    // the focus.
    formulario->EnfocarPorNombre(control);
    // A floating list is a window of its own: the user goes on typing in the field, in this window.
    activateWindow();
}

void TFPrincipal::Renombrar(const QString &antiguo, const QString &nuevo)
{
    for (TFSolicitud *formulario : formularios()) {
        if (formulario->NombreSolicitud() == antiguo)
            formulario->CambiarNombre(nuevo);
    }
    // The list's entries follow the application, open or not: a double click goes on finding it.
    if (m_ventanaErrores)
        m_ventanaErrores->RenombrarSolicitud(antiguo, nuevo);
}

bool TFPrincipal::quedanSolicitudesAbiertas() const
{
    const QList<QMdiSubWindow *> windows = m_mdiArea->subWindowList();
    return std::any_of(windows.begin(), windows.end(), [](const QMdiSubWindow *window) { return !window->isHidden(); });
}

void TFPrincipal::closeEvent(QCloseEvent *event)
{
    event->ignore();
    // A form is waiting for an outside program and goes on when it ends: it must still exist.
    if (Procesos::EsperasEnCurso() > 0)
        return;
    if (!Prompt::question(this, QStringLiteral("Desitja sortir?")))
        return;
    CerrarSolicitudes();
    // A form that stayed open, whether it said so or not, keeps the program open: closing the
    // main window would destroy it with its unsaved data.
    const bool refused = m_cierreCancelado || quedanSolicitudesAbiertas();
    m_cierreCancelado = false;
    if (!refused)
        event->accept();
}
