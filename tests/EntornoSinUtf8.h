#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <optional>
#include <utility>

// The environment of a program started by a service manager, a remote shell or a minimal
// install: the "C" locale, without UTF-8. The outside programs started meanwhile inherit it; the
// environment is put back when the object goes.
class EntornoSinUtf8
{
public:
    EntornoSinUtf8()
    {
        for (const char *variable : {"LC_ALL", "LANG", "LC_CTYPE"}) {
            m_anteriores.append({variable, qEnvironmentVariableIsSet(variable) ? std::optional(qgetenv(variable)) : std::nullopt});
            qputenv(variable, "C");
        }
    }
    ~EntornoSinUtf8()
    {
        for (const auto &[variable, valor] : m_anteriores) {
            if (valor)
                qputenv(variable, *valor);
            else
                qunsetenv(variable);
        }
    }
    EntornoSinUtf8(const EntornoSinUtf8 &) = delete;
    EntornoSinUtf8 &operator=(const EntornoSinUtf8 &) = delete;

private:
    QList<std::pair<const char *, std::optional<QByteArray>>> m_anteriores;
};
