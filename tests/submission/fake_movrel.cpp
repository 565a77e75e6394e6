// Stands in for the checker program in the configuration panel's tests: writes into its working
// folder what it was given ("recibido.txt": the arguments, one per line, after their count; then
// the working folder; then whether the named file exists and its permissions in octal) and a copy
// of the named file ("recibido.bin"). It stays open for as many milliseconds as "espera_ms.txt" in
// that folder says, 300 without it.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList argumentos = app.arguments();
    argumentos.removeFirst();
    QStringList lineas = {QString::number(argumentos.size())};
    lineas += argumentos;
    lineas.append(QDir::currentPath());
    const QString peticion = argumentos.value(0);
    const QFileInfo info(peticion);
    lineas.append(info.isFile() ? QStringLiteral("existe") : QStringLiteral("no existe"));
    lineas.append(QString::number(int(info.permissions() & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                            | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther)),
                                  16));
    QFile::copy(peticion, QStringLiteral("recibido.bin"));
    QFile salida(QStringLiteral("recibido.txt"));
    if (!salida.open(QIODevice::WriteOnly))
        return 1;
    salida.write(lineas.join(QLatin1Char('\n')).toUtf8());
    salida.close();
    // Long enough for the panel to be seen waiting, or as long as a user reading the window.
    QFile espera(QStringLiteral("espera_ms.txt"));
    const int milisegundos = espera.open(QIODevice::ReadOnly) ? espera.readAll().trimmed().toInt() : 300;
    QThread::msleep(milisegundos);
    return 3;
}
