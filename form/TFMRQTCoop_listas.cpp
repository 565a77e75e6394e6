// The lookup buttons of the company and project page: the project type and sub-type pickers and
// the three lists of the company's legal form, sectoral scope and technologies.
#include "form/TFMRQTCoop.h"

#include "form/AjustesTipologia.h"
#include "form/dialogs/TFMesura.h"
#include "form/dialogs/TFseleccion.h"
#include "framework/Guarded.h"
#include "framework/Prompt.h"

#include <QLineEdit>
#include <QPushButton>

// Each click runs through runGuarded. A button or field the form lacks is skipped, and its button
// stays unconnected.
void TFMRQTCoop::enlazarListas()
{
    const auto alPulsar = [this](const QString &nombre, std::function<void()> accion) {
        if (auto *boton = findChild<QPushButton *>(nombre))
            connect(boton, &QPushButton::clicked, this, [this, accion] { runGuarded(this, accion); });
    };
    alPulsar(QStringLiteral("BitBtn6"), [this] { BitBtn6Click(); });
    alPulsar(QStringLiteral("BitBtn3"), [this] { BitBtn3Click(); });

    struct Busqueda
    {
        const char *boton;
        const char *campo;
        const char *lista;
    };
    // Each entry is a button, the field it fills and the list it offers. The field's current text
    // is passed as the preselection.
    static const Busqueda kBusquedas[] = {
        {"BitBtnTipus", "dadestipus", "TipoEmpresa"},
        {"Bambit_sec", "ambit_sec", "AmbitSectorial"},
        {"Btecnologies", "tecnologies", "Tecnologies"},
    };
    for (const Busqueda &busqueda : kBusquedas) {
        auto *campo = findChild<QLineEdit *>(QString::fromLatin1(busqueda.campo));
        if (!campo)
            continue;
        const QString lista = QString::fromLatin1(busqueda.lista);
        alPulsar(QString::fromLatin1(busqueda.boton), [this, campo, lista] {
            // The field changes only when the picker returns a value, so cancelling keeps its
            // text.
            if (const std::optional<QString> valor = TFseleccion::Elegir(this, lista, campo->text()))
                campo->setText(*valor);
        });
    }
}

void TFMRQTCoop::BitBtn6Click()
{
    auto *tipo = findChild<QLineEdit *>(QStringLiteral("projtipus"));
    if (!tipo)
        return;
    TFMesura mesura;
    // The dialog is widened before the types are loaded, to fit the type list.
    mesura.resize(mesura.width() + TFMesura::kAnchoTipos, mesura.height());
    mesura.CargarTipos();
    mesura.Preseleccionar(tipo->text());
    if (Prompt::exec(&mesura) != QDialog::Accepted)
        return;
    tipo->setText(mesura.Seleccion);
    // Computed from the newly chosen type, before the user confirms.
    const AjustesTipologia::PartesBorradas borradas = AjustesTipologia::PartesQueNoAplican(tipo->text());
    // The list's entries carry a trailing blank that older files may lack.
    if (!TipologiaActual.isEmpty() && TipologiaActual.trimmed() != tipo->text().trimmed()) {
        if (!Prompt::confirmation(this, QStringLiteral("Aquest canvi de tipologia de projecte suposa esborrar les dades del "
                                                       "pressupost i desglossaments, desitja continuar?\""))) {
            // Declining restores the earlier type, and nothing is cleared.
            tipo->setText(TipologiaActual);
            return;
        }
    }
    TipologiaActual = tipo->text();
    // Runs also for a first choice or for the same type picked again.
    AplicarTipologia(borradas.inversion, borradas.empleo);
}

void TFMRQTCoop::BitBtn3Click()
{
    auto *subtipo = findChild<QLineEdit *>(QStringLiteral("subprojtipus"));
    if (!subtipo)
        return;
    TFMesura mesura;
    mesura.CargarSubtipos();
    mesura.Preseleccionar(subtipo->text());
    if (Prompt::exec(&mesura) == QDialog::Accepted)
        subtipo->setText(mesura.Seleccion);
}
