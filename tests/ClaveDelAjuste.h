#pragma once

#include "core/Passphrase.h"

#include <QByteArray>

// For one test the passphrase is not the tests' own: it is read from the program folder's setting
// file when first needed, as the programs read it. The tests' passphrase comes back afterwards.
class ClaveDelAjuste
{
public:
    ClaveDelAjuste()
        : m_deLasPruebas(Passphrase::current())
    {
        Passphrase::forget();
    }
    ~ClaveDelAjuste() { Passphrase::setCurrent(m_deLasPruebas); }

    ClaveDelAjuste(const ClaveDelAjuste &) = delete;
    ClaveDelAjuste &operator=(const ClaveDelAjuste &) = delete;

private:
    QByteArray m_deLasPruebas;
};
