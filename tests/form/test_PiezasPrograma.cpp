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

#include <QColor>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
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

// How an application was presented: with the agency's code ("Presentada"), printed as the final
// PDF with its barcode; or with a local code ("PresentadaM"), printed without a barcode.
struct Presentacion
{
    const char *nombre;
    const char *estado;
    const char *codigo;
    bool conBarras;
};

void PrintTo(const Presentacion &presentacion, std::ostream *os)
{
    *os << presentacion.nombre;
}

// A coded application opened in the form that the program's factory makes, with the shipped page
// templates and a copy of the Java tools, on a machine whose registry knows the Java runtime and
// no PDF reader.
class ProgramaCableado : public SolicitudesPrueba, public testing::WithParamInterface<Presentacion>
{
protected:
    ProgramaCableado()
    {
        InstalarPiezasPrograma();
        instalarPlantillas(carpeta);
        instalarHerramientasJava(carpeta.path());
        registro.RegistrarJava(QStringLiteral(TAVEX_JAVA));
        crearSolicitud(kNombre, QString::fromLatin1(GetParam().estado), codigo());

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

    static QString codigo() { return QString::fromLatin1(GetParam().codigo); }

    FakeRegistro registro;
    TFMRQTCoop *formulario = nullptr;
};

TEST_P(ProgramaCableado, TheFormShowsTheCodeWithItsBarcodeOnlyWhenTheAgencyGaveIt)
{
    ASSERT_NE(formulario, nullptr) << "the factory makes the application form";
    EXPECT_EQ(formulario->findChild<QLineEdit *>(QStringLiteral("codVORIK_S_1"))->text(), QStringLiteral("TAVEX ") + codigo());
    auto *imagen = formulario->findChild<QLabel *>(QStringLiteral("IcodVORIK_S_1"));
    ASSERT_NE(imagen, nullptr);
    EXPECT_EQ(imagen->isVisible(), GetParam().conBarras);
    if (GetParam().conBarras)
        EXPECT_EQ(leerCode128A(imagen->pixmap().toImage()), QStringLiteral("TAV19-") + codigo());
}

// The PDF that printing makes: "TAVEX " and the code on its first page, with the barcode of the
// code beside it when the agency gave the code, and the submitted data document in the pages.
TEST_P(ProgramaCableado, ThePrintedPdfCarriesTheCodeItsBarcodeAndTheSubmittedData)
{
    ASSERT_NE(formulario, nullptr);
    rellenarSolicitudValida(*formulario);
    formulario->findChild<TKWEditEx *>(QStringLiteral("solemp"))->setText(QStringLiteral("COOPERATIVA DE PROVA"));
    prompt.dialogs.push_back([](QDialog *dialogo) {
        EXPECT_NE(qobject_cast<TFAcrobat *>(dialogo), nullptr);
        return int(TFAcrobat::mrCancel); // the reader's warning closed: made, not opened
    });

    if (GetParam().conBarras)
        formulario->GenerarPDF(false, nullptr);
    else
        formulario->GenerarPDFManual();
    const QString pdf = carpeta.file(QStringLiteral("PDF/") + kNombre + QStringLiteral(".pdf"));
    EXPECT_EQ(prompt.messages,
              QStringList{QStringLiteral("No s'ha pogut obrir el PDF amb cap visor. El document s'ha desat a:\n") + QDir::toNativeSeparators(pdf)});
    ejecutar(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
    const QString primera = ejecutar(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                                    QStringLiteral("1"), QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(primera.contains(QStringLiteral("Codi de la sol·licitud: TAVEX ") + codigo())) << primera.toStdString();

    // The pictures of the first page that hold bars, read back (the barcode was stored as a JPEG on
    // its way, so it is read in black and white); without a barcode its place stays white.
    QTemporaryDir imagenes;
    ejecutar(QStringLiteral("pdfimages"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                           QStringLiteral("-png"), pdf, imagenes.filePath(QStringLiteral("p"))});
    QStringList leidos;
    for (const QString &nombre : QDir(imagenes.path()).entryList(QDir::Files)) {
        const QImage imagen = enBlancoYNegro(QImage(imagenes.filePath(nombre)));
        if (imagen.size() == QSize(300, 37) && imagen.pixel(1, 1) == QColor(Qt::black).rgb())
            leidos << leerCode128A(imagen).value_or(QString());
    }
    EXPECT_EQ(leidos, GetParam().conBarras ? QStringList{QStringLiteral("TAV19-") + codigo()} : QStringList{});

    // The submitted data document, made by the program's builder, in the final pages and beside
    // the program.
    const QString documento = formulario->GenerarVEXDOC(false, QString())->componerXML();
    const QString dades = QRegularExpression(QStringLiteral("<dades>([^<]+)</dades>")).match(documento).captured(1);
    EXPECT_TRUE(dades.contains(QStringLiteral("COOPERATIVA DE PROVA"))) << dades.left(300).toStdString();
    EXPECT_TRUE(Xml::readEnciphered(carpeta.file(QStringLiteral("xml_envio.xml"))).toString().contains(QStringLiteral("COOPERATIVA DE PROVA")));
}

INSTANTIATE_TEST_SUITE_P(Presentaciones, ProgramaCableado,
                         testing::Values(Presentacion{"Presentada", "Presentada", "4711", true},
                                         // The longest code the agency's reply is accepted with.
                                         Presentacion{"PresentadaLongestCode", "Presentada", "2019-ABCDEF/1234", true},
                                         Presentacion{"PresentadaM", "PresentadaM", "63712345678901", false}),
                         [](const testing::TestParamInfo<Presentacion> &info) { return std::string(info.param.nombre); });

} // namespace
