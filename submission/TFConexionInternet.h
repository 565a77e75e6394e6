#pragma once

#include <QDialog>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolBar;
class TKWEdit;

// The connection settings: direct access to the agency's servers or access through a proxy, with
// an optional proxy login, kept in the configuration "conf.bd". The server's own address is kept
// in controls the user does not see, read and written back with the rest. On the installation's
// first run (the marker "Llistats/primera.bd") the dialog proposes the machine's proxy instead of
// the stored one, and the marker goes.
class TFConexionInternet : public QDialog
{
    Q_OBJECT

public:
    explicit TFConexionInternet(QWidget *parent = nullptr);

    // Creates the dialog, shows it modally and frees it.
    static void Mostrar(QWidget *parent);
    // The first-run marker.
    static QString RutaPrimera();

    void Traducir();

    void BitBtn1Click();
    void BitBtn2Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void CheckBox1Click();
    void estandardClick();
    void segurClick();
    void obtener_proxyClick();
    void BtobtenirClick();
    void BitBtn3Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormCreate();
    void construir();
    // The system proxy's host and port into the proxy fields.
    void ponerProxySistema(const QString &host, int puerto);

    QLabel *Label3;
    QRadioButton *RadioButton1;
    QRadioButton *RadioButton2;
    QGroupBox *GroupBox2;
    QLabel *Label6;
    TKWEdit *Edit1;
    QLabel *Label7;
    TKWEdit *Edit2;
    QCheckBox *CheckBox1;
    QLabel *Label8;
    TKWEdit *usuario;
    QLabel *Label9;
    TKWEdit *password;
    QPushButton *Btobtenir;
    QPushButton *obtener_proxy;
    QPushButton *BitBtn3;
    QGroupBox *GroupBox1;
    QLabel *Label5;
    TKWEdit *servidor;
    QLabel *Label2;
    TKWEdit *puerto;
    QLabel *Label4;
    TKWEdit *ruta;
    QLabel *Label1;
    QCheckBox *estandard;
    QCheckBox *segur;
    QToolBar *ActionToolBar1;
    QAction *Action1;
    QAction *Action2;
};
