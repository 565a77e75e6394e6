#pragma once

#include "core/AppError.h"
#include "platform/Registro.h"

// A registry for tests whose every read fails with the error "registre il·legible". It is the
// registry in use for its lifetime.
class RegistroIlegible final : public Registro
{
public:
    RegistroIlegible() { Registro::instalar(this); }
    ~RegistroIlegible() override { Registro::instalar(nullptr); }

    bool ExisteClave(ClaveRaiz, const QString &) const override { fallar(); }
    std::optional<QStringList> SubclavesRegistro(ClaveRaiz, const QString &) const override { fallar(); }
    bool LeerValorRegistro(ClaveRaiz, const QString &, const QString &, QVariant &) const override { fallar(); }

private:
    [[noreturn]] static void fallar() { throw EAppError(QStringLiteral("registre il·legible")); }
};
