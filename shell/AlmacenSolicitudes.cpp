#include "shell/AlmacenSolicitudes.h"

#include "core/AppError.h"
#include "core/FileIO.h"
#include "core/ProgramConstants.h"
#include "core/ProgramFolder.h"
#include "core/TCrypto.h"
#include "core/xml/FicheroDatos.h"
#include "core/xml/XmlDocument.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <filesystem>

namespace AlmacenSolicitudes {

namespace {

const QString kCaracteresProhibidos = QStringLiteral("\"*/:<>?\\|");

QString extension()
{
    return ProgramConstants::GetExtension();
}

// The path of an entry of the store, refused when the name could lead outside it.
QString rutaEnAlmacen(const QString &entrada)
{
    const QString carpeta = QDir::cleanPath(Carpeta());
    const QString ruta = QDir::cleanPath(QDir(carpeta).filePath(entrada));
    if (QFileInfo(ruta).absolutePath() != carpeta)
        throw EAppError(QStringLiteral("El nom de la sol·licitud no és vàlid: %1").arg(entrada));
    return ruta;
}

void comprobarNombre(const QString &nombre)
{
    if (!NombreValido(nombre))
        throw EAppError(QStringLiteral("El nom de la sol·licitud no és vàlid: %1").arg(nombre));
}

std::filesystem::path ruta(const QString &path)
{
    return std::filesystem::path(path.toStdU16String());
}

// The path with links resolved, also for a path that does not exist yet (resolved up to its
// nearest existing folder).
QString rutaReal(const QString &path)
{
    QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    QStringList resto;
    while (!info.exists() && !info.isRoot()) {
        resto.prepend(info.fileName());
        info = QFileInfo(info.absolutePath());
    }
    const QString base = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    return resto.isEmpty() ? base : QDir::cleanPath(base + u'/' + resto.join(u'/'));
}

bool dentroDe(const QString &ruta, const QString &carpeta)
{
    return ruta == carpeta || ruta.startsWith(carpeta.endsWith(u'/') ? carpeta : carpeta + u'/');
}

// A copy QSaveFile makes beside a file of the store while writing it: the file's name, a dot and
// six letters or digits.
bool copiaTemporal(const QString &nombreFichero)
{
    static const QRegularExpression patron(QStringLiteral("^.+\\.vrk\\.[A-Za-z0-9]{6}$"));
    return patron.match(nombreFichero).hasMatch();
}

// A link where the copy goes is replaced, never written through: the user was asked about the
// entry of their folder, not about wherever the link leads (another application of the store,
// say). It is the link itself that goes.
void quitarEnlace(const QString &enlace)
{
    QFile link(enlace);
    if (!link.remove())
        throw EAppError(QStringLiteral("No es pot substituir l'enllaç %1: %2").arg(enlace, link.errorString()));
}

// Copies the file's bytes as the file `destino` itself.
void escribirCopia(const QString &origen, const QString &destino)
{
    const QFileInfo info(destino);
    if (info.isSymLink())
        quitarEnlace(destino);
    else if (info.isDir())
        throw EAppError(QStringLiteral("No es pot escriure el fitxer %1: hi ha una carpeta amb aquest nom.").arg(destino));
    FileIO::copyPrivately(origen, destino);
}

// Makes `destino` a folder of its own, keeping what an existing folder holds.
void crearCarpeta(const QString &destino)
{
    const QFileInfo info(destino);
    if (info.isSymLink())
        quitarEnlace(destino);
    else if (info.exists() && !info.isDir())
        throw EAppError(QStringLiteral("No es pot crear la carpeta %1: hi ha un fitxer amb aquest nom.").arg(destino));
    std::error_code error;
    std::filesystem::create_directories(ruta(destino), error);
    if (error)
        throw EAppError(QStringLiteral("No es pot crear la carpeta %1: %2").arg(destino, QString::fromLocal8Bit(error.message())));
}

// Copies the folder's files into `destino`, adding each file written to `escritos`. In name order,
// so that a copy that stops has written a part the user can be told.
void copiarArbol(const QString &origen, const QString &destino, QStringList &escritos)
{
    namespace fs = std::filesystem;
    crearCarpeta(destino);
    std::vector<fs::directory_entry> entradas{fs::directory_iterator(ruta(origen)), fs::directory_iterator()};
    std::sort(entradas.begin(), entradas.end(), [](const fs::directory_entry &una, const fs::directory_entry &otra) {
        return una.path().filename() < otra.path().filename();
    });
    for (const fs::directory_entry &entrada : entradas) {
        const fs::file_status estado = entrada.symlink_status();
        const QString nombre = QString::fromStdU16String(entrada.path().filename().u16string());
        const QString objetivo = QDir(destino).filePath(nombre);
        if (fs::is_directory(estado)) {
            copiarArbol(QDir(origen).filePath(nombre), objetivo, escritos);
        } else if (fs::is_regular_file(estado)) {
            escribirCopia(QDir(origen).filePath(nombre), objetivo);
            escritos << objetivo;
        }
        // Links and special files are not carried along: only the application's own files are.
    }
}

void copiarCarpeta(const QString &destino, const QString &origen, QStringList &escritos)
{
    if (!QFileInfo(origen).isDir())
        return;
    try {
        copiarArbol(origen, destino, escritos);
    } catch (const std::filesystem::filesystem_error &error) {
        throw EAppError(QStringLiteral("No s'ha pogut copiar la carpeta %1: %2").arg(origen, QString::fromLocal8Bit(error.what())));
    }
}

// The entry a path names, its folder's links resolved but not a link the path itself is: that one
// an export replaces.
QString entradaReal(const QString &path)
{
    const QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    return QDir(rutaReal(info.absolutePath())).filePath(info.fileName());
}

} // namespace

bool CaracterProhibido(QChar c)
{
    return kCaracteresProhibidos.contains(c);
}

bool NombreValido(const QString &nombre)
{
    if (nombre.isEmpty() || nombre == u"." || nombre == u"..")
        return false;
    if (nombre.front().isSpace() || nombre.back().isSpace() || nombre.front() == u'.' || nombre.back() == u'.')
        return false;
    return std::none_of(nombre.begin(), nombre.end(), [](QChar c) { return CaracterProhibido(c) || c.unicode() < 32 || c.unicode() == 127; });
}

QString Carpeta()
{
    return ProgramConstants::GetRutaCompletaSolicitudes();
}

QString RutaFichero(const QString &nombre)
{
    comprobarNombre(nombre);
    return rutaEnAlmacen(nombre + extension());
}

QString RutaCarpeta(const QString &nombre)
{
    comprobarNombre(nombre);
    return rutaEnAlmacen(nombre);
}

QString NombreEnAlmacen(const QString &nombre)
{
    const QStringList presentes = QDir(Carpeta()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QString &presente : presentes) {
        if (presente.compare(nombre + extension(), Qt::CaseInsensitive) == 0)
            return presente.chopped(extension().size());
    }
    for (const QString &presente : presentes) {
        if (presente.compare(nombre, Qt::CaseInsensitive) == 0)
            return presente;
    }
    return {};
}

bool Existe(const QString &nombre)
{
    return !NombreEnAlmacen(nombre).isEmpty();
}

QList<Entrada> Listar()
{
    QDir almacen(Carpeta());
    // Another instance of the program may be saving right now: only copies left for a while go.
    const QDateTime antiguas = QDateTime::currentDateTime().addSecs(-60);
    for (const QFileInfo &fichero : almacen.entryInfoList(QDir::Files | QDir::Hidden)) {
        if (copiaTemporal(fichero.fileName()) && fichero.lastModified() < antiguas)
            almacen.remove(fichero.fileName());
    }

    QList<Entrada> entradas;
    // Only the store's own files: a file of that extension inside an attachment folder is not an
    // application, and every operation works on the store's file of the listed name, whose
    // extension is written in lower case.
    const QFileInfoList ficheros = almacen.entryInfoList({QStringLiteral("*") + extension()}, QDir::Files | QDir::CaseSensitive, QDir::Name);
    for (const QFileInfo &fichero : ficheros) {
        const QString nombre = fichero.fileName().chopped(extension().size());
        if (NombreValido(nombre))
            entradas.append({nombre, fichero.lastModified()});
    }
    return entradas;
}

int ComprobarVersionFichero(const QString &ruta)
{
    const QDomDocument documento = Xml::readEnciphered(ruta);
    const FicheroDatos::TXMLCabeceraType cabecera = FicheroDatos::GetSolicitud(documento).Get_cabecera();
    const QString versionform = cabecera.Get_versionform();
    const QString versionproy = cabecera.Get_versionproy();
    if (versionform.isEmpty() || versionproy.isEmpty())
        return -1;
    if (versionproy != ProgramConstants::GetVersionProy())
        return 1;
    if (versionform != ProgramConstants::GetVersionForm())
        return -1;
    return 0;
}

int ComprobarVersionSolicitud(const QString &nombre)
{
    return ComprobarVersionFichero(RutaFichero(nombre));
}

void Crear(const QString &nombre)
{
    const QString fichero = RutaFichero(nombre);
    QDomDocument documento = Xml::parse(QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<solicitud>\r\n</solicitud>"), fichero);
    FicheroDatos::TXMLCabeceraType cabecera = FicheroDatos::GetSolicitud(documento).Get_cabecera();
    cabecera.Set_versionform(ProgramConstants::GetVersionForm());
    cabecera.Set_versionproy(ProgramConstants::GetVersionProy());
    cabecera.Set_version(ProgramConstants::GetVersion());
    cabecera.Set_hash(QString());
    cabecera.Set_estado(QString());
    cabecera.Set_codigoVORIK(QString());
    Xml::writeEnciphered(documento, fichero);
    // A folder left behind by an earlier application of this name counts as created.
    if (!QDir().mkpath(RutaCarpeta(nombre))) {
        QFile::remove(fichero);
        throw EAppError(QStringLiteral("No s'ha pogut crear la carpeta de la sol·licitud %1.").arg(nombre));
    }
}

QString Duplicar(const QString &nombre)
{
    if (QFileInfo(RutaCarpeta(nombre)).isSymLink())
        throw EAppError(QStringLiteral("La carpeta de la sol·licitud %1 és un enllaç a una altra carpeta: no es duplica.").arg(nombre));
    QString copia = QStringLiteral("Copia de ") + nombre;
    for (int k = 2; Existe(copia); ++k)
        copia = QStringLiteral("Copia (%1) de %2").arg(k).arg(nombre);

    const QString fichero = RutaFichero(copia);
    try {
        QDomDocument documento = Xml::readEnciphered(RutaFichero(nombre));
        const FicheroDatos::TXMLSolicitudType solicitud = FicheroDatos::GetSolicitud(documento);
        solicitud.Get_cabecera().Set_codigoVORIK(QString());
        solicitud.Get_cabecera().Set_estado(QString());
        FicheroDatos::ActualizarHash(solicitud);
        Xml::writeEnciphered(documento, fichero);
        BorrarCarpeta(RutaCarpeta(copia));
        CopiarCarpeta(RutaCarpeta(copia), RutaCarpeta(nombre));
    } catch (...) {
        // Never leave a half copy that could carry the original's code.
        QFile::remove(fichero);
        BorrarCarpeta(RutaCarpeta(copia));
        throw;
    }
    return copia;
}

void Renombrar(const QString &antiguo, const QString &nuevo)
{
    const QString ficheroAntiguo = RutaFichero(antiguo);
    const QString ficheroNuevo = RutaFichero(nuevo);
    if (Existe(nuevo))
        throw EAppError(QStringLiteral("Ja existeix una sol·licitud amb aquest nom."));
    if (!QFile::rename(ficheroAntiguo, ficheroNuevo))
        throw EAppError(QStringLiteral("No es pot canviar el nom del fitxer %1.").arg(ficheroAntiguo));
    const QString carpetaAntigua = RutaCarpeta(antiguo);
    if (QFileInfo(carpetaAntigua).isDir() && !QDir().rename(carpetaAntigua, RutaCarpeta(nuevo))) {
        QFile::rename(ficheroNuevo, ficheroAntiguo);
        throw EAppError(QStringLiteral("No es pot canviar el nom de la carpeta %1.").arg(carpetaAntigua));
    }
}

bool Eliminar(const QString &nombre)
{
    if (!QFile::remove(RutaFichero(nombre)))
        return false;
    BorrarCarpeta(RutaCarpeta(nombre));
    return true;
}

void Importar(const QString &origen, const QString &nombre)
{
    const QFileInfo info(origen);
    const QString carpetaOrigen = info.dir().filePath(info.completeBaseName());
    const QString carpeta = RutaCarpeta(nombre);
    bool conCarpeta = QFileInfo(carpetaOrigen).isDir() && !QFileInfo(carpetaOrigen).isSymLink();
    if (conCarpeta) {
        // The application's folder is replaced by the one beside the file, which must not be
        // deleted with it: when it already is that folder there is nothing to copy, and when one
        // holds the other the copy cannot be made.
        const QString realOrigen = rutaReal(carpetaOrigen);
        const QString real = rutaReal(carpeta);
        conCarpeta = realOrigen != real;
        if (conCarpeta && (dentroDe(realOrigen, real) || dentroDe(real, realOrigen)))
            throw EAppError(QStringLiteral("No es pot copiar la carpeta %1 a %2: l'una és dins de l'altra.").arg(carpetaOrigen, carpeta));
    }
    FileIO::copyPrivately(origen, RutaFichero(nombre));
    if (conCarpeta) {
        BorrarCarpeta(carpeta);
        CopiarCarpeta(carpeta, carpetaOrigen);
    }
}

void ComprobarDestinoExportacion(const QString &nombre, const QString &fichero, const QString &carpeta)
{
    const QString almacen = rutaReal(Carpeta());
    const QString propia = rutaReal(RutaCarpeta(nombre));
    QStringList destinos{entradaReal(fichero)};
    if (!carpeta.isEmpty())
        destinos << entradaReal(carpeta);
    for (const QString &destino : std::as_const(destinos)) {
        if (dentroDe(destino, almacen) || dentroDe(destino, propia))
            throw EAppError(kExportacionEnAlmacen);
    }
}

void Exportar(const QString &nombre, const QString &fichero, const QString &carpeta)
{
    ComprobarDestinoExportacion(nombre, fichero, carpeta);
    QStringList escritos;
    try {
        escribirCopia(RutaFichero(nombre), fichero);
        escritos << fichero;
        if (!carpeta.isEmpty())
            copiarCarpeta(carpeta, RutaCarpeta(nombre), escritos);
    } catch (const EAppError &error) {
        throw EAppError(error.message() + u'\n'
                        + (escritos.isEmpty() ? QStringLiteral("Abans de l'error no s'ha escrit res.")
                                              : QStringLiteral("Abans de l'error s'han escrit aquests fitxers:\n") + escritos.join(u'\n')));
    }
}

bool MismoFichero(const QString &una, const QString &otra)
{
    std::error_code error;
    return std::filesystem::equivalent(ruta(una), ruta(otra), error);
}

void BorrarCarpeta(const QString &ruta)
{
    std::error_code error;
    // remove_all deletes links themselves, never what they point to.
    std::filesystem::remove_all(AlmacenSolicitudes::ruta(ruta), error);
}

void CopiarCarpeta(const QString &destino, const QString &origen)
{
    QStringList escritos;
    copiarCarpeta(destino, origen, escritos);
}

} // namespace AlmacenSolicitudes
