/*
 * Configures the editor for the declaration of aid for the same expenses: eleven fields in columns
 * 0 to 10, and eight of them passed to EditorDeclaracion with a flag each. The four granted
 * amounts are flagged true, while the planned cost is flagged false. comprobarFecha answers with
 * an empty text when a date passes, and otherwise with the Catalan message that ObtenerMensaje
 * gives for the failure code.
 */
#include "form/dialogs/TFmem2_5.h"

#include "core/Fechas.h"
#include "core/Mensajes.h"
#include "form/dialogs/Declaraciones.h"

namespace {

// Builds the fifth value of a field entry: the field's subject followed by the ending shared by
// every field of this declaration.
QString descripcion(const char *inicio)
{
    return QString::fromUtf8(inicio) + QStringLiteral(" del full adjunt de la declaració d'ajuts per a les mateixes despeses");
}

// Passed to EditorDeclaracion and also set as the window title.
const QString kTitulo = QStringLiteral("Declaració de les ajudes rebudes/solicitades  per a les mateixes despeses");

} // namespace

std::vector<CampoFila> TFmem2_5::Campos()
{
    return {
        {"organisme", "Organisme atorgant:", 40, false, descripcion("organisme atorgant"), CampoFila::Texto, 0},
        {"expedient", "Núm. Expedient:", 30, false, "", CampoFila::Texto, 1},
        {"titol", "Títol projecte:", 40, false, descripcion("títol del projecte"), CampoFila::Texto, 2},
        {"datasol", "Data sol·licitud:", 10, false, descripcion("data sol·licitud"), CampoFila::Texto, 3},
        {"costprev", "Cost previst:", 15, false, descripcion("cost previst"), CampoFila::Importe, 4},
        {"datacon", "Data concessió:", 10, false, "", CampoFila::Texto, 5},
        {"costatorgat", "Cost subvencionable atorgat:", 14, false, descripcion("cost subvencionable atorgat"),
         CampoFila::Importe, 6},
        {"import", "Import subvenció atorgat:", 13, false, descripcion("import subvenció atorgat"),
         CampoFila::Importe, 7},
        {"costcredit", "Cost crèdit atorgat:", 14, false, descripcion("cost crèdit atorgat"), CampoFila::Importe, 8},
        {"importcredit", "Import crèdit atorgat:", 14, false, descripcion("import crèdit atorgat"),
         CampoFila::Importe, 9},
        {"observacions", "Observacions:", 50, false, "", CampoFila::Texto, 10},
    };
}

TFmem2_5::TFmem2_5(QWidget *owner)
    : EditorDeclaracion(
          owner, Declaraciones::Mateixes(), kTitulo,
          Campos(),
          {{"organisme", false},
           {"titol", false},
           {"datasol", false},
           {"costprev", false},
           {"costatorgat", true},
           {"import", true},
           {"costcredit", true},
           {"importcredit", true}})
{
    setWindowTitle(kTitulo);
}

QString TFmem2_5::comprobarFecha(QString &fecha) const
{
    // ValidaFecha1900 takes the date by reference, so it may rewrite it, and fills codigo when it
    // refuses the date.
    QString codigo;
    // An empty result means the date is accepted.
    return ValidaFecha1900(fecha, codigo) ? QString() : ObtenerMensaje(codigo, QStringLiteral("cat"));
}
