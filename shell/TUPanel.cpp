/*
 * Lists the store's applications in a two-column tree, name and last modification, and runs each
 * toolbar action on the single selected row. After an action it lists the store again, so the
 * rows, the total and the selection follow the change. Sorting is the panel's own: m_columnaOrden
 * and m_orden survive each relisting and go back to name ascending on each show. Actions on a
 * stored application check its version through VersionAceptada first. Open applications, held by
 * m_abiertas, block deleting and overwriting, and opening one accepts the panel.
 */
#include "shell/TUPanel.h"

#include "core/AppError.h"
#include "core/Fechas.h"
#include "core/ProgramConstants.h"
#include "core/ProgramFolder.h"
#include "framework/Guarded.h"
#include "framework/Prompt.h"
#include "shell/AlmacenSolicitudes.h"
#include "shell/SolicitudesAbiertas.h"
#include "shell/TFRenombre.h"
#include "shell/TForm4.h"
#include "shell/TNsolicitud.h"
#include "shell/TSelDir.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// AjustarColumnas uses this count: with fewer rows the name column is 265 pixels wide, and from
// this many rows on it is 247.
constexpr int kFilasSinBarra = 14;
// Shown by VersionAceptada for a negative check result; kVersionAnterior is shown for a positive
// one.
const QString kNoPertenece = QStringLiteral("Esta sol·licitud no pertany a este programa.");
const QString kVersionAnterior = QStringLiteral("Esta sol·licitud pertany a una versió anterior de l'aplicació");

// A row of the list: names compare as exact text, dates by their date and time value.
class FilaSolicitud : public QTreeWidgetItem
{
public:
    FilaSolicitud(const QString &nombre, const QDateTime &modificada)
    {
        setText(0, nombre);
        // The date as a Catalan user reads it, whatever the machine's language.
        setText(1, FechaATexto(modificada.date()) + u' ' + modificada.time().toString(QStringLiteral("HH:mm:ss")));
        // The date and time value is kept under UserRole so that sorting by column 1 compares real
        // dates, not the formatted text.
        setData(1, Qt::UserRole, modificada);
        setTextAlignment(1, Qt::AlignCenter);
    }

    // On column 1 rows compare by the stored QDateTime. On any other column they compare by name
    // with QString's operator<, which goes by UTF-16 code units: "Zeta" sorts before "alfa".
    bool operator<(const QTreeWidgetItem &other) const override
    {
        // An item not yet in a tree has no sort column, so it falls back to comparing names.
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        if (column == 1)
            return data(1, Qt::UserRole).toDateTime() < other.data(1, Qt::UserRole).toDateTime();
        return text(0) < other.text(0);
    }
};

// The message that names the chosen files an import did not take, and why.
QString noImportados(const QString &perque, const QStringList &ficheros)
{
    // With perque "x" and files {"a", "b"} the text reads "...perquè x:" followed by "a" and "b",
    // each on its own line.
    return QStringLiteral("No s'han importat aquests fitxers perquè ") + perque + QStringLiteral(":\n") + ficheros.join(u'\n');
}

// A text-only tool button. The minimum width of 72 keeps short labels from making narrow buttons.
QToolButton *boton(const QString &nombre, const QString &texto, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(nombre);
    button->setText(texto);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMinimumWidth(72);
    return button;
}

} // namespace

