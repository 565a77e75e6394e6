#pragma once

#include "AgenciaFalsa.h"
#include "EntornoRed.h"
#include "core/xml/XmlDocument.h"
#include "form/PlantillasPrueba.h"
#include "form/SolicitudValida.h"
#include "form/SolicitudesPrueba.h"
#include "shell/PiezasPrograma.h"
#include "submission/UEnvioDatos.h"

#include <QFile>

#include <optional>

// A program folder whose configuration points at a fake agency on the loopback interface, the
// shipped page templates, and a valid application saved in the store.
class EnvioPrueba : public SolicitudesPrueba
{
protected:
    EnvioPrueba()
    {
        instalarPlantillas(carpeta);
        // The barcode and the submitted data document, as the program installs them.
        InstalarPiezasPrograma();
        // Generous for a loaded machine; a test about the limit shortens its own.
        FijarLimitesRecepcion({30, 30, 30});
    }
    ~EnvioPrueba() override
    {
        FijarLimitesRecepcion({});
        InstalarGeneradorXML({});
        InstalarCodigoBarras({});
    }

    // A proxy on the loopback interface with its login, for the configuration.
    struct ProxyConfigurado
    {
        QString puerto;
        QString usuario;
        QString password;
    };

    // The configuration: the fake's services at `servidor`:`puerto`, plain HTTP unless `modo` says,
    // reached straight or through the proxy.
    void configurar(const QString &puerto, const QString &modo = QStringLiteral("True"),
                    const QString &servidor = QStringLiteral("127.0.0.1"),
                    const std::optional<ProxyConfigurado> &proxy = std::nullopt) const
    {
        const QString seccionProxy = proxy
            ? QStringLiteral("<proxy><activo>si</activo><server>127.0.0.1</server><pport>%1</pport>"
                             "<autentificacion>si</autentificacion><user>%2</user><pwd>%3</pwd></proxy>")
                  .arg(proxy->puerto, proxy->usuario.toHtmlEscaped(), proxy->password.toHtmlEscaped())
            : QStringLiteral("<proxy><activo>no</activo><server></server><pport></pport>"
                             "<autentificacion>no</autentificacion><user></user><pwd></pwd></proxy>");
        const QString texto = QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ini>%4<servlet><servidor>%1</servidor>"
            "<puerto>%2</puerto><obtener>/obtener</obtener><procesar>/procesar</procesar><registrar>/registrar</registrar>"
            "<datosempresa>/datosempresa</datosempresa><modo>%3</modo></servlet><acrobat><valor></valor></acrobat>"
            "<java><valor></valor></java></ini>")
                                  .arg(servidor, puerto, modo, seccionProxy);
        Xml::writeEnciphered(Xml::parse(texto.toUtf8(), QStringLiteral("conf")), carpeta.file(QStringLiteral("conf.bd")));
    }

    // A valid application with the tax identifier, saved, open in a form.
    TFMRQTCoop *solicitudValida(const QString &nif = QStringLiteral("12345678Z"))
    {
        crearSolicitud();
        TFMRQTCoop *formulario = abrir();
        rellenarSolicitudValida(*formulario);
        formulario->findChild<QLineEdit *>(QStringLiteral("solnif"))->setText(nif);
        formulario->GuardarSolicitud();
        return formulario;
    }

    QByteArray bytesFichero() const
    {
        QFile fichero(rutaFichero());
        return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray();
    }

    SinProxySistema sinProxy;
};
