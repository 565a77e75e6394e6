// Binding the rules to the form's controls, and the rules of the edit fields.
#include "form/ReglasCampos.h"

#include "core/AppError.h"
#include "core/Fechas.h"
#include "core/Mensajes.h"
#include "core/Numeros.h"
#include "core/Textos.h"
#include "core/Validadores.h"
#include "form/FiltroTeclas.h"
#include "form/Presupuesto.h"
#include "form/SumasCampos.h"
#include "framework/Guarded.h"
#include "framework/Prompt.h"
#include "framework/TKWEditEx.h"
#include "framework/TMemoEx.h"
#include "shell/CodigoPostal.h"
#include "shell/TFAyuda00.h"

#include <QKeyEvent>
#include <QTextBlock>

namespace {

QString textoDe(const QString &codigo)
{
    // Every message shown from a code is fetched through ObtenerMensaje with "cat".
    return ObtenerMensaje(codigo, QStringLiteral("cat"));
}

// The size of the help window of each help context, or nothing for a context without one.
std::optional<QSize> tamanoAyuda(int n)
{
    // An explicit case wins over the range: 11 gets 328 by 260 though it is below 12, 40 falls to
    // the default 328 by 205, and 32 or 57 get no window although they lie in the range.
    switch (n) {
    case 11: case 31: return QSize(328, 260);
    case 14: case 22: return QSize(410, 250);
    case 17: case 30: return QSize(350, 340);
    case 19: return QSize(350, 300);
    case 23: return QSize(450, 430);
    case 24: case 26: case 29: case 65: return QSize(450, 350);
    case 27: case 28: case 36: case 37: return QSize(350, 295);
    case 53: case 54: return QSize(600, 400);
    case 32: case 33: case 34: case 35: case 57: case 59: case 60: return std::nullopt;
    default:
        if (n >= 12 && n <= 64)
            return QSize(328, 205);
        return std::nullopt;
    }
}

// The memo keeps at most this many lines; at the limit Return inserts none.
constexpr int kLineasMemoria = 25;

// It is installed only on the memo, so `watched` is that memo. A Return or Enter key press is
// swallowed once the document already holds the limit of blocks; every other event passes on.
class RetornoEnLimite final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        return (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
               && static_cast<TMemoEx *>(watched)->document()->blockCount() >= kLineasMemoria;
    }
};

} // namespace

ReglasCampos::ReglasCampos(QWidget *formulario, Servicios servicios)
    : QObject(formulario)
    , m_formulario(formulario)
    , m_servicios(std::move(servicios))
{
    // Without a focusing service, the field simply takes the focus; rechazar and the end-date
    // check both go through this service.
    if (!m_servicios.enfocar)
        m_servicios.enfocar = [](QWidget *control) { control->setFocus(Qt::OtherFocusReason); };
    // Each step looks its controls up by name, and a name that finds no control is skipped.
    enlazarEntradas();
    enlazarSalidas();
    enlazarCambios();
    enlazarCasillas();
    enlazarBotones();
}

QString ReglasCampos::texto(const QString &nombre) const
{
    // The empty text is returned for a name that gives no QLineEdit.
    const auto *campo = control<QLineEdit>(nombre);
    return campo ? campo->text() : QString();
}

void ReglasCampos::Salir(QWidget *campo)
{
    // A field without a registered exit rule gets an empty function from the hash, which tests
    // false, so nothing runs.
    if (const auto regla = m_salidas.value(campo))
        regla();
}

void ReglasCampos::rechazar(QLineEdit *campo, const QString &mensaje)
{
    // The message comes first; then the field is emptied and the focus returns to it through the
    // focusing service.
    Prompt::information(m_formulario, mensaje);
    campo->clear();
    m_servicios.enfocar(campo);
}

void ReglasCampos::mostrarAyuda(int alto, int ancho, const QString &fichero, QWidget *propietario)
{
    // A missing or unreadable help page is not worth a message: the window is simply not shown.
    try {
        TFAyuda00::MostrarSiExiste(propietario, alto, ancho, fichero);
    } catch (const EAppError &) {
    }
}

void ReglasCampos::ayudaAlEntrar(TKWEditEx *campo)
{
    // Help opens only for an empty field, so coming back to a filled field shows none.
    if (campo->text().isEmpty())
        ayudaDelCampo(campo, campo->HelpContext());
}