TUPanel::TUPanel(SolicitudesAbiertas &abiertas, QWidget *parent)
    : QDialog(parent)
    , m_abiertas(abiertas)
    , m_cuadro(new QTreeWidget(this))
    , m_totales(new QLabel(this))
    , m_ayuda(new QTextBrowser(this))
{
    setWindowTitle(QStringLiteral("Sol·licituds"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_cuadro->setObjectName(QStringLiteral("cuadro"));
    m_cuadro->setColumnCount(2);
    m_cuadro->setHeaderLabels({QStringLiteral("Sol·licituds"), QStringLiteral("Data modificació")});
    m_cuadro->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    m_cuadro->setRootIsDecorated(false);
    m_cuadro->setSelectionMode(QAbstractItemView::SingleSelection);
    m_cuadro->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_cuadro->setAlternatingRowColors(false);
    // The selected row's own colours: the theme's highlight can be as pale as the cream list, and
    // the user must see which application the buttons will act on, also while a button has the focus.
    m_cuadro->setStyleSheet(QStringLiteral("QTreeWidget { background: rgb(255, 251, 240); font-family: Tahoma; font-size: 10pt; }"
                                           "QTreeWidget::item { border-bottom: 1px solid #c0c0c0; border-right: 1px solid #c0c0c0; }"
                                           "QTreeWidget::item:selected { background: rgb(0, 84, 166); color: white; }"));
    m_cuadro->setColumnWidth(1, 135);
    // The panel sorts on its own header clicks; the view's sorting, switched off before, would also
    // switch the header's clicks off.
    m_cuadro->setSortingEnabled(false);
    m_cuadro->header()->setSectionsClickable(true);
    m_cuadro->header()->setSortIndicatorShown(true);
    connect(m_cuadro->header(), &QHeaderView::sectionClicked, this, &TUPanel::cuadroColumnClick);
    // Double-click opens through runGuarded, the same wrapper the toolbar buttons get from
    // guardedHandler.
    connect(m_cuadro, &QTreeWidget::itemDoubleClicked, this, [this] { runGuarded(this, [this] { ObrirExecute(); }); });

    m_totales->setObjectName(QStringLiteral("Ltotales"));
    m_ayuda->setObjectName(QStringLiteral("ayuda"));
    m_ayuda->setPlainText(QStringLiteral("Per tal d'omplir un imprès de sol·licitud, cal que efectueu els següents passos:\n\n"
                                         "1. Crear un imprès de sol·licitud prement la icona \"Nova\" i donant-li un nom que no ha de contenir ni punts ni comes o d'altres\n"
                                         "2. Obrir l'imprès de sol·licitud fent doble clic sobre la sol·licitud creada o seleccionar-la i prémer obrir"));

    // One toolbar button: its object name, its label, the member it runs and its tooltip. A null
    // member makes the button close the panel with reject.
    struct Accion
    {
        const char *nombre;
        QString texto;
        void (TUPanel::*ejecutar)();
        QString hint;
    };
    // Each inner list is one group of buttons, and 12 pixels of space follow every group, the last
    // one included, before the final stretch.
    const QList<QList<Accion>> barras = {
        {{"Nova", QStringLiteral("Nova"), &TUPanel::NovaExecute, {}},
         {"Obrir", QStringLiteral("Obrir"), &TUPanel::ObrirExecute, {}},
         {"Eliminar", QStringLiteral("Suprimir"), &TUPanel::EliminarExecute, {}}},
        {{"Importar", QStringLiteral("&Importar"), &TUPanel::ImportarExecute, {}},
         {"Exportar", QStringLiteral("&Exportar"), &TUPanel::ExportarExecute, {}}},
        {{"Renombrar", QStringLiteral("Renombra"), &TUPanel::RenombrarExecute, QStringLiteral("Renombra una sol·licitud")}},
        {{"Duplicar", QStringLiteral("Duplica"), &TUPanel::DuplicarExecute, QStringLiteral("Duplica una sol·licitud")}},
        {{"Salir", QStringLiteral("Surt"), nullptr, {}}},
    };
    auto *herramientas = new QHBoxLayout;
    for (const QList<Accion> &barra : barras) {
        for (const Accion &accion : barra) {
            QToolButton *button = boton(QString::fromLatin1(accion.nombre), accion.texto, this);
            button->setToolTip(accion.hint);
            // Every action except Surt runs through guardedHandler; Surt has no member and rejects
            // the dialog.
            if (accion.ejecutar)
                connect(button, &QToolButton::clicked, this, guardedHandler(this, accion.ejecutar));
            else
                connect(button, &QToolButton::clicked, this, &QDialog::reject);
            herramientas->addWidget(button);
        }
        herramientas->addSpacing(12);
    }
    herramientas->addStretch(1);

    auto *grupoTotales = new QGroupBox(QStringLiteral("Nº Sol·licituds"), this);
    auto *totales = new QHBoxLayout(grupoTotales);
    totales->addWidget(new QLabel(QStringLiteral("Totals:"), grupoTotales));
    totales->addWidget(m_totales, 1);
    auto *grupoAyuda = new QGroupBox(QStringLiteral("Ajuda"), this);
    auto *ayuda = new QVBoxLayout(grupoAyuda);
    ayuda->addWidget(m_ayuda);
    auto *lateral = new QVBoxLayout;
    lateral->addWidget(grupoTotales);
    lateral->addWidget(grupoAyuda, 1);

    auto *centro = new QHBoxLayout;
    centro->addWidget(m_cuadro, 3);
    centro->addLayout(lateral, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(herramientas);
    layout->addLayout(centro, 1);
    resize(760, 420);
}

void TUPanel::showEvent(QShowEvent *event)
{
    // Each show starts again from names in ascending order, whatever order the user chose last
    // time.
    m_columnaOrden = 0;
    m_orden = Qt::AscendingOrder;
    // The store is listed again on every show, so applications changed while the panel was hidden
    // appear.
    ListarSolicitudes();
    // In the middle of the screen, not of the main window: at start-up the panel opens before the
    // window manager has maximised the main window.
    if (!event->spontaneous()) {
        // The screen is the parent's when there is a parent, otherwise the panel's own.
        const QScreen *pantalla = parentWidget() ? parentWidget()->screen() : screen();
        move(pantalla->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}

void TUPanel::ListarSolicitudes()
{
    // The selected name is kept before clear, because clear deletes the items along with their
    // selection.
    const QString seleccionada = Seleccionada();
    m_cuadro->clear();
    const QList<AlmacenSolicitudes::Entrada> entradas = AlmacenSolicitudes::Listar();
    for (const AlmacenSolicitudes::Entrada &entrada : entradas)
        m_cuadro->addTopLevelItem(new FilaSolicitud(entrada.nombre, entrada.modificada));
    // The total is the number of entries the store returned, counted before any sorting.
    m_totales->setText(QString::number(entradas.size()));
    m_cuadro->sortItems(m_columnaOrden, m_orden);
    m_cuadro->header()->setSortIndicator(m_columnaOrden, m_orden);
    // The earlier selection is found again by name after sorting. A name that is gone, for example
    // after a delete or a rename, leaves nothing selected.
    Seleccionar(seleccionada);
    // The width depends on the row count, so it is set only after the rows are added.
    AjustarColumnas();
}

void TUPanel::AjustarColumnas()
{
    m_cuadro->setColumnWidth(0, m_cuadro->topLevelItemCount() < kFilasSinBarra ? 265 : 247);
}

void TUPanel::cuadroColumnClick(int columna)
{
    // Clicking the sorted column while it is ascending makes it descending; any other click sorts
    // ascending. For example, on column 0 ascending, clicking 0 gives descending, clicking 0 again
    // gives ascending, and clicking 1 gives column 1 ascending.
    m_orden = (columna == m_columnaOrden && m_orden == Qt::AscendingOrder) ? Qt::DescendingOrder : Qt::AscendingOrder;
    m_columnaOrden = columna;
    m_cuadro->sortItems(m_columnaOrden, m_orden);
    m_cuadro->header()->setSortIndicator(m_columnaOrden, m_orden);
}

QString TUPanel::Seleccionada() const
{
    const QList<QTreeWidgetItem *> items = m_cuadro->selectedItems();
    // The tree allows one selection only, so at most one name comes back, and an empty name means
    // no row is selected.
    return items.isEmpty() ? QString() : items.first()->text(0);
}

void TUPanel::Seleccionar(const QString &nombre)
{
    // A linear search by exact text; the first matching row becomes current and selected.
    for (int i = 0; i < m_cuadro->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = m_cuadro->topLevelItem(i);
        if (item->text(0) == nombre) {
            m_cuadro->setCurrentItem(item);
            item->setSelected(true);
            return;
        }
    }
}

bool TUPanel::VersionAceptada(int resultado, bool conPunto)
{
    // Zero means the application passed the check. For example, 3 with conPunto true shows
    // kVersionAnterior followed by a period, while -1 shows kNoPertenece with no period added.
    if (resultado == 0)
        return true;
    Prompt::information(this, resultado < 0 ? kNoPertenece : kVersionAnterior + (conPunto ? QStringLiteral(".") : QString()));
    // After a refusal the list is read from the store again.
    ListarSolicitudes();
    return false;
}

void TUPanel::NovaExecute()
{
    TNsolicitud dialogo(this);
    Prompt::exec(&dialogo);
    // The list is read again whatever the dialog's outcome, so a newly created application
    // appears.
    ListarSolicitudes();
}

void TUPanel::ObrirExecute()
{
    const QString nombre = Seleccionada();
    try {
        // With nothing selected, or with the selected application already open, no check or
        // opening takes place.
        if (!nombre.isEmpty() && !m_abiertas.Nombres().contains(nombre)) {
            if (!VersionAceptada(AlmacenSolicitudes::ComprobarVersionSolicitud(nombre), false))
                return;
            m_abiertas.Abrir(nombre);
        }
    } catch (const EAppError &) {
        throw EAppError(QStringLiteral("No s'ha pogut obrir el fitxer. Comprovi que el fitxer existeix i té permisos d'accés."));
    }
    // The panel is accepted whenever any application is open, not only the selected one. With no
    // row selected but one application already open, the panel still closes with accept.
    if (m_abiertas.Nombres().isEmpty())
        Prompt::information(this, QStringLiteral("Ha de seleccionar una sol·licitud per poder-la obrir."));
    else
        accept();
}

QString TUPanel::SeleccionObligatoria()
{
    const QString nombre = Seleccionada();
    if (nombre.isEmpty())
        Prompt::information(this, QStringLiteral("Ha de seleccionar almenys un document."));
    return nombre;
}

void TUPanel::EliminarExecute()
{
    const QString nombre = SeleccionObligatoria();
    if (nombre.isEmpty())
        return;
    // The confirmation comes before the open check, so the user may answer Yes and still be told
    // the application is open.
    if (!Prompt::question(this, QStringLiteral("Està segur que vol eliminar les sol·licituds seleccionades?")))
        return;
    if (m_abiertas.Nombres().contains(nombre)) {
        Prompt::information(this, QStringLiteral("No es pot eliminar una sol·licitud mentre estigui oberta."));
        return;
    }
    // The result is kept so the list can be read again before the failure message, showing what
    // actually remains.
    const bool eliminada = AlmacenSolicitudes::Eliminar(nombre);
    ListarSolicitudes();
    if (!eliminada)
        Prompt::information(this, QStringLiteral("Alguna de les sol·licituds no han estat esborrades. Comprovi que existeix el fitxer o té permisos d'accés."));
}

void TUPanel::DuplicarExecute()
{
    const QString nombre = SeleccionObligatoria();
    if (nombre.isEmpty())
        return;
    try {
        // conPunto true adds a period to the older-version message here and in RenombrarExecute,
        // but not when opening.
        if (!VersionAceptada(AlmacenSolicitudes::ComprobarVersionSolicitud(nombre), true))
            return;
        AlmacenSolicitudes::Duplicar(nombre);
    } catch (const EAppError &error) {
        throw EAppError(QStringLiteral("No s'ha pogut duplicar el fitxer. Comprovi que el fitxer existeix i té permisos d'accés.\n")
                        + error.message());
    }
    // The list is refreshed only on success; a rethrown error leaves this function before reaching
    // it.
    ListarSolicitudes();
}

void TUPanel::RenombrarExecute()
{
    const QString antiguo = SeleccionObligatoria();
    if (antiguo.isEmpty())
        return;
    try {
        if (!VersionAceptada(AlmacenSolicitudes::ComprobarVersionSolicitud(antiguo), true))
            return;
        TFRenombre dialogo(antiguo, this);
        Prompt::exec(&dialogo);
        if (dialogo.Aceptado) {
            // The store is renamed first. If that throws, the open applications keep the old name
            // together with the unchanged store.
            AlmacenSolicitudes::Renombrar(antiguo, dialogo.nombre());
            m_abiertas.Renombrar(antiguo, dialogo.nombre());
        }
    } catch (const EAppError &) {
        // The list is read again before rethrowing, so it shows the store as the failed rename
        // left it.
        ListarSolicitudes();
        throw EAppError(QStringLiteral("No s'ha pogut renombrar el fitxer. Comprovi que el fitxer existeix i té permisos d'accés."));
    }
    ListarSolicitudes();
}

void TUPanel::ImportarExecute()
{
    // Both the lower-case and the upper-case extension are offered, since exports write it in
    // capitals.
    const QString filtro = QStringLiteral("Fitxers ORDAX (*%1 *%2)").arg(ProgramConstants::GetExtension(), ProgramConstants::GetExtension().toUpper());
    const QStringList ficheros = Prompt::current().openFileNames(this, QStringLiteral("Importar"), ProgramFolder::path(), filtro);
    if (!ficheros.isEmpty())
        ImportarFicheros(ficheros);
}

// Imports the chosen files in order and stops at the first file that is not an application file,
// or at the first store error. Files whose names break the naming rule are skipped and the import
// goes on. It returns false only after an error; a stop at a foreign file still returns true.
bool TUPanel::ImportarFicheros(const QStringList &ficheros)
{
    bool completa = true;
    // What stopped the import at the file `actual`: with several files chosen, the user is told
    // which one and why, and which of the others were not reached.
    QString parada;
    QStringList nombresRechazados;
    qsizetype actual = 0;
    try {
        for (; actual < ficheros.size(); ++actual) {
            const QString &fichero = ficheros.at(actual);
            const QFileInfo info(fichero);
            // mid(1) drops the extension's leading character, since suffix has no dot, and the
            // case-insensitive compare accepts exports written in capitals. A positive version
            // result, an older file, is not refused here.
            if (info.suffix().compare(ProgramConstants::GetExtension().mid(1), Qt::CaseInsensitive) != 0
                || AlmacenSolicitudes::ComprobarVersionFichero(fichero) < 0) {
                parada = QStringLiteral("El fitxer no és un fitxer de dades de l'aplicació TAVEX 2019.");
                break;
            }
            QString nombre = info.completeBaseName();
            bool omitir = !AlmacenSolicitudes::NombreValido(nombre);
            if (omitir)
                nombresRechazados << info.fileName();
            // The loop ends when the name is free, when the user agrees to overwrite, when the
            // file is that same application, or when the name prompt is cancelled. A typed name
            // goes through Existe again.
            while (!omitir && AlmacenSolicitudes::Existe(nombre)) {
                // The store compares names without regard to case: the application this file
                // would replace is the one of the store's spelling.
                nombre = AlmacenSolicitudes::NombreEnAlmacen(nombre);
                // A file chosen inside the store is already that application: nothing to import.
                if (AlmacenSolicitudes::MismoFichero(fichero, AlmacenSolicitudes::RutaFichero(nombre))) {
                    omitir = true;
                    break;
                }
                if (m_abiertas.Nombres().contains(nombre)) {
                    // Overwriting an open application would be undone by its form's next save.
                    Prompt::information(this, QStringLiteral("No es pot sobreescriure una sol·licitud mentre estigui oberta."));
                } else if (Prompt::question(this, QStringLiteral("Ja hi ha una sol·licitud amb el nom '") + nombre + QStringLiteral("'. Desitja sobreescriure-la?"))) {
                    // Breaking on Yes keeps a name that exists, so Importar overwrites that
                    // application.
                    break;
                }
                // After the open-application refusal or a No, another name is asked for.
                TForm4 pedir(this);
                // A cancelled prompt skips this file.
                omitir = Prompt::exec(&pedir) != QDialog::Accepted;
                nombre = pedir.Edit1();
            }
            // A skipped file, whether it was the same file or the prompt was cancelled, produces
            // no message.
            if (!omitir)
                AlmacenSolicitudes::Importar(fichero, nombre);
        }
    } catch (const EAppError &error) {
        completa = false;
        // actual still points at the failing file, because the for loop's increment never ran.
        parada = QStringLiteral("Ha succeït un error important els documents.\n") + QFileInfo(ficheros.at(actual)).fileName()
            + QStringLiteral(": ") + error.message();
    }
    // The list is refreshed before the messages, so the files that were imported are already
    // visible behind them.
    ListarSolicitudes();
    if (!nombresRechazados.isEmpty())
        Prompt::information(this, noImportados(QStringLiteral("el seu nom no pot ser el d'una sol·licitud (") + AlmacenSolicitudes::kReglaNombre + u')',
                                               nombresRechazados));
    if (!parada.isEmpty()) {
        QStringList noAlcanzados;
        // Files after the stopping one were never tried. For example, with 5 files and a stop at
        // index 1, the files at 2, 3 and 4 are named, and a stop at the last file names none.
        for (qsizetype i = actual + 1; i < ficheros.size(); ++i)
            noAlcanzados << QFileInfo(ficheros.at(i)).fileName();
        if (!noAlcanzados.isEmpty())
            parada += u'\n' + noImportados(QStringLiteral("la importació s'ha aturat en el fitxer ") + QFileInfo(ficheros.at(actual)).fileName(), noAlcanzados);
        Prompt::information(this, parada);
    }
    return completa;
}

void TUPanel::ExportarExecute()
{
    // The selection is checked before the folder dialog is shown; ExportarFicheros checks it
    // again, since it can also be called directly.
    if (SeleccionObligatoria().isEmpty())
        return;
    TSelDir dialogo(this);
    Prompt::exec(&dialogo);
    if (dialogo.Aceptado)
        ExportarFicheros(dialogo.Ruta());
}

bool TUPanel::ExportarFicheros(const QString &carpeta)
{
    const QString nombre = SeleccionObligatoria();
    if (nombre.isEmpty())
        return false;
    // For application "P" in folder C, the file is C/P plus the upper-case extension, and the
    // application's own folder goes to C/P.
    const QString extension = ProgramConstants::GetExtension().toUpper();
    // Anything already there, a link that leads nowhere too, is replaced only after its Yes.
    const auto escribirPermitido = [this](const QString &destino) {
        const QFileInfo info(destino);
        // A link that leads nowhere reports exists() as false but isSymLink() as true, so it still
        // needs the Yes.
        return (!info.exists() && !info.isSymLink())
            || Prompt::question(this, destino + QStringLiteral(" ja existeix. Desitja sobreescriure'l?"));
    };
    // A destination inside the store would overwrite or nest the application's own files.
    auto destinoAceptado = [&](const QString &fichero, const QString &destino) {
        try {
            AlmacenSolicitudes::ComprobarDestinoExportacion(nombre, fichero, destino);
            return true;
        } catch (const EAppError &error) {
            Prompt::information(this, error.message());
            return false;
        }
    };
    try {
        QString fichero = QDir(carpeta).filePath(nombre + extension);
        QString destino = QDir(carpeta).filePath(nombre);
        // The destination is checked before any overwrite question, so no Yes is asked for a place
        // that would be refused anyway.
        if (!destinoAceptado(fichero, destino))
            return false;
        // Refusing the overwrite offers another name instead of ending the export.
        if (!escribirPermitido(fichero)) {
            const QString elegido = OtroNombreExportacion(fichero, extension);
            if (elegido.isEmpty())
                return false;
            const QFileInfo info(elegido);
            // The folder copy goes beside the chosen file, under that file's base name.
            destino = info.dir().filePath(info.completeBaseName());
            fichero = destino + extension;
            if (!destinoAceptado(fichero, destino))
                return false;
            // The dialog asked only about the name the user typed; the file written carries the
            // extension in capitals, and when that is another file of theirs it is asked about here.
            if (!AlmacenSolicitudes::MismoFichero(elegido, fichero) && !escribirPermitido(fichero))
                return false;
        }
        // The application's files go into an existing folder of that name only after its own Yes.
        const bool conCarpeta = !QFileInfo::exists(AlmacenSolicitudes::RutaCarpeta(nombre)) || escribirPermitido(destino);
        // An empty folder path makes Exportar write the file without the folder.
        AlmacenSolicitudes::Exportar(nombre, fichero, conCarpeta ? destino : QString());
        if (!conCarpeta) {
            Prompt::information(this, QStringLiteral("S'ha exportat el fitxer %1, però no la carpeta de la sol·licitud: "
                                                     "la carpeta %2 ja existeix i no s'ha sobreescrit.")
                                          .arg(fichero, destino));
            // false reports the partial export even though the file was written.
            return false;
        }
        return true;
    } catch (const EAppError &error) {
        // Store errors are shown here and not rethrown, so the caller simply receives false.
        Prompt::information(this, QStringLiteral("Ha succeït un error exportant els documents.\n") + error.message());
        return false;
    }
}

QString TUPanel::OtroNombreExportacion(QString sugerido, const QString &extension)
{
    // The save dialog is shown again until the user cancels, which gives an empty name, or picks a
    // name whose base, up to its last suffix, is a valid application name.
    for (;;) {
        const QString elegido = Prompt::current().saveFileName(this, QStringLiteral("Exportar"), sugerido,
                                                               QStringLiteral("Fitxers ORDAX (*%1)").arg(extension));
        const QFileInfo info(elegido);
        if (elegido.isEmpty() || AlmacenSolicitudes::NombreValido(info.completeBaseName()))
            return elegido;
        Prompt::information(this, QStringLiteral("No es pot exportar amb el nom \"%1\": sense l'extensió, ha de ser un nom de sol·licitud (no buit, ")
                                      .arg(info.fileName())
                                      + AlmacenSolicitudes::kReglaNombre + QStringLiteral(")."));
        // The refused name is offered again so that the user can edit it.
        sugerido = elegido;
    }
}
