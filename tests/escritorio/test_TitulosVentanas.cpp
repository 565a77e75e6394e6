// The titles the window manager shows are the program's own captions.
#include "ProgramaEnEscritorio.h"

namespace {

// The names of every window on the X server, as the window manager reads them.
QStringList titulos()
{
    const QString xdotool = QStringLiteral("xdotool");
    QStringList resultado;
    for (const QString &ventana : EscritorioPrueba::salida(xdotool, {QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral(".")})
                                      .split(u'\n', Qt::SkipEmptyParts))
        resultado.append(EscritorioPrueba::salida(xdotool, {QStringLiteral("getwindowname"), ventana}).trimmed());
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
