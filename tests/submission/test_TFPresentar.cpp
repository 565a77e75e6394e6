/*
 * Tests the local code derived from the time of day, and the presentation dialog offered when no
 * code came from the server. The parameterised suite feeds fixed times to CodigoLocal and compares
 * the resulting strings. The Presentar fixture opens a saved application in a form that counts
 * manual PDF requests instead of converting, fixes the dialog's clock and shared error text, and
 * drives the dialog's buttons. It checks the prompt messages, the form's fields and the enciphered
 * file. PresentarTrasFallo sends a form to a closed local port and follows the failure into the
 * dialog's text.
 */
#include "EnvioPrueba.h"
#include "QStringPrinter.h"
#include "core/FileIO.h"
#include "core/TCrypto.h"
#include "form/SolicitudesPrueba.h"
#include "shell/TFConfirmacion.h"
#include "shell/TFPrincipal.h"
#include "shell/TFAyuda00.h"
#include "shell/TFsensecodi.h"
#include "submission/CodigoLocal.h"
#include "submission/TFPresentar.h"
#include "submission/VentanasEnvio.h"

#include <QLabel>
#include <QLineEdit>
#include <QAction>
#include <QPushButton>
#include <QTcpServer>
#include <QTextBlock>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

// nombre becomes the gtest case name through the lambda closing the instantiation.
struct CasoCodigo
{
    const char *nombre;
    QTime hora;
    QString codigo;
};

class CodigoLocalPorHora : public testing::TestWithParam<CasoCodigo>
{
};

TEST_P(CodigoLocalPorHora, TakesItsLengthFromTheTimeOfDay)
{
    // Only the time of day counts: the whole days are multiples of both moduli.
    for (const QDate dia : {QDate(2019, 2, 18), QDate(2026, 12, 16)})
        EXPECT_EQ(CodigoLocal(QDateTime(dia, GetParam().hora)), GetParam().codigo) << dia.toString(Qt::ISODate).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CodigoLocalPorHora,
    testing::Values(
        // 10 + 4 digits: 14 characters, and "1" makes 15.
        CasoCodigo{"FourteenGetsOne", QTime(3, 0), QStringLiteral("125000000025001")},
        // 10 + 5 digits: 15 characters, unchanged.
        CasoCodigo{"FifteenUnchanged", QTime(18, 0), QStringLiteral("750000000015000")},
        // 9 + 3 digits: 12 characters, and "123" makes 15.
        CasoCodigo{"TwelveGetsOneTwoThree", QTime(0, 15), QStringLiteral("104166666208123")},
        // 8 + 3 digits: 11 characters, unchanged.
        CasoCodigo{"ElevenUnchanged", QTime(0, 10), QStringLiteral("69444444138")},
        CasoCodigo{"ShorterUnchanged", QTime(0, 0, 10), QStringLiteral("11574072")}),
    [](const testing::TestParamInfo<CasoCodigo> &info) { return std::string(info.param.nombre); });

// An application form that records the manual PDF instead of running the converters.
class FormularioSinPdf : public TFMRQTCoop
{
public:
    // This counter replaces PDF generation; the tests expect 1 after a confirmed print and 0
    // otherwise.
    int pdfManual = 0;
    void GenerarPDFManual() override { ++pdfManual; }
};

// The table gives this code for 03:00, the hour the fixture's clock returns, so printing without a
// code must yield it.
const QString kCodigo = QStringLiteral("125000000025001");
const QString kExito = QStringLiteral("Codi obtingut amb èxit, ara pot imprimir la sol·licitud.");

class Presentar : public SolicitudesPrueba
{
protected:
    Presentar()
    {
        crearSolicitud();
        formulario = new FormularioSinPdf;
        formularios << formulario;
        formulario->show();
        formulario->AbrirSolicitud(kNombre);
        dialogo = std::make_unique<TFPresentar>(formulario);
        // A fixed clock makes the local code deterministic, and it equals kCodigo.
        dialogo->SetReloj([] { return QDateTime(QDate(2026, 12, 16), QTime(3, 0)); });
        // SetError and Error are static, so this text is shared by every dialog; the failure-text
        // test sets it again for each of its cases.
        TFPresentar::SetError(QStringLiteral("No s'ha pogut connectar"));
        dialogo->show();
    }

    // The user's answer to the confirmation before printing without a code.
    void confirmar(int respuesta)
    {
        // The handler checks that the confirmation shown is the no-code one, then answers it with
        // the given result.
        prompt.dialogs.push_back([respuesta](QDialog *confirmacion) {
            EXPECT_NE(qobject_cast<TFsensecodi *>(confirmacion), nullptr);
            return respuesta;
        });
    }
    void imprimirSinCodigo() { dialogo->findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click(); }
    static QString codigoMostrado(const TFSolicitud *f) { return f->findChild<QLineEdit *>(QStringLiteral("codVORIK_S_1"))->text(); }
    // The form counts as locked when its dadescp container is disabled.
    static bool bloqueado(const TFSolicitud *f) { return !f->findChild<QWidget *>(QStringLiteral("dadescp"))->isEnabled(); }

