// The user messages for the connection's error codes and the server's keywords.
#include "submission/TFSocket.h"

namespace {

// One row of the lookup table: a key, whether it must equal the code or only appear in it, and the
// message in each language. TraducirError walks the rows in order and returns the text of the
// first row whose key fits.
struct FilaError
{
    bool exacta; // the whole code, else any code that contains the key
    // Compared without regard to case. With containment rows, the earlier row decides when two
    // keys could both fit: a code holding both "10061" and "503" gets the 10061 text, because that
    // row comes first.
    const char *clave;
    // Used for every language other than Spanish, and for Spanish too when the row has no Spanish
    // text.
    const char *catalan;
    // May be null; TraducirError then falls back to the Catalan column, so such a row gives one
    // text in both languages.
    const char *espanol;
};

// Shared by the exact row for code "0", which TFSocket puts into the record whenever a run ends
// without a code of its own, and also at construction.
const char kSinConexionCa[] = "Error transferint dades amb el servidor. Comprovi que la seva connexió a internet està habilitada. ";
const char kSinConexionEs[] = "Error transfiriendo datos con el servidor. Compruebe que su conexión a internet está habilitada. ";
// Shared by the 403 and 407 rows, so both codes give the same proxy text.
const char kProxyCa[] = "No es pot accedir al servidor, comprovi que el seu usuari i contrasenya del Proxy son correctes.";
const char kProxyEs[] = "No se puede acceder al servidor, compruebe que su usuario y contraseña del Proxy son correctos.";

// Tried in order, the first match wins; case does not matter.
const FilaError kErrores[] = {
    {true, "0", kSinConexionCa, kSinConexionEs},
    {true, "acceso", "Vosté no està autoritzat per usar aquest servici.", "Usted no esta autorizado para usar este servicio."},
    {true, "version", "Vosté te instal·lada la versió ? es necessari que s'actualitze a l'última versió.",
     "Usted tiene instalada la versión ? es necesario que se actualize a la última versión."},
    {true, "HASHROIN", "Error de seguretat, per favor intente-ho mes tard.", "Error de seguridad, por favor intentelo más tarde."},
    {true, "BORRAR", "Error de configuració del servidor.", "Error de configuración del servidor."},
    {true, "OK", "ok", "ok"},
    {true, "DECATEGORIA", "ok", "ok"},
    {false, "10022",
     "Error transferint dades amb el servidor. És possible que un tallafocs del seu sistema operatiu o antivirus este bloquejant la connexió. Deshabilite el tallafocs o configure'l per a permetre l'accés de l'aplicació.",
     "Error transfiriendo datos con el servidor. Es posible que un cortafuegos de su sistema operativo o antivirus esté bloqueando la conexión. Deshabilite el cortafuegos o configurelo para permitir el acceso de la aplicación."},
    {false, "10061",
     "Error transferint dades amb el servidor. És possible que el servidor no es trobe disponible en aquest moment. Prove a realitzar la connexió més tard.",
     "Error transfiriendo datos con el servidor. Es posible que el servidor no se encuentre disponible en este momento. Pruebe a realizar la connexión mas tarde."},
    {false, "11001",
     "Error transferint dades amb el servidor. Comprovi que la seva connexió a internet està habilitada.  Anar a Inici, Panell de Control, Connexions de Xarxa i comprovi que la seva connexió està habilitada i connectada.",
     "Error transfiriendo datos con el servidor. Compruebe que su conexión a internet esté habilitada.  Ir a Inici, Panel de Control, Conexiones de Red y compruebe que su conexión está habilitada y conectada."},
    {false, "10025", "La IP proveída no es valida o el Servidor no existe.", nullptr},
    {false, "10038", "Socket invalido o no conectado al sistema remoto.", nullptr},
    {false, "10039", "Se requiere una dirección de destino.", nullptr},
    {false, "10041", "El puerto especificado es de socket incorrecto.", nullptr},
    {false, "10042", "La opción es desconocida o no soportado.", nullptr},
    {false, "10043", "El puerto especifico no es soportado.", nullptr},
    {false, "10048", "La dirección especificada ya esta en uso.", nullptr},
    {false, "10049", "La dirección especificada no esta disponible.", nullptr},
    {false, "10050", "La red no esta disponible.", nullptr},
    {false, "10051", "La red no es alcanzable.", nullptr},
    {false, "10052", "La conexión de red ha sido reiniciada.", nullptr},
    {false, "10053", "La conexión actual ha sido terminada por la red o por el intermediario.", nullptr},
    {false, "10054", "Connexió rebutjada pel seu ordinador. Revise la configuració d'internet i torne a provar-ho.",
     "Conexión rechazada per su ordenador. Revise la configuración de internet y vuelva a provarlo."},
    {false, "10055", "No hay espacio en el Buffer. El socket no se puede conectar.", nullptr},
    {false, "10056", "El socket ya esta conectado.", nullptr},
    {false, "10057", "El socket actual no se ha conectado.", nullptr},
    {false, "10058", "La conexión ha sido apagada.", nullptr},
    {false, "10060", "La conexión actual excedió el tiempo de espera.", nullptr},
    {false, "10063", "El nombre del servidor es muy largo.", nullptr},
    {false, "10064", "El cable de xarxa està desconnectat. vagi a la clavilla i assegure's que està connectat correctament.",
     "El cable de red está desconectado. vaya a la clavija y asegurese que está conectado correctamente."},
    {false, "10065", "El servidor no es alcanzable por el momento.", nullptr},
    {false, "10091", "El sistema remoto no esta listo.", nullptr},
    {false, "10092", "La versión actual del Socket no es soportada por la aplicación.", nullptr},
    {false, "10093", "El Socket API no ha sido inicializado.", nullptr},
    {false, "10101", "El socket ha sido desconectado.", nullptr},
    {false, "11002", "El Servidor no puede ser encontrado, reintentar.", nullptr},
    {false, "11004",
     "Error transfiriendo datos con el servidor. Comprovi que es troba connectat a Internet abans d'enviar les dades. Descripció de l'error: El servidor remot no pot trobar-se.",
     "Error transfiriendo datos con el servidor. Compruebe que se encuentra conectado a Internet antes de enviar los datos. Descripción del error: El servidor remoto no pudo ser encontrado."},
    {false, "Read Timeout",
     "Error transfiriendo datos con el servidor. Comprovi que es troba connectat a Internet abans d'enviar les dades. Descripció de l'error: Temps de resposta esgotat.",
     "Error transfiriendo datos con el servidor. Compruebe que se encuentra conectado a Internet antes de enviar los datos. Descripción del error: Tiempo de respuesta agotado."},
    {false, "403", kProxyCa, kProxyEs},
    {false, "407", kProxyCa, kProxyEs},
    {false, "504", "El servidor remot no pot ser trobat a causa de la configuració del Proxy.",
     "El servidor remoto no pudo ser encontrado debido a la configuración del Proxy."},
    {false, "200", "Correcte: HTTP 1.1 200 OK", "Correcto: HTTP 1.1 200 OK"},
    {false, "404", "No s'ha tobat la direcció indicada", "No se ha encontrado la dirección indicada"},
    {false, "500", "Error intern al servidor", "Error interno en el servidor"},
    {false, "502", "No s'ha trobat la direcció indicada (gateway o proxy)", "No se ha encontrado la dirección indicada (gateway o proxy)"},
    {false, "503", "Servici no disponible", "Servicio no disponible"},
};

} // namespace