void ReglasCampos::ayudaAlEntrar(TMemoEx *campo)
{
    if (campo->toPlainText().isEmpty())
        ayudaDelCampo(campo, campo->HelpContext());
}

// The help is modal: opened while the focus is still arriving in the field, the window's other followers
// of the focus would see the field only after the help had closed, with no window active, and move the
// focus on to the next control. It opens once the focus has arrived, if the field still holds its window's focus.
void ReglasCampos::ayudaDelCampo(QWidget *campo, int contexto)
{
    const auto tamano = tamanoAyuda(contexto);
    if (!tamano)
        return;
    QMetaObject::invokeMethod(
        campo,
        [this, campo, alto = tamano->height(), ancho = tamano->width(), contexto] {
            if (campo->window()->focusWidget() == campo)
                mostrarAyuda(alto, ancho, QStringLiteral("ajuda%1.rvf").arg(contexto), m_formulario);
        },
        Qt::QueuedConnection);
}

void ReglasCampos::enlazarEntradas()
{
    // These fields only get their help on entry; their exit rules, if any, are bound in
    // enlazarSalidas.
    const QStringList soloAyuda = {
        "solnombre", "solemp", "solproject", "dadesdirecc", "dadessigla", "dadesexertanc", "dadgfini", "dadgffin",
        "dadesgdirecc", "dadespersocont", "dadesConTecnic", "dadesreplegalnom", "dadesreplegalcognom1",
        "dadesreplegalcognom2", "dadespersocontnom", "dadespersocontcognom1", "dadespersocontcognom2",
        "dadesConTecnicnom", "dadesConTecniccognom1", "dadesConTecniccognom2", "dadesEmailTecnic",
        "dataprimeracontratacio", "dadescorreo", "dadesweb", "dadescorreoreplegal", "prestotproj",
        // The jobs fields: their amount rules are the budget's.
        "lloctreballinici", "lloctreballfin", "llocstreball1", "llocstreball2", "costsalarial1", "costsalarial2"};
    for (const QString &nombre : soloAyuda) {
        if (auto *campo = control<TKWEditEx>(nombre))
            connect(campo, &TKWEditEx::entered, this, [this, campo] { ayudaAlEntrar(campo); });
    }
    // The user edits a plain number: thousands dots and a ",00" go when the field is entered.
    QStringList importes = {"solimport", "dadesact", "dadesplantilla", "dadesact1", "dadesdespesard", "dadesfactinter",
                            "importremuneracio", "dadesfac", "dadesporccapital", "porcllocs1", "porcllocs2",
                            "porccontractes1", "porccontractes2", "porcpersonal1", "porcpersonal2", "procdones1",
                            "procdones2"};
    importes << Presupuesto::Numerados("fitxempacplan", 4) << Presupuesto::Numerados("fitxempacfact", 4);
    for (const QString &nombre : importes) {
        if (auto *campo = control<TKWEditEx>(nombre))
            connect(campo, &TKWEditEx::entered, this, [this, campo] {
                ayudaAlEntrar(campo);
                // The help check sees the text as it was entered, before NormalizarImporte
                // rewrites it for editing.
                campo->setText(NormalizarImporte(campo->text()));
            });
    }
    if (auto *memoria = control<TMemoEx>(QStringLiteral("memoria")))
        connect(memoria, &TMemoEx::entered, this, [this, memoria] { ayudaAlEntrar(memoria); });
    if (auto *nif = control<TKWEditEx>(QStringLiteral("solnif")))
        connect(nif, &TKWEditEx::entered, this, [this, nif] { m_nifAnterior = nif->text(); });

    QStringList teclasImporte = {"solimport", "importremuneracio", "dadesfac", "dadesact", "dadesplantilla",
                                 "dadesporccapital", "dadesdespesard", "dadesfactinter", "prestotproj", "totcostsub",
                                 "da1", "da2", "inv1", "inv2", "lloctreballinici", "lloctreballfin", "llocstreball1",
                                 "llocstreball2", "costsalarial1", "costsalarial2", "porcllocs1", "porcllocs2",
                                 "porccontractes1", "porccontractes2", "porcpersonal1", "porcpersonal2", "procdones1",
                                 "procdones2"};
    teclasImporte << Presupuesto::Numerados("fitxempacplan", 4) << Presupuesto::Numerados("fitxempacfact", 4)
                  << Presupuesto::Numerados("fitxempacpar", 4) << Presupuesto::Numerados("pre", 4) << Presupuesto::Numerados("rd", 5)
                  << Presupuesto::Numerados("fpropi", 3) << Presupuesto::Numerados("fprivat", 7);
    const QList<std::pair<QStringList, FiltroTeclas::Tipo>> filtros = {
        {teclasImporte, FiltroTeclas::Tipo::Importe},
        {{"soldiaf", "dadescp", "dadestel", "dadesfax", "dadesexertanc", "anyf", "dadgnemp", "dadesgcp", "dadestelfmobil"},
         FiltroTeclas::Tipo::Digitos},
        {{"dadgfini", "dadgffin", "dataprimeracontratacio"}, FiltroTeclas::Tipo::Fecha},
    };
    // Every listed field gets the key filter of its kind; a name without a line edit on the form
    // is skipped.
    for (const auto &[nombres, tipo] : filtros) {
        for (const QString &nombre : nombres) {
            if (auto *campo = control<QLineEdit>(nombre))
                FiltroTeclas::instalar(campo, tipo);
        }
    }
}

