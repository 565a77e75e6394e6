// The company's registered data: asked for when the tax identifier is left, loaded into the form
// when the user agrees.
#include "form/TFMRQTCoop.h"

#include "core/Numeros.h"
#include "form/ReglasCampos.h"
#include "form/dialogs/OperacionesGrids.h"
#include "framework/Prompt.h"
#include "framework/TablaGrid.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>

using namespace UXMLDadesEmpreses;

namespace {

using Servicio = std::function<std::optional<TXMLEmpresesType>(const QString &)>;

Servicio &servicioDatosEmpresa()
{
    static Servicio servicio;
    return servicio;
}

// Holds back the user's input to every window while it lives: the company data request waits
// without a window of its own, and nothing may change or close the form under it meanwhile.
class BloqueoEntrada : public QObject
{
public:
    BloqueoEntrada()
    {
        qApp->installEventFilter(this);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BloqueoEntrada() override
    {
        QApplication::restoreOverrideCursor();
        qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::Close:
            event->ignore();
            return true;
        default:
            return false;
        }
    }
};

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

void InstalarServicioDatosEmpresa(std::function<std::optional<TXMLEmpresesType>(const QString &nif)> servicio)
{
    servicioDatosEmpresa() = std::move(servicio);
}

bool TFMRQTCoop::PedirDatosEmpresa(const QString &nif)
{
    m_respuestaEmpresa.reset();
    const Servicio &servicio = servicioDatosEmpresa();
    if (!servicio)
        return false;
    const BloqueoEntrada bloqueo;
    m_respuestaEmpresa = servicio(nif);
    return m_respuestaEmpresa.has_value();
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
