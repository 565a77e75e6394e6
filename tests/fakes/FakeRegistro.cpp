#include "fakes/FakeRegistro.h"

FakeRegistro::FakeRegistro()
{
    Registro::instalar(this);
}

FakeRegistro::~FakeRegistro()
{
    Registro::instalar(nullptr);
}
