#pragma once

#include <QDialog>

class NombreSolicitudEdit;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The shape of the dialogs that ask for an application name: a label, the name field, "Accepta"
// (available only while the field holds text; Enter in the field runs it) and "Cancel·la".
class PedirNombreDialog : public QDialog
{
    Q_OBJECT

public:
    NombreSolicitudEdit *campo() const { return m_campo; }
    QPushButton *botonAceptar() const { return m_aceptar; }

protected:
    PedirNombreDialog(const QString &etiqueta, int longitudMaxima, const QString &aceptar, const QString &cancelar, QWidget *parent);

    // Runs on "Accepta"; closes the dialog accepted when it returns true.
    virtual bool Aceptar() = 0;
    QVBoxLayout *contenido() const { return m_contenido; }

private:
    void aceptarSiHayTexto();

    NombreSolicitudEdit *m_campo;
    QPushButton *m_aceptar;
    QVBoxLayout *m_contenido;
};