// An empty code gives an empty message. Otherwise a DECATEGORIA code with more text is answered
// first, then the table decides, and a code no row fits also yields an empty string, which
// TFSocket appends to or stores as is.
QString TFSocket::TraducirError(const QString &codigo, const QString &idioma)
{
    if (codigo.isEmpty())
        return {};
    // The acceptance keyword followed by more text carries a message of its own.
    const QString categoria = QStringLiteral("DECATEGORIA");
    // This prefix test respects case, unlike the table lookup below. Example: "DECATEGORIA  X7"
    // leaves "X7" after trimming and returns "vact" followed by "X7"; "DECATEGORIA" alone leaves
    // nothing and reaches the table's exact row, which gives "ok".
    if (codigo.startsWith(categoria)) {
        const QString resto = codigo.mid(categoria.size()).trimmed();
        if (!resto.isEmpty())
            return QStringLiteral("vact") + resto;
    }
    // Any language other than exactly "es", including "cat", selects the Catalan column.
    const bool espanol = idioma == QStringLiteral("es");
    for (const FilaError &fila : kErrores) {
        const QString clave = QString::fromUtf8(fila.clave);
        // Example: code "ok" equals the exact key "OK" when case is ignored, while a code such as
        // "Socket Error # 10061" fits the "10061" row by containment. Exact rows never match a
        // longer code: "OK done" fits neither "OK" nor any other row.
        const bool coincide = fila.exacta ? codigo.compare(clave, Qt::CaseInsensitive) == 0
                                          : codigo.contains(clave, Qt::CaseInsensitive);
        // The first fitting row ends the search, so later rows never override it.
        if (coincide)
            return QString::fromUtf8(espanol && fila.espanol ? fila.espanol : fila.catalan);
    }
    // Reached when no row fits, for example a server keyword absent from the table.
    return {};
}
