/*
 * Tests reads from the registry through Registro::actual() while a FakeRegistro filled by the test
 * is alive. Each case checks whether a value is assigned, which type it keeps, and that a missing
 * or unsupported value leaves the output untouched. Key paths match regardless of case, doubled or
 * trailing separators.
 */
#include "fakes/FakeRegistro.h"

#include <gtest/gtest.h>

namespace {

constexpr auto HKLM = ClaveRaiz::HKEY_LOCAL_MACHINE;
const QString kClave = QStringLiteral("\\SOFTWARE\\JavaSoft\\Java Runtime Environment\\1.6.0_20");

// asignado is both the expected return value and whether valor should change. esperado is used
// only when it is true.
struct Lectura {
    const char *caso;
    QString clave;
    QString nombre;
    bool asignado;
    QVariant esperado;
};

class LeerValor : public testing::TestWithParam<Lectura>
{
protected:
    // One key gets a value of each kind: text, text holding %...%, integer, bytes, a string list,
    // and the unnamed default value.
    LeerValor()
    {
        registro.PonerValor(HKLM, kClave, QStringLiteral("JavaHome"), QStringLiteral("C:\\Java"));
        registro.PonerValor(HKLM, kClave, QStringLiteral("Ruta"), QStringLiteral("%ProgramFiles%\\Java"));
        registro.PonerValor(HKLM, kClave, QStringLiteral("MicroVersion"), 20);
        registro.PonerValor(HKLM, kClave, QStringLiteral("Datos"), QByteArray("\x00\x01\xff", 3));
        registro.PonerValor(HKLM, kClave, QStringLiteral("Lista"), QStringList{QStringLiteral("a")});
        registro.PonerValor(HKLM, kClave, QString(), QStringLiteral("por defecto"));
    }
    FakeRegistro registro;
};

TEST_P(LeerValor, AssignsOnlyTextIntegerAndBytes)
{
    const Lectura &caso = GetParam();
    // The sentinel shows whether a failed read left the variable untouched.
    QVariant valor = QStringLiteral("sin tocar");
    EXPECT_EQ(Registro::actual().LeerValorRegistro(HKLM, caso.clave, caso.nombre, valor), caso.asignado);
    EXPECT_EQ(valor, caso.asignado ? caso.esperado : QVariant(QStringLiteral("sin tocar")));
    if (caso.asignado) {
        // Equality alone could hide a change of kind, so the stored type is compared as well.
        EXPECT_EQ(valor.typeId(), caso.esperado.typeId());
    }
}

// The last case has a lowercase path without a leading separator, with a doubled and a trailing
// backslash and a lowercase value name, and still finds the value.
INSTANTIATE_TEST_SUITE_P(
    Casos, LeerValor,
    testing::Values(
        Lectura{"Text", kClave, QStringLiteral("JavaHome"), true, QStringLiteral("C:\\Java")},
        Lectura{"TextIsNotExpanded", kClave, QStringLiteral("Ruta"), true, QStringLiteral("%ProgramFiles%\\Java")},
        Lectura{"Integer", kClave, QStringLiteral("MicroVersion"), true, 20},
        Lectura{"Bytes", kClave, QStringLiteral("Datos"), true, QByteArray("\x00\x01\xff", 3)},
        Lectura{"DefaultValue", kClave, QString(), true, QStringLiteral("por defecto")},
        Lectura{"OtherKindLeavesItUnassigned", kClave, QStringLiteral("Lista"), false, {}},
        Lectura{"MissingValue", kClave, QStringLiteral("Falta"), false, {}},
        Lectura{"MissingKey", QStringLiteral("\\SOFTWARE\\JavaSoft\\Java Development Kit"), QStringLiteral("JavaHome"), false, {}},
        Lectura{"CaseAndSeparatorsDoNotMatter",
                QStringLiteral("software\\\\JAVASOFT\\java runtime environment\\1.6.0_20\\"), QStringLiteral("javahome"),
                true, QStringLiteral("C:\\Java")}),
    [](const testing::TestParamInfo<Lectura> &info) { return std::string(info.param.caso); });

TEST(SubclavesRegistro, ListsSubkeysInOrderAndNoListWithoutThem)
{
    FakeRegistro registro;
    registro.CrearClave(HKLM, QStringLiteral("\\SOFTWARE\\Adobe\\Acrobat Reader\\7.0\\Installer"));
    registro.CrearClave(HKLM, QStringLiteral("\\SOFTWARE\\Adobe\\Acrobat Reader\\5.0"));
    registro.CrearClave(HKLM, QStringLiteral("\\SOFTWARE\\Adobe\\ACROBAT READER\\6.0"));

    const auto versiones = Registro::actual().SubclavesRegistro(HKLM, QStringLiteral("\\SOFTWARE\\Adobe\\Acrobat Reader"));
    ASSERT_TRUE(versiones.has_value());
    // Subkeys come back in creation order, and the differently cased parent of 6.0 counts as the
    // same key.
    EXPECT_EQ(*versiones, (QStringList{QStringLiteral("7.0"), QStringLiteral("5.0"), QStringLiteral("6.0")}));

    EXPECT_TRUE(Registro::actual().ExisteClave(HKLM, QStringLiteral("\\SOFTWARE\\Adobe\\Acrobat Reader\\5.0")));
    // A key that exists but has no subkeys gives no list, as does a missing key.
    EXPECT_FALSE(Registro::actual().SubclavesRegistro(HKLM, QStringLiteral("\\SOFTWARE\\Adobe\\Acrobat Reader\\5.0")).has_value());
    EXPECT_FALSE(Registro::actual().ExisteClave(HKLM, QStringLiteral("\\SOFTWARE\\JavaSoft")));
    EXPECT_FALSE(Registro::actual().SubclavesRegistro(HKLM, QStringLiteral("\\SOFTWARE\\JavaSoft")).has_value());
}

} // namespace
