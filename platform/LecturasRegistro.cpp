/*
 * Reads through Registro::actual(): one value checked to be text, and the newest version among a
 * key's sub-key names.
 */
#include "platform/LecturasRegistro.h"

#include "core/Versiones.h"

#include <QVariant>

#include <exception>

bool LeerCadenaRegistro(ClaveRaiz raiz, const QString &clave, const QString &nombre, QString &texto)
{
    // Cleared first, so every false result leaves it empty; an int or raw-data value also gives
    // false.
    texto.clear();
    try {
        QVariant valor;
        if (!Registro::actual().LeerValorRegistro(raiz, clave, nombre, valor) || valor.typeId() != QMetaType::QString)
            return false;
        texto = valor.toString();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

QString VersionMasNueva(ClaveRaiz raiz, const QString &clave, const QString &version)
{
    QString mayor = version;
    const QStringList subclaves = Registro::actual().SubclavesRegistro(raiz, clave).value_or(QStringList());
    for (const QString &subclave : subclaves) {
        // Only a strictly newer name replaces the current one, so the first of equal names is
        // kept; a missing key lists nothing and gives back `version`.
        if (ComparaVersion(subclave, mayor) > 0)
            mayor = subclave;
    }
    return mayor;
}
