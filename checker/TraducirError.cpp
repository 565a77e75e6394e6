/*
 * Maps an error code to the checker's user text through a fixed table. Each row lists one or more
 * numeric codes with a Catalan and a Spanish text. TraducirError walks the rows in order and
 * returns the text of the first row whose list holds the code. Codes that are not whole numbers,
 * and numbers that no row lists, fall back to a general sentence with the code text appended. Some
 * rows group two numbers that share one text, such as 10061 with 12002 or 11001 with 12007.
 */
#include "checker/TraducirError.h"

#include <initializer_list>

namespace {

// One table row: the codes it answers and its text in both languages.
struct Fila {
    // The braced list in each row of the namespace-scope aggregate keeps its backing array alive
    // as long as the row, so the table can be walked at any time.
    std::initializer_list<int> codigos;
    // Both texts are read as UTF-8 by TraducirError, which matters for the accented letters.
    const char *catalan;
    const char *espanol;
};

// No code appears in two rows. If one did, the earlier row would win, since the search stops at
// the first match. Every code that codigoDeRed in TPeticionHTTP produces is listed here.
const Fila kFilas[] = {
    {{200}, "ok", "ok"},
    {{403, 407}, "No es pot accedir al servidor, comprovi que el seu usuari i contrasenya del Proxy són correctes.",
     "No se puede acceder al servidor, compruebe que su usuario y contraseña del Proxy son correctos."},
    {{404}, "No s'ha trobat la direcció indicada", "No se ha encontrado la dirección indicada"},
    {{500}, "Error intern del servidor", "Error interno en el servidor"},
    {{502}, "No s'ha trobat la direcció indicada (gateway o proxy)", "No se ha encontrado la dirección indicada (gateway o proxy)"},
    {{503}, "Servici no disponible", "Servicio no disponible"},
    {{504}, "El servidor remot no pot ser trobat a causa de la configuració del Proxy.",
     "El servidor remoto no pudo ser encontrado debido a la configuración del Proxy."},
    {{10022, 12029},
     "Error transferint dades amb el servidor. És possible que un tallafocs del seu sistema operatiu o antivirus estigui bloquejant la connexió. Deshabiliti el tallafocs o configure'l per a permetre l'accés de l'aplicació.",
     "Error transfiriendo datos con el servidor. Es posible que un cortafuegos de su sistema operativo o antivirus esté bloqueando la conexión. Deshabilite el cortafuegos o configurelo para permitir el acceso de la aplicación."},
    {{10025}, "La IP proveïda no és vàlida o el Servidor no existeix.", "La IP proveída no es válida o el Servidor no existe."},
    {{10038}, "Socket invàlid o no connectat al sistema remot .", "Socket invalido o no conectado al sistema remoto."},
    {{10039}, "Es requereix una adreça de destinació.", "Se requiere una dirección de destino."},
    {{10041}, "El port especificat és de socket incorrecte.", "El puerto especificado es de socket incorrecto."},
    {{10042}, "L'opció és desconeguda o no suportada ", "La opción es desconocida o no soportada."},
    {{10043}, "El port especificat no està suportat.", "El puerto especificado no está soportado."},
    {{10048}, "L'adreça especificada ja està en ús.", "La dirección especificada ya está en uso."},
    {{10049}, "L'adreça especificada no està disponible .", "La dirección especificada no está disponible."},
    {{10050}, "La xarxa no està disponible", "La red no está disponible."},
    {{10051}, "La xarxa no és assolible.", "La red no es alcanzable."},
    {{10052, 12031}, "La connexió de xarxa ha estat reiniciada.", "La conexión de red ha sido reiniciada."},
    {{10053}, "La connexió actual ha estat acabada per la xarxa o per l'intermediari.",
     "La conexión actual ha sido terminada por la red o por el intermediario."},
    {{10054}, "Connexió rebutjada pel seu ordinador. Revise la configuració d'internet i torne a provar-ho.",
     "Conexión rechazada per su ordenador. Revise la configuración de internet y vuelva a provarlo."},
    {{10055}, "No hi ha espai en el buffer. El socket no es pot connectar.", "No hay espacio en el Buffer. El socket no se puede conectar."},
    {{10056}, "El socket ja està connectat.", "El socket ya está conectado."},
    {{10057}, "El socket actual no s'ha connectat .", "El socket actual no se ha conectado."},
    {{10058}, "La connexió ha estat apagada.", "La conexión ha sido apagada."},
    {{10060}, "La connexió actual va excedir el temps d'espera.", "La conexión actual excedió el tiempo de espera."},
    {{10061, 12002},
     "Error transferint dades amb el servidor. És possible que el servidor no es trobe disponible en aquest moment. Prove a realitzar la connexió més tard.",
     "Error transfiriendo datos con el servidor. Es posible que el servidor no se encuentre disponible en este momento. Pruebe a realizar la connexión mas tarde."},
    {{10063}, "El nom del servidor és molt llarg.", "El nombre del servidor es muy largo."},
    {{10064}, "El cable de xarxa està desconnectat. vagi a la clavilla i assegure's que està connectat correctament.",
     "El cable de red está desconectado. vaya a la clavija y asegurese que está conectado correctamente."},
    {{10065}, "El servidor no és assolible de moment.", "El servidor no es alcanzable por el momento."},
    {{10091}, "El sistema remot no està enllestit.", "El sistema remoto no está listo."},
    {{10092}, "La versió actual del socket no és suportada per l'aplicació.", "La versión actual del Socket no es soportada por la aplicación."},
    {{10093}, "El socket API no ha estat inicialitzat.", "El Socket API no ha sido inicializado."},
    {{10101}, "El socket ha estat desconnectat.", "El socket ha sido desconectado."},
    {{11001, 12007},
     "Error transferint dades amb el servidor. comprovi que la seua connexió a internet està habilitada.  Anar a Inici, Panell de Control, Connexions de Xarxa i comprovi que la seua connexió està habilitada i connectada.",
     "Error transfiriendo datos con el servidor. Compruebe que su conexión a internet esté habilitada.  Ir a Inici, Panel de Control, Conexiones de Red y compruebe que su conexión está habilitada y conectada."},
    {{11002}, "El Servidor no pot ser trobat, torni a provar .", "El Servidor no puede ser encontrado, reintentar."},
    {{11004},
     "Error transferint dades amb el servidor. comprovi que es troba connectat a Internet abans d'enviar les dades. Descripció de l'error: El servidor remot no pot trobar-se.",
     "Error transfiriendo datos con el servidor. Compruebe que se encuentra conectado a Internet antes de enviar los datos. Descripción del error: El servidor remoto no pudo ser encontrado."},
    {{12152}, "Resposta errònia rebuda des del servidor. Comprovi la URL especificada.",
     "Respuesta errónea recibida desde el servidor. Compruebe la URL especificada."},
    {{12157}, "Error a l'intentar realitzar una connexió pel port segur", "Error al intentar realizar una conexión por el puerto seguro"},
};

} // namespace

QString TraducirError(const QString &codigo, const QString &idioma)
{
    // Any language other than exactly "es" gets Catalan, including an empty text or "ES".
    const bool espanol = idioma == QStringLiteral("es");
    bool numero = false;
    // A text that is not a number, or is too large for an int, fails here and goes straight to the
    // fallback. "0" parses, but no row lists 0, so it gets the general text ending in 0.
    const int valor = codigo.toInt(&numero);
    if (numero) {
        // Linear search over the rows and, inside each row, over its codes; the first match wins.
        for (const Fila &fila : kFilas) {
            for (const int listado : fila.codigos) {
                if (listado == valor)
                    return QString::fromUtf8(espanol ? fila.espanol : fila.catalan);
            }
        }
    }
    // The fallback appends the caller's code text exactly as given, so "abc" or "99999" ends the
    // sentence unchanged.
    return espanol ? QStringLiteral("Error transfiriendo datos con el servidor. Compruebe que se encuentra conectado a Internet antes de enviar los datos. Código del error: ") + codigo
                   : QStringLiteral("Error transferint dades amb el servidor. comprovi que es troba connectat a Internet abans d'enviar les dades. Codi de l'error: ") + codigo;
}
