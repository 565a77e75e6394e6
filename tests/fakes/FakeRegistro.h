#pragma once

#include "platform/ArbolRegistro.h"

// A registry for tests, filled with PonerValor / CrearClave. It is the registry in use for its lifetime.
class FakeRegistro final : public ArbolRegistro
{
public:
    FakeRegistro();
    ~FakeRegistro() override;

    // Names the Java runtime whose program is `java` (its home is the folder above `bin/`), as
    // the registry names an installed one.
    void RegistrarJava(const QString &java);
};
