// Shows the connection dialog on a real display while it runs a slow request against a loopback
// server, and saves what it looks like, for looking at it by eye:
// preview_submission <output folder>. Not part of the test run.
#include "ServidorPrueba.h"
#include "submission/TFSocket.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QDir carpeta(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());

    ServidorPrueba servidor;
    servidor.responder([](const PeticionRecibida &) {
        RespuestaPrueba respuesta;
        respuesta.cuerpo = QByteArray(4096, 'x');
        respuesta.retrasoMs = 2500;
        return respuesta;
    });
    tfConexion conexion;
    conexion.servidor = QStringLiteral("127.0.0.1");
    conexion.puerto = servidor.puerto();
    conexion.ruta = QStringLiteral("/procesar");
    conexion.parametros = {QStringLiteral("proyecto=VORIK_2010"), QStringLiteral("xml=") + QString(2000, QLatin1Char('A'))};

    TFSocket dialogo(conexion, QStringLiteral("cat"));
    QTimer::singleShot(1600, &dialogo, [&] { dialogo.grab().save(carpeta.filePath(QStringLiteral("connexio_en_curs.png"))); });
    QObject::connect(&dialogo, &QDialog::finished, &dialogo, [&] {
        dialogo.grab().save(carpeta.filePath(QStringLiteral("connexio_acabada.png")));
    });
    dialogo.exec();
    return conexion.codigoError.isEmpty() ? 0 : 1;
}
