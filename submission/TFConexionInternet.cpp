/*
 * Edits the connection settings in a dialog whose controls are built in code, filled from the
 * stored configuration and written back only on Accept. The proxy group is enabled and disabled by
 * the radio buttons, the login fields by the authentication box, and the two mode boxes keep each
 * other opposite. Because the handlers are connected to toggled, any code that changes a radio
 * button or box also runs its handler. The order of the next lines therefore matters, and several
 * of them overwrite what a handler has just written. Enter in any edit field runs Accept.
 */
#include "submission/TFConexionInternet.h"

#include "core/AppError.h"
#include "core/Configuracion.h"
#include "core/ProgramFolder.h"
#include "framework/Guarded.h"
#include "framework/Prompt.h"
#include "framework/TKWEdit.h"
#include "platform/ProxySistema.h"
#include "shell/TFAyuda00.h"
#include "submission/ConexionServidor.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Values stored in the proxy's activo and autentificacion fields: anything other than kNo counts
// as on when the dialog is filled.
const QString kNo = QStringLiteral("no");
const QString kSi = QStringLiteral("si");
// Text written into the servlet's mode: kHttp when estandard is ticked, kHttps when segur is.
const QString kHttp = QStringLiteral("True");
const QString kHttps = QStringLiteral("False");
// Longest port text the two port fields accept; five digits can reach 99999, so the range check on
// Accept is still needed.
constexpr int kLongitudPuerto = 5;

bool esIntro(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A zero port shows as an empty field, so a system proxy with no port leaves the port box blank;
// 8080 shows as "8080".
QString textoPuerto(int puerto)
{
    return puerto == 0 ? QString() : QString::number(puerto);
}

} // namespace

TFConexionInternet::TFConexionInternet(QWidget *parent)
    : QDialog(parent)
{
    // A fixed frame with only the window menu's close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    // construir must come first, since FormCreate fills the controls and relies on the handlers it
    // connects.
    construir();
    FormCreate();
}

void TFConexionInternet::Mostrar(QWidget *parent)
{
    TFConexionInternet dialogo(parent);
    Prompt::exec(&dialogo);
}

QString TFConexionInternet::RutaPrimera()
{
    return ProgramFolder::file(QStringLiteral("Llistats/primera.bd"));
}

