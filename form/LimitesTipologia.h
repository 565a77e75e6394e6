#pragma once

#include "core/Amount.h"

#include <QString>
#include <QStringList>

#include <optional>

// The programme's limits by project type and sub-type: the budget a type needs, where a zero
// budget is reported and how many net new jobs a type or sub-type asks for. Types and sub-types are
// the exact texts of the typology lists, compared without their surrounding blanks. Amounts and job
// counts are in cents (a minimum of 25 jobs is 2500), so a value equal to a minimum always passes.
namespace LimitesTipologia {

inline const QString kInversiones = QStringLiteral("Inversions en actius fixos");
inline const QString kOcupacionInversiones = QStringLiteral("Creació ocupació i inversions en actius fixos");
inline const QString kProyectoRD = QStringLiteral("Projecte de R+D");
inline const QString kEstrategicos = QStringLiteral("Projectes estratègics");
inline const QString kEstrategicosIndustria = QStringLiteral("Projectes estratègics Indústria 4.0");
inline const QString kCentrosOcupacionActivos = QStringLiteral("Centres R+D+i ocupació i actius fixos");
inline const QString kUnidadesProductivas = QStringLiteral("Projectes d'inversió en Unitats Productives d'empreses en concurs");
inline const QString kOcupacion = QStringLiteral("Creació ocupació");
inline const QString kCentrosOcupacion = QStringLiteral("Centres R+D+i ocupació");

// The two strategic types, which have a financing plan and no jobs-sum or salary-cost rules.
bool EsEstrategico(const QString &tipo);

// The budget a project type needs: the sum of the `sumandos` fields at least `minimo`, else
// `mensaje` on `control`.
struct MinimoPresupuesto
{
    QStringList sumandos;
    Amount::Cents minimo;
    QString control;
    QString mensaje;
};
std::optional<MinimoPresupuesto> PresupuestoMinimo(const QString &tipo);

// The field a zero subsidisable budget is reported on.
QString ControlPresupuestoNulo(const QString &tipo);

// The net new jobs a project type asks for of itself, with its message; none for most types.
struct MinimoEmpleo
{
    Amount::Cents minimo;
    QString mensaje;
};
std::optional<MinimoEmpleo> EmpleoMinimoTipo(const QString &tipo);

// The net new jobs a sub-type asks for (0 for none); it applies to every type except
// "Inversions en actius fixos".
Amount::Cents EmpleoMinimoSubtipo(const QString &subtipo);

} // namespace LimitesTipologia
