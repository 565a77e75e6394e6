/*
 * Builds the Java settings dialog. FormCreate fills the captions and the path kept in the
 * configuration, and BuscarJava reads the registry to find an installed runtime. BitBtn1Click
 * checks the path and stores it. Configurar runs the dialog for the user. RegistrarAlArrancar uses
 * an instance that is never shown, to do the same search and storing at start.
 */
#include "shell/TFJava.h"

#include "core/Configuracion.h"
#include "framework/Guarded.h"
#include "framework/Prompt.h"
#include "framework/TMemoEx.h"
#include "platform/Registro.h"
#include "shell/WebAgencia.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The Java entries are looked up under the machine-wide registry root.
constexpr auto kMaquina = ClaveRaiz::HKEY_LOCAL_MACHINE;
const QString kJavaSoft = QStringLiteral("\\SOFTWARE\\JavaSoft");
// The runtime program inside a runtime's home folder.
const QString kPrograma = QStringLiteral("/bin/java");
// A bare program name is run from the search path; "java.exe" is the name older settings hold.
const QStringList kNombresSinCarpeta = {QStringLiteral("java"), QStringLiteral("java.exe")};

} // namespace

const QString TFJava::kSinJava = QStringLiteral(
    "No disposa de l'aplicació Java, que és necessari per a poder visualitzar aquests formularis;"
    "sense aquest producte l'aplicació no pot generar els formularis. Vostè ha d'anar en Configuració y polsar en Instal·lar Java.");

TFJava::TFJava(QWidget *parent)
    : QDialog(parent)
    , m_label1(new QLabel(this))
    , m_edit1(new QLineEdit(this))
    , m_memoEx1(new TMemoEx(this))
    , m_bitBtn1(new QPushButton(this))
    , m_bitBtn2(new QPushButton(this))
    , m_badobe(new QPushButton(this))
    , m_bJava(new QPushButton(this))
    , m_bbuscar(new QPushButton(this))
{
    // A fixed frame with only the window menu's close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_edit1->setObjectName(QStringLiteral("Edit1"));
    m_memoEx1->setObjectName(QStringLiteral("MemoEx1"));
    m_bitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    m_bitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    m_badobe->setObjectName(QStringLiteral("Badobe"));
    m_bJava->setObjectName(QStringLiteral("BJava"));
    m_bbuscar->setObjectName(QStringLiteral("Bbuscar"));

    // It is also set as not taking the focus by being disabled; the palette below keeps it
    // readable.
    m_memoEx1->setEnabled(false);
    // Disabled so that it takes no focus, yet readable.
    QPalette memo = m_memoEx1->palette();
    // The disabled text colour takes the active one, so the disabled memo does not look greyed.
    memo.setColor(QPalette::Disabled, QPalette::Text, memo.color(QPalette::Active, QPalette::Text));
    m_memoEx1->setPalette(memo);
    m_memoEx1->setFixedHeight(56);
    m_label1->setBuddy(m_edit1);
    m_bitBtn1->setDefault(true);

    auto *descargas = new QHBoxLayout;
    descargas->addWidget(m_badobe);
    descargas->addWidget(m_bJava);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(m_bitBtn1);
    botones->addWidget(m_bitBtn2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_memoEx1);
    layout->addLayout(descargas);
    layout->addSpacing(8);
    layout->addWidget(m_label1);
    layout->addWidget(m_edit1);
    layout->addWidget(m_bbuscar, 0, Qt::AlignLeft);
    layout->addSpacing(8);
    layout->addLayout(botones);

    connect(m_bitBtn1, &QPushButton::clicked, this, guardedHandler(this, &TFJava::BitBtn1Click));
    connect(m_bitBtn2, &QPushButton::clicked, this, guardedHandler(this, &TFJava::BitBtn2Click));
    connect(m_badobe, &QPushButton::clicked, this, guardedHandler(this, &TFJava::BadobeClick));
    connect(m_bJava, &QPushButton::clicked, this, guardedHandler(this, &TFJava::BJavaClick));
    connect(m_bbuscar, &QPushButton::clicked, this, guardedHandler(this, &TFJava::BbuscarClick));

    // FormCreate runs before the size is fixed, so sizeHint already counts the captions and the
    // memo.
    FormCreate();
    // The width is fixed at 460 and the height at what the layout needs; the window cannot be
    // resized.
    setFixedSize(460, sizeHint().height());
}

