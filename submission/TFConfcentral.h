#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The configuration panel: checks the machine with the checker program, and opens the connection
// settings and the print settings.
class TFConfcentral : public QDialog
{
    Q_OBJECT

public:
    explicit TFConfcentral(QWidget *parent = nullptr);

    // Creates the panel, shows it modally and frees it.
    static void Mostrar(QWidget *parent);
    // The checker program in the program folder.
    static QString RutaMovrel();

    // Writes the check request, runs the checker on it and waits for it with the panel disabled,
    // then deletes the request, whatever happened.
    void BcomprovarClick();
    void BConfIntClick();
    void BConfImpClick();
    void BCancelarClick();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QFrame *Contenedor;
    QFrame *PanelPrincipal;
    QLabel *JvGIFAnimator1;
    QPushButton *Bcomprovar;
    QPushButton *BConfInt;
    QPushButton *BConfImp;
    QPushButton *BCancelar;
    bool m_comprobando = false;
};
