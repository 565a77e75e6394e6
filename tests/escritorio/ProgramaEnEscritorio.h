#pragma once

#include "EscritorioPrueba.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QDomDocument>
#include <QHash>
#include <QRect>
#include <QTemporaryDir>

// The program itself, started from a copy of its program folder with one application in the store
// (a job-creation project whose company has an acronym, an address and an activity), on the desktop
// of the test (the 1600 x 1000 screen that scripts/con-gestor-finestres gives), maximised.
class ProgramaEnEscritorio : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run through scripts/con-gestor-finestres";
        const QDir dist(QStringLiteral(TAVEX_DIST_DIR));
        for (const QString &fichero : dist.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(dist.filePath(fichero), carpeta.filePath(fichero))) << fichero.toStdString();
        for (const char *subcarpeta : {"Llistats", "Ajuda"}) {
            QDir(carpeta.path()).mkpath(QString::fromLatin1(subcarpeta));
            const QDir origen(dist.filePath(QString::fromLatin1(subcarpeta)));
            for (const QString &fichero : origen.entryList(QDir::Files))
                QFile::copy(origen.filePath(fichero), carpeta.filePath(QString::fromLatin1(subcarpeta) + u'/' + fichero));
        }
        QDir(carpeta.path()).mkpath(QStringLiteral("Sol·licituds/prova"));
        QFile nueva(carpeta.filePath(QStringLiteral("nova.xml")));
        ASSERT_TRUE(nueva.open(QIODevice::WriteOnly));
        nueva.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><solicitud><cabecera><versionform>TAV19</versionform>"
                    "<versionproy>18/02/2019</versionproy><version>1.1</version><hash/><estado/><codigoVORIK/>"
                    "</cabecera><datos><campos>");
        for (const auto &[nombre, valor] : kCamposIniciales)
            nueva.write(QStringLiteral("<campo><nombre>%1</nombre><valor>%2</valor></campo>").arg(nombre, valor).toUtf8());
        nueva.write("</campos><tablas/></datos></solicitud>");
        nueva.close();
        ASSERT_EQ(QProcess::execute(carpeta.filePath(QStringLiteral("tavex-crypt")),
                                    {QStringLiteral("encipher"), nueva.fileName(), fichero()}),
                  0);
        programa.start(carpeta.filePath(QStringLiteral("TAVEX2019")), QStringList());
        ASSERT_TRUE(programa.waitForStarted());
        // The control panel greets the user; a loaded machine may take a while to show it.
        ASSERT_TRUE(QTest::qWaitFor(
            [] {
                return EscritorioPrueba::salida(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow"), QStringLiteral("getwindowname")})
                           .trimmed()
                    == QStringLiteral("Sol·licituds");
            },
            30000))
            << "the control panel did not show";
        QTest::qWait(1000);
    }

    void TearDown() override
    {
        programa.kill();
        programa.waitForFinished();
    }

    // What the application holds when the program starts.
    static constexpr std::pair<const char *, const char *> kCamposIniciales[] = {
        {"projtipus", "Creació ocupació"},
        {"dadessigla", "MOBLES"},
        {"dadesact1", "fabricació de mobles"},
        {"dadesdirecc", "Carrer de la Indústria, 12"},
        {"dadesmunici", "Girona"},
        {"dadgffin", "31/12/2020"},
        {"dadescarrec", "Gerent"},
        {"solmunif", "Girona"},
        {"sol1", "S"},
    };

    QString fichero() const { return carpeta.filePath(QStringLiteral("Sol·licituds/prova.vrk")); }

    // The fields of the stored application that hold text, as "name=value" in name order (the
    // totals hold "0,00").
    QStringList camposConTexto()
    {
        const QString plano = carpeta.filePath(QStringLiteral("prova.xml"));
        EXPECT_EQ(QProcess::execute(carpeta.filePath(QStringLiteral("tavex-crypt")), {QStringLiteral("decipher"), fichero(), plano}), 0);
        QFile leido(plano);
        EXPECT_TRUE(leido.open(QIODevice::ReadOnly));
        QDomDocument documento;
        documento.setContent(&leido);
        QStringList campos;
        const QDomNodeList lista = documento.elementsByTagName(QStringLiteral("campo"));
        for (int i = 0; i < lista.count(); ++i) {
            const QDomElement campo = lista.at(i).toElement();
            const QString valor = campo.firstChildElement(QStringLiteral("valor")).text();
            if (!valor.isEmpty() && valor != QLatin1String("N") && valor != QLatin1String("-1"))
                campos << campo.firstChildElement(QStringLiteral("nombre")).text() + u'=' + valor;
        }
        campos.sort();
        return campos;
    }

    static void clic(QPoint punto, int veces = 1)
    {
        EscritorioPrueba::xdotool({"mousemove", "--sync", QString::number(punto.x()), QString::number(punto.y()), "click",
                                   "--repeat", QString::number(veces), "--delay", "80", "1"});
        QTest::qWait(1500);
    }

    // The window that the window manager made the active one: its id and its inner rectangle.
    struct Ventana
    {
        QString id;
        QRect rect;
    };
    static Ventana ventanaActiva()
    {
        // xwininfo, not xdotool: xdotool counts the window manager's frame twice.
        const QString id = EscritorioPrueba::salida(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}).trimmed();
        QHash<QString, int> valores;
        for (const QString &linea : EscritorioPrueba::salida(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id}).split(u'\n'))
            valores.insert(linea.section(u':', 0, 0).trimmed(), linea.section(u':', 1).trimmed().toInt());
        return {id, QRect(valores.value(QStringLiteral("Absolute upper-left X")), valores.value(QStringLiteral("Absolute upper-left Y")),
                          valores.value(QStringLiteral("Width")), valores.value(QStringLiteral("Height")))};
    }

    // Waits until the window `id` is the active one or, with `activa` false, another one is.
    static bool esperarActiva(const QString &id, bool activa = true)
    {
        return QTest::qWaitFor([&] { return (ventanaActiva().id == id) == activa; }, 5000);
    }

    // "Fitxer", "Desa", and the wait until the program has written the application again.
    void desar()
    {
        const QDateTime antes = QFileInfo(fichero()).lastModified();
        EscritorioPrueba::xdotool({"key", "alt+f"});
        QTest::qWait(500); // the menu opens
        EscritorioPrueba::xdotool({"key", "d"});
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(fichero()).lastModified() != antes; }, 30000)) << "the application was not saved";
    }

    QTemporaryDir carpeta;
    QProcess programa;
};