void ReglasCampos::alSalir(const QString &nombre, std::function<void(TKWEditEx *)> regla)
{
    auto *campo = control<TKWEditEx>(nombre);
    if (!campo)
        return;
    // The rule is stored per field and wrapped in runGuarded with the form, so Salir can run it
    // both from the exit signal and directly. A second rule for the same field replaces the first.
    m_salidas.insert(campo, [this, campo, regla] { runGuarded(m_formulario, [&] { regla(campo); }); });
    connect(campo, &TKWEditEx::exited, this, [this, campo] { Salir(campo); });
}

void ReglasCampos::enlazarSalidas()
{
    // A rule judging the text with a validator that gives a message code.
    using Validador = std::function<bool(QString &texto, QString &codigo)>;
    // Builds an exit rule from a validator. An empty field is left alone. An accepted text is
    // written back as the validator left it, since it may rewrite it. A refused text shows the
    // message of the returned code and is cleared.
    const auto validado = [this](Validador validar) {
        return [this, validar](TKWEditEx *campo) {
            QString texto = campo->text();
            QString codigo;
            if (texto.isEmpty())
                return;
            if (validar(texto, codigo))
                campo->setText(texto);
            else
                rechazar(campo, textoDe(codigo));
        };
    };

    // The DNI field is passed through RellenaCeros with a length of 9 on every exit.
    alSalir(QStringLiteral("soldni"), [](TKWEditEx *campo) { campo->setText(RellenaCeros(campo->text(), 9)); });
    alSalir(QStringLiteral("solnif"), [this](TKWEditEx *campo) { salirNif(campo); });
    alSalir(QStringLiteral("dadescp"), [this](TKWEditEx *campo) { salirCodigoPostal(campo, "dadesmunici", "dadescomarca"); });
    alSalir(QStringLiteral("dadesgcp"), [this](TKWEditEx *campo) { salirCodigoPostal(campo, "dadesgmunicipi", "dadesgcomarca"); });
    alSalir(QStringLiteral("soldiaf"), [this](TKWEditEx *campo) { salirDia(campo); });
    // Only these two amounts also check their length against the field's maximum length; the
    // others below check only the amount.
    alSalir(QStringLiteral("solimport"), [this](TKWEditEx *campo) { salirImporte(campo, true); });
    alSalir(QStringLiteral("prestotproj"), [this](TKWEditEx *campo) { salirImporte(campo, true); });
    for (const QString &nombre : QStringList{"importremuneracio", "dadesfac", "dadesact", "dadesdespesard", "dadesfactinter"}
                                     + Presupuesto::Numerados("fitxempacfact", 4))
        alSalir(nombre, [this](TKWEditEx *campo) { salirImporte(campo, false); });
    // The staff field and the four fitxempacplan fields share the vPlantilla rule.
    for (const QString &nombre : QStringList{"dadesplantilla"} + Presupuesto::Numerados("fitxempacplan", 4))
        alSalir(nombre, validado(vPlantilla));
    for (const QString &nombre : Presupuesto::Numerados("fitxempacpar", 4))
        alSalir(nombre, [this](TKWEditEx *campo) { salirParticipacion(campo); });
    for (const QString nombre : {"dadesporccapital", "porcllocs1", "porcllocs2", "porccontractes1", "porccontractes2",
                                  "porcpersonal1", "porcpersonal2", "procdones1", "procdones2"})
        alSalir(nombre, [this](TKWEditEx *campo) { salirPorcentaje(campo); });
    for (const QString nombre : {"dadescorreo", "dadescorreoreplegal", "dadesEmailTecnic"}) {
        // The address is refused without the focus going through the page.
        alSalir(nombre, [this](TKWEditEx *campo) {
            QString codigo;
            if (campo->text().isEmpty() || vCorreo(campo->text(), codigo))
                return;
            Prompt::information(m_formulario, textoDe(codigo));
            campo->clear();
            campo->setFocus(Qt::OtherFocusReason);
        });
    }
    const auto telefono = validado([](QString &t, QString &c) { return vTelefono(t, c); });
    alSalir(QStringLiteral("dadestel"), telefono);
    alSalir(QStringLiteral("dadestelfmobil"), telefono);
    alSalir(QStringLiteral("dadesfax"), validado([](QString &t, QString &c) { return vFax(t, c); }));
    alSalir(QStringLiteral("dadesexertanc"), [this](TKWEditEx *campo) {
        QString codigo;
        if (campo->text().isEmpty() || vAnyoRango(campo->text(), kAnyoCierreDesde, kAnyoCierreHasta, codigo))
            return;
        // The message carries the range as "#añoa" and "#añob"; both are replaced with
        // kAnyoCierreDesde and kAnyoCierreHasta before it is shown.
        rechazar(campo, textoDe(codigo)
                            .replace(QStringLiteral("#añoa"), QString::number(kAnyoCierreDesde))
                            .replace(QStringLiteral("#añob"), QString::number(kAnyoCierreHasta)));
    });
    alSalir(QStringLiteral("anyf"), [this](TKWEditEx *campo) {
        QString codigo;
        if (campo->text().isEmpty() || vAnyo(campo->text(), kAnyoInicio, codigo))
            return;
        // Here a single "#año" becomes kAnyoInicio followed by a full stop.
        rechazar(campo, textoDe(codigo).replace(QStringLiteral("#año"), QString::number(kAnyoInicio) + u'.'));
    });
    for (const QString nombre : {"dadgfini", "dadgffin", "dataprimeracontratacio"})
        alSalir(nombre, [this](TKWEditEx *campo) { salirFecha(campo); });
}

