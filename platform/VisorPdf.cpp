/*
 * Chooses the desktop's PDF viewer, first from the defaults in mimeapps.list, then from installed
 * .desktop files that declare "application/pdf". It turns the chosen entry's Exec line into a
 * command for one file. Each public call reads the files again; nothing is cached. buscar gives
 * only the program path, orden puts in the absolute PDF path, and abrir runs that command without
 * waiting.
 */
#include "platform/VisorPdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>

namespace {

const QString kTipoPdf = QStringLiteral("application/pdf");

// The keys of one group of a desktop-style "[Group]" / "key=value" file.
QMap<QString, QString> leerGrupo(const QString &ruta, const QString &grupo)
{
    QMap<QString, QString> claves;
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly | QIODevice::Text))
        return claves;
    const QString cabecera = QLatin1Char('[') + grupo + QLatin1Char(']');
    bool dentro = false;
    // Lines are trimmed, so indented headers and keys still count. Any header switches to its own
    // group and leaves the current one. A repeated key keeps its last value, since QMap::insert
    // replaces.
    for (const QByteArray &bruta : fichero.readAll().split('\n')) {
        const QString linea = QString::fromUtf8(bruta).trimmed();
        if (linea.startsWith(QLatin1Char('['))) {
            dentro = linea == cabecera;
        } else if (dentro && !linea.startsWith(QLatin1Char('#'))) {
            const qsizetype igual = linea.indexOf(QLatin1Char('='));
            // Split at the first "="; a line that starts with "=" has no key and is skipped.
            if (igual > 0)
                claves.insert(linea.left(igual).trimmed(), linea.mid(igual + 1).trimmed());
        }
    }
    return claves;
}

QStringList carpetasDeAplicaciones(const VisorPdf::Carpetas &carpetas)
{
    QStringList resultado;
    for (const QString &datos : carpetas.datos)
        resultado.append(QDir(datos).filePath(QStringLiteral("applications")));
    return resultado;
}

// The command line a .desktop file starts, its program as a full path and its field codes ("%f",
// "%U", ...) still in it; empty when the file is not installed, is hidden, or its program is missing.
QStringList ordenDeAplicacion(const QString &escritorio)
{
    const QMap<QString, QString> entrada = leerGrupo(escritorio, QStringLiteral("Desktop Entry"));
    // Only the exact text "true" hides the entry.
    if (entrada.value(QStringLiteral("Hidden")) == QLatin1String("true"))
        return {};
    QStringList orden = QProcess::splitCommand(entrada.value(QStringLiteral("Exec")));
    if (orden.isEmpty())
        return {};
    const QString programa = orden.first();
    // "Exec=evince %U" becomes {"/usr/bin/evince", "%U"} when evince is found there on the search
    // path. An absolute program must be executable, or the whole entry is rejected.
    orden.first() = QFileInfo(programa).isAbsolute() ? (QFileInfo(programa).isExecutable() ? programa : QString())
                                                     : QStandardPaths::findExecutable(programa);
    return orden.first().isEmpty() ? QStringList() : orden;
}

QStringList ordenDeIdentificador(const QString &identificador, const QStringList &aplicaciones)
{
    for (const QString &carpeta : aplicaciones) {
        const QString ruta = QDir(carpeta).filePath(identificador);
        // The first data folder holding the identifier decides, so a user's own copy hides the
        // system's, even when it yields no command.
        if (QFileInfo::exists(ruta))
            return ordenDeAplicacion(ruta);
    }
    return {};
}

