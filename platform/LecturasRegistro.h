#pragma once

#include "platform/Registro.h"

#include <QString>

// Reads on the registry in use that both programs share.

// The value as text: true when the key exists and holds the value as text; otherwise, and on any
// error of the registry, false with `texto` empty.
bool LeerCadenaRegistro(ClaveRaiz raiz, const QString &clave, const QString &nombre, QString &texto);

// The newest of the key's sub-key names that is newer than `version` (ComparaVersion), the first
// of equals in the order the registry lists them; `version` itself when none is newer.
QString VersionMasNueva(ClaveRaiz raiz, const QString &clave, const QString &version);
