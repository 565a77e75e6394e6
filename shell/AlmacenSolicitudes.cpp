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
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include <stdio.h>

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

// A copy FileIO makes beside a file of the store while writing it: the file's name, a dot and six
// letters or digits.
bool copiaTemporal(const QString &nombreFichero)
{
    static const QRegularExpression patron(QStringLiteral("^.+\\.vrk\\.[A-Za-z0-9]{6}$"));
    return patron.match(nombreFichero).hasMatch();
}

// A link found where a copy goes is replaced, never written through: the user was asked about the
// entry of their folder, not about wherever the link leads (another application of the store,
// say). The copy takes its place only once whole, so a copy that stops leaves the link as it was.
void escribirCopia(const QString &origen, const QString &destino, QStringList &escritos)
{
    const bool enlace = QFileInfo(destino).isSymLink();
    FileIO::copyPrivately(origen, destino);
    escritos << (enlace ? destino + QStringLiteral(" (en lloc de l'enllaç que hi havia)") : destino);
}

[[noreturn]] void carpetaFallida(const QString &carpeta, int error)
{
    throw EAppError(QStringLiteral("No es pot crear la carpeta %1: %2").arg(carpeta, FileIO::reason(error)));
}

void copiarCarpetaEn(const QString &origen, const QString &destino, QStringList &escritos);

// Copies the folder's files into the folder `destino`, keeping what it holds, adding each file
// written to `escritos`. In name order, so that a copy that stops has written a part the user can
// be told.
void copiarDentro(const QString &origen, const QString &destino, QStringList &escritos)
{
    namespace fs = std::filesystem;
    std::vector<fs::directory_entry> entradas{fs::directory_iterator(ruta(origen)), fs::directory_iterator()};
    std::sort(entradas.begin(), entradas.end(), [](const fs::directory_entry &una, const fs::directory_entry &otra) {
        return una.path().filename() < otra.path().filename();
    });
    for (const fs::directory_entry &entrada : entradas) {
        const fs::file_status estado = entrada.symlink_status();
        const QString nombre = QString::fromStdU16String(entrada.path().filename().u16string());
        const QString objetivo = QDir(destino).filePath(nombre);
        if (fs::is_directory(estado)) {
            copiarCarpetaEn(QDir(origen).filePath(nombre), objetivo, escritos);
        } else if (fs::is_regular_file(estado)) {
            escribirCopia(QDir(origen).filePath(nombre), objetivo, escritos);
        }
        // Links and special files are not carried along: only the application's own files are.
    }
}

// Puts a copy of the folder `origen` where `destino` stands (nothing, a link, a folder): the copy
// is made beside it and takes its place only once whole, so a copy that stops leaves what stood
// there as it was. What stood there goes, a link itself and never what it leads to.
void ponerCopia(const QString &origen, const QString &destino, QStringList &escritos)
{
    QByteArray plantilla = QFile::encodeName(destino) + ".XXXXXX";
    if (!::mkdtemp(plantilla.data()))
        carpetaFallida(destino, errno);
    const QString temporal = QFile::decodeName(plantilla);
    const QByteArray apartada = plantilla + "-0";
    const QFileInfo anterior(destino);
    const bool habia = anterior.exists() || anterior.isSymLink();
    QStringList copiados;
    try {
        copiarDentro(origen, temporal, copiados);
        if (habia && ::rename(QFile::encodeName(destino).constData(), apartada.constData()) != 0)
            carpetaFallida(destino, errno);
        if (::rename(plantilla.constData(), QFile::encodeName(destino).constData()) != 0) {
            const int error = errno;
            if (habia)
                ::rename(apartada.constData(), QFile::encodeName(destino).constData());
            carpetaFallida(destino, error);
        }
    } catch (const EAppError &error) {
        BorrarCarpeta(temporal);
        // The user knows the folder by its own name, not by the copy's.
        throw EAppError(QString(error.message()).replace(temporal, destino));
    } catch (...) {
        BorrarCarpeta(temporal);
        throw;
    }
    if (habia)
        BorrarCarpeta(QFile::decodeName(apartada));
    if (anterior.isSymLink())
        escritos << destino + QStringLiteral(" (carpeta en lloc de l'enllaç que hi havia)");
    for (const QString &copiado : std::as_const(copiados))
        escritos << destino + copiado.mid(temporal.size());
}

// A folder that stands at `destino` gets the folder's files added; anything else there (nothing, a
// link) gives way to a whole copy.
void copiarCarpetaEn(const QString &origen, const QString &destino, QStringList &escritos)
{
    const QFileInfo info(destino);
    if (info.isDir() && !info.isSymLink())
        copiarDentro(origen, destino, escritos);
    else
        ponerCopia(origen, destino, escritos);
}

template<typename Operacion>
void copiandoCarpeta(const QString &origen, Operacion operacion)
{
    if (!QFileInfo(origen).isDir())
        return;
    try {
        operacion();
    } catch (const std::filesystem::filesystem_error &error) {
        throw EAppError(QStringLiteral("No s'ha pogut copiar la carpeta %1: %2").arg(origen, FileIO::reason(error.code().value())));
    }
}

// What the export will not replace where it writes: a folder where a file goes, or a file where a
// folder goes. A link is replaced, and a folder gets the application's files added.
void comprobarReemplazables(const QString &origen, const QString &destino)
{
    const QFileInfo objetivo(destino);
    if (!QFileInfo::exists(origen) || objetivo.isSymLink() || !objetivo.exists())
        return;
    if (QFileInfo(origen).isDir()) {
        if (!objetivo.isDir())
            throw EAppError(QStringLiteral("No es pot crear la carpeta %1: hi ha un fitxer amb aquest nom, que l'exportació no substitueix. "
                                           "No s'ha escrit res.").arg(destino));
        const QStringList entradas = QDir(origen).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks);
        for (const QString &entrada : entradas)
            comprobarReemplazables(QDir(origen).filePath(entrada), QDir(destino).filePath(entrada));
    } else if (objetivo.isDir()) {
        throw EAppError(QStringLiteral("No es pot escriure el fitxer %1: hi ha una carpeta amb aquest nom, que l'exportació no substitueix. "
                                       "No s'ha escrit res.").arg(destino));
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
    std::error_code error;
    std::filesystem::create_directories(ruta(RutaCarpeta(nombre)), error);
    if (error || !QFileInfo(RutaCarpeta(nombre)).isDir()) {
        QFile::remove(fichero);
        throw EAppError(QStringLiteral("No s'ha pogut crear la carpeta de la sol·licitud %1: %2")
                            .arg(nombre, FileIO::reason(error ? error.value() : EEXIST)));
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
    if (conCarpeta)
        CopiarCarpeta(carpeta, carpetaOrigen);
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
    comprobarReemplazables(RutaFichero(nombre), fichero);
    if (!carpeta.isEmpty())
        comprobarReemplazables(RutaCarpeta(nombre), carpeta);
}

void Exportar(const QString &nombre, const QString &fichero, const QString &carpeta)
{
    ComprobarDestinoExportacion(nombre, fichero, carpeta);
    QStringList escritos;
    try {
        escribirCopia(RutaFichero(nombre), fichero, escritos);
        if (!carpeta.isEmpty()) {
            const QString propia = RutaCarpeta(nombre);
            copiandoCarpeta(propia, [&] { copiarCarpetaEn(propia, carpeta, escritos); });
        }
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
    copiandoCarpeta(origen, [&] { ponerCopia(origen, destino, escritos); });
}

} // namespace AlmacenSolicitudes
