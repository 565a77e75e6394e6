/*
 * Explains a failure to get a code from the server and offers to print the application with a
 * locally made code instead. The failure text lives in a single static shared by every instance;
 * Mostrar sets it before the dialog runs, and FormShow writes it into the text view. BitBtn1Click
 * asks for confirmation, writes the code and the state into the file's header, then into the form,
 * which it locks and saves. It then produces the PDF.
 */
#include "submission/TFPresentar.h"

#include "core/AppError.h"
#include "core/xml/FicheroDatos.h"
#include "form/TFMRQTCoop.h"
#include "framework/Guarded.h"
#include "framework/Prompt.h"
#include "framework/TFSolicitud.h"
#include "shell/TFAyuda00.h"
#include "shell/TFsensecodi.h"
#include "submission/CodigoLocal.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

const QString kPresentadaM = QStringLiteral("PresentadaM");

// A single text for the whole program, so a SetError made before any dialog exists is still shown
// later.
QString &errorGuardado()
{
    static QString texto;
    return texto;
}

} // namespace

TFPresentar::TFPresentar(TFSolicitud *formulario, QWidget *parent)
    : QDialog(parent)
    , m_formulario(formulario)
    , m_reloj(&QDateTime::currentDateTime)
    , Panel1(new QFrame(this))
    , ayuda(new QTextBrowser(Panel1))
    , Panel2(new QFrame(this))
    , BitBtn2(new QPushButton(QStringLiteral("&Torna al formulari"), Panel2))
    , BitBtn1(new QPushButton(QStringLiteral("&Imprimir sol·licitud sense codi"), Panel2))
    , BitBtn3(new QPushButton(QStringLiteral("&Ajuda"), Panel2))
{
    setWindowTitle(QStringLiteral("Avís: Error a l'obtenir el codi "));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    ayuda->setObjectName(QStringLiteral("ayuda"));
    Panel2->setObjectName(QStringLiteral("Panel2"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    // The failure text may come from the server: it is only ever shown as plain text.
    ayuda->setReadOnly(true);
    ayuda->setOpenLinks(false);
    // Enter returns to the form rather than starting the coded print.
    BitBtn2->setDefault(true);

    auto *superior = new QVBoxLayout(Panel1);
    superior->setContentsMargins(0, 0, 0, 0);
    superior->addWidget(ayuda);
    auto *inferior = new QHBoxLayout(Panel2);
    inferior->setContentsMargins(0, 0, 0, 0);
    inferior->addWidget(BitBtn3);
    inferior->addStretch(1);
    inferior->addWidget(BitBtn2);
    inferior->addWidget(BitBtn1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Panel1, 1);
    layout->addWidget(Panel2);

    connect(BitBtn1, &QPushButton::clicked, this, guardedHandler(this, &TFPresentar::BitBtn1Click));
    connect(BitBtn2, &QPushButton::clicked, this, guardedHandler(this, &TFPresentar::BitBtn2Click));
    connect(BitBtn3, &QPushButton::clicked, this, guardedHandler(this, &TFPresentar::BitBtn3Click));
    resize(621, 478);
}

void TFPresentar::Mostrar(TFSolicitud *formulario, const QString &error, QWidget *parent)
{
    TFPresentar dialogo(formulario, parent);
    // Set after the dialog is built but before exec, so the first FormShow finds it.
    SetError(error);
    Prompt::exec(&dialogo);
}

void TFPresentar::SetError(const QString &texto)
{
    errorGuardado() = texto;
}

QString TFPresentar::Error()
{
    return errorGuardado();
}

void TFPresentar::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only a show made by the program rebuilds the text; a spontaneous one, such as a restore from
    // the window system, does not.
    if (!event->spontaneous())
        FormShow();
}

void TFPresentar::FormShow()
{
    // The fallback is written into the shared text, so Error() returns it afterwards.
    if (errorGuardado().isEmpty())
        errorGuardado() = QStringLiteral("Error de connexió");
    const QStringList parrafos = {
        QStringLiteral("Ha succeït el següent error a l'hora d'obtenir el codi:"),
        errorGuardado(),
        QStringLiteral("Si vostè es connecta a internet mitjançant un servidor Proxy cal que torni al formulari, marqui la casella "
                       "\"Conf.internet\" i indiqui els valors de connexió."),
        QStringLiteral("Si vostè decideix intentar-ho més tard, cal que premi el botó \"Tornar al formulari\"."),
    };
    QTextCharFormat encabezado;
    encabezado.setFontFamilies({QStringLiteral("Arial")});
    encabezado.setFontWeight(QFont::Bold);
    encabezado.setForeground(Qt::black);
    ayuda->clear();
    QTextCursor cursor(ayuda->document());
    // Leaves one empty block between paragraphs: with four paragraphs the blocks are text, empty,
    // text, empty, text, empty, text. Everything goes in through insertText as plain text, so
    // markup in a server message is not interpreted.
    for (qsizetype i = 0; i < parrafos.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        cursor.insertText(parrafos[i], encabezado);
        // An empty paragraph after each but the last.
        if (i + 1 < parrafos.size())
            cursor.insertBlock();
    }
}

void TFPresentar::BitBtn1Click()
{
    TFsensecodi confirmacion(this);
    // A refusal closes this whole dialog, not only the confirmation.
    if (Prompt::exec(&confirmacion) != QDialog::Accepted) {
        close();
        return;
    }
    TFSolicitud *formulario = m_formulario;
    // m_formulario is a QPointer, so it reads null once the form has been destroyed.
    if (!formulario)
        throw EAppError(QStringLiteral("No hi ha cap sol·licitud oberta."));
    // The code is built from the time that m_reloj returns.
    const QString codigo = CodigoLocal(m_reloj());

    // The file takes the code first, read and written whole in memory: when it cannot be read the
    // form is left as it was, neither coded nor locked.
    formulario->GuardarCabecera([&codigo](FicheroDatos::TXMLCabeceraType cabecera) {
        cabecera.Set_codigoVORIK(codigo);
        cabecera.Set_estado(kPresentadaM);
    });

    // These steps run only after the header write succeeded; an exception there leaves the form
    // unlocked and without a code.
    MostrarCodigoSinBarras(formulario, codigo);
    BloquearFormulario(formulario);
    formulario->SetEstado(kPresentadaM);
    // The in-memory application takes the same code as the file, so GuardarSolicitud does not
    // write it back without one.
    formulario->Solicitud().Get_cabecera().Set_codigoVORIK(codigo);
    formulario->GuardarSolicitud();

    Prompt::information(this, QStringLiteral("Codi obtingut amb èxit, ara pot imprimir la sol·licitud."));
    // The PDF is made after the form is locked and saved, so it carries the new code and state.
    formulario->GenerarPDFManual();
    close();
}

void TFPresentar::BitBtn2Click()
{
    close();
}

void TFPresentar::BitBtn3Click()
{
    TFAyuda00::MostrarSiExiste(this, 450, 450, QStringLiteral("ajuda_sensecodi.rvf"));
}
