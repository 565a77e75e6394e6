// Test entry point: one QApplication on the offscreen platform for every test of the executable.
#include "SinProxySistema.h"
#include "core/Passphrase.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    SinProxySistema::apartarProxyDelEscritorio();
    QApplication app(argc, argv);
    Passphrase::setCurrent(QByteArrayLiteral("test passphrase of exactly fifty characters .....!"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
