#include "core/AppError.h"
#include "core/Procesos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QString kShell = QStringLiteral("/bin/sh");

QString leer(const QString &ruta)
{
    QFile fichero(ruta);
    return fichero.open(QIODevice::ReadOnly) ? QString::fromUtf8(fichero.readAll()) : QString();
}

TEST(EjecutarYEsperar, RunsInTheFolderAndPassesEveryArgumentAsItIs)
{
    QTemporaryDir carpeta;
    // Blanks, quotes and shell syntax must reach the program untouched: nothing interprets them.
    const QStringList valores = {QStringLiteral("Sol·licitud 1"), QStringLiteral("a\"b'c"),
                                 QStringLiteral("x;touch hacked"), QStringLiteral("$(id)"), QString()};
    QStringList argumentos = {QStringLiteral("-c"), QStringLiteral("pwd > cwd.txt; printf '%s\\n' \"$@\" > args.txt; exit 3"),
                              QStringLiteral("sh")};
    argumentos.append(valores);

    Procesos::EjecutarYEsperar(kShell, argumentos, carpeta.path(), Procesos::Ventana::Oculta);

    EXPECT_EQ(leer(carpeta.filePath(QStringLiteral("cwd.txt"))).trimmed(), QDir(carpeta.path()).canonicalPath());
    EXPECT_EQ(leer(carpeta.filePath(QStringLiteral("args.txt"))), valores.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    EXPECT_FALSE(QFile::exists(carpeta.filePath(QStringLiteral("hacked"))));
    EXPECT_EQ(Procesos::EsperasEnCurso(), 0);
}

struct ArranqueFallido {
    const char *caso;
    QString programa;
    QString carpeta;
};

class EjecutarYEsperarNoArranca : public testing::TestWithParam<ArranqueFallido> {};

TEST_P(EjecutarYEsperarNoArranca, ThrowsTheCommandError)
{
    QTemporaryDir temporal;
    QFile noEjecutable(temporal.filePath(QStringLiteral("datos.txt")));
    ASSERT_TRUE(noEjecutable.open(QIODevice::WriteOnly));
    noEjecutable.write("no es un programa");
    noEjecutable.close();

    QString programa = GetParam().programa;
    programa.replace(QStringLiteral("<temp>"), temporal.path());
    try {
        Procesos::EjecutarYEsperar(programa, {}, GetParam().carpeta, Procesos::Ventana::Normal);
        FAIL() << "no error";
    } catch (const EAppError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Error ejecutando comando."));
    }
    EXPECT_EQ(Procesos::EsperasEnCurso(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EjecutarYEsperarNoArranca,
    testing::Values(ArranqueFallido{"MissingProgram", QStringLiteral("/nonexistent/tavex-program"), QString()},
                    ArranqueFallido{"UnknownName", QStringLiteral("tavex-no-such-program"), QString()},
                    ArranqueFallido{"NotExecutable", QStringLiteral("<temp>/datos.txt"), QString()},
                    ArranqueFallido{"MissingFolder", QStringLiteral("/bin/true"), QStringLiteral("/nonexistent/folder")}),
    [](const testing::TestParamInfo<ArranqueFallido> &info) { return std::string(info.param.caso); });

TEST(EjecutarYEsperar, KeepsTheEventLoopRunningWhileItWaits)
{
    int disparos = 0;
    int esperasVistas = 0;
    QTimer reloj;
    reloj.setInterval(50);
    QObject::connect(&reloj, &QTimer::timeout, [&] {
        ++disparos;
        esperasVistas = Procesos::EsperasEnCurso();
    });
    reloj.start();

    Procesos::EjecutarYEsperar(QStringLiteral("sleep"), {QStringLiteral("2")}, QString(), Procesos::Ventana::Oculta);

    // About 40 ticks in two seconds; a wait that blocked the loop would give none.
    EXPECT_GE(disparos, 20);
    EXPECT_EQ(esperasVistas, 1);
    EXPECT_EQ(Procesos::EsperasEnCurso(), 0);
}

} // namespace
