/*
 * Maps a project type or subtype name, trimmed of surrounding blanks, to the limits the form
 * checks: a budget minimum with the controls it concerns and its message, the control to blame
 * when the budget is empty, and a job-creation minimum. Every minimum is an Amount::Cents, so
 * money and job counts alike are scaled by 100. Unknown names give no limit: std::nullopt, or 0
 * for a subtype.
 */
#include "form/LimitesTipologia.h"

#include <array>

namespace LimitesTipologia {

namespace {

// Whole euros to cents: 2'500'000 becomes 250'000'000.
constexpr Amount::Cents euros(qint64 euros)
{
    return euros * 100;
}

// Job counts use the same scale as cents, so they compare with amounts held in cents: 50 jobs
// become 5000.
constexpr Amount::Cents empleos(qint64 empleos)
{
    return empleos * 100;
}

// The amount arrives already formatted in the message's own style, for example "500.000,00", and
// is inserted as it stands.
QString mensajeActivosFijos(const char *importe)
{
    return QStringLiteral("Per poder ser susceptibles dels ajuts a aquesta tipologia de projecte, les despeses en actius fixes han de ser "
                          "més grans o iguals a ")
        + QString::fromUtf8(importe) + QStringLiteral(" €.");
}

QString mensajeEmpleoTipo(const char *proyectos, int minimo)
{
    return QStringLiteral("La creació neta de llocs de treball no compleix amb el mínim establert a les bases reguladores. La creació neta "
                          "de llocs de treball pels projectes ")
        + QString::fromUtf8(proyectos) + QStringLiteral(" ha de ser igual o superior a ") + QString::number(minimo) + QStringLiteral(".");
}

} // namespace

// True only for the two strategic types, after trimming.
bool EsEstrategico(const QString &tipo)
{
    const QString t = tipo.trimmed();
    return t == kEstrategicos || t == kEstrategicosIndustria;
}

// Each known type gets its own set of controls, minimum in euros, single control and message; the
// R+D type uses pre4 where the others use pre1.
std::optional<MinimoPresupuesto> PresupuestoMinimo(const QString &tipo)
{
    const QString t = tipo.trimmed();
    const QStringList activosYAuditoria{QStringLiteral("pre1"), QStringLiteral("pre3")};
    const QString pre1 = QStringLiteral("pre1");
    if (t == kInversiones) {
        // The published text of this type says "iguals de".
        return MinimoPresupuesto{activosYAuditoria, euros(2'500'000), pre1,
                                 QStringLiteral("Per poder ser susceptibles dels ajuts a aquesta tipologia de projecte, les despeses en "
                                                "actius fixes han de ser més grans o iguals de 2.500.000,00 €.")};
    }
    if (t == kOcupacionInversiones)
        return MinimoPresupuesto{activosYAuditoria, euros(2'500'000), pre1, mensajeActivosFijos("2.500.000,00")};
    if (t == kProyectoRD) {
        return MinimoPresupuesto{{QStringLiteral("pre4"), QStringLiteral("pre3")}, euros(1'000'000), QStringLiteral("pre4"),
                                 QStringLiteral("Per poder ser susceptibles dels ajuts a aquesta tipologia de projecte, les despeses "
                                                "associades a un projecte de RD han de ser més grans o iguals a 1.000.000,00 €.")};
    }
    if (t == kEstrategicos)
        return MinimoPresupuesto{activosYAuditoria, euros(5'000'000), pre1, mensajeActivosFijos("5.000.000,00")};
    // The industry variant lists pre1 alone, without pre3.
    if (t == kEstrategicosIndustria)
        return MinimoPresupuesto{{pre1}, euros(6'000'000), pre1, mensajeActivosFijos("6.000.000,00")};
    if (t == kCentrosOcupacionActivos)
        return MinimoPresupuesto{activosYAuditoria, euros(500'000), pre1, mensajeActivosFijos("500.000,00")};
    if (t == kUnidadesProductivas)
        return MinimoPresupuesto{activosYAuditoria, euros(200'000), pre1, mensajeActivosFijos("200.000,00")};
    return std::nullopt;
}

// The two employment types point at costsalarial1; every other name, unknown ones included, points
// at inv1.
QString ControlPresupuestoNulo(const QString &tipo)
{
    const QString t = tipo.trimmed();
    return t == kOcupacion || t == kCentrosOcupacion ? QStringLiteral("costsalarial1") : QStringLiteral("inv1");
}

// Only three types carry a job minimum; for any other the answer is std::nullopt.
std::optional<MinimoEmpleo> EmpleoMinimoTipo(const QString &tipo)
{
    const QString t = tipo.trimmed();
    if (t == kEstrategicos)
        return MinimoEmpleo{empleos(50), mensajeEmpleoTipo("estratègics", 50)};
    if (t == kCentrosOcupacion)
        return MinimoEmpleo{empleos(8), mensajeEmpleoTipo("de Centres R+D+i ocupació", 8)};
    if (t == kCentrosOcupacionActivos)
        return MinimoEmpleo{empleos(5), mensajeEmpleoTipo("de Centres R+D+i ocupació i actius fixos", 5)};
    return std::nullopt;
}

// Looks the subtype up by exact match after trimming, so a name that differs only in accents or
// case finds nothing.
Amount::Cents EmpleoMinimoSubtipo(const QString &subtipo)
{
    struct Minimo
    {
        const char *subtipo;
        Amount::Cents minimo;
    };
    static constexpr std::array kMinimos{
        Minimo{"Centres Serveis TIC", empleos(25)},
        Minimo{"Centres de decisió d'àmbit supraregional", empleos(15)},
        Minimo{"Projectes Industrials", empleos(15)},
        Minimo{"Centres Logístics", empleos(15)},
    };
    const QString s = subtipo.trimmed();
    // The first matching entry wins; four entries, searched in order.
    for (const Minimo &m : kMinimos) {
        if (s == QString::fromUtf8(m.subtipo))
            return m.minimo;
    }
    // No listed subtype means no subtype minimum, returned as 0 rather than an empty optional.
    return 0;
}

} // namespace LimitesTipologia
