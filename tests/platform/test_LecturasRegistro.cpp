/*
 * Tests the LecturasRegistro helpers against FakeRegistro and RegistroIlegible. LeerCadenaRegistro
 * yields text only from a text value and empties its output otherwise. VersionMasNueva returns the
 * newest version subkey above a given version, or that version itself.
 */
#include "platform/LecturasRegistro.h"

#include "fakes/FakeRegistro.h"
#include "fakes/RegistroIlegible.h"
#include "QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

constexpr auto HKLM = ClaveRaiz::HKEY_LOCAL_MACHINE;

TEST(LeerCadenaRegistro, TextOnlyFromAnExistingTextValue)
{
    FakeRegistro registro;
    registro.PonerValor(HKLM, QStringLiteral("\\SOFTWARE\\Prova"), QStringLiteral("Text"), QStringLiteral("valor"));
    registro.PonerValor(HKLM, QStringLiteral("\\SOFTWARE\\Prova"), QStringLiteral("Numero"), 7);

    QString texto = QStringLiteral("left over");
    // The path has no leading separator but a trailing one, and the value name's case differs, yet
    // the value is found.
    EXPECT_TRUE(LeerCadenaRegistro(HKLM, QStringLiteral("SOFTWARE\\Prova\\"), QStringLiteral("text"), texto));
    EXPECT_EQ(texto, QStringLiteral("valor"));
    // A number value is not text: the read fails and the output is emptied, not left as it was.
    EXPECT_FALSE(LeerCadenaRegistro(HKLM, QStringLiteral("\\SOFTWARE\\Prova"), QStringLiteral("Numero"), texto));
    EXPECT_TRUE(texto.isEmpty());
    texto = QStringLiteral("left over");
    EXPECT_FALSE(LeerCadenaRegistro(HKLM, QStringLiteral("\\SOFTWARE\\Cap"), QStringLiteral("Text"), texto));
    EXPECT_TRUE(texto.isEmpty());
}

TEST(LeerCadenaRegistro, ARegistryErrorIsAFailedRead)
{
    RegistroIlegible registro;
    QString texto = QStringLiteral("left over");

    // A registry error is reported the same way as a missing value: false and empty text.
    EXPECT_FALSE(LeerCadenaRegistro(HKLM, QStringLiteral("\\SOFTWARE\\Prova"), QStringLiteral("Text"), texto));
    EXPECT_TRUE(texto.isEmpty());
}

TEST(VersionMasNueva, NewestSubKeyAboveTheVersionFirstOfEquals)
{
    FakeRegistro registro;
    for (const char *version : {"6.0", "7.0", "07.0.0", "5.0", "no version"})
        registro.CrearClave(HKLM, QStringLiteral("\\SOFTWARE\\Producte\\") + QString::fromUtf8(version));

    // 7.0 and 07.0.0 are equal versions, and the first one created, "7.0", is returned. When no
    // subkey is above 8.0, or the key is missing, the given version comes back.
    EXPECT_EQ(VersionMasNueva(HKLM, QStringLiteral("\\SOFTWARE\\Producte"), QStringLiteral("5.0")), QStringLiteral("7.0"));
    EXPECT_EQ(VersionMasNueva(HKLM, QStringLiteral("\\SOFTWARE\\Producte"), QStringLiteral("8.0")), QStringLiteral("8.0"));
    EXPECT_EQ(VersionMasNueva(HKLM, QStringLiteral("\\SOFTWARE\\Cap"), QStringLiteral("5.0")), QStringLiteral("5.0"));
}

} // namespace