void ReglasCampos::salirNif(TKWEditEx *campo)
{
    // The identifier is padded before it is compared with the one at entry, so an unchanged,
    // already padded identifier asks nothing.
    if (!campo->text().isEmpty())
        campo->setText(RellenaCeros(campo->text(), 9));
    const QString nif = campo->text();
    // An empty identifier has no company to ask about.
    if (nif.isEmpty() || nif == m_nifAnterior || !m_servicios.obtenerDatosEmpresa)
        return;
    // The reply may come long after, the user working on meanwhile: the question comes then.
    m_servicios.obtenerDatosEmpresa(nif, [this, nif] {
        runGuarded(m_formulario, [this, &nif] {
            // Loading happens only after the user confirms, and only when a loading service was
            // given.
            if (Prompt::confirmation(m_formulario, QStringLiteral("Vol carregar les dades de l'empresa amb NIF ") + nif + u'?')
                && m_servicios.cargarDatosEmpresa)
                m_servicios.cargarDatosEmpresa();
        });
    });
}

void ReglasCampos::salirCodigoPostal(TKWEditEx *campo, const QString &municipio, const QString &comarca)
{
    const QString codigo = campo->text();
    if (codigo.isEmpty())
        return;
    static const QStringList kProvincias = {"08", "17", "25", "43"};
    // The first two characters must be one of the four listed prefixes: "08001" passes, while
    // "28001" is refused before any other check.
    if (!kProvincias.contains(codigo.left(2))) {
        rechazar(campo, QStringLiteral("El codi postal ha de començar per 08, 17, 25 o 43."));
        return;
    }
    QString mensaje;
    if (!vCodigoPostal(codigo, mensaje)) {
        rechazar(campo, textoDe(mensaje));
        return;
    }
    QString nombreMunicipio;
    QString nombreComarca;
    // BuscarMunicipio fills the town and county names and returns a count. The not-found message
    // shows only when fewer than two matched and both names stayed empty. The two fields are set
    // either way, so a failed search empties them.
    const int encontrados = BuscarMunicipio(m_formulario, codigo, nombreMunicipio, nombreComarca);
    if (encontrados < 2 && nombreMunicipio.isEmpty() && nombreComarca.isEmpty())
        Prompt::information(m_formulario, QStringLiteral("No s'ha trobat cap codi amb aquesta numeració"));
    if (auto *campoMunicipio = control<QLineEdit>(municipio))
        campoMunicipio->setText(nombreMunicipio);
    if (auto *campoComarca = control<QLineEdit>(comarca))
        campoComarca->setText(nombreComarca);
}

