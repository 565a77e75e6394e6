// The company's registered data: asked for when the tax identifier is left, while the user goes on
// working, and loaded into the form when the user agrees.
#include "form/TFMRQTCoop.h"

#include "core/Numeros.h"
#include "form/ReglasCampos.h"
#include "form/dialogs/OperacionesGrids.h"
#include "framework/Prompt.h"
#include "framework/TablaGrid.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>

using namespace UXMLDadesEmpreses;

namespace {

using Servicio = std::function<std::optional<TXMLEmpresesType>(const QString &, std::stop_token)>;

Servicio &servicioDatosEmpresa()
{
    static Servicio servicio;
    return servicio;
}

struct CampoEmpresa
{
    const char *campo;
    QString (TXMLEmpresaType::*valor)() const;
};
const CampoEmpresa kCamposEmpresa[] = {
    {"solemp", &TXMLEmpresaType::Get_nom},          {"solnif", &TXMLEmpresaType::Get_nif},
    {"dadessigla", &TXMLEmpresaType::Get_sigla},    {"dadesdirecc", &TXMLEmpresaType::Get_adreca},
    {"dadescp", &TXMLEmpresaType::Get_cp},          {"dadesmunici", &TXMLEmpresaType::Get_municipi},
    {"dadescomarca", &TXMLEmpresaType::Get_comarca}, {"dadestipus", &TXMLEmpresaType::Get_formjurid},
    {"dadesact1", &TXMLEmpresaType::Get_activitat}, {"dadescnae", &TXMLEmpresaType::Get_ccae},
    {"dadesiae", &TXMLEmpresaType::Get_iae},        {"dadestel", &TXMLEmpresaType::Get_telefon},
    {"dadesfax", &TXMLEmpresaType::Get_fax},        {"dadesweb", &TXMLEmpresaType::Get_web},
    {"anyf", &TXMLEmpresaType::Get_anyfund},
};

// The service writes numbers with a decimal point; the form's fields take a comma.
QString conComa(QString texto)
{
    return texto.replace(u'.', u',');
}

} // namespace

void InstalarServicioDatosEmpresa(std::function<std::optional<TXMLEmpresesType>(const QString &nif, std::stop_token parada)> servicio)
{
    servicioDatosEmpresa() = std::move(servicio);
}

void TFMRQTCoop::PedirDatosEmpresa(const QString &nif, std::function<void()> respondio)
{
    // A newer identifier replaces the lookup still waiting: only its own reply is offered.
    m_consultaEmpresa.request_stop();
    m_respuestaEmpresa.reset();
    const Servicio servicio = servicioDatosEmpresa();
    if (!servicio)
        return;
    m_consultaEmpresa = std::stop_source();
    // Asked from the event loop, not inside the exit rule, so the rules of the fields the user goes
    // on to still run. A stopped lookup touches nothing of the form, which may be gone by then.
    QTimer::singleShot(0, this, [this, formulario = QPointer<TFMRQTCoop>(this), parada = m_consultaEmpresa, servicio, nif,
                                 respondio = std::move(respondio)] {
        if (parada.stop_requested())
            return;
        std::optional<TXMLEmpresesType> respuesta = servicio(nif, parada.get_token());
        if (!formulario || parada.stop_requested())
            return;
        m_respuestaEmpresa = std::move(respuesta);
        if (m_respuestaEmpresa)
            respondio();
    });
}

void TFMRQTCoop::CargarDatosEmpresa(const std::optional<TXMLEmpresesType> &respuesta)
{
    // Asked for by name, so that reading the reply adds nothing to it.
    const QDomElement elementoEmpresa = respuesta ? respuesta->element().firstChildElement(QStringLiteral("empresa")) : QDomElement();
    if (elementoEmpresa.isNull()) {
        Prompt::current().message(this, Prompt::defaultTitle(), QStringLiteral("Les dades de l'empresa no s'han carregat correctament."),
                                  Prompt::Icon::Warning);
        return;
    }
    const TXMLEmpresaType empresa(elementoEmpresa);
    const auto campo = [this](const char *nombre) { return findChild<QLineEdit *>(QString::fromLatin1(nombre)); };
    for (const CampoEmpresa &c : kCamposEmpresa) {
        if (QLineEdit *edit = campo(c.campo))
            edit->setText((empresa.*c.valor)());
    }

    const QDomElement elementoEjercicio = elementoEmpresa.firstChildElement(QStringLiteral("dadeseco")).firstChildElement(QStringLiteral("exercici"));
    TablaGrid *capital = findChild<TablaGrid *>(QStringLiteral("GridCapital"));
    if (capital)
        OperacionesGrids::VaciarGrid(*capital);
    if (!elementoEjercicio.isNull()) {
        const TXMLExerciciType ejercicio(elementoEjercicio);
        if (QLineEdit *any = campo("dadesexertanc"))
            any->setText(ejercicio.Get_any());
        const std::pair<const char *, QString> importes[] = {
            {"dadesfac", ejercicio.Get_facturacio()},
            {"dadesact", ejercicio.Get_actiu()},
            {"dadesplantilla", ejercicio.Get_plantilla()},
        };
        for (const auto &[nombre, valor] : importes) {
            if (QLineEdit *edit = campo(nombre)) {
                edit->setText(conComa(valor));
                m_reglas->Salir(edit);
            }
        }
        const QDomElement distribucion = elementoEjercicio.firstChildElement(QStringLiteral("distribcap"));
        for (QDomElement accionista = distribucion.firstChildElement(QStringLiteral("accionista")); capital && !accionista.isNull();
             accionista = accionista.nextSiblingElement(QStringLiteral("accionista"))) {
            const TXMLAccionistaType socio(accionista);
            OperacionesGrids::AgregarFila(*capital, {socio.Get_anom(), RealAImporte(TextoAReal(conComa(socio.Get_aplant()))),
                                                     RealAImporte(TextoAReal(conComa(socio.Get_afact()))),
                                                     RealAImporte(TextoAReal(conComa(socio.Get_apercent())))});
        }
    }
    Prompt::information(this, QStringLiteral("Les dades de l'empresa s'han carregat correctament."));
}
