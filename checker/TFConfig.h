#pragma once

#include "checker/TMovrel.h"
#include "core/xml/checkxml.h"
#include "submission/http/IhttpGrafico.h"

#include <QDomDocument>
#include <QTimer>
#include <QWidget>

class QEventLoop;
class QLabel;
class QProgressBar;
class QPushButton;
class VistaResultados;

// The checker's window: reads the check request, tests what it asks for (the PDF reader, the Java
// runtime, internet access, the proxy and the server addresses) and shows one line per test. The
// run starts two seconds after the window is first shown; it can be cancelled, started again
// after a cancel, and the window closed at any time.
class TFConfig : public QWidget, public IhttpGrafico
{
    Q_OBJECT

public:
    // Reads the enciphered request at `rutaPeticion` ("check.xml" in the program folder when
    // empty); throws EAppError naming the file when it cannot be read, deciphered or parsed.
    explicit TFConfig(const QString &rutaPeticion, QWidget *parent = nullptr);
    ~TFConfig() override;

    // One run; a second call while a run is under way does nothing.
    void Chequear();
    // The progress maximum of a run of the request.
    int CalcularPasos() const;
    // Stops the run under way: no further test starts.
    void Cancelar();

    // Progress of a network test.
    void enviarDatos(qint64 enviados) override;
    void recibirDatos(qint64 recibidos, qint64 longitud, bool completo) override;

    void BAceptarClick();
    void BiniciarClick();

    bool EnCurso() const { return m_enCurso; }
    // The pause after each installation line, in milliseconds (tests shorten it).
    void setPausa(int milisegundos) { m_pausa = milisegundos; }

    QTimer Timer2;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormCreate(const QString &rutaPeticion);
    void PonerTextos();
    QString Texto(const char *catalan, const char *espanol) const;
    QString Texto(const QString &catalan, const QString &espanol) const;
    bool Espanol() const;
    void Timer2Timer();
    void ComprobarInstalacion(bool acrobat);
    void hilo1Work();
    TListaURLObj ConstruirLista() const;
    void MostrarAnimacion(bool enMarcha);
    void Pausa(int milisegundos);
    void Avanzar(int pasos);
    void PonerCerrar();

    QString m_idioma;
    QString m_rutaPeticion;
    QDomDocument m_peticion;
    checkxml::TXMLMovrelType m_raiz;

    bool m_cancelado = false;
    bool m_enCurso = false;
    bool m_cierrePendiente = false;
    bool m_mostrada = false;
    int m_pausa = 500;
    QEventLoop *m_espera = nullptr;
    TMovrel *m_movrel = nullptr;
    TListaURLObj ListaURL;
    QString m_proxyServidor;
    QString m_proxyPuerto;
    QString m_proxyUsuario;
    QString m_proxyPassword;

    QWidget *AdvPanel1;
    QProgressBar *AdvProgressBar1;
    QLabel *LComprobar;
    QProgressBar *gif;
    QPushButton *BAceptar;
    QPushButton *Biniciar;
    VistaResultados *rv1;
};
