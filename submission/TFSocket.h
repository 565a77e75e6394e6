#pragma once

#include "submission/http/IhttpGrafico.h"
#include "submission/http/tfConexion.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <memory>
#include <stop_token>

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class ThttpRTC;

// The connection dialog: runs one request record, shows the elapsed time and the bytes sent and
// received, lets the user cancel, and puts the outcome and its user message into the record.
// Language "es" shows Spanish texts, any other Catalan.
class TFSocket : public QDialog, public IhttpGrafico
{
    Q_OBJECT

public:
    // Takes the record (not owned) and marks it failed with code "0" until a run ends otherwise.
    TFSocket(tfConexion &conexion, const QString &idioma, QWidget *parent = nullptr);
    ~TFSocket() override;

    // Shows the dialog modally; the request starts when it is first shown and the dialog closes
    // itself 250 ms after the request ended (or at once when cancelled before it started).
    static void EjecutarModal(tfConexion &conexion, const QString &idioma);
    // Runs the request without showing any window. A stop requested on `parada` cancels it as
    // the Cancel button does: it ends at once as a failure.
    static void EjecutarOculto(tfConexion &conexion, const QString &idioma, std::stop_token parada = {});

    // The user message for an error code or a server keyword; empty when none fits.
    static QString TraducirError(const QString &codigo, const QString &idioma);

    // Runs the record's request once and waits for it, the event loop running.
    void Ejecutar();

    void recibirDatos(qint64 recibidos, qint64 longitud, bool completo) override;
    void enviarDatos(qint64 enviados) override;

public slots:
    // Escape and the window's close box cancel a running request; the dialog closes when it ended.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void PonerTextos();
    void iniciar();
    void EjecutarPeticion();
    void Detener();
    void BAceptarClick();
    void BCancelarClick();
    void Timer1Timer();
    bool Espanol() const;

    tfConexion &m_conexion;
    QString m_idioma;
    std::unique_ptr<ThttpRTC> m_http;
    QElapsedTimer m_inicio;
    bool m_activado = false;
    bool m_enCurso = false;

    QGroupBox *Cabecera;
    QLabel *Label1;
    QLabel *Ltiempo;
    QLabel *Label2;
    QLabel *Lenviados;
    QLabel *Label3;
    QLabel *Lrecibidos;
    QLabel *Lmensaje;
    QProgressBar *gif;
    QPushButton *BAceptar;
    QPushButton *BCancelar;
    QTimer Timer1;
    QTimer Timer2;
};
