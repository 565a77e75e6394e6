// The shared setup of the README's commands, run against stand-ins of the package tools that
// record what apt-get was given.
#include "TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

void writeScript(const QString &path, const QByteArray &body)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + body);
    file.close();
    ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// A missing package is installed without questions, for root and through sudo alike; sudo, like
// the real one, passes on none of the caller's environment.
TEST(SetupScript, InstallsNonInteractivelyWithAndWithoutSudo)
{
    for (const char *user : {"0", "1000"}) {
        SCOPED_TRACE(user);
        TempProgramFolder folder;
        const QString bin = folder.file(QStringLiteral("bin"));
        const QString record = folder.file(QStringLiteral("apt-get.txt"));
        QFile::remove(record);
        ASSERT_TRUE(QDir().mkpath(bin));
        writeScript(bin + QStringLiteral("/id"), QByteArray("echo ") + user + "\n");
        writeScript(bin + QStringLiteral("/dpkg-query"), "exit 1\n");
        writeScript(bin + QStringLiteral("/sudo"), "exec env -i PATH=\"$PATH\" \"$@\"\n");
        writeScript(bin + QStringLiteral("/apt-get"),
                    "echo \"$1 frontend=$DEBIAN_FRONTEND\" >> '" + record.toUtf8() + "'\n");

        QProcess shell;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PATH"), bin + QStringLiteral(":/usr/bin:/bin"));
        environment.remove(QStringLiteral("DEBIAN_FRONTEND"));
        shell.setProcessEnvironment(environment);
        shell.start(QStringLiteral("/bin/bash"),
                    {QStringLiteral("-c"), QStringLiteral("source '" TAVEX_SOURCE_DIR "/scripts/setup.sh' && "
                                                          "TAVEX_PACKAGES=(un-paquet) && tavex_install_packages")});
        ASSERT_TRUE(shell.waitForFinished(60000));
        EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();

        QFile recorded(record);
        ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
        EXPECT_EQ(recorded.readAll(), "update frontend=\ninstall frontend=noninteractive\n");
    }
}

} // namespace
