/*
 * Tests the tavex-crypt tool by running it as a child process on files in a TempProgramFolder and
 * checking its exit code, standard error and output files. Round trips go through the tool both
 * ways and also through TCrypto::DesencriptarFicheroStream, so the tool's enciphered files must be
 * readable by the library with the same passphrase. Each test writes its passphrase file and
 * source before the tool runs, and runTool waits for the tool to end before any output is read.
 */
#include "core/TCrypto.h"
#include "TempProgramFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

const QString kTool = QStringLiteral(TAVEX_DIST_DIR "/tavex-crypt");
// The 50-character passphrase of the good cases; the bad-passphrase cases sit on either side of it
// with 5 and 51 bytes, and both must be refused.
const QByteArray kPassphrase = QByteArrayLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWX");

struct ToolRun
{
    int exitCode;
    QString errors;
};

ToolRun runTool(const QStringList &arguments)
{
    QProcess process;
    process.start(kTool, arguments);
    process.waitForFinished(30000);
    // A crash gives -1 rather than an exit code, so it never matches the 0 or 1 the tests expect;
    // standard error is kept for the tests that check the message.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, QString::fromUtf8(process.readAllStandardError())};
}

// A failed open fails the test but returns only from this helper.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Gives an empty array when the file cannot be opened, so a missing output reads the same as an
// empty one.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class TavexCryptSizes : public testing::TestWithParam<int> {};

TEST_P(TavexCryptSizes, RoundTrips)
{
    TempProgramFolder folder;
    const QString key = folder.file(QStringLiteral("key.cfg"));
    writeFile(key, kPassphrase + "\n");
    // Multiplying by 7, an odd number, runs through all 256 byte values in each run of 256 bytes,
    // so the large case holds every value.
    QByteArray plain(GetParam(), Qt::Uninitialized);
    for (int i = 0; i < plain.size(); ++i)
        plain[i] = char(i * 7);
    writeFile(folder.file(QStringLiteral("plain")), plain);

    ASSERT_EQ(runTool({QStringLiteral("encipher"), QStringLiteral("--passphrase-file"), key, folder.file(QStringLiteral("plain")), folder.file(QStringLiteral("x.bd"))}).exitCode, 0);
    // The enciphered file must be exactly 24 bytes longer than the plain one at every length, e.g.
    // 17 bytes give 41 and an empty file gives 24.
    EXPECT_EQ(readFile(folder.file(QStringLiteral("x.bd"))).size(), plain.size() + 24);
    EXPECT_EQ(TCrypto(kPassphrase).DesencriptarFicheroStream(folder.file(QStringLiteral("x.bd"))), plain);
    ASSERT_EQ(runTool({QStringLiteral("decipher"), QStringLiteral("--passphrase-file"), key, folder.file(QStringLiteral("x.bd")), folder.file(QStringLiteral("back"))}).exitCode, 0);
    EXPECT_EQ(readFile(folder.file(QStringLiteral("back"))), plain);
}

// Empty, one byte, 16 and 17 bytes on either side of a multiple of 16, and a large file.
INSTANTIATE_TEST_SUITE_P(Lengths, TavexCryptSizes, testing::Values(0, 1, 16, 17, 100000));

TEST(TavexCrypt, RecodesTextToWindows1252)
{
    TempProgramFolder folder;
    const QString key = folder.file(QStringLiteral("key.cfg"));
    // No trailing newline here, unlike the other tests, so the tool must load the passphrase file
    // both with and without one.
    writeFile(key, kPassphrase);
    writeFile(folder.file(QStringLiteral("list.txt")), QStringLiteral("codi\tdescripció\r\n").toUtf8());
    ASSERT_EQ(runTool({QStringLiteral("encipher"), QStringLiteral("--recode-1252"), QStringLiteral("--passphrase-file"), key,
                       folder.file(QStringLiteral("list.txt")), folder.file(QStringLiteral("list.bd"))}).exitCode, 0);
    // ó is two bytes in UTF-8 but the single byte 0xF3 in Windows-1252, so the enciphered text is
    // one byte shorter than the source file.
    EXPECT_EQ(TCrypto(kPassphrase).DesencriptarFicheroStream(folder.file(QStringLiteral("list.bd"))), QByteArrayLiteral("codi\tdescripci\xF3\r\n"));
}

struct BadPassphrase
{
    const char *name;
    QByteArray content;
    bool createFile;
};

class TavexCryptBadPassphrase : public testing::TestWithParam<BadPassphrase> {};

TEST_P(TavexCryptBadPassphrase, GivesAClearError)
{
    TempProgramFolder folder;
    const QString key = folder.file(QStringLiteral("key.cfg"));
    // The missing case creates no file at all, so the tool must fail on a passphrase file that is
    // absent, not only on bad content.
    if (GetParam().createFile)
        writeFile(key, GetParam().content);
    writeFile(folder.file(QStringLiteral("plain")), "data");
    const ToolRun run = runTool({QStringLiteral("encipher"), QStringLiteral("--passphrase-file"), key, folder.file(QStringLiteral("plain")), folder.file(QStringLiteral("x.bd"))});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains(key)) << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("x.bd"))));
}

INSTANTIATE_TEST_SUITE_P(Files, TavexCryptBadPassphrase, testing::Values(
    BadPassphrase{"missing", {}, false},
    BadPassphrase{"empty", {}, true},
    BadPassphrase{"too_short", "short", true},
    BadPassphrase{"too_long", QByteArray(51, 'a'), true}),
    [](const testing::TestParamInfo<BadPassphrase> &info) { return std::string(info.param.name); });

// Its output is the owner's only, also where it replaces a file that others could read.
TEST(TavexCrypt, WritesItsOutputForTheOwnerOnly)
{
    TempProgramFolder folder;
    const QString key = folder.file(QStringLiteral("key.cfg"));
    writeFile(key, kPassphrase + "\n");
    writeFile(folder.file(QStringLiteral("plain")), "dades personals");
    const QString enciphered = folder.file(QStringLiteral("x.bd"));
    const QString deciphered = folder.file(QStringLiteral("back"));
    writeFile(deciphered, "old");
    ASSERT_TRUE(QFile::setPermissions(deciphered, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));

    ASSERT_EQ(runTool({QStringLiteral("encipher"), QStringLiteral("--passphrase-file"), key, folder.file(QStringLiteral("plain")), enciphered}).exitCode, 0);
    ASSERT_EQ(runTool({QStringLiteral("decipher"), QStringLiteral("--passphrase-file"), key, enciphered, deciphered}).exitCode, 0);

    for (const QString &output : {enciphered, deciphered}) {
        // permissions() also reports ReadUser and WriteUser for the current user; masking them
        // leaves the owner, group and other bits, which must be exactly owner read and write, both
        // for the new file and for the one that was 0644.
        EXPECT_EQ(QFileInfo(output).permissions() & ~(QFile::ReadUser | QFile::WriteUser), QFile::ReadOwner | QFile::WriteOwner)
            << output.toStdString();
    }
    EXPECT_EQ(readFile(deciphered), "dades personals");
}

TEST(TavexCrypt, MissingSourceFails)
{
    TempProgramFolder folder;
    const QString key = folder.file(QStringLiteral("key.cfg"));
    writeFile(key, kPassphrase);
    const ToolRun run = runTool({QStringLiteral("decipher"), QStringLiteral("--passphrase-file"), key, folder.file(QStringLiteral("absent.bd")), folder.file(QStringLiteral("out"))});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("absent.bd")));
}

} // namespace