    FormularioSinPdf *formulario = nullptr;
    std::unique_ptr<TFPresentar> dialogo;
};

TEST_F(Presentar, PrintingWithoutACodeCodesLocksAndPrintsAndTheFileReadsSoAgain)
{
    confirmar(QDialog::Accepted);

    imprimirSinCodigo();

    EXPECT_EQ(prompt.messages, QStringList{kExito});
    EXPECT_EQ(formulario->pdfManual, 1);
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_EQ(codigoMostrado(formulario), QStringLiteral("TAVEX ") + kCodigo);
    EXPECT_TRUE(bloqueado(formulario));
    EXPECT_FALSE(formulario->findChild<QLabel *>(QStringLiteral("IcodVORIK_S_1"))->isVisible());
    EXPECT_EQ(formulario->Estado(), QStringLiteral("PresentadaM"));

    // The file holds the code, the state and an integrity hash of what it holds.
    const QDomDocument guardado = Xml::readEnciphered(rutaFichero());
    FicheroDatos::TXMLCabeceraType cabecera = FicheroDatos::GetSolicitud(guardado).Get_cabecera();
    EXPECT_EQ(cabecera.Get_codigoVORIK(), kCodigo);
    EXPECT_EQ(cabecera.Get_estado(), QStringLiteral("PresentadaM"));
    const QString hash = cabecera.Get_hash();
    // The expected hash is the SHA-256 of the saved document serialized with its hash field empty,
    // so the field is cleared before rehashing.
    cabecera.Set_hash(QString());
    EXPECT_EQ(TCrypto::HashSHA256(Xml::serialize(guardado.documentElement())), hash);
    EXPECT_EQ(formulario->HashGuardado(), hash);

    formulario->close();
    // Pending deletions are processed before the application is reopened from the file.
    procesarBorrados();
    TFMRQTCoop *reabierto = abrir();
    EXPECT_EQ(reabierto->Estado(), QStringLiteral("PresentadaM"));
    EXPECT_EQ(codigoMostrado(reabierto), QStringLiteral("TAVEX ") + kCodigo);
    EXPECT_TRUE(bloqueado(reabierto));
    // The reopened form must match its file, with the saved state, code and lock restored.
    EXPECT_TRUE(reabierto->SinCambios());
}

TEST_F(Presentar, CancellingTheConfirmationChangesNothing)
{
    // The raw bytes are compared, so any rewrite of the file, even one with equal content, would
    // fail.
    const QByteArray antes = FileIO::readAll(rutaFichero());
    confirmar(QDialog::Rejected);

    imprimirSinCodigo();

    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_EQ(FileIO::readAll(rutaFichero()), antes);
    EXPECT_EQ(codigoMostrado(formulario), QString());
    EXPECT_FALSE(bloqueado(formulario));
    EXPECT_EQ(formulario->Estado(), QString());
    EXPECT_EQ(formulario->pdfManual, 0);
    EXPECT_TRUE(prompt.messages.isEmpty());
}

TEST_F(Presentar, AnUnreadableFileLeavesTheFormAsItWas)
{
    // The file can no longer be read, so the confirmed print must fail before anything changes.
    FileIO::writeAtomically(rutaFichero(), QByteArray("damaged"));
    confirmar(QDialog::Accepted);

    imprimirSinCodigo();

    ASSERT_EQ(prompt.messages.size(), 1);
    // Only that the message is not the success text is checked; its wording comes from the reading
    // code.
    EXPECT_NE(prompt.messages[0], kExito);
    // On failure the dialog stays open.
    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_EQ(codigoMostrado(formulario), QString());
    EXPECT_FALSE(bloqueado(formulario));
    EXPECT_EQ(formulario->Estado(), QString());
    EXPECT_EQ(formulario->pdfManual, 0);
}

TEST_F(Presentar, TornaAlFormulariClosesWithoutChange)
{
    const QByteArray antes = FileIO::readAll(rutaFichero());
    dialogo->findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click();
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_EQ(FileIO::readAll(rutaFichero()), antes);
    EXPECT_TRUE(prompt.messages.isEmpty());
}

