// Locking a submitted application, unlocking it for editing, and showing its submission code.
#include "form/TFMRQTCoop.h"

#include "core/AppError.h"
#include "core/ProgramConstants.h"
#include "form/Catalogo.h"
#include "framework/EntornoSolicitud.h"
#include "framework/TCheckBoxEx.h"
#include "framework/TColor.h"
#include "framework/TComboBoxExt.h"
#include "framework/TKWEditEx.h"
#include "framework/TMemoEx.h"
#include "framework/TablaGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>

namespace {

// The code fields are this prefix followed by 1 to kCamposCodigo, e.g. `codVORIK_S_7`.
const QString kPrefijoCodigo = QStringLiteral("codVORIK_S_");
const QString kImagenCodigo = QStringLiteral("IcodVORIK_S_1");
// Locking leaves this button enabled, so the user can always go back to editing.
const QString kBteditar = QStringLiteral("Bteditar");
constexpr int kCamposCodigo = 20;

// Function-local statics: each stays empty until its Instalar routine runs, and the routines below
// test for that.
std::function<void()> &dialogoErrorCodigo()
{
    static std::function<void()> dialogo;
    return dialogo;
}

DibujoCodigoBarras &codigoBarras()
{
    static DibujoCodigoBarras dibujo;
    return dibujo;
}

// Every control has its enabled state set, but only controls that FieldComponent::of recognises
// take the colour.
void ponerEstado(QWidget *control, bool habilitado, int color)
{
    control->setEnabled(habilitado);
    if (FieldComponent *campo = FieldComponent::of(control))
        campo->SetColor(color);
}

// Locking turns these control kinds white as well as disabling them.
bool esCampoOBoton(const QWidget *control)
{
    return qobject_cast<const QLineEdit *>(control) || qobject_cast<const QPlainTextEdit *>(control)
        || qobject_cast<const QCheckBox *>(control) || qobject_cast<const QComboBox *>(control);
}

// Any code field the form does not have is skipped, so a form with fewer than kCamposCodigo fields
// still works.
void mostrarEnCamposCodigo(TFSolicitud *formulario, const QString &texto)
{
    for (int n = 1; n <= kCamposCodigo; ++n) {
        if (auto *campo = formulario->findChild<QLineEdit *>(kPrefijoCodigo + QString::number(n)))
            campo->setText(texto);
    }
}

// The barcode the agency reads is the printed one; the form's picture is only there to be seen. It
// shows what of the symbol fits in it, and stays blank for a code the symbology cannot encode (a
// file imported from elsewhere), so that the application still opens and can be edited. Printing
// refuses both.
QImage imagenEnPantalla(const QString &codigo)
{
    try {
        return CodigoBarras(TextoCodigoBarras(codigo), kTamanoCodigoBarras);
    } catch (const EAppError &) {
        return QImage();
    }
}

// Without a current application environment, the Editar state is left as it is.
void habilitarEditar(bool habilitado)
{
    if (EntornoSolicitud *entorno = EntornoSolicitud::current())
        entorno->SetEditarHabilitado(habilitado);
}

} // namespace

// Locking: text fields, memos, check boxes and combos go disabled and white. Every push button
// except Bteditar, and every grid and toolbar, are disabled. Other controls are left untouched.
void BloquearFormulario(TFSolicitud *formulario)
{
    for (QWidget *control : formulario->ObtenerControles(formulario)) {
        if (esCampoOBoton(control))
            ponerEstado(control, false, TColor::White);
        else if (qobject_cast<QPushButton *>(control) && control->objectName() != kBteditar)
            control->setEnabled(false);
        else if (qobject_cast<TablaGrid *>(control) || qobject_cast<QToolBar *>(control))
            control->setEnabled(false);
    }
}

void TFMRQTCoop::DesbloquearFormulario()
{
    // Set when `projsubsector` is visited and read at BitBtnprojsubsector. The button's state is
    // right only when ObtenerControles yields the field before the button.
    bool conSubsector = false;
    for (QWidget *control : ObtenerControles(this)) {
        const QString nombre = control->objectName();
        if (auto *edit = qobject_cast<TKWEditEx *>(control)) {
            // The code fields keep showing the submission code and are never unlocked here.
            if (nombre.startsWith(kPrefijoCodigo))
                continue;
            const Catalogo::Elemento *elemento = Catalogo::buscar(nombre.toUtf8().constData());
            // A field counts as white when the catalogue marks it Blanco or its Tag is 10.
            const bool blanco = (elemento && (elemento->opciones & Catalogo::Blanco)) || edit->Tag() == 10;
            // This test comes before the white one. A field conditioned on a line edit is enabled
            // and cream only while that edit holds text; with the edit empty it is disabled and
            // grey.
            if (auto *condicion = qobject_cast<QLineEdit *>(edit->ObligadoSi())) {
                const bool aplica = !condicion->text().isEmpty();
                ponerEstado(edit, aplica, aplica ? TColor::Cream : TColor::Grey);
            } else if (blanco) {
                ponerEstado(edit, false, TColor::White);
            } else if (nombre == QLatin1String("dadesporccapital") || nombre == QLatin1String("dadgnemp")) {
                ponerEstado(edit, false, TColor::Grey);
            } else if (nombre == QLatin1String("projsubsector")) {
                // The sub-sector field itself stays disabled. It is cream when filled and grey
                // when empty, and its lookup button follows the same condition.
                conSubsector = !edit->text().isEmpty();
                ponerEstado(edit, false, conSubsector ? TColor::Cream : TColor::Grey);
            } else if (nombre == QLatin1String("projambit")) {
                ponerEstado(edit, false, TColor::Cream);
            } else {
                ponerEstado(edit, true, TColor::Cream);
            }
        } else if (auto *memo = qobject_cast<TMemoEx *>(control)) {
            // A conditioned memo stays disabled and grey; any other memo becomes editable and
            // cream.
            const bool condicionada = memo->ObligadoSi();
            ponerEstado(memo, !condicionada, condicionada ? TColor::Grey : TColor::Cream);
        } else if (qobject_cast<TCheckBoxEx *>(control) || qobject_cast<TComboBoxExt *>(control)) {
            ponerEstado(control, true, TColor::Cream);
        } else if (qobject_cast<QPushButton *>(control)) {
            if (nombre == QLatin1String("BitBtnprojsubsector"))
                control->setEnabled(conSubsector);
            else if (nombre != kBteditar)
                control->setEnabled(true);
        } else if (qobject_cast<TablaGrid *>(control) || qobject_cast<QToolBar *>(control)) {
            control->setEnabled(true);
        }
    }
    // The loop sets each control by its kind alone. The type states and the check-box dependencies
    // are applied afterwards so that they override it, and reordering these calls would undo them.
    RestablecerTipologia();
    AplicarDependencias();
}

