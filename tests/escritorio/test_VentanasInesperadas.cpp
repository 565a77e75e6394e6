// A desktop case that meets a window it did not expect fails, named, and goes on.
#include "EscritorioPrueba.h"

#include "framework/Prompt.h"

#include <gtest/gtest-spi.h>

namespace {

using VentanasInesperadas = EscritorioPrueba;

TEST_F(VentanasInesperadas, AMessageNoStepWaitsForFailsTheCaseWithItsTextAndCloses)
{
    EXPECT_NONFATAL_FAILURE(Prompt::information(principal.get(), QStringLiteral("Missatge inesperat")), "\"Missatge inesperat\"");
    EXPECT_FALSE(QApplication::activeModalWidget());
}

} // namespace