TEST_F(Presentar, ShowsTheFailureAsPlainTextBetweenItsAdvice)
{
    struct Caso
    {
        QString error;
        QString mostrado;
    };
    // Markup in the error must show literally, as plain text. An empty error is replaced by Error
    // de connexió, and Error() then returns that replacement.
    for (const Caso &caso : {Caso{QStringLiteral("<b>502</b> & co"), QStringLiteral("<b>502</b> & co")},
                             Caso{QString(), QStringLiteral("Error de connexió")}}) {
        TFPresentar::SetError(caso.error);
        dialogo->FormShow();
        const QTextDocument *texto = dialogo->findChild<QTextBrowser *>(QStringLiteral("ayuda"))->document();
        EXPECT_EQ(texto->toPlainText(),
                  QStringList({QStringLiteral("Ha succeït el següent error a l'hora d'obtenir el codi:"), QString(), caso.mostrado, QString(),
                               QStringLiteral("Si vostè es connecta a internet mitjançant un servidor Proxy cal que torni al formulari, marqui "
                                              "la casella \"Conf.internet\" i indiqui els valors de connexió."),
                               QString(),
                               QStringLiteral("Si vostè decideix intentar-ho més tard, cal que premi el botó \"Tornar al formulari\".")})
                      .join(u'\n'));
        // Block 2 is the error line between the two empty lines, and it must be set bold in Arial.
        const QTextCharFormat formato = texto->findBlockByNumber(2).begin().fragment().charFormat();
        EXPECT_EQ(formato.fontWeight(), QFont::Bold);
        EXPECT_TRUE(formato.fontFamilies().toStringList().contains(QStringLiteral("Arial")));
        EXPECT_EQ(TFPresentar::Error(), caso.mostrado);
    }
    // The title ends in a space.
    EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Avís: Error a l'obtenir el codi "));
}

TEST_F(Presentar, AjudaShowsItsPageOnlyWhenTheHelpFolderHasIt)
{
    QPushButton *ajuda = dialogo->findChild<QPushButton *>(QStringLiteral("BitBtn3"));
    // The Ajuda folder does not exist yet, so this click must not show a page.
    ajuda->click();
    EXPECT_TRUE(prompt.dialogs.empty());

    carpeta.makeFolder(QStringLiteral("Ajuda"));
    FileIO::writeAtomically(carpeta.file(QStringLiteral("Ajuda/ajuda_sensecodi.html")), "<p>Ajuda sense codi</p>");
    QSize mida;
    QString texto;
    prompt.dialogs.push_back([&](QDialog *ventana) {
        auto *pagina = qobject_cast<TFAyuda00 *>(ventana);
        if (pagina) {
            mida = pagina->size();
            texto = pagina->view()->toPlainText();
        }
        return int(QDialog::Accepted);
    });
    ajuda->click();
    // The handler was consumed, so the help page was shown once at 450 by 450 with the file's
    // text.
    EXPECT_TRUE(prompt.dialogs.empty());
    EXPECT_EQ(mida, QSize(450, 450));
    EXPECT_EQ(texto, QStringLiteral("Ajuda sense codi"));
}

class PresentarTrasFallo : public EnvioPrueba
{
protected:
    // The hooks are global, so they are cleared here; later tests would otherwise still obtain
    // codes through ObtenerCodigoYEnviar.
    ~PresentarTrasFallo() override
    {
        InstalarObtencionCodigo({});
        InstalarDialogoErrorCodigo({});
    }
};

TEST_F(PresentarTrasFallo, AnUnreachableServerOpensThePresentationWithTheFailure)
{
    // A port nothing listens on any more.
    QTcpServer reservado;
    // Listening on any free port and then closing it leaves a port that refuses connections.
    ASSERT_TRUE(reservado.listen(QHostAddress::LocalHost));
    const QString puerto = QString::number(reservado.serverPort());
    reservado.close();
    configurar(puerto);
    TFPrincipal principal;
    InstalarObtencionCodigo(ObtenerCodigoYEnviar);
    InstalarVentanasEnvio(principal);
    principal.show();
    crearSolicitud();
    TFMRQTCoop *formulario = CrearFMRQTCoop(principal.mdiArea());
    formularios << formulario;
    formulario->AbrirSolicitud(kNombre);
    formulario->show();
    rellenarSolicitudValida(*formulario);
    formulario->GuardarSolicitud();

    QString mostrado;
    // Handlers are consumed in order: the send confirmation first, then the presentation dialog
    // the failure opens.
    prompt.dialogs.push_back([](QDialog *confirmacion) {
        EXPECT_NE(qobject_cast<TFConfirmacion *>(confirmacion), nullptr);
        confirmacion->accept();
        return int(QDialog::Accepted);
    });
    prompt.dialogs.push_back([&mostrado](QDialog *dialogo) {
        auto *presentar = qobject_cast<TFPresentar *>(dialogo);
        EXPECT_NE(presentar, nullptr);
        if (presentar) {
            presentar->show();
            // Block 2 holds the error line of the presentation text.
            mostrado = presentar->findChild<QTextBrowser *>(QStringLiteral("ayuda"))->document()->findBlockByNumber(2).text();
            presentar->findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click();
        }
        return int(QDialog::Rejected);
    });
    principal.accion(QStringLiteral("Enviar"))->trigger();

    EXPECT_TRUE(prompt.dialogs.empty());
    // The failure must be recorded, shown verbatim in the dialog, and leave the file without a
    // code and the form without a state.
    EXPECT_FALSE(UltimoError().isEmpty());
    EXPECT_EQ(mostrado, UltimoError());
    EXPECT_EQ(leerFichero().Get_cabecera().Get_codigoVORIK(), QString());
    EXPECT_EQ(formulario->Estado(), QString());
}

} // namespace