void TFMRQTCoop::AplicarDependencias()
{
    // Unlocking sets these fields by their kind alone; they follow their boxes again, as the boxes'
    // own rules would leave them, keeping what they hold.
    struct Dependencia
    {
        const char *casilla;
        const char *campo;
        int colorApagado;
    };
    constexpr Dependencia kDependencias[] = {
        {"sol41", "observacions1", TColor::White},
        {"mesura10", "altres_mesures", TColor::Grey},
    };
    for (const Dependencia &d : kDependencias) {
        auto *casilla = findChild<QCheckBox *>(QString::fromLatin1(d.casilla));
        QWidget *campo = findChild<QWidget *>(QString::fromLatin1(d.campo));
        // Only a field that is a RequiredField can carry the required flag; a missing box or field
        // leaves that pair as it is.
        auto *obligado = dynamic_cast<RequiredField *>(campo);
        if (!casilla || !obligado)
            continue;
        const bool marcada = casilla->isChecked();
        // For example, with `sol41` unchecked, `observacions1` becomes disabled, white and not
        // required. With `mesura10` unchecked, `altres_mesures` becomes disabled and grey instead.
        ponerEstado(campo, marcada, marcada ? TColor::Cream : d.colorApagado);
        obligado->SetObligado(marcada);
    }
}

void MostrarCodigo(TFSolicitud *formulario, const QString &codigo)
{
    if (auto *imagen = formulario->findChild<QLabel *>(kImagenCodigo)) {
        // The label is made visible even when the picture is null, for an unencodable code or with
        // no drawing installed.
        imagen->setVisible(true);
        imagen->setPixmap(QPixmap::fromImage(imagenEnPantalla(codigo)));
    }
    MostrarCodigoSinBarras(formulario, codigo);
}

void MostrarCodigoSinBarras(TFSolicitud *formulario, const QString &codigo)
{
    // Every code field shows the same text; a code "123" shows as "TAVEX 123". Editar is then
    // offered.
    mostrarEnCamposCodigo(formulario, QStringLiteral("TAVEX ") + codigo);
    habilitarEditar(true);
}

void BorrarCodigo(TFSolicitud *formulario)
{
    // The picture is only hidden, not cleared; the next MostrarCodigo replaces it.
    if (auto *imagen = formulario->findChild<QLabel *>(kImagenCodigo))
        imagen->setVisible(false);
    mostrarEnCamposCodigo(formulario, QString());
    habilitarEditar(false);
}

void MostrarErrorCodigo()
{
    // Nothing happens when no dialog has been installed.
    if (const auto &dialogo = dialogoErrorCodigo())
        dialogo();
}

void InstalarDialogoErrorCodigo(std::function<void()> dialogo)
{
    dialogoErrorCodigo() = std::move(dialogo);
}

void InstalarCodigoBarras(DibujoCodigoBarras dibujo)
{
    codigoBarras() = std::move(dibujo);
}

QImage CodigoBarras(const QString &texto, QSize tamano)
{
    const auto &dibujar = codigoBarras().dibujar;
    return dibujar ? dibujar(texto, tamano) : QImage();
}

QString TextoCodigoBarras(const QString &codigo)
{
    return ProgramConstants::GetVersionForm() + QLatin1Char('-') + codigo;
}

bool CodigoBarrasCabe(const QString &codigo, QSize tamano)
{
    const auto &medir = codigoBarras().medir;
    // With no measuring function installed, no code counts as fitting.
    if (!medir)
        return false;
    try {
        const QSize entero = medir(TextoCodigoBarras(codigo));
        // Both dimensions must fit. A symbol measuring 290×37 fits the printed 300×37 picture but
        // not the on-screen 283×37 one.
        return entero.width() <= tamano.width() && entero.height() <= tamano.height();
    } catch (const EAppError &) {
        // A code the symbology cannot encode counts as not fitting, so printing refuses it.
        return false;
    }
}

bool CodigoBarrasCabe(const QString &codigo)
{
    // The measurement does not depend on the picture size, and the on-screen picture is narrower
    // than the printed one at the same height. So a code that passes the first test always passes
    // the second.
    return CodigoBarrasCabe(codigo, kTamanoCodigoBarras) && CodigoBarrasCabe(codigo, kTamanoCodigoBarrasImpreso);
}
