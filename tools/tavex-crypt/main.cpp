// tavex-crypt encipher|decipher [--passphrase-file F] [--recode-1252] SRC DST
#include "core/AppError.h"
#include "core/FileIO.h"
#include "core/Passphrase.h"
#include "core/Permisos.h"
#include "core/TCrypto.h"
#include "core/Windows1252.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace {

// Prints the message to standard error after the tool's name and returns 1, so each error path
// ends with return fail(...) and exits 1.
int fail(const QString &text)
{
    std::fprintf(stderr, "tavex-crypt: %s\n", qPrintable(text));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    Permisos::SoloPropietario();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tavex-crypt"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Enciphers or deciphers a file in the TAVEX at-rest format."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("encipher or decipher"));
    parser.addPositionalArgument(QStringLiteral("source"), QStringLiteral("file to read"));
    parser.addPositionalArgument(QStringLiteral("destination"), QStringLiteral("file to write (may be the source)"));
    const QCommandLineOption passphraseFile(QStringLiteral("passphrase-file"),
        QStringLiteral("the passphrase setting (default: passphrase.cfg beside this tool)"), QStringLiteral("file"));
    const QCommandLineOption recode(QStringLiteral("recode-1252"),
        QStringLiteral("encipher: read the source as UTF-8 text and encipher its Windows-1252 bytes"));
    parser.addOption(passphraseFile);
    parser.addOption(recode);
    // process() handles --help and unknown options itself and exits before the checks below run.
    parser.process(app);

    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() != 3 || (arguments[0] != u"encipher" && arguments[0] != u"decipher"))
        return fail(QStringLiteral("usage: tavex-crypt encipher|decipher [--passphrase-file F] [--recode-1252] SRC DST"));
    const bool encipher = arguments[0] == u"encipher";
    const QString &source = arguments[1];
    const QString &destination = arguments[2];

    try {
        // Any EAppError raised in this block, from loading the passphrase to writing the
        // destination, ends at the catch below with exit 1.
        const TCrypto crypto(Passphrase::load(parser.isSet(passphraseFile) ? parser.value(passphraseFile) : Passphrase::defaultFile()));
        if (!encipher) {
            // --recode-1252 is ignored when deciphering.
            crypto.DesencriptarFichero(source, destination);
        } else if (parser.isSet(recode)) {
            const QString text = QString::fromUtf8(FileIO::readAll(source));
            // Checked before anything is enciphered or written, so a source holding a character
            // outside Windows-1252 makes this run return without touching the destination.
            if (!Windows1252::canEncode(text))
                return fail(QStringLiteral("%1 holds characters outside Windows-1252").arg(source));
            // The recoded bytes are enciphered from memory, not read again from the source file.
            crypto.EncriptarStreamAFichero(Windows1252::encode(text), destination);
        } else {
            crypto.EncriptarFichero(source, destination);
        }
        // What it writes is the user's data in the clear or enciphered; an existing file it
        // replaced may have been readable by others.
        if (!QFile::setPermissions(destination, QFile::ReadOwner | QFile::WriteOwner))
            return fail(QStringLiteral("cannot make %1 private to its owner").arg(destination));
    } catch (const EAppError &error) {
        return fail(error.message());
    }
    return 0;
}
