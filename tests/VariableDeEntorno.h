#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

// One environment variable set (or, without a value, taken out) for as long as the object lives,
// then put back as it was.
class VariableDeEntorno
{
public:
    VariableDeEntorno(const char *nombre, std::optional<QByteArray> valor)
        : m_nombre(nombre)
        , m_anterior(qEnvironmentVariableIsSet(nombre) ? std::optional(qgetenv(nombre)) : std::nullopt)
    {
        poner(valor);
    }
    ~VariableDeEntorno() { poner(m_anterior); }
    VariableDeEntorno(const VariableDeEntorno &) = delete;
    VariableDeEntorno &operator=(const VariableDeEntorno &) = delete;

private:
    void poner(const std::optional<QByteArray> &valor) const
    {
        if (valor)
            qputenv(m_nombre, *valor);
        else
            qunsetenv(m_nombre);
    }

    const char *m_nombre;
    std::optional<QByteArray> m_anterior;
};
