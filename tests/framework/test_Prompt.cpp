#include "QStringPrinter.h"
#include "fakes/CajaMensaje.h"
#include "framework/Prompt.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct CasoPregunta
{
    const char *nombre;
    std::function<bool(const QString &)> preguntar;
    QMessageBox::Icon icono;
};

class PreguntaSiNo : public testing::TestWithParam<CasoPregunta> {};

// The program's Yes/No questions show the information picture; only a confirmation box shows the
// question mark.
TEST_P(PreguntaSiNo, ShowsItsPictureAndGivesTheAnswer)
{
    for (const auto respuesta : {QMessageBox::Yes, QMessageBox::No}) {
        CajaMensaje caja(respuesta);
        EXPECT_EQ(GetParam().preguntar(QStringLiteral("Desitja sortir?")), respuesta == QMessageBox::Yes);
        EXPECT_EQ(caja.icono, GetParam().icono);
        EXPECT_EQ(caja.texto, QStringLiteral("Desitja sortir?"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PreguntaSiNo,
    testing::Values(CasoPregunta{"question", [](const QString &text) { return Prompt::question(nullptr, text); }, QMessageBox::Information},
                    CasoPregunta{"confirmation", [](const QString &text) { return Prompt::confirmation(nullptr, text); }, QMessageBox::Question}),
    [](const testing::TestParamInfo<CasoPregunta> &info) { return std::string(info.param.nombre); });

} // namespace
