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
#include "output/CodBarras/UCodbarras.h"
#include "output/TXMLVEXDOC.h"
#include "shell/TFAcrobat.h"
#include "shell/TFPrincipal.h"
#include "shell/TFimprimir.h"
#include "shell/TUPanel.h"

#include <QAction>
#include <QColor>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <new>

namespace {

QString ejecutar(const QString &programa, const QStringList &argumentos)
{
    QProcess proceso;
    proceso.start(programa, argumentos);
    EXPECT_TRUE(proceso.waitForFinished(120000)) << programa.toStdString();
    EXPECT_EQ(proceso.exitCode(), 0) << programa.toStdString() << ": " << proceso.readAllStandardError().toStdString();
    return QString::fromUtf8(proceso.readAllStandardOutput());
}

// What the form's barcode picture shows of the text's symbol: as much as fits in it, drawn whole
// and cut at the picture's edge.
QImage loQueCabeEnElFormulario(const QString &texto)
{
    QImage entero(TamanoCodigoBarras(texto), QImage::Format_RGB32);
    GenerarCodigoBarras(entero, texto);
    QImage imagen(kTamanoCodigoBarras, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    QPainter(&imagen).drawImage(0, 0, entero);
    return imagen;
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
    if (GetParam().conBarras) {
        const QString texto = QStringLiteral("TAV19-") + codigo();
        const QImage mostrada = imagen->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(mostrada, loQueCabeEnElFormulario(texto));
        if (TamanoCodigoBarras(texto).width() <= kTamanoCodigoBarras.width())
            EXPECT_EQ(leerCode128A(mostrada), texto);
    }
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
                                         // The longest code whose barcode is printed whole; the
                                         // form's narrower picture shows it cut.
                                         Presentacion{"PresentadaCutOnScreen", "Presentada", "2019-ABCDEF/123456", true},
                                         Presentacion{"PresentadaM", "PresentadaM", "63712345678901", false}),
                         [](const testing::TestParamInfo<Presentacion> &info) { return std::string(info.param.nombre); });

// The main window with the program's pieces wired, and its control panel, where the user opens an
// application with a double click.
class ProgramaConPanel : public SolicitudesPrueba
{
protected:
    ProgramaConPanel()
    {
        InstalarPiezasPrograma();
        principal.show();
    }

    ~ProgramaConPanel() override
    {
        FabricaSolicitud::Registrar({});
        InstalarCodigoBarras({});
        InstalarGeneradorXML({});
    }

    // A double click on the application in the control panel; its failures are shown as messages.
    void abrirDesdeElPanel()
    {
        TUPanel panel(principal, &principal);
        panel.ListarSolicitudes();
        panel.Seleccionar(kNombre);
        const QList<QTreeWidgetItem *> elegidas = panel.cuadro()->selectedItems();
        ASSERT_EQ(elegidas.size(), 1);
        emit panel.cuadro()->itemDoubleClicked(elegidas.first(), 0);
        procesarBorrados();
    }

    QList<TFMRQTCoop *> ventanas() const
    {
        QList<TFMRQTCoop *> abiertas;
        for (QMdiSubWindow *ventana : principal.mdiArea()->subWindowList())
            abiertas << qobject_cast<TFMRQTCoop *>(ventana->widget());
        return abiertas;
    }

