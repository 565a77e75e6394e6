// The program as its main() wires it: the application form made by the factory, its barcode and
// the final PDF, with the program's own barcode drawer and submitted data builder.
#include "shell/PiezasPrograma.h"

#include "HerramientasJava.h"
#include "LectorCode128.h"
#include "PlantillasPrueba.h"
#include "QStringPrinter.h"
#include "SolicitudValida.h"
#include "SolicitudesPrueba.h"
#include "core/Windows1252.h"
#include "core/xml/XmlDocument.h"
#include "fakes/FakeRegistro.h"
#include "framework/FabricaSolicitud.h"
#include "output/TXMLVEXDOC.h"
#include "shell/TFAcrobat.h"

#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

QString ejecutar(const QString &programa, const QStringList &argumentos)
{
    QProcess proceso;
    proceso.start(programa, argumentos);
    EXPECT_TRUE(proceso.waitForFinished(120000)) << programa.toStdString();
    EXPECT_EQ(proceso.exitCode(), 0) << programa.toStdString() << ": " << proceso.readAllStandardError().toStdString();
    return QString::fromUtf8(proceso.readAllStandardOutput());
}

// A coded application opened in the form that the program's factory makes, with the shipped page
// templates and a copy of the Java tools, on a machine whose registry knows the Java runtime and
// no PDF reader.
class ProgramaCableado : public SolicitudesPrueba
{
protected:
    static inline const QString kCodigo = QStringLiteral("4711");

    ProgramaCableado()
    {
        InstalarPiezasPrograma();
        instalarPlantillas(carpeta);
        instalarHerramientasJava(carpeta.path());
        registro.RegistrarJava(QStringLiteral(TAVEX_JAVA));
        crearSolicitud(kNombre, QStringLiteral("Presentada"), kCodigo);

        formulario = qobject_cast<TFMRQTCoop *>(FabricaSolicitud::Crear(nullptr));
        formularios << formulario;
        formulario->show();
        formulario->AbrirSolicitud(kNombre);
    }

    ~ProgramaCableado() override
    {
        FabricaSolicitud::Registrar({});
        InstalarCodigoBarras({});
        InstalarGeneradorXML({});
    }

    FakeRegistro registro;
    TFMRQTCoop *formulario = nullptr;
};

TEST_F(ProgramaCableado, TheFormShowsTheBarcodeOfItsCode)
{
    ASSERT_NE(formulario, nullptr) << "the factory makes the application form";
    auto *imagen = formulario->findChild<QLabel *>(QStringLiteral("IcodVORIK_S_1"));
    ASSERT_NE(imagen, nullptr);
    EXPECT_TRUE(imagen->isVisible());
    EXPECT_EQ(leerCode128A(imagen->pixmap().toImage()), QStringLiteral("TAV19-") + kCodigo);
}

// The final PDF: "TAVEX " and the code on its first page with the barcode of the code beside it,
// and the submitted data document in the final pages.
TEST_F(ProgramaCableado, TheFinalPdfCarriesTheCodeItsBarcodeAndTheSubmittedData)
{
    ASSERT_NE(formulario, nullptr);
    rellenarSolicitudValida(*formulario);
    formulario->findChild<TKWEditEx *>(QStringLiteral("solemp"))->setText(QStringLiteral("COOPERATIVA DE PROVA"));
    prompt.dialogs.push_back([](QDialog *dialogo) {
        EXPECT_NE(qobject_cast<TFAcrobat *>(dialogo), nullptr);
        return int(TFAcrobat::mrCancel); // the reader's warning closed: made, not opened
    });

    formulario->GenerarPDF(false, nullptr);
    const QString pdf = carpeta.file(QStringLiteral("PDF/") + kNombre + QStringLiteral(".pdf"));
    EXPECT_EQ(prompt.messages,
              QStringList{QStringLiteral("No s'ha pogut obrir el PDF amb cap visor. El document s'ha desat a:\n") + QDir::toNativeSeparators(pdf)});
    ejecutar(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
    const QString primera = ejecutar(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                                    QStringLiteral("1"), QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(primera.contains(QStringLiteral("Codi de la sol·licitud: TAVEX ") + kCodigo)) << primera.toStdString();

    // The pictures of the first page, read back: one is the barcode of the code (it was stored as
    // a JPEG on its way, so it is read in black and white).
    QTemporaryDir imagenes;
    ejecutar(QStringLiteral("pdfimages"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                           QStringLiteral("-png"), pdf, imagenes.filePath(QStringLiteral("p"))});
    QStringList leidos;
    for (const QString &nombre : QDir(imagenes.path()).entryList(QDir::Files)) {
        const QImage imagen(imagenes.filePath(nombre));
        if (imagen.size() == QSize(300, 37))
            leidos << leerCode128A(enBlancoYNegro(imagen)).value_or(QString());
    }
    EXPECT_EQ(leidos, QStringList{QStringLiteral("TAV19-") + kCodigo});

    // The submitted data document, made by the program's builder, in the final pages and beside
    // the program.
    const QString documento = formulario->GenerarVEXDOC(false, QString())->componerXML();
    const QString dades = QRegularExpression(QStringLiteral("<dades>([^<]+)</dades>")).match(documento).captured(1);
    EXPECT_TRUE(dades.contains(QStringLiteral("COOPERATIVA DE PROVA"))) << dades.left(300).toStdString();
    EXPECT_TRUE(Xml::readEnciphered(carpeta.file(QStringLiteral("xml_envio.xml"))).toString().contains(QStringLiteral("COOPERATIVA DE PROVA")));
}

} // namespace
