#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// The application store: one enciphered application file N.vrk and one attachment folder N per
// application, in the store folder of the program folder. Every path of the store is built here
// and checked to stay inside it, so an application name can never reach another folder.
namespace AlmacenSolicitudes {

// The nine characters a name may not hold (typed, pasted or imported).
bool CaracterProhibido(QChar c);
// A name that can be an application: not empty, not "." or "..", none of the nine characters, no
// path separator or control character, no leading or trailing blank or dot.
bool NombreValido(const QString &nombre);
// What NombreValido asks of a name, in the words the user is told it whenever a name is refused.
inline const QString kReglaNombre = QStringLiteral("sense punts ni espais al principi o al final, ni cap dels caràcters \" * / : < > ? \\ |");
// The refusal of a typed name that NombreValido does not accept.
inline const QString kNombreNoValido = QStringLiteral("El nom de la sol·licitud no és vàlid (") + kReglaNombre + QStringLiteral(").");

QString Carpeta();
// N.vrk and the folder N in the store. Throws EAppError for a name that is not valid.
QString RutaFichero(const QString &nombre);
QString RutaCarpeta(const QString &nombre);
// The name as the store spells it of the application (N.vrk) or else the folder whose name is
// `nombre` compared without regard to case; empty when the store holds neither.
QString NombreEnAlmacen(const QString &nombre);
// True when the store holds a file or folder of this name, compared without regard to case so
// that the store never holds two applications whose names differ only in case.
bool Existe(const QString &nombre);

struct Entrada
{
    QString nombre;
    QDateTime modificada;
};
// The applications of the store folder itself (files N.vrk), in ascending name order. Temporary
// copies that saves into the store left behind when they were killed before their final rename
// are removed once they are a minute old.
QList<Entrada> Listar();

// -1: the header lacks the program code or the version date, or the program code is another;
//  1: another version date (whatever the code); 0: this program and version.
int ComprobarVersionFichero(const QString &ruta);
int ComprobarVersionSolicitud(const QString &nombre);

// A new application: header only, enciphered, and its folder. Throws EAppError.
void Crear(const QString &nombre);
// Copies the application as "Copia de N" (or "Copia (k) de N") with an empty code and state and a
// fresh hash; returns the copy's name. A failure leaves no partial copy behind. An application
// whose folder is a link (it leads outside the store) is not copied. Throws EAppError.
QString Duplicar(const QString &nombre);
// Moves the file and the folder; a failure puts the file back. Throws EAppError.
void Renombrar(const QString &antiguo, const QString &nuevo);
// Deletes the file and, when that worked, the folder; false when the file could not be deleted.
bool Eliminar(const QString &nombre);
// Copies a chosen application file into the store under the name, with the folder of the same
// base name beside it when there is one (symbolic links are not followed). That folder is never
// deleted to make room for its copy: a folder that is already the application's stays as it is,
// and one that lies inside the application's folder, or holds it, is refused. Throws EAppError.
void Importar(const QString &origen, const QString &nombre);

// What refuses an export whose file or folder would lie inside the store or inside the
// application's own folder, the links of the folders holding them resolved: it would overwrite or
// nest the application's files. A link that is the file or folder itself is no way in: the export
// replaces it.
inline const QString kExportacionEnAlmacen = QStringLiteral(
    "No es pot exportar a la carpeta de les sol·licituds ni a cap carpeta que hi estigui. Triï una altra carpeta.");
// Throws EAppError kExportacionEnAlmacen for such an export; an empty `carpeta` is no folder. Also
// throws, naming it, for an entry the export would not replace: a folder where its file goes, or a
// file where one of the application's folders goes.
void ComprobarDestinoExportacion(const QString &nombre, const QString &fichero, const QString &carpeta);

// Copies the application file's bytes to `fichero` and, when the application has a folder and
// `carpeta` is not empty, the folder's files into `carpeta`, replacing files of the same names and
// deleting nothing: the caller asks the user before writing into a folder of theirs, and passes
// no folder when the user refused. A link found where a file or folder goes is replaced by it,
// never written through, and only once the copy is whole. Throws EAppError, also for a destination
// ComprobarDestinoExportacion refuses; when the copy stops on the way, the error says why and which
// files had been written.
void Exportar(const QString &nombre, const QString &fichero, const QString &carpeta);

// True when both paths exist and name the same file or folder: links resolved, and also under two
// spellings on a disk that ignores case.
bool MismoFichero(const QString &una, const QString &otra);

// Folder operations, silent. A source that does not exist is nothing to do. A copy replaces what
// stands at its target only once it is whole.
void BorrarCarpeta(const QString &ruta);
void CopiarCarpeta(const QString &destino, const QString &origen);

} // namespace AlmacenSolicitudes
