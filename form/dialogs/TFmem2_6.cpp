/*
 * Configures the editor for the de minimis aid declaration: ten visible fields plus the hidden
 * field "tajut", and five fields passed to EditorDeclaracion, with the two amounts flagged true.
 * comprobarFecha accepts a date through ValidaFecha2000 and otherwise returns one fixed message.
 */
#include "form/dialogs/TFmem2_6.h"

#include "core/Fechas.h"
#include "form/dialogs/Declaraciones.h"

namespace {

// Builds the fifth value of a field entry from its subject and this declaration's shared ending.
QString descripcion(const char *inicio)
{
    return QString::fromUtf8(inicio) + QStringLiteral(" del full adjunt de la declaració d'ajuts en concepte de minimis");
}

} // namespace

std::vector<CampoFila> TFmem2_6::Campos()
{
    // Screen order differs from column order: the hidden tajut takes column 2, between titol in
    // column 1 and cost in column 3.
    return {
        {"expedient", "Núm. Expedient:", 60, false, "", CampoFila::Texto, 0},
        {"titol", "Títol projecte:", 80, false, descripcion("Títol projecte"), CampoFila::Texto, 1},
        {"cost", "Cost subvencionable sol·licitat/atorgat:", 14, false,
         descripcion("Cost subvencionable sol·licitat/atorgat"), CampoFila::Importe, 3},
        {"import", "Import ajut sol·licitat/atorgat:", 13, false, descripcion("Import d'ajut atorgat"),
         CampoFila::Importe, 4},
        {"import_credit", "Import crèdit atorgat:", 14, false, "", CampoFila::Importe, 5},
        {"subvencio", "Subvenció Bruta Equivalent (SBE):", 13, false, "", CampoFila::Importe, 6},
        {"datasol", "Data sol·licitud:", 10, false, descripcion("Data sol·licitud"), CampoFila::Texto, 7},
        {"datacon", "Data concessió:", 10, false, "", CampoFila::Texto, 8},
        {"organisme", "Organisme Atorgant:", 54, false, descripcion("Organisme atorgant"), CampoFila::Texto, 9},
        {"observacions", "Observacions:", 66, false, "", CampoFila::Texto, 10},
        {"tajut", "", 0, false, "", CampoFila::Oculto, 2},
    };
}

TFmem2_6::TFmem2_6(QWidget *owner)
    : EditorDeclaracion(
          owner, Declaraciones::Minimis(),
          QStringLiteral("Declaració de les ajudes rebudes/solicitades en concepte de minimis"),
          Campos(),
          {{"titol", false}, {"datasol", false}, {"organisme", false}, {"cost", true}, {"import", true}})
{
    setWindowTitle(QStringLiteral("Declaració de les ajudes rebudes/solicitades  en concepte de minimis"));
}

QString TFmem2_6::comprobarFecha(QString &fecha) const
{
    QString codigo;
    // codigo is filled but never read, so every refusal gives the same text; an empty result means
    // the date is accepted.
    return ValidaFecha2000(fecha, codigo) ? QString() : QStringLiteral("La data ha de ser posterior a 01/01/2000");
}