void TFJava::FormCreate()
{
    m_label1->setText(QStringLiteral("Ruta de la màquina virtual Java (comando java.exe). Versió 1.4 mínim."));
    m_bitBtn1->setText(QStringLiteral("&Acceptar"));
    m_bitBtn2->setText(QStringLiteral("&Cancel·lar"));
    m_badobe->setText(QStringLiteral("&Instal·lar Acrobat"));
    m_bJava->setText(QStringLiteral("Instal·lar &Java"));
    m_bbuscar->setText(QStringLiteral("Cercar &ruta de la màquina virtual Java"));
    m_memoEx1->setPlainText(QStringLiteral(
        "Per a un correcte funcionament de l'aplicació, és necessari tenir instal·lat un visor PDF i l'aplicació Java, "
        "a continuació estan els enllaços a les pàgines oficials per a descarregar-se les aplicacions."));
    // Without a configuration file the field stays empty.
    if (Configuracion::Existe())
        m_edit1->setText(Configuracion::Leer().Get_java().Get_valor());
}

QString TFJava::SubclaveMayor(const QStringList &nombres)
{
    // max_element keeps the first of equal names.
    const auto mayor = std::max_element(nombres.begin(), nombres.end(), [](const QString &a, const QString &b) {
        // Case-insensitive text order, not version order: {"1.8", "1.10"} gives "1.8", because '8'
        // sorts after '1'.
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    // An empty list leaves max_element at end, and the result is then the empty text.
    return mayor == nombres.end() ? QString() : *mayor;
}

QString TFJava::BuscarJava()
{
    const Registro &registro = Registro::actual();
    // No JavaSoft key at all means no runtime and an empty result.
    if (!registro.ExisteClave(kMaquina, kJavaSoft))
        return {};
    // The first of the two product keys that exists decides: the development kit is looked at only
    // when the runtime key is absent.
    for (const QString &producto : {QStringLiteral("Java Runtime Environment"), QStringLiteral("Java Development Kit")}) {
        const QString clave = kJavaSoft + QLatin1Char('\\') + producto;
        if (!registro.ExisteClave(kMaquina, clave))
            continue;
        // A key whose subkeys cannot be read counts as having none.
        const QString version = SubclaveMayor(registro.SubclavesRegistro(kMaquina, clave).value_or(QStringList()));
        QVariant carpeta;
        registro.LeerValorRegistro(kMaquina, clave + QLatin1Char('\\') + version + QLatin1Char('\\'), QStringLiteral("JavaHome"), carpeta);
        // A version without its home folder names no runtime: "/bin/java" alone would be some other
        // program, or none.
        if (carpeta.typeId() != QMetaType::QString || carpeta.toString().isEmpty())
            return {};
        // For example, a JavaHome of <home> gives "<home>/bin/java".
        return carpeta.toString() + kPrograma;
    }
    return {};
}

void TFJava::Configurar(QWidget *parent)
{
    // The dialog lives only for this call; Prompt::exec runs it modally.
    TFJava dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Configuració"));
    Prompt::exec(&dialog);
}

void TFJava::RegistrarAlArrancar(QWidget *parent)
{
    TFJava dialog(parent);
    // Checked here first, so that no runtime means one message and nothing stored. Otherwise
    // BitBtn1Click would go on to test the path left over from the configuration.
    if (BuscarJava().isEmpty()) {
        Prompt::information(parent, kSinJava);
        return;
    }
    dialog.BbuscarClick();
    // Checks and stores the found path directly, without the dialog ever being shown.
    dialog.BitBtn1Click();
}

void TFJava::BitBtn1Click()
{
    const QString ruta = m_edit1->text();
    // An existing file, or one of the bare names run from the search path, is accepted. Any other
    // text keeps the dialog open.
    if (!QFileInfo(ruta).isFile() && !kNombresSinCarpeta.contains(ruta)) {
        Prompt::information(this, QStringLiteral("Introduce una ruta completa correcta."));
        return;
    }
    // With no configuration file nothing is stored, and the dialog stays open without a message.
    if (!Configuracion::Existe())
        return;
    Configuracion::Modificar([&ruta](const Uxmlini::TXMLIniType &ini) { ini.Get_java().Set_valor(ruta); });
    accept();
}

void TFJava::BitBtn2Click()
{
    reject();
}

void TFJava::BadobeClick()
{
    // Opens the viewer's download page in the desktop's browser.
    WebAgencia::abrir(WebAgencia::direccionDescarga(WebAgencia::Descarga::VisorPdf));
}

void TFJava::BJavaClick()
{
    WebAgencia::abrir(WebAgencia::direccionDescarga(WebAgencia::Descarga::Java));
}

void TFJava::BbuscarClick()
{
    // Leaves the field as it was when no runtime is found.
    const QString ruta = BuscarJava();
    if (ruta.isEmpty())
        Prompt::information(this, kSinJava);
    else
        m_edit1->setText(ruta);
}
