// The titles the window manager shows are the program's own captions.
#include "ProgramaEnEscritorio.h"

namespace {

// The names of every window on the X server, as the window manager reads them.
QStringList titulos()
{
    QProcess busqueda;
    busqueda.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral(".")});
    busqueda.waitForFinished();
    QStringList resultado;
    for (const QByteArray &ventana : busqueda.readAllStandardOutput().split('\n')) {
        if (ventana.isEmpty())
            continue;
        QProcess nombre;
        nombre.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), QString::fromLatin1(ventana)});
        nombre.waitForFinished();
        resultado.append(QString::fromUtf8(nombre.readAllStandardOutput()).trimmed());
    }
    return resultado;
}

// The main window, and the control panel it opens as soon as it has started.
TEST_F(ProgramaEnEscritorio, TheWindowsCarryExactlyTheirCaptions)
{
    const QStringList nombres = titulos();

    EXPECT_TRUE(nombres.contains(QStringLiteral("TAVEX 2019"))) << nombres.join(u'|').toStdString();
    EXPECT_TRUE(nombres.contains(QStringLiteral("Sol·licituds"))) << nombres.join(u'|').toStdString();
    EXPECT_TRUE(nombres.filter(QStringLiteral("— TAVEX 2019")).isEmpty()) << nombres.join(u'|').toStdString();
}

} // namespace
