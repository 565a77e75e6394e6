// Test entry point: one QApplication for every test of the executable, on the offscreen platform
// unless the test runs on a desktop of its own (scripts/con-gestor-finestres).
#include "SinProxySistema.h"
#include "core/Passphrase.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("TAVEX_GESTOR_FINESTRES"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    SinProxySistema::apartarProxyDelEscritorio();
    QApplication app(argc, argv);
    Passphrase::setCurrent(QByteArrayLiteral("test passphrase of exactly fifty characters .....!"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