void TFConexionInternet::construir()
{
    // Sets the object name on any control and hands the same typed pointer back, so each member
    // keeps its own class.
    const auto crear = [this](auto *control, const char *nombre) {
        control->setObjectName(QString::fromLatin1(nombre));
        return control;
    };
    Label3 = crear(new QLabel(this), "Label3");
    RadioButton1 = crear(new QRadioButton(this), "RadioButton1");
    RadioButton2 = crear(new QRadioButton(this), "RadioButton2");
    GroupBox2 = crear(new QGroupBox(this), "GroupBox2");
    Label6 = crear(new QLabel(QStringLiteral("Servidor:"), GroupBox2), "Label6");
    Edit1 = crear(new TKWEdit(GroupBox2), "Edit1");
    Label7 = crear(new QLabel(GroupBox2), "Label7");
    Edit2 = crear(new TKWEdit(GroupBox2), "Edit2");
    CheckBox1 = crear(new QCheckBox(GroupBox2), "CheckBox1");
    Label8 = crear(new QLabel(GroupBox2), "Label8");
    usuario = crear(new TKWEdit(GroupBox2), "usuario");
    Label9 = crear(new QLabel(GroupBox2), "Label9");
    password = crear(new TKWEdit(GroupBox2), "password");
    Btobtenir = crear(new QPushButton(QStringLiteral("Obtenir Configuració Internet"), this), "Btobtenir");
    obtener_proxy = crear(new QPushButton(QStringLiteral("&Obtenir configuració"), this), "obtener_proxy");
    BitBtn3 = crear(new QPushButton(QStringLiteral("&Ajuda"), this), "BitBtn3");
    GroupBox1 = crear(new QGroupBox(this), "GroupBox1");
    Label5 = crear(new QLabel(QStringLiteral("Servidor:"), GroupBox1), "Label5");
    servidor = crear(new TKWEdit(GroupBox1), "servidor");
    Label2 = crear(new QLabel(GroupBox1), "Label2");
    puerto = crear(new TKWEdit(GroupBox1), "puerto");
    Label4 = crear(new QLabel(QStringLiteral("Ruta:"), GroupBox1), "Label4");
    ruta = crear(new TKWEdit(GroupBox1), "ruta");
    Label1 = crear(new QLabel(GroupBox1), "Label1");
    estandard = crear(new QCheckBox(GroupBox1), "estandard");
    segur = crear(new QCheckBox(GroupBox1), "segur");
    ActionToolBar1 = crear(new QToolBar(this), "ActionToolBar1");
    Action1 = crear(new QAction(style()->standardIcon(QStyle::SP_DialogOkButton), QString(), this), "Action1");
    Action2 = crear(new QAction(style()->standardIcon(QStyle::SP_DialogCancelButton), QString(), this), "Action2");

    QFont titulo = Label3->font();
    titulo.setBold(true);
    Label3->setFont(titulo);
    // Set before the connections are made, so no handler runs for these initial states.
    RadioButton1->setChecked(true);
    GroupBox2->setEnabled(false);
    usuario->setEnabled(false);
    password->setEnabled(false);
    Label8->setEnabled(false);
    Label9->setEnabled(false);
    // The password is never shown as it is typed.
    password->setEchoMode(QLineEdit::Password);
    // Only digits, at most five; an empty text is accepted by the pattern and is caught on Accept.
    for (TKWEdit *numero : {Edit2, puerto}) {
        numero->SetMaxLength(kLongitudPuerto);
        numero->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), numero));
    }
    estandard->setChecked(true);
    // The servlet group and the obtener_proxy button stay hidden, but the servlet fields are still
    // filled and saved with everything else.
    obtener_proxy->hide();
    ruta->hide();
    Label4->hide();
    GroupBox1->hide();
    // With no push button as auto-default, Enter is left to keyPressEvent and the event filter,
    // which both run Accept.
    for (QPushButton *boton : {Btobtenir, obtener_proxy, BitBtn3})
        boton->setAutoDefault(false);
    ActionToolBar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ActionToolBar1->addAction(Action1);
    ActionToolBar1->addAction(Action2);
    ActionToolBar1->setMovable(false);

    auto *proxy = new QGridLayout(GroupBox2);
    proxy->addWidget(Label6, 0, 0);
    proxy->addWidget(Edit1, 0, 1);
    proxy->addWidget(Label7, 0, 2);
    proxy->addWidget(Edit2, 0, 3);
    proxy->addWidget(CheckBox1, 1, 0, 1, 4);
    proxy->addWidget(Label8, 2, 0);
    proxy->addWidget(usuario, 2, 1, 1, 3);
    proxy->addWidget(Label9, 3, 0);
    proxy->addWidget(password, 3, 1, 1, 3);
    proxy->setColumnStretch(1, 1);
    // The proxy port box is wide enough for six zeros plus 12 pixels of margin.
    Edit2->setFixedWidth(Edit2->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);

    auto *servlet = new QGridLayout(GroupBox1);
    servlet->addWidget(Label5, 0, 0);
    servlet->addWidget(servidor, 0, 1);
    servlet->addWidget(Label2, 0, 2);
    servlet->addWidget(puerto, 0, 3);
    servlet->addWidget(Label4, 1, 0);
    servlet->addWidget(ruta, 1, 1, 1, 3);
    servlet->addWidget(Label1, 2, 0);
    servlet->addWidget(estandard, 2, 1);
    servlet->addWidget(segur, 2, 2, 1, 2);

    auto *botones = new QHBoxLayout;
    botones->addWidget(Btobtenir);
    botones->addStretch(1);
    botones->addWidget(BitBtn3);
    botones->addWidget(obtener_proxy);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label3);
    layout->addSpacing(6);
    layout->addWidget(RadioButton1);
    layout->addWidget(RadioButton2);
    layout->addWidget(GroupBox2);
    layout->addLayout(botones);
    layout->addWidget(GroupBox1);
    layout->addStretch(1);
    layout->addWidget(ActionToolBar1, 0, Qt::AlignRight);

    // Code that selects a radio button or ticks a box runs its handler too, as a click would.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool marcado) {
        // Only the button that becomes checked runs its handler; the one being unchecked does
        // nothing.
        if (marcado)
            guardedHandler(this, &TFConexionInternet::RadioButton1Click)();
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado)
            guardedHandler(this, &TFConexionInternet::RadioButton2Click)();
    });
    connect(CheckBox1, &QCheckBox::toggled, this, guardedHandler(this, &TFConexionInternet::CheckBox1Click));
    connect(estandard, &QCheckBox::toggled, this, guardedHandler(this, &TFConexionInternet::estandardClick));
    connect(segur, &QCheckBox::toggled, this, guardedHandler(this, &TFConexionInternet::segurClick));
    connect(obtener_proxy, &QPushButton::clicked, this, guardedHandler(this, &TFConexionInternet::obtener_proxyClick));
    connect(Btobtenir, &QPushButton::clicked, this, guardedHandler(this, &TFConexionInternet::BtobtenirClick));
    connect(BitBtn3, &QPushButton::clicked, this, guardedHandler(this, &TFConexionInternet::BitBtn3Click));
    connect(Action1, &QAction::triggered, this, guardedHandler(this, &TFConexionInternet::BitBtn1Click));
    connect(Action2, &QAction::triggered, this, guardedHandler(this, &TFConexionInternet::BitBtn2Click));
    // Every TKWEdit in the dialog, visible or not, sends its events through eventFilter.
    for (TKWEdit *campo : findChildren<TKWEdit *>())
        campo->installEventFilter(this);

    setFixedWidth(500);
}