QStringList lista(const QString &valor)
{
    // "a.desktop;;b.desktop;" gives two identifiers.
    return valor.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

QStringList variable(const char *nombre, const QStringList &porDefecto)
{
    const QStringList valor = qEnvironmentVariable(nombre).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // A variable that is unset, empty or holds only separators takes the defaults.
    return valor.isEmpty() ? porDefecto : valor;
}

// The viewer's command line as its desktop entry gives it, or empty when the desktop names none.
QStringList ordenDelVisor(const VisorPdf::Carpetas &carpetas)
{
    const QStringList aplicaciones = carpetasDeAplicaciones(carpetas);

    QStringList listasDeAplicaciones = carpetas.configuracion;
    // Configuration folders come first, then each applications folder. Within a file, identifiers
    // are tried in the listed order, and the first that resolves wins.
    listasDeAplicaciones.append(aplicaciones);
    for (const QString &carpeta : listasDeAplicaciones) {
        const QString ruta = QDir(carpeta).filePath(QStringLiteral("mimeapps.list"));
        const QMap<QString, QString> porDefecto = leerGrupo(ruta, QStringLiteral("Default Applications"));
        for (const QString &identificador : lista(porDefecto.value(kTipoPdf))) {
            const QStringList orden = ordenDeIdentificador(identificador, aplicaciones);
            if (!orden.isEmpty())
                return orden;
        }
    }

    for (const QString &carpeta : aplicaciones) {
        // As the fallback, files are read in name order in each folder, so among several PDF
        // handlers the alphabetically first usable one is chosen.
        const QStringList escritorios = QDir(carpeta).entryList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name);
        for (const QString &nombre : escritorios) {
            const QString ruta = QDir(carpeta).filePath(nombre);
            if (!lista(leerGrupo(ruta, QStringLiteral("Desktop Entry")).value(QStringLiteral("MimeType"))).contains(kTipoPdf))
                continue;
            const QStringList orden = ordenDeAplicacion(ruta);
            if (!orden.isEmpty())
                return orden;
        }
    }
    return {};
}

// The desktop entry's command line with the file in place of its field code: "%f", "%F", "%u" and
// "%U" take the file, the other codes are dropped, "%%" is a percent sign; a line without a file
// code gets the file at its end.
QStringList conFichero(const QStringList &orden, const QString &fichero)
{
    const QStringList codigosFichero{QStringLiteral("%f"), QStringLiteral("%F"), QStringLiteral("%u"), QStringLiteral("%U")};
    QStringList resultado{orden.first()};
    bool puesto = false;
    for (const QString &argumento : orden.mid(1)) {
        // {"viewer", "--page", "%U", "%i", "%f"} with "/h/a.pdf" gives {"viewer", "--page",
        // "/h/a.pdf"}: the first file code takes the file, and "%i" and the second file code are
        // dropped.
        if (codigosFichero.contains(argumento)) {
            if (!puesto)
                resultado.append(fichero);
            puesto = true;
        } else if (argumento.size() != 2 || !argumento.startsWith(u'%') || argumento == QStringLiteral("%%")) {
            resultado.append(QString(argumento).replace(QStringLiteral("%%"), QStringLiteral("%")));
        }
    }
    if (!puesto)
        resultado.append(fichero);
    return resultado;
}

} // namespace

VisorPdf::Carpetas VisorPdf::Carpetas::delSistema()
{
    const QString casa = QDir::homePath();
    Carpetas carpetas;
    // The home entries come before the system lists, so the user's own settings are looked at
    // first.
    carpetas.configuracion = variable("XDG_CONFIG_HOME", {casa + QStringLiteral("/.config")})
                             + variable("XDG_CONFIG_DIRS", {QStringLiteral("/etc/xdg")});
    carpetas.datos = variable("XDG_DATA_HOME", {casa + QStringLiteral("/.local/share")})
                     + variable("XDG_DATA_DIRS", {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")});
    return carpetas;
}

QString VisorPdf::buscar(const Carpetas &carpetas)
{
    const QStringList orden = ordenDelVisor(carpetas);
    return orden.isEmpty() ? QString() : orden.first();
}

QStringList VisorPdf::orden(const Carpetas &carpetas, const QString &pdf)
{
    const QStringList orden = ordenDelVisor(carpetas);
    // An absolute path keeps the file found whatever the viewer's working folder is.
    return orden.isEmpty() ? QStringList() : conFichero(orden, QFileInfo(pdf).absoluteFilePath());
}

bool VisorPdf::abrir(const QString &pdf)
{
    const QStringList orden = VisorPdf::orden(Carpetas::delSistema(), pdf);
    // startDetached does not wait for the viewer; false means the program could not be started.
    return !orden.isEmpty() && QProcess::startDetached(orden.first(), orden.mid(1));
}