void ReglasCampos::salirDia(TKWEditEx *campo)
{
    QString codigo;
    if (campo->text().isEmpty())
        return;
    // Only a valid day goes on to the cross-check with the month, which needs both fields filled.
    if (!vDia(campo->text(), codigo)) {
        rechazar(campo, textoDe(codigo));
        return;
    }
    comprobarMesYDia();
}

void ReglasCampos::comprobarMesYDia()
{
    auto *dia = control<TKWEditEx>(QStringLiteral("soldiaf"));
    const QString mes = texto(QStringLiteral("solmesf"));
    QString codigo;
    if (!dia || dia->text().isEmpty() || mes.isEmpty())
        return;
    // Day and month are checked together in the year kAnyoInicio. When they don't fit, the day
    // field is the one cleared, even when a month change triggered the check.
    if (!vFechaMes(dia->text(), mes, QString::number(kAnyoInicio), QStringLiteral("cat"), codigo))
        rechazar(dia, textoDe(codigo));
}

void ReglasCampos::salirImporte(TKWEditEx *campo, bool conMaximo)
{
    QString importe = campo->text();
    QString codigo;
    if (importe.isEmpty())
        return;
    // vImporte may rewrite the text, and the rewritten amount goes into the field before the
    // length check, which measures that form.
    if (!vImporte(importe, codigo)) {
        rechazar(campo, textoDe(codigo));
        return;
    }
    campo->setText(importe);
    QString mensaje;
    // The length message comes back from vLongitudMaxima as text, not as a code, so it is shown as
    // it is.
    if (conMaximo && !vLongitudMaxima(importe, campo->MaxLength(), mensaje))
        rechazar(campo, mensaje);
}

void ReglasCampos::salirPorcentaje(TKWEditEx *campo)
{
    QString codigo;
    if (campo->text().isEmpty())
        return;
    // A valid percentage is reformatted by reading it as a real and writing it as an amount.
    if (vPorcentaje(campo->text(), codigo))
        campo->setText(RealAImporte(TextoAReal(campo->text())));
    else
        rechazar(campo, textoDe(codigo));
}

void ReglasCampos::salirParticipacion(TKWEditEx *campo)
{
    salirPorcentaje(campo);
    // The sum is in hundredths, so 100 * 100 is exactly 100 %. With shares of 60,00 and 50,00 the
    // sum is 11000, and the field just left is cleared. The check also runs after salirPorcentaje
    // refused the field, then without its value.
    if (SumasCampos::SumaParticipaciones(m_formulario) > 100 * 100)
        rechazar(campo, QStringLiteral("No pot superar el 100% de la participació."));
}

void ReglasCampos::salirFecha(TKWEditEx *campo)
{
    auto *inicio = control<TKWEditEx>(QStringLiteral("dadgfini"));
    auto *fin = control<TKWEditEx>(QStringLiteral("dadgffin"));
    // The duration is recomputed on every path except the one where the end date is cleared for
    // being earlier.
    const auto duracion = [this] { SumasCampos::CalcularDuracion(m_formulario); };
    QString fecha = campo->text();
    QString codigo;
    if (fecha.isEmpty()) {
        duracion();
        return;
    }
    if (!ValidaFecha1900(fecha, codigo)) {
        rechazar(campo, textoDe(codigo));
        duracion();
        return;
    }
    campo->setText(fecha);
    // After this refusal the start field is empty, so the test below recomputes the duration and
    // returns.
    if (campo == inicio && TextoAFecha(fecha).year() != kAnyoInicio)
        rechazar(campo, QStringLiteral("La data d'inici ha de ser de l'any 2019."));
    if (!inicio || !fin || inicio->text().isEmpty() || fin->text().isEmpty()) {
        duracion();
        return;
    }
    // When the start comes after the end, the end date is cleared and focused, whichever of the
    // two fields was left.
    if (TextoAFecha(inicio->text()) > TextoAFecha(fin->text())) {
        Prompt::information(m_formulario, QStringLiteral("La data d'acabament ha de ser posterior a la data d'inici."));
        fin->clear();
        m_servicios.enfocar(fin);
    } else {
        duracion();
    }
}

