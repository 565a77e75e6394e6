#pragma once

#include <QDateTime>
#include <QDialog>
#include <QPointer>

#include <functional>

class QFrame;
class QPushButton;
class QTextBrowser;
class TFSolicitud;

// Shown when the application got no code from the agency's server, or its data were not accepted:
// the last failure with advice, and the way to print the application anyway under a code made on
// the spot. An application printed so takes the state "PresentadaM" and stays locked like a
// presented one.
class TFPresentar : public QDialog
{
    Q_OBJECT

public:
    // Works on the application open in `formulario` (not owned).
    explicit TFPresentar(TFSolicitud *formulario, QWidget *parent = nullptr);

    // The dialog for the form, showing the failure text, modal; freed after.
    static void Mostrar(TFSolicitud *formulario, const QString &error, QWidget *parent);

    // The failure text the next showing writes.
    static void SetError(const QString &texto);
    static QString Error();

    // Where the local code's time comes from (the machine's clock unless changed).
    void SetReloj(std::function<QDateTime()> reloj) { m_reloj = std::move(reloj); }

    void FormShow();
    // Confirms, then gives the application a local code: first in the file (in memory, written
    // whole), then in the form, which locks; then the final PDF.
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPointer<TFSolicitud> m_formulario;
    std::function<QDateTime()> m_reloj;
    QFrame *Panel1;
    QTextBrowser *ayuda;
    QFrame *Panel2;
    QPushButton *BitBtn2;
    QPushButton *BitBtn1;
    QPushButton *BitBtn3;
};
