// The required-field check into the error list.
#include "framework/TFSolicitud.h"

#include "framework/EntornoSolicitud.h"
#include "framework/ListaErrores.h"
#include "framework/TCheckBoxEx.h"
#include "framework/TColor.h"
#include "framework/TComboBoxExt.h"
#include "framework/TGrupoEx.h"
#include "framework/TKWEditEx.h"
#include "framework/TMemoEx.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// A field whose `Tag` is 5 does not apply to this application.
constexpr int kTagNoAplicable = 5;

// Checked even while a rule keeps them disabled and grey: the project's scope and sub-sector are
// filled through a dialog and must be there all the same.
bool seCompruebaSiempre(const QWidget *campo)
{
    return campo->objectName() == QLatin1String("projambit") || campo->objectName() == QLatin1String("projsubsector");
}

// Required, and empty: when the field names a control it depends on, only while that one holds text.
bool falta(const RequiredField &campo)
{
    if (!campo.Obligado())
        return false;
    if (const QWidget *condicion = campo.ObligadoSi(); condicion && TFSolicitud::TextoDeControl(condicion).isEmpty())
        return false;
    return campo.Texto().isEmpty();
}

} // namespace

QString TFSolicitud::TextoDeControl(const QWidget *control)
{
    if (const auto *campo = dynamic_cast<const RequiredField *>(control))
        return campo->Texto();
    if (const auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(control))
        return memo->toPlainText();
    if (const auto *memo = qobject_cast<const QTextEdit *>(control))
        return memo->toPlainText();
    if (const auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->currentText();
    if (const auto *boton = qobject_cast<const QAbstractButton *>(control))
        return boton->text();
    return QString();
}

void TFSolicitud::ComprobarObligatorios(const VectorControles &controles)
{
    EntornoSolicitud *entorno = EntornoSolicitud::current();
    ListaErrores *errores = entorno ? entorno->Errores() : nullptr;
    if (!errores)
        return;
    const auto informar = [&](const QString &etiqueta, const QWidget *foco) {
        errores->AgregarError(m_nombreSolicitud,
                              QStringLiteral("El camp \"") + etiqueta + QStringLiteral("\" no pot estar buit."),
                              foco->objectName());
    };

    for (const QWidget *control : controles) {
        if (const auto *edit = qobject_cast<const TKWEditEx *>(control)) {
            if (edit->Tag() == kTagNoAplicable)
                continue;
            // A field that a rule switched off (disabled and not white) is not asked for.
            if (!edit->isEnabled() && edit->Color() != TColor::White && !seCompruebaSiempre(edit))
                continue;
            if (falta(*edit))
                informar(edit->NombreCampo(), edit->CompoFoco() ? edit->CompoFoco() : edit);
        } else if (const auto *memo = qobject_cast<const TMemoEx *>(control)) {
            if (falta(*memo))
                informar(memo->NombreCampo(), memo);
        } else if (const auto *combo = qobject_cast<const TComboBoxExt *>(control)) {
            if (falta(*combo))
                informar(combo->NombreCampo(), combo);
        } else if (const auto *casilla = qobject_cast<const TCheckBoxEx *>(control)) {
            // A group is checked once, at its first member.
            const TGrupoEx *grupo = casilla->Grupo();
            if (!grupo || !grupo->Obligado())
                continue;
            const QList<TCheckBoxEx *> miembros = grupo->Miembros();
            if (!miembros.isEmpty() && miembros.first() == casilla && !grupo->anyChecked())
                informar(grupo->Nombre(), casilla);
        }
    }
}