void ReglasCampos::enlazarCambios()
{
    // Each destination is rebuilt whenever one of its sources changes: a single source is copied,
    // and three are joined with UneNombre as a name and two surnames.
    const QList<std::pair<QString, QStringList>> copias = {
        {"dadesnom", {"solemp"}},
        {"dadesdni", {"solnif"}},
        {"solinvpre", {"totcostsub"}},
        {"solnombre", {"dadesreplegalnom", "dadesreplegalcognom1", "dadesreplegalcognom2"}},
        {"dadesreplegal", {"dadesreplegalnom", "dadesreplegalcognom1", "dadesreplegalcognom2"}},
        {"dadespersocont", {"dadespersocontnom", "dadespersocontcognom1", "dadespersocontcognom2"}},
        {"dadesConTecnic", {"dadesConTecnicnom", "dadesConTecniccognom1", "dadesConTecniccognom2"}},
    };
    for (const auto &[destino, origenes] : copias) {
        auto *campoDestino = control<QLineEdit>(destino);
        if (!campoDestino)
            continue;
        const auto copiar = [this, campoDestino, origenes] {
            QStringList partes;
            for (const QString &origen : origenes)
                partes << texto(origen);
            // Every list above holds one or three sources, which this choice relies on.
            campoDestino->setText(partes.size() == 1 ? partes.front() : UneNombre(partes[0], partes[1], partes[2]));
        };
        for (const QString &origen : origenes) {
            if (auto *campo = control<TKWEditEx>(origen))
                connect(campo, &TKWEditEx::changed, this, copiar);
        }
    }
    // A month change re-checks the day against it, so a change to either field can clear the day.
    if (auto *mes = control<TKWEditEx>(QStringLiteral("solmesf")))
        connect(mes, &TKWEditEx::changed, this, [this] { runGuarded(m_formulario, [this] { comprobarMesYDia(); }); });
    if (auto *memoria = control<TMemoEx>(QStringLiteral("memoria"))) {
        // The key filter is parented to the memo, so it lives as long as the memo does.
        memoria->installEventFilter(new RetornoEnLimite(memoria));
        connect(memoria, &TMemoEx::textChanged, this, [this, memoria] { cambioMemoria(memoria); });
    }
    for (const QString &nombre : Presupuesto::Numerados("fitxempac", 4)) {
        if (auto *accionista = control<TKWEditEx>(nombre))
            connect(accionista, &TKWEditEx::changed, this, [this, accionista] {
                runGuarded(m_formulario, [&] { cambioAccionista(accionista); });
            });
    }
}

void ReglasCampos::cambioMemoria(TMemoEx *memo)
{
    QTextDocument *documento = memo->document();
    if (documento->blockCount() > kLineasMemoria) {
        // Example: with 27 blocks, the cursor goes to the end of block index 24, the 25th line,
        // and selects to the document end, removing the two extra lines and the breaks before
        // them.
        QTextCursor cursor(documento->findBlockByNumber(kLineasMemoria - 1));
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText(); // runs this rule again, now within the limit
        return;
    }
    // C_151 holds "1" while the memo has any text and is empty otherwise.
    if (auto *marca = control<QLineEdit>(QStringLiteral("C_151")))
        marca->setText(memo->toPlainText().isEmpty() ? QString() : QStringLiteral("1"));
}

void ReglasCampos::cambioAccionista(TKWEditEx *accionista)
{
    const bool conAccionista = !accionista->text().isEmpty();
    // Every edit field of the form whose ObligadoSi is this shareholder field is enabled and cream
    // while the shareholder is filled, and disabled and grey while it is empty.
    for (TKWEditEx *campo : m_formulario->findChildren<TKWEditEx *>()) {
        if (campo->ObligadoSi() != accionista)
            continue;
        campo->setEnabled(conAccionista);
        campo->SetColor(conAccionista ? TColor::Cream : TColor::Grey);
        if (!conAccionista) {
            // A dependent field that is disabled is emptied and its exit rule run, so that rule
            // sees the emptied text.
            campo->clear();
            Salir(campo);
        }
    }
}