    // Declared after the fake environment: the main window is the forms' environment here.
    TFPrincipal principal;
};

// A submitted application opens whatever the length of its code (a file imported from another
// installation, or submitted before codes were checked): locked, its code in every code field,
// and the barcode picture showing what of the symbol fits in it.
struct CodigoGuardado
{
    const char *nombre;
    const char *codigo;
};

class AperturaPresentada : public ProgramaConPanel, public testing::WithParamInterface<CodigoGuardado>
{
};

TEST_P(AperturaPresentada, OpensLockedWithItsCodeWhateverItsBarcodeShows)
{
    const QString codigo = QString::fromLatin1(GetParam().codigo);
    crearSolicitud(kNombre, QStringLiteral("Presentada"), codigo);

    abrirDesdeElPanel();

    EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join(u'\n').toStdString();
    ASSERT_EQ(ventanas().size(), 1);
    TFMRQTCoop *formulario = ventanas().first();
    ASSERT_NE(formulario, nullptr);
    EXPECT_EQ(formulario->Estado(), QStringLiteral("Presentada"));
    int camposCodigo = 0;
    for (const QLineEdit *edit : formulario->findChildren<QLineEdit *>()) {
        if (edit->objectName().startsWith(QLatin1String("codVORIK_S_"))) {
            ++camposCodigo;
            EXPECT_EQ(edit->text(), QStringLiteral("TAVEX ") + codigo) << edit->objectName().toStdString();
        }
    }
    EXPECT_EQ(camposCodigo, 14);
    for (const char *nombre : {"soldni", "sol1", "soltip", "memoria", "mem2_5", "bt_ruta"})
        EXPECT_FALSE(formulario->findChild<QWidget *>(QString::fromLatin1(nombre))->isEnabled()) << nombre;
    EXPECT_TRUE(principal.accion(QStringLiteral("Editar"))->isEnabled());

    const auto *imagen = formulario->findChild<QLabel *>(QStringLiteral("IcodVORIK_S_1"));
    ASSERT_NE(imagen, nullptr);
    EXPECT_TRUE(imagen->isVisible());
    const QString texto = QStringLiteral("TAV19-") + codigo;
    const QImage mostrada = imagen->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    if (codigo.toUpper() == codigo)
        EXPECT_EQ(mostrada, loQueCabeEnElFormulario(texto));
    else
        EXPECT_TRUE(mostrada.isNull()) << "a code the symbology cannot encode leaves the picture blank";
}

INSTANTIATE_TEST_SUITE_P(Codigos, AperturaPresentada,
                         testing::Values(
                             // 16 characters: the barcode fits whole; 17: one character cut; 20: more.
                             CodigoGuardado{"Code16", "2019-ABCDEF/1234"}, CodigoGuardado{"Code17", "2019-ABCDEF/12345"},
                             CodigoGuardado{"Code20", "2019-ABCDEF/12345678"},
                             // Letters the barcode's code set lacks.
                             CodigoGuardado{"CodeInLowerCase", "2019-abcdef/1234"}),
                         [](const testing::TestParamInfo<CodigoGuardado> &info) { return std::string(info.param.nombre); });

// Printing a code whose barcode the printed picture (300 × 37) cannot hold whole stops with a
// message that says so: a cut barcode cannot be read, so no PDF is made.
class ImpresionCodigoLargo : public ProgramaConPanel, public testing::WithParamInterface<CodigoGuardado>
{
};

TEST_P(ImpresionCodigoLargo, StopsWithItsMessageAndWritesNoPdf)
{
    FakeRegistro registro;
    registro.RegistrarJava(QStringLiteral(TAVEX_JAVA));
    instalarPlantillas(carpeta);
    instalarHerramientasJava(carpeta.path());
    const QString codigo = QString::fromLatin1(GetParam().codigo);
    crearSolicitud(kNombre, QStringLiteral("Presentada"), codigo);
    abrirDesdeElPanel();
    ASSERT_EQ(ventanas().size(), 1);
    prompt.dialogs.push_back([](QDialog *dialogo) {
        EXPECT_NE(qobject_cast<TFimprimir *>(dialogo), nullptr);
        return int(QDialog::Accepted);
    });
    prompt.dialogs.push_back([](QDialog *dialogo) {
        EXPECT_NE(qobject_cast<TFAcrobat *>(dialogo), nullptr);
        return int(TFAcrobat::mrCancel); // no reader: the PDF would be made all the same
    });

    principal.accion(QStringLiteral("Imprimir"))->trigger();

    EXPECT_TRUE(prompt.dialogs.empty());
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("Formulari No Generat\nS'ha produït el següent error: El codi ORDAX ") + codigo
                                           + QStringLiteral(" és massa llarg per imprimir-ne el codi de barres a la sol·licitud.")});
    EXPECT_FALSE(QFile::exists(carpeta.file(QStringLiteral("PDF/") + kNombre + QStringLiteral(".pdf"))));
}

INSTANTIATE_TEST_SUITE_P(Codigos, ImpresionCodigoLargo,
                         testing::Values(
                             // One character more than the printed picture holds; and more.
                             CodigoGuardado{"Code19", "2019-ABCDEF/1234567"}, CodigoGuardado{"Code20", "2019-ABCDEF/12345678"}),
                         [](const testing::TestParamInfo<CodigoGuardado> &info) { return std::string(info.param.nombre); });

// An opening that fails after the file was read, in the form's own steps, takes its window away:
// no half-filled, half-locked form stays behind, and the application opens again afterwards.
TEST_F(ProgramaConPanel, AFailedOpeningLeavesNoWindowBehind)
{
    crearSolicitud(kNombre, QStringLiteral("Presentada"), QStringLiteral("4711"));
    InstalarCodigoBarras({.dibujar = [](const QString &, QSize) -> QImage { throw std::bad_alloc(); },
                          .medir = TamanoCodigoBarras});

    abrirDesdeElPanel();

    ASSERT_EQ(prompt.messages.size(), 1);
    EXPECT_TRUE(prompt.messages.first().startsWith(QStringLiteral("S'ha produït un error inesperat"))) << prompt.messages.first().toStdString();
    EXPECT_TRUE(ventanas().isEmpty());
    EXPECT_TRUE(principal.Nombres().isEmpty());

    InstalarPiezasPrograma();
    prompt.messages.clear();
    abrirDesdeElPanel();
    EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join(u'\n').toStdString();
    ASSERT_EQ(ventanas().size(), 1);
    EXPECT_EQ(ventanas().first()->findChild<QLineEdit *>(QStringLiteral("codVORIK_S_1"))->text(), QStringLiteral("TAVEX 4711"));
}

} // namespace
