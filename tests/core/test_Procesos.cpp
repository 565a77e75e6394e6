/*
 * Checks Procesos::EjecutarYEsperar, which runs an outside program in a given folder, waits for it
 * while the Qt event loop keeps running, and returns whether it ended normally, its exit code and
 * the first line of text it wrote to the error stream. Programs that cannot start throw EAppError
 * with one fixed message, and a program still running after LimiteSegundos is stopped and reported
 * by an error. The limit comes from a setting file in the program folder given by
 * TempProgramFolder, and EsperasEnCurso must be back at zero after each call.
 */
#include "TempProgramFolder.h"
#include "core/AppError.h"
#include "core/Procesos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <optional>

#include <gtest/gtest.h>

namespace {

const QString kShell = QStringLiteral("/bin/sh");

// An unopened file reads as empty, so a missing output shows up as a mismatch.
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
    // With sh -c the word after the script becomes $0, so each value reaches the script as $1, $2
    // and on, printed one per line; exit 3 shows that a non-zero code does not throw.
    QStringList argumentos = {QStringLiteral("-c"), QStringLiteral("pwd > cwd.txt; printf '%s\\n' \"$@\" > args.txt; exit 3"),
                              QStringLiteral("sh")};
    argumentos.append(valores);

    Procesos::EjecutarYEsperar(kShell, argumentos, carpeta.path(), Procesos::Ventana::Oculta);

    EXPECT_EQ(leer(carpeta.filePath(QStringLiteral("cwd.txt"))).trimmed(), QDir(carpeta.path()).canonicalPath());
    // The empty last value still arrives as an argument, giving an empty line before the final
    // newline.
    EXPECT_EQ(leer(carpeta.filePath(QStringLiteral("args.txt"))), valores.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    EXPECT_FALSE(QFile::exists(carpeta.filePath(QStringLiteral("hacked"))));
    EXPECT_EQ(Procesos::EsperasEnCurso(), 0);
}

// How the program ended comes back to the caller, with the first line it wrote as an error.
TEST(EjecutarYEsperar, TellsHowTheProgramEnded)
{
    const struct {
        const char *guion;
        bool normal;
        int codigo;
        const char *primerError;
    } casos[] = {
        {"exit 0", true, 0, ""},
        {"echo salida; exit 3", true, 3, ""},
        {"printf '\\n  \\n Primer error \\nsegon\\n' >&2; exit 1", true, 1, "Primer error"},
        {"kill -9 $$", false, 0, ""},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.guion);
        const Procesos::Resultado resultado =
            Procesos::EjecutarYEsperar(kShell, {QStringLiteral("-c"), QString::fromUtf8(caso.guion)}, QString(), Procesos::Ventana::Oculta);
        EXPECT_EQ(resultado.normal, caso.normal);
        // kill -9 ends the shell by a signal, so normal is false and the code means nothing; blank
        // error lines are skipped and the first line with text is trimmed.
        if (caso.normal)
            EXPECT_EQ(resultado.codigo, caso.codigo);
        EXPECT_EQ(resultado.primerError, QString::fromUtf8(caso.primerError));
    }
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

    // <temp> is replaced by this test's temporary folder path, which is known only at run time.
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

// The same message covers a missing absolute path, a name not found on the search path, a data
// file that is not executable and a real program given a missing working folder.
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

    // sleep 2 runs inside the call, so the 50 ms timer can fire only if the wait runs the event
    // loop, and the count it sees then must be one.
    Procesos::EjecutarYEsperar(QStringLiteral("sleep"), {QStringLiteral("2")}, QString(), Procesos::Ventana::Oculta);

    // About 40 ticks in two seconds; a wait that blocked the loop would give none.
    EXPECT_GE(disparos, 20);
    EXPECT_EQ(esperasVistas, 1);
    EXPECT_EQ(Procesos::EsperasEnCurso(), 0);
}

// ASSERT_TRUE here returns only from this helper, not from the calling test.
void escribirLimite(const TempProgramFolder &carpeta, const QByteArray &contenido)
{
    QFile fichero(carpeta.file(QString::fromLatin1(Procesos::kFicheroLimite)));
    ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
    fichero.write(contenido);
}

TEST(LimiteSegundos, TheSettingOrASoundDefault)
{
    const struct
    {
        const char *caso;
        std::optional<QByteArray> fichero;
        int segundos;
    } casos[] = {
        {"no file", std::nullopt, Procesos::kLimiteSegundosPorDefecto},
        {"empty", QByteArray(), Procesos::kLimiteSegundosPorDefecto},
        {"not a number", "deu minuts\n", Procesos::kLimiteSegundosPorDefecto},
        {"zero", "0\n", Procesos::kLimiteSegundosPorDefecto},
        {"negative", "-5\n", Procesos::kLimiteSegundosPorDefecto},
        {"first line with blanks", " 30 \r\n900\n", 30},
        {"beyond a day", "99999999\n", Procesos::kLimiteSegundosMaximo},
    };
    // A missing, empty, non-numeric, zero or negative setting falls back to
    // kLimiteSegundosPorDefecto; only the first line counts, trimmed, and a value above
    // kLimiteSegundosMaximo is cut down to it.
    for (const auto &caso : casos) {
        TempProgramFolder carpeta;
        if (caso.fichero)
            escribirLimite(carpeta, *caso.fichero);
        EXPECT_EQ(Procesos::LimiteSegundos(), caso.segundos) << caso.caso;
    }
}

// A program that runs past the limit is ended, whether or not it heeds the request to end, and
// the caller learns it did not finish.
TEST(EjecutarYEsperar, AProgramPastTheTimeLimitIsEndedAndReported)
{
    const struct
    {
        const char *caso;
        QString guion;
    } casos[] = {
        {"ends when asked", QStringLiteral("echo $$ > pid; exec sleep 600")},
        {"ignores the request to end", QStringLiteral("trap '' TERM; echo $$ > pid; while :; do sleep 1; done")},
    };
    // exec makes the recorded pid the sleeping process itself; the second script ignores SIGTERM,
    // so only a forced end can stop it.
    for (const auto &caso : casos) {
        TempProgramFolder carpeta;
        escribirLimite(carpeta, "1\n");
        QTemporaryDir trabajo;
        try {
            Procesos::EjecutarYEsperar(kShell, {QStringLiteral("-c"), caso.guion}, trabajo.path(), Procesos::Ventana::Oculta);
            ADD_FAILURE() << caso.caso << ": no error";
        } catch (const EAppError &error) {
            EXPECT_EQ(error.message(), QStringLiteral("L'eina externa no ha acabat dins del temps permès (1 s) i s'ha aturat. Torneu-ho a provar."))
                << caso.caso;
        }
        const pid_t pid = leer(trabajo.filePath(QStringLiteral("pid"))).trimmed().toInt();
        ASSERT_GT(pid, 0) << caso.caso;
        // Signal 0 only tests whether the pid exists, so a non-zero result means the program is
        // gone once the call returns.
        EXPECT_NE(::kill(pid, 0), 0) << caso.caso << ": still running";
        EXPECT_EQ(Procesos::EsperasEnCurso(), 0);
    }
}

} // namespace
