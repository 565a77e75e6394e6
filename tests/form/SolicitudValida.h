#pragma once

#include "GridRows.h"
#include "form/Catalogo.h"
#include "form/TFMRQTCoop.h"
#include "framework/TCheckBoxEx.h"
#include "framework/TComboBoxExt.h"
#include "framework/TKWEditEx.h"
#include "framework/TMemoEx.h"
#include "framework/TablaGrid.h"

#include <QHash>
#include <QScopeGuard>

// Fills the form with an application that passes the whole validation: every required field and
// group, and the programme's rules met by a job-creation project of 30.000,00 € salary cost for
// two net new jobs, with one shareholder holding all of the capital. The check-box rules run as
// they do on loading, without their help windows.
inline void rellenarSolicitudValida(TFMRQTCoop &formulario)
{
    CargandoSolicitud = true;
    const auto cargada = qScopeGuard([] { CargandoSolicitud = false; });
    const auto poner = [&](const QString &nombre, const QString &texto) { formulario.findChild<TKWEditEx *>(nombre)->setText(texto); };
    const auto marcar = [&](const QString &nombre) { formulario.findChild<TCheckBoxEx *>(nombre)->setChecked(true); };

    // Required fields whose rules read their value; every other required edit gets "1".
    const QHash<QString, QString> valores{
        {QStringLiteral("soldiaf"), QStringLiteral("15")},
        {QStringLiteral("solmesf"), QStringLiteral("Gener ")}, // as the month list writes it
        {QStringLiteral("dadgfini"), QStringLiteral("01/02/2019")},
        {QStringLiteral("dadgffin"), QStringLiteral("31/12/2020")},
        {QStringLiteral("prestotproj"), QStringLiteral("100.000,00")},
        {QStringLiteral("lloctreballinici"), QStringLiteral("10,00")},
        {QStringLiteral("lloctreballfin"), QStringLiteral("12,00")},
    };
    QStringList gruposPorMarcar;
    for (const Catalogo::Grupo &grupo : Catalogo::grupos()) {
        if (grupo.obligado)
            gruposPorMarcar << QString::fromUtf8(grupo.nombre);
    }
    for (const Catalogo::Elemento &e : Catalogo::elementos()) {
        const QString nombre = QString::fromUtf8(e.nombre);
        if (e.tipo == Catalogo::Tipo::Check && gruposPorMarcar.removeOne(QString::fromUtf8(e.grupo)))
            marcar(nombre);
        if (!(e.opciones & Catalogo::Obligado))
            continue;
        if (e.tipo == Catalogo::Tipo::Edit)
            poner(nombre, valores.value(nombre, QStringLiteral("1")));
        else if (e.tipo == Catalogo::Tipo::Memo)
            formulario.findChild<TMemoEx *>(nombre)->setPlainText(QStringLiteral("Text"));
        else if (e.tipo == Catalogo::Tipo::Combo)
            formulario.findChild<TComboBoxExt *>(nombre)->setCurrentIndex(0);
    }
    marcar(QStringLiteral("sol42")); // nothing subcontracted: no subcontractor to name
    const QString tipo = QStringLiteral("Creació ocupació");
    poner(QStringLiteral("projtipus"), tipo);
    formulario.TipologiaActual = tipo;
    fillGrid(*formulario.findChild<TablaGrid *>(QStringLiteral("GridCapital")),
             {{QStringLiteral("Accionista"), QStringLiteral("10"), QStringLiteral("1.000,00"), QStringLiteral("100,00"), QStringLiteral("1")}});
    poner(QStringLiteral("llocstreball1"), QStringLiteral("2,00"));
    poner(QStringLiteral("costsalarial1"), QStringLiteral("30.000,00"));
}
