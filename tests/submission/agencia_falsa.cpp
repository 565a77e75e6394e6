// agencia_falsa --port N [--tls CERT KEY] [--dump DIR] [--drop PATH COUNT]
// The fake agency of the tests as a program of its own, on the loopback interface, for running the
// real main program against it (point conf.bd's servlet at 127.0.0.1 and the port). It prints every
// request it answers and what it found wrong in it. --drop drops the first COUNT requests of PATH
// without a reply.
#include "AgenciaFalsa.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <QSslCertificate>
#include <QSslKey>

#include <cstdio>
#include <memory>

namespace {

QByteArray leer(const QString &ruta)
{
    QFile fichero(ruta);
    return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    quint16 puerto = 0;
    QString certificado;
    QString clave;
    QString volcado;
    QHash<QByteArray, int> cortes;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--port") && i + 1 < args.size()) {
            puerto = quint16(args[++i].toUInt());
        } else if (args[i] == QLatin1String("--tls") && i + 2 < args.size()) {
            certificado = args[++i];
            clave = args[++i];
        } else if (args[i] == QLatin1String("--dump") && i + 1 < args.size()) {
            volcado = args[++i];
        } else if (args[i] == QLatin1String("--drop") && i + 2 < args.size()) {
            const QByteArray ruta = args[++i].toLatin1();
            cortes.insert(ruta, args[++i].toInt());
        } else {
            std::fprintf(stderr, "usage: agencia_falsa --port N [--tls CERT KEY] [--dump DIR] [--drop PATH COUNT]\n");
            return 2;
        }
    }
    std::unique_ptr<AgenciaFalsa> agencia;
    if (certificado.isEmpty()) {
        agencia = std::make_unique<AgenciaFalsa>(puerto);
    } else {
        agencia = std::make_unique<AgenciaFalsa>(QSslCertificate(leer(certificado), QSsl::Pem),
                                                 QSslKey(leer(clave), QSsl::Ec, QSsl::Pem), puerto);
    }
    if (!agencia->escuchando()) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%u\n", unsigned(puerto));
        return 1;
    }
    agencia->carpetaVolcado = volcado;
    agencia->cortes = cortes;
    std::printf("listening on 127.0.0.1:%s\n", qPrintable(agencia->puerto()));
    std::fflush(stdout);

    qsizetype vistas = 0;
    // Reports each request once the server has answered it.
    QTimer informe;
    QObject::connect(&informe, &QTimer::timeout, [&] {
        const auto &peticiones = agencia->servidor().peticiones();
        for (; vistas < peticiones.size(); ++vistas)
            std::printf("%s %s (%lld bytes)\n", peticiones[vistas].metodo.constData(), peticiones[vistas].destino.constData(),
                        static_cast<long long>(peticiones[vistas].cuerpo.size()));
        for (const QString &falta : std::as_const(agencia->faltas))
            std::printf("WRONG: %s\n", qPrintable(falta));
        agencia->faltas.clear();
        std::fflush(stdout);
    });
    informe.start(200);
    return QCoreApplication::exec();
}