void TFConexionInternet::Traducir()
{
    struct Texto
    {
        QWidget *control;
        const char *texto;
    };
    const Texto textos[] = {
        {GroupBox1, "Adreça d'enviament de dades"},
        {Label3, "CONFIGURACIÓ DEL SERVIDOR PROXY"},
        {Label1, "Mode de connexió"},
        {estandard, "Estàndard"},
        {segur, "Segur (https)"},
        {Label2, "Port"},
        {RadioButton1, "Connexió directa a internet"},
        {RadioButton2, "Accés mitjançant servidor PROXY"},
        {GroupBox2, "Configuració del PROXY"},
        {Label7, "Port:"},
        {CheckBox1, "Es requereix autenticació mitjançant usuari i contrasenya"},
        {Label8, "Usuari:"},
        {Label9, "Contrasenya:"},
    };
    // Each control gets its text in the way that fits its class; a group box takes a title, not a
    // text.
    for (const Texto &t : textos) {
        const QString texto = QString::fromUtf8(t.texto);
        if (auto *grupo = qobject_cast<QGroupBox *>(t.control))
            grupo->setTitle(texto);
        else if (auto *etiqueta = qobject_cast<QLabel *>(t.control))
            etiqueta->setText(texto);
        else if (auto *boton = qobject_cast<QAbstractButton *>(t.control))
            boton->setText(texto);
    }
    setWindowTitle(QStringLiteral("Assistent de configuració del servidor"));
    Action1->setText(QStringLiteral("Accepta"));
    Action2->setText(QStringLiteral("Cancel·la"));
}

