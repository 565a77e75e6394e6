#pragma once

#include "platform/ArbolRegistro.h"

// A registry for tests, filled with PonerValor / CrearClave. It is the registry in use for its lifetime.
class FakeRegistro final : public ArbolRegistro
{
public:
    FakeRegistro();
    ~FakeRegistro() override;
};
