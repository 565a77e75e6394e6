#pragma once

#include "VariableDeEntorno.h"

// The environment of a program started by a service manager, a remote shell or a minimal
// install: the "C" locale, without UTF-8. The outside programs started meanwhile inherit it; the
// environment is put back when the object goes.
class EntornoSinUtf8
{
private:
    VariableDeEntorno m_todo{"LC_ALL", QByteArray("C")};
    VariableDeEntorno m_idioma{"LANG", QByteArray("C")};
    VariableDeEntorno m_caracteres{"LC_CTYPE", QByteArray("C")};
};