void TFConexionInternet::FormCreate()
{
    Traducir();
    // Read before the try, so the marker is removed even when reading the configuration fails.
    const bool primera = QFileInfo::exists(RutaPrimera());
    try {
        const Uxmlini::TXMLIniType ini = Configuracion::Leer();
        if (primera) {
            // The first showing proposes the machine's proxy rather than the stored one.
            BtobtenirClick();
        } else {
            // The stored proxy is used only when the marker is absent.
            const Uxmlini::TXMLProxyType proxy = ini.Get_proxy();
            if (proxy.Get_activo() != kNo) {
                // This runs RadioButton2Click, which writes the system proxy into the fields; the
                // stored server and port set on the next lines replace it.
                RadioButton2->setChecked(true);
                Edit1->setText(proxy.Get_server());
                Edit2->setText(proxy.Get_pport());
                if (proxy.Get_autentificacion() != kNo) {
                    // Ticking the box runs CheckBox1Click, which enables the login fields before
                    // they are filled.
                    CheckBox1->setChecked(true);
                    usuario->setText(proxy.Get_user());
                    password->setText(proxy.Get_pwd());
                } else {
                    CheckBox1->setChecked(false);
                    usuario->clear();
                    password->clear();
                }
            } else {
                // RadioButton1 is already checked from construir, so no toggled signal fires and
                // the handler is called directly to disable and clear the proxy fields.
                RadioButton1Click();
            }
        }
        const Uxmlini::TXMLServletType servlet = ini.Get_servlet();
        servidor->setText(servlet.Get_servidor());
        puerto->setText(servlet.Get_puerto());
        ruta->setText(servlet.Get_obtener());
        // Ticking segur also unticks estandard through segurClick; otherwise estandard stays
        // ticked from construir.
        if (ServidorConTLS(servlet))
            segur->setChecked(true);
    } catch (const EAppError &error) {
        Prompt::information(this, error.message());
    }
    // Consumed by the first showing, whatever happens after.
    if (primera)
        QFile::remove(RutaPrimera());
}

void TFConexionInternet::RadioButton1Click()
{
    if (!RadioButton1->isChecked())
        return;
    // The login fields are handled by CheckBox1Click, which the unticking below triggers if the
    // box was ticked.
    for (QWidget *control : std::initializer_list<QWidget *>{GroupBox2, Label6, Label7, Edit1, Edit2, CheckBox1})
        control->setEnabled(false);
    Edit1->clear();
    Edit2->clear();
    CheckBox1->setChecked(false);
}

void TFConexionInternet::RadioButton2Click()
{
    if (RadioButton2->isChecked()) {
        for (QWidget *control : std::initializer_list<QWidget *>{GroupBox2, Label6, Label7, Edit1, Edit2, CheckBox1})
            control->setEnabled(true);
    }
    // Runs even when the button is being unchecked or was already checked, so the fields always
    // take the machine's proxy.
    obtener_proxyClick();
}

void TFConexionInternet::CheckBox1Click()
{
    const bool marcada = CheckBox1->isChecked();
    for (QWidget *control : std::initializer_list<QWidget *>{Label8, Label9, usuario, password})
        control->setEnabled(marcada);
    // Unticking loses the login, so a later save cannot keep stale credentials.
    if (!marcada) {
        usuario->clear();
        password->clear();
    }
}

// The loop ends after one step: ticking segur unticks estandard, and estandardClick then sets
// segur to the state it already has, which emits nothing.
void TFConexionInternet::estandardClick()
{
    // The two boxes are one choice.
    segur->setChecked(!estandard->isChecked());
}

void TFConexionInternet::segurClick()
{
    estandard->setChecked(!segur->isChecked());
}

void TFConexionInternet::ponerProxySistema(const QString &host, int puertoProxy)
{
    Edit1->setText(host);
    Edit2->setText(textoPuerto(puertoProxy));
}

void TFConexionInternet::obtener_proxyClick()
{
    QString host;
    int puertoProxy = 0;
    Proxy::ObtenerProxySistema(host, puertoProxy);
    ponerProxySistema(host, puertoProxy);
}

// With no system proxy host this falls back to a direct connection; otherwise the fields take the
// host and port before the switch to the proxy radio button. That switch runs obtener_proxyClick
// again, which reads the same proxy once more.
void TFConexionInternet::BtobtenirClick()
{
    QString host;
    int puertoProxy = 0;
    Proxy::ObtenerProxySistema(host, puertoProxy);
    if (host.isEmpty()) {
        RadioButton1->setChecked(true);
        return;
    }
    ponerProxySistema(host, puertoProxy);
    RadioButton2->setChecked(true);
}

void TFConexionInternet::BitBtn3Click()
{
    TFAyuda00::MostrarSiExiste(this, 450, 450, QStringLiteral("ajuda_sensecodi.rvf"));
}

void TFConexionInternet::BitBtn2Click()
{
    reject();
}

void TFConexionInternet::BitBtn1Click()
{
    // The checks run in order and stop at the first failure, leaving focus on the first empty
    // field. With a direct connection the proxy fields are not checked at all.
    if (!RadioButton1->isChecked() && (Edit1->text().isEmpty() || Edit2->text().isEmpty())) {
        Prompt::information(this, QStringLiteral("Los campos servidor y puerto en la configuración del PROXY no pueden estar vacíos."));
        (Edit1->text().isEmpty() ? Edit1 : Edit2)->setFocus();
        return;
    }
    // A port outside the range would make every call fail without saying why.
    bool numero = false;
    const int puertoProxy = Edit2->text().toInt(&numero);
    // Examples: "0" and "70000" are rejected, "8080" passes; a direct connection skips this check,
    // even though its port field is empty.
    if (!RadioButton1->isChecked() && (!numero || puertoProxy < 1 || puertoProxy > 65535)) {
        Prompt::information(this, QStringLiteral("El puerto del PROXY debe ser un número entre 1 y 65535."));
        Edit2->setFocus();
        return;
    }
    // Only reachable with a proxy, since the box is disabled and unticked when the connection is
    // direct.
    if (CheckBox1->isChecked() && (usuario->text().isEmpty() || password->text().isEmpty())) {
        Prompt::information(this, QStringLiteral("Los campos usuario y contraseña en la configuración del PROXY no pueden estar vacíos."));
        (usuario->text().isEmpty() ? usuario : password)->setFocus();
        return;
    }
    const bool directo = RadioButton1->isChecked();
    const bool autentificacion = CheckBox1->isChecked();
    try {
        const Uxmlini::TXMLIniType ini = Configuracion::Leer();
        const Uxmlini::TXMLProxyType proxy = ini.Get_proxy();
        // In direct mode the server and port are stored as the empty texts left by
        // RadioButton1Click.
        proxy.Set_activo(directo ? kNo : kSi);
        proxy.Set_server(Edit1->text());
        proxy.Set_pport(Edit2->text());
        proxy.Set_autentificacion(autentificacion ? kSi : kNo);
        // Without authentication the stored user and password are emptied.
        proxy.Set_user(autentificacion ? usuario->text() : QString());
        proxy.Set_pwd(autentificacion ? password->text() : QString());
        const Uxmlini::TXMLServletType servlet = ini.Get_servlet();
        servlet.Set_servidor(servidor->text());
        servlet.Set_puerto(puerto->text());
        servlet.Set_obtener(ruta->text());
        // When estandard is ticked, segur is not, so a single box decides the mode.
        servlet.Set_modo(estandard->isChecked() ? kHttp : kHttps);
        try {
            Configuracion::Guardar(ini);
        } catch (const EAppError &error) {
            // A failed write is reported as a failure prefixed with Configuracion::kErrorLectura,
            // followed by the original message.
            throw EAppError(Configuracion::kErrorLectura + error.message());
        }
    } catch (const EAppError &error) {
        // Written before closing: a failed write keeps the dialog open with what the user entered.
        Prompt::information(this, error.message());
        return;
    }
    // Reached only after the configuration has been saved.
    accept();
}

bool TFConexionInternet::eventFilter(QObject *watched, QEvent *event)
{
    // Only Enter in an edit field is consumed; returning true keeps the field from seeing the key.
    if (esIntro(event) && qobject_cast<TKWEdit *>(watched)) {
        runGuarded(this, [this] { BitBtn1Click(); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFConexionInternet::keyPressEvent(QKeyEvent *event)
{
    // Enter that reaches the dialog itself, for example with focus on a check box, also runs
    // Accept, and QDialog's default-button handling never sees it.
    if (esIntro(event)) {
        runGuarded(this, [this] { BitBtn1Click(); });
        return;
    }
    QDialog::keyPressEvent(event);
}
