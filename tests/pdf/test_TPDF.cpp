/*
 * Tests the PDF engine on documents built by PdfDePrueba. It checks that malformed documents are
 * refused with exact messages, that form fields are classified, and that values, hiding and
 * background colours are set. It also checks that images and signature slots are collected, that
 * written files pass qpdf, and that one document can be appended into another. Parameterised
 * suites drive the reading and field cases from tables. The EscrituraComprobada fixture saves into
 * a temporary folder and asks qpdf to check the file and count its pages. The last suite rewrites
 * a written file with other tools and compares the engine's readable test and its reason.
 */
#include "PdfDePrueba.h"

#include "pdf/EErrorPDF.h"
#include "pdf/TCadena.h"
#include "pdf/TDiccionario.h"
#include "pdf/TFlujo.h"
#include "pdf/TLibPDF.h"
#include "pdf/TNombre.h"
#include "pdf/TNumero.h"
#include "pdf/TPDF.h"
#include "pdf/TRef.h"
#include "pdf/TTablaRefCru.h"
#include "pdf/TVector.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using PdfDePrueba::componer;
using PdfDePrueba::unaPagina;

// A document with one field (object 6) listed in an interactive form (object 5).
QByteArray conCampo(const QByteArray &campo, const QList<QByteArray> &masObjetos = {})
{
    // The form becomes object 5 and the field object 6, so the first of masObjetos is object 7;
    // that is the target of the "7 0 R" kids and icons used below.
    QList<QByteArray> objetos = {"<< /Fields [6 0 R] >>", campo};
    objetos += masObjetos;
    return unaPagina("/AcroForm 5 0 R", objetos);
}

// A page with a text field and its widget, a check box and its widget, a radio group, a combo
// box, an icon-only push button whose icon shows an image, and a free signature slot.
QByteArray formulario()
{
    // Objects are numbered 1 to 16 in order: 6 and 8 are parent fields with widgets 7 and 9, and
    // 10 to 12 are fields that are also widgets. 13 is the text widget's appearance, 14 the icon
    // form, 15 its image and 16 the free slot. The radio flag is 32768 and the push-button flag
    // 65536; the combo's 2228224 is 131072 (combo) plus 2097152 (multiple selection).
    return componer({
        "<< /Type /Catalog /Pages 2 0 R /AcroForm 5 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Contents 4 0 R"
        " /Annots [7 0 R 9 0 R 10 0 R 11 0 R 12 0 R] >>",
        "<< /Length 0 >>\nstream\n\nendstream",
        "<< /Fields [6 0 R 8 0 R 10 0 R 11 0 R 12 0 R] >>",
        "<< /T (nombre) /FT /Tx /Kids [7 0 R] >>",
        "<< /Type /Annot /Subtype /Widget /Parent 6 0 R /Rect [10 10 100 30] /AP << /N 13 0 R >>"
        " /MK << /BG [1 1 1] >> >>",
        "<< /T (casilla) /FT /Btn /Kids [9 0 R] >>",
        "<< /Type /Annot /Subtype /Widget /Parent 8 0 R /Rect [10 40 20 50] /F 4 >>",
        "<< /Type /Annot /Subtype /Widget /Rect [10 60 20 70] /T (radio) /FT /Btn /Ff 32768 /Opt [(A) (B) (A)] >>",
        "<< /Type /Annot /Subtype /Widget /Rect [10 80 100 90] /T (combo) /FT /Ch /Ff 2228224 /I [0] /TI 1"
        " /Opt [(A) (B)] >>",
        "<< /Type /Annot /Subtype /Widget /Rect [10 100 50 140] /T (boton) /FT /Btn /Ff 65536 /MK << /I 14 0 R >> >>",
        "<< /Type /XObject /Subtype /Form /BBox [0 0 90 20] /Length 0 >>\nstream\n\nendstream",
        "<< /Type /XObject /Subtype /Form /BBox [0 0 1 1] /Resources << /XObject << /Im0 15 0 R >> >> /Length 7 >>\n"
        "stream\n/Im0 Do\nendstream",
        "<< /Type /XObject /Subtype /Image /Width 1 /Height 1 /BitsPerComponent 8 /ColorSpace /DeviceRGB /Length 3 >>\n"
        "stream\nabc\nendstream",
        "<< /Firma /Libre /Nombre (firma1) >>",
    });
}

QByteArray escrito(TObjetoPDF &objeto)
{
    QByteArray salida;
    objeto.imprimir(salida);
    return salida;
}

QByteArray valorEscrito(const TDiccionario &diccionario, const char *clave)
{
    TObjetoPDF *valor = diccionario.obtener(clave);
    // A missing key gives "(none)", which never equals a printed value; trimming drops the
    // newlines the printer puts around a value.
    return valor ? escrito(*valor).trimmed() : QByteArray("(none)");
}

// Writes the document into a temporary file and asks qpdf whether it is sound.
class EscrituraComprobada : public testing::Test
{
protected:
    // A new temporary folder for each test; it is removed with the fixture.
    QTemporaryDir carpeta;

    QString guardar(TLibPDF &documento, const QString &nombre)
    {
        const QString ruta = carpeta.filePath(nombre);
        documento.guardar(ruta);
        return ruta;
    }

    void comprobarConQpdf(const QString &ruta)
    {
        QString salida;
        // A non-zero exit, or -1 when qpdf could not run, fails the test and prints qpdf's
        // messages.
        EXPECT_EQ(PdfDePrueba::qpdf({QStringLiteral("--check"), ruta}, &salida), 0) << salida.toStdString();
    }

    int paginasSegunQpdf(const QString &ruta)
    {
        QString salida;
        PdfDePrueba::qpdf({QStringLiteral("--show-npages"), ruta}, &salida);
        // If qpdf fails, its output is not a number and toInt gives 0, so the page-count check
        // fails.
        return salida.trimmed().toInt();
    }
};

// A document the reader must refuse, with the exact message it must give; nombre names the test
// instance.
struct CasoPreparacion
{
    const char *nombre;
    QByteArray pdf;
    QString mensaje;
};

class TPDFPreparacion : public testing::TestWithParam<CasoPreparacion> {};

TEST_P(TPDFPreparacion, RefusesTheDocumentWithTheMessage)
{
    // This sentinel makes a document that loads without error fail the comparison.
    QString mensaje = QStringLiteral("(no failure)");
    try {
        TLibPDF::CreateDesdeStream(GetParam().pdf);
    } catch (const EAppError &error) {
        mensaje = error.message();
    }
    EXPECT_EQ(mensaje.toStdString(), GetParam().mensaje.toStdString());
}

// The replace calls edit the trailer text that componer wrote, to remove or damage /Root. The
// signature-slot objects are referenced from nowhere, so these cases show that slots are found
// among the objects themselves.
INSTANTIATE_TEST_SUITE_P(Documentos, TPDFPreparacion, testing::Values(
    CasoPreparacion{"no_root", componer({"<< /Type /Catalog >>"}).replace("/Root 1 0 R", ""),
                    "No se encuentra el objeto \"Root\"."},
    CasoPreparacion{"root_not_a_reference", componer({"<< /Type /Catalog >>"}).replace("/Root 1 0 R", "/Root 1"),
                    "No se encuentra el objeto \"Root\"."},
    CasoPreparacion{"root_not_a_dictionary", componer({"[ 1 2 ]"}), "El objeto \"Root\" no es un diccionario."},
    CasoPreparacion{"root_missing_object", componer({"<< >>"}).replace("/Root 1 0 R", "/Root 9 0 R"),
                    "El objeto \"Root\" no es un diccionario."},
    CasoPreparacion{"no_pages", componer({"<< /Type /Catalog >>"}), "Error: No hay paginas en el documento."},
    CasoPreparacion{"pages_missing_object", componer({"<< /Type /Catalog /Pages 7 0 R >>"}),
                    "Error: No hay paginas en el documento."},
    CasoPreparacion{"field_not_a_reference", unaPagina("/AcroForm 5 0 R", {"<< /Fields [ << /T (a) >> ] >>"}),
                    "El campo no es una referencia."},
    CasoPreparacion{"field_not_a_dictionary", conCampo("[ ]"),
                    "Error en referencia: 6 0No es una referencia a diccionario de campo."},
    CasoPreparacion{"field_without_name", conCampo("<< /FT /Tx >>"), "El campo no tiene nombre \"T\""},
    CasoPreparacion{"parent_field_without_type", conCampo("<< /T (padre) /Kids [7 0 R] >>", {"<< /FT /Tx >>"}),
                    "El campo no tiene tipo \"FT\""},
    CasoPreparacion{"kid_not_a_reference", conCampo("<< /T (a) /FT /Tx /Kids [ << >> ] >>"),
                    "El hijo del campo no es una referencia."},
    CasoPreparacion{"kid_not_a_dictionary", conCampo("<< /T (a) /FT /Tx /Kids [ 7 0 R ] >>", {"(x)"}),
                    "El hijo del campo no es una referencia a diccionario."},
    CasoPreparacion{"kid_missing_object", conCampo("<< /T (a) /FT /Tx /Kids [ 70 0 R ] >>"),
                    "El hijo del campo no es una referencia a diccionario."},
    CasoPreparacion{"two_slots_one_name",
                    unaPagina(QByteArray(), {"<< /Firma /Libre /Nombre (f) >>", "<< /Firma /Libre /Nombre (f) >>"}),
                    "El nombre de firma ya existe."},
    CasoPreparacion{"slot_without_name", unaPagina(QByteArray(), {"<< /Firma /Libre >>"}),
                    "Error en nombre de la firma. El nombre es vacio."},
    CasoPreparacion{"slot_name_not_a_string", unaPagina(QByteArray(), {"<< /Firma /Libre /Nombre /f >>"}),
                    "Error en nombre de firma."}),
    [](const auto &info) { return std::string(info.param.nombre); });

struct CasoClase
{
    const char *nombre;
    QByteArray campo;
    QByteArray clase;
};

class TPDFClases : public testing::TestWithParam<CasoClase> {};

TEST_P(TPDFClases, ClassifiesTheFieldByTypeAndFlags)
{
    // The extra form object is number 7: icon_button's /I points at it, while icon_missing points
    // at object 70, which does not exist, and is classed as a plain button.
    std::unique_ptr<TLibPDF> documento = TLibPDF::CreateDesdeStream(
        conCampo(GetParam().campo, {"<< /Type /XObject /Subtype /Form /Length 0 >>\nstream\n\nendstream"}));
    ASSERT_EQ(documento->documento().campos().cantidad(), 1);
    EXPECT_EQ(documento->documento().campos().campo(0)->clase(), GetParam().clase);
}

// Flag 4096 marks multi-line text and 131072 a combo. A /Ff too large to read is treated like a
// field with no flags.
INSTANTIATE_TEST_SUITE_P(Campos, TPDFClases, testing::Values(
    CasoClase{"text", "<< /T (a) /FT /Tx >>", "Texto"},
    CasoClase{"multiline_text", "<< /T (a) /FT /Tx /Ff 4096 >>", "Memo"},
    CasoClase{"check_box", "<< /T (a) /FT /Btn >>", "Check"},
    CasoClase{"radio", "<< /T (a) /FT /Btn /Ff 32768 >>", "Radio"},
    CasoClase{"push_button", "<< /T (a) /FT /Btn /Ff 65536 >>", "Boton"},
    CasoClase{"icon_button", "<< /T (a) /FT /Btn /Ff 65536 /MK << /I 7 0 R >> >>", "BotonSoloIcono"},
    CasoClase{"icon_missing", "<< /T (a) /FT /Btn /Ff 65536 /MK << /I 70 0 R >> >>", "Boton"},
    CasoClase{"combo", "<< /T (a) /FT /Ch /Ff 131072 >>", "Combo"},
    CasoClase{"list", "<< /T (a) /FT /Ch >>", "Lista"},
    CasoClase{"signature", "<< /T (a) /FT /Sig >>", "Firma"},
    CasoClase{"other_type", "<< /T (a) /FT /Xx >>", ""},
    CasoClase{"flags_out_of_range", "<< /T (a) /FT /Tx /Ff 10000000000000000000000000000000 >>", "Texto"}),
    [](const auto &info) { return std::string(info.param.nombre); });

struct CasoCasilla
{
    const char *nombre;
    const char *campo;
    QString valor;
    QByteArray v;
};

class TPDFCasillas : public testing::TestWithParam<CasoCasilla> {};

TEST_P(TPDFCasillas, SetsTheStateName)
{
    std::unique_ptr<TLibPDF> documento = TLibPDF::CreateDesdeStream(formulario());
    documento->asignarValor(QString::fromLatin1(GetParam().campo), GetParam().valor);
    EXPECT_EQ(valorEscrito(documento->documento().campos().buscar(GetParam().campo)->diccionario(), "V"), GetParam().v);
}

// Names escape a space as #20 and í as its Latin-1 byte #ED. A radio value is the index of the
// last /Opt entry equal to it: with (A) (B) (A), "A" gives /2 and "B" gives /1. An empty value or
// no match gives /Off.
INSTANTIATE_TEST_SUITE_P(Valores, TPDFCasillas, testing::Values(
    CasoCasilla{"empty_is_off", "casilla", QString(), "/Off"},
    CasoCasilla{"yes", "casilla", QStringLiteral("Yes"), "/Yes"},
    CasoCasilla{"blank_escaped", "casilla", QStringLiteral("A B"), "/A#20B"},
    CasoCasilla{"accent_escaped", "casilla", QStringLiteral("Sí"), "/S#ED"},
    CasoCasilla{"radio_last_equal_option", "radio", QStringLiteral("A"), "/2"},
    CasoCasilla{"radio_option", "radio", QStringLiteral("B"), "/1"},
    CasoCasilla{"radio_no_match", "radio", QStringLiteral("C"), "/Off"}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST(TPDF, SettingATextFieldDropsItsAppearanceAndAsksViewersToRebuildIt)
{
    std::unique_ptr<TLibPDF> documento = TLibPDF::CreateDesdeStream(formulario());
    documento->asignarValor(QStringLiteral("nombre"), QStringLiteral("Cooperativa (Sol·licitud)"));
    const TInfoCampoPDF *campo = documento->documento().campos().buscar("nombre");
    // The parentheses are escaped with backslashes, and the middle dot is written as the Latin-1
    // byte B7.
    EXPECT_EQ(valorEscrito(campo->diccionario(), "V"), "(Cooperativa \\(Sol\xB7licitud\\))");
    // The widget's appearance is removed, and the form asks viewers to rebuild it.
    EXPECT_FALSE(campo->widgets().first()->existe("AP"));
    EXPECT_EQ(valorEscrito(*documento->documento().formulario(), "NeedAppearances"), "true");
}

TEST(TPDF, SettingAComboDropsItsSelectionAndMultipleChoice)
{
    std::unique_ptr<TLibPDF> documento = TLibPDF::CreateDesdeStream(formulario());
    documento->asignarValor(QStringLiteral("combo"), QStringLiteral("B"));
    const TDiccionario &combo = documento->documento().campos().buscar("combo")->diccionario();
    EXPECT_EQ(valorEscrito(combo, "V"), "(B)");
    EXPECT_EQ(valorEscrito(combo, "DV"), "(B)");
    EXPECT_FALSE(combo.existe("I"));
    EXPECT_FALSE(combo.existe("TI"));
    EXPECT_EQ(valorEscrito(combo, "Ff"), "131072");
}

TEST(TPDF, OperationsOnAnUnknownFieldChangeNothing)
{
    std::unique_ptr<TLibPDF> documento = TLibPDF::CreateDesdeStream(formulario());
    QByteArray antes;
    documento->documento().imprimir(antes);
    // None of the three operations finds the field, and the printed bytes must stay identical.
    documento->asignarValor(QStringLiteral("no existe"), QStringLiteral("x"));
    documento->ocultarCampo(QStringLiteral("no existe"));
    documento->fondoColor(QStringLiteral("no existe"), 0, 0, 0);
    QByteArray despues;
    documento->documento().imprimir(despues);
    EXPECT_EQ(antes, despues);
}

TEST(TPDF, HidingTwiceKeepsHiddenSetAndPrintClear)
{
    std::unique_ptr<TLibPDF> documento = TLibPDF::CreateDesdeStream(formulario());
    documento->ocultarCampo(QStringLiteral("casilla"));
    documento->ocultarCampo(QStringLiteral("casilla"));
    documento->ocultarCampo(QStringLiteral("radio"));
    // The casilla widget had /F 4 (print); hiding sets 2 (hidden) and clears print, and hiding
    // again gives the same value. The radio field is its own widget, so its own dictionary gets
    // /F.
    EXPECT_EQ(valorEscrito(*documento->documento().campos().buscar("casilla")->widgets().first(), "F"), "2");
    EXPECT_EQ(valorEscrito(documento->documento().campos().buscar("radio")->diccionario(), "F"), "2");
}

TEST(TPDF, BackgroundColourGoesIntoTheAppearanceCharacteristics)
{
    std::unique_ptr<TLibPDF> documento = TLibPDF::CreateDesdeStream(formulario());
    documento->fondoColor(QStringLiteral("nombre"), 1, 0.5, 0);
    documento->fondoColor(QStringLiteral("radio"), 0, 0, 0.25);
    const TDiccionario *widget = documento->documento().campos().buscar("nombre")->widgets().first();
    // The printer puts each token on its own line, so the /MK dictionary with /BG [1 0.5 0] prints
    // like this.
    EXPECT_EQ(valorEscrito(*widget, "MK"), "<<\n/BG\n[\n1\n0.5\n0\n]\n>>");
    EXPECT_EQ(valorEscrito(documento->documento().campos().buscar("radio")->diccionario(), "MK"),
              "<<\n/BG\n[\n0\n0\n0.25\n]\n>>");
}

TEST(TPDF, BackgroundColourOutOfRangeFailsBeforeTouchingTheDocument)
{
    std::unique_ptr<TLibPDF> documento = TLibPDF::CreateDesdeStream(formulario());
    QByteArray antes;
    documento->documento().imprimir(antes);
    // Above 1, below 0 and NaN are each refused with EErrorPDF, and the document bytes stay
    // unchanged afterwards.
    for (double componente : {1.5, -0.1, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(documento->fondoColor(QStringLiteral("nombre"), 0.5, componente, 0.5), EErrorPDF);
    }
    QByteArray despues;
    documento->documento().imprimir(despues);
    EXPECT_EQ(antes, despues);
}

TEST(TPDF, ImagesAndSignatureSlotsAreCollected)
{
    std::unique_ptr<TLibPDF> documento = TLibPDF::CreateDesdeStream(formulario());
    const TImagenesPDF &imagenes = documento->documento().imagenes();
    ASSERT_EQ(imagenes.cantidad(), 1);
    // The single image is object 15, reached through the button icon's form resources.
    EXPECT_EQ(imagenes.imagen(0)->nombre(), "im0");
    EXPECT_EQ(imagenes.imagen(0)->ancho(), 1);
    ASSERT_NE(documento->documento().firmas().buscar("firma1"), nullptr);
}

TEST_F(EscrituraComprobada, WritesAClassicFileThatQpdfAccepts)
{
    std::unique_ptr<TLibPDF> documento = TLibPDF::CreateDesdeStream(unaPagina());
    const QString ruta = guardar(*documento, QStringLiteral("una.pdf"));
    comprobarConQpdf(ruta);
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QByteArray bytes = archivo.readAll();
    // The output starts with the same 15-byte header, so object 1 again sits at offset 15.
    EXPECT_TRUE(bytes.startsWith("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<<\n/Type\n/Catalog\n"));
    EXPECT_TRUE(bytes.contains("xref\n0 5\n0000000000 65535 f \n0000000015 00000 n \n"));
    // startxref must hold the actual offset of the "xref" line, and /Size is 5: the four objects
    // plus the free entry 0.
    EXPECT_TRUE(bytes.endsWith("trailer\n<<\n/Size\n5\n/Root\n1 0 R\n>>\nstartxref\n" + QByteArray::number(bytes.indexOf("xref\n0 5"))
                               + "\n%%EOF\n"));
}

TEST_F(EscrituraComprobada, FilledFormIsWrittenSoundAndReadsBack)
{
    std::unique_ptr<TLibPDF> documento = TLibPDF::CreateDesdeStream(formulario());
    // This value holds CR LF, accented letters and a euro sign.
    documento->asignarValor(QStringLiteral("nombre"), QStringLiteral("Línia 1\r\nLínia 2 €"));
    documento->asignarValor(QStringLiteral("casilla"), QStringLiteral("Yes"));
    documento->ocultarCampo(QStringLiteral("combo"));
    const QString ruta = guardar(*documento, QStringLiteral("formulario.pdf"));
    comprobarConQpdf(ruta);
    std::unique_ptr<TLibPDF> leido = TLibPDF::Create(ruta);
    EXPECT_EQ(valorEscrito(leido->documento().campos().buscar("nombre")->diccionario(), "V"),
              "(L\xEDnia 1\\rL\xEDnia 2 \xA0)");
}

TEST_F(EscrituraComprobada, IconPictureReplacesTheButtonImageWithAJpeg)
{
    std::unique_ptr<TLibPDF> documento = TLibPDF::CreateDesdeStream(formulario());
    // An 8 by 4 RGB picture is 96 bytes, all set to 0x40.
    ImagenRGB imagen{8, 4, QByteArray(8 * 4 * 3, '\x40')};
    documento->asignarIcono(imagen, QStringLiteral("boton"), 0.75);
    const TFlujo *flujo = documento->documento().imagenes().imagen(0)->flujo();
    // The image stream is replaced by JPEG data, which starts with the FF D8 marker, and its
    // dictionary now declares DCTDecode and the new size.
    EXPECT_TRUE(flujo->datos().startsWith("\xFF\xD8"));
    const QByteArray diccionario = escrito(const_cast<TDiccionario &>(flujo->diccionario()));
    EXPECT_EQ(diccionario, "<<\n/Type\n/XObject\n/Subtype\n/Image\n/Name\n/\n/Width\n8\n/Height\n4\n/Filter\n/DCTDecode\n"
                           "/BitsPerComponent\n8\n/ColorSpace\n/DeviceRGB\n/Length\n"
                               + QByteArray::number(flujo->datos().size()) + "\n>>\n");
    comprobarConQpdf(guardar(*documento, QStringLiteral("icono.pdf")));
}

TEST_F(EscrituraComprobada, AppendingTwiceAddsPagesUnderTheHostRootAndRenamesFields)
{
    std::unique_ptr<TLibPDF> anfitrion = TLibPDF::CreateDesdeStream(unaPagina());
    // A used signature slot stays behind; free slots of the same name would clash (below).
    std::unique_ptr<TLibPDF> otro = TLibPDF::CreateDesdeStream(formulario().replace("/Firma /Libre", "/Firma /Usada"));
    // Two copies are appended at the end, so the host page count goes from 1 to 3. Each copy's
    // five top-level fields are renamed with _1 and _2 suffixes, giving 10 entries in /Fields. The
    // used slots are not brought over, so there are no signatures.
    anfitrion->adjuntar(*otro, 2, false);

    TPDF &pdf = anfitrion->documento();
    EXPECT_EQ(valorEscrito(pdf.raizPaginas(), "Count"), "3");
    const auto *hijos = dynamic_cast<const TVector *>(pdf.raizPaginas().obtener("Kids"));
    ASSERT_EQ(hijos->items().cantidad(), 3);
    // Pages 1 and 2 are the copies; their /Parent must now be the host's page root.
    for (qsizetype i = 1; i < 3; ++i) {
        const auto *pagina = TRef::destino<TDiccionario>(hijos->items().item(i));
        ASSERT_TRUE(pagina);
        EXPECT_EQ(TRef::destino<TDiccionario>(pagina->obtener("Parent")), &pdf.raizPaginas());
    }
    EXPECT_NE(pdf.campos().buscar("nombre_1"), nullptr);
    EXPECT_NE(pdf.campos().buscar("nombre_2"), nullptr);
    EXPECT_EQ(pdf.campos().buscar("nombre"), nullptr);
    ASSERT_NE(pdf.formulario(), nullptr);
    EXPECT_EQ(dynamic_cast<const TVector *>(pdf.formulario()->obtener("Fields"))->items().cantidad(), 10);
    EXPECT_EQ(pdf.imagenes().imagen(1)->nombre(), "im1");
    EXPECT_EQ(pdf.firmas().cantidad(), 0);

    const QString ruta = guardar(*anfitrion, QStringLiteral("unido.pdf"));
    comprobarConQpdf(ruta);
    EXPECT_EQ(paginasSegunQpdf(ruta), 3);
    EXPECT_TRUE(TLibPDF::legible(ruta));
}

TEST_F(EscrituraComprobada, AppendingAtTheFrontPutsTheCopyFirst)
{
    std::unique_ptr<TLibPDF> anfitrion = TLibPDF::CreateDesdeStream(formulario());
    std::unique_ptr<TLibPDF> otro = TLibPDF::CreateDesdeStream(unaPagina(QByteArray(), {"(marca)"}));
    // With true, the copy goes in front. The first page has no /Annots, so it is the copy's page;
    // the image count stays 1 because the copy brings no image.
    anfitrion->adjuntar(*otro, 1, true);
    const auto *hijos = dynamic_cast<const TVector *>(anfitrion->documento().raizPaginas().obtener("Kids"));
    const auto *primera = TRef::destino<TDiccionario>(hijos->items().item(0));
    ASSERT_TRUE(primera);
    EXPECT_FALSE(primera->existe("Annots"));
    EXPECT_EQ(anfitrion->documento().imagenes().cantidad(), 1);
    const QString ruta = guardar(*anfitrion, QStringLiteral("delante.pdf"));
    comprobarConQpdf(ruta);
    EXPECT_EQ(paginasSegunQpdf(ruta), 2);
}

TEST_F(EscrituraComprobada, AppendingTakesOverTheFormOfADocumentWithout)
{
    std::unique_ptr<TLibPDF> anfitrion = TLibPDF::CreateDesdeStream(unaPagina());
    std::unique_ptr<TLibPDF> otro = TLibPDF::CreateDesdeStream(formulario());
    // A host without a form takes over the copy's form with its five fields; even a single copy
    // gets the _1 suffix.
    anfitrion->adjuntar(*otro, 1, false);
    ASSERT_NE(anfitrion->documento().formulario(), nullptr);
    EXPECT_EQ(dynamic_cast<const TVector *>(anfitrion->documento().formulario()->obtener("Fields"))->items().cantidad(), 5);
    EXPECT_NE(anfitrion->documento().campos().buscar("casilla_1"), nullptr);
    comprobarConQpdf(guardar(*anfitrion, QStringLiteral("con-formulario.pdf")));
}

TEST_F(EscrituraComprobada, AppendingKeepsReferencesToMissingObjectsWritable)
{
    std::unique_ptr<TLibPDF> anfitrion = TLibPDF::CreateDesdeStream(unaPagina());
    {
        // The source document is destroyed before printing, so the appended objects must not
        // depend on it. Its reference to the missing object 99 is written as "0 65535 R".
        std::unique_ptr<TLibPDF> otro = TLibPDF::CreateDesdeStream(unaPagina(QByteArray(), {"[ 99 0 R ]"}));
        anfitrion->adjuntar(*otro, 1, false);
    }
    QByteArray bytes;
    anfitrion->documento().imprimir(bytes);
    EXPECT_TRUE(bytes.contains("[\n0 65535 R\n]\n"));
}

TEST(TPDF, AppendBringsFreeSignatureSlotsAndRefusesASecondOfTheSameName)
{
    std::unique_ptr<TLibPDF> anfitrion = TLibPDF::CreateDesdeStream(unaPagina());
    std::unique_ptr<TLibPDF> otro = TLibPDF::CreateDesdeStream(formulario());
    anfitrion->adjuntar(*otro, 1, false);
    EXPECT_NE(anfitrion->documento().firmas().buscar("firma1"), nullptr);
    try {
        // Appending the same document again brings a second free slot named firma1, and the append
        // is refused.
        anfitrion->adjuntar(*otro, 1, false);
        FAIL() << "no failure";
    } catch (const EErrorPDF &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Error adjuntando firmas vacias: El nombre de firma ya existe."));
    }
}

TEST(TPDF, AppendFailsWithoutKids)
{
    std::unique_ptr<TLibPDF> anfitrion = TLibPDF::CreateDesdeStream(unaPagina());
    // Here /Kids is a bare reference, not an array. The error names which side is missing it: the
    // copy in the first call, the host in the second.
    std::unique_ptr<TLibPDF> sinHijos = TLibPDF::CreateDesdeStream(unaPagina().replace("/Kids [3 0 R]", "/Kids  3 0 R "));
    try {
        anfitrion->adjuntar(*sinHijos, 1, false);
        FAIL() << "no failure";
    } catch (const EErrorPDF &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Error adjuntando PDF: no existe Kids."));
    }
    try {
        sinHijos->adjuntar(*TLibPDF::CreateDesdeStream(unaPagina()), 1, false);
        FAIL() << "no failure";
    } catch (const EErrorPDF &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Error adjuntando PDF: no existe Kids en pdf anfitrión."));
    }
}

TEST(TPDF, AppendOfATableNotNumberedFromOneFails)
{
    std::unique_ptr<TLibPDF> anfitrion = TLibPDF::CreateDesdeStream(unaPagina());
    std::unique_ptr<TLibPDF> otro = TLibPDF::CreateDesdeStream(unaPagina());
    // otro's content is replaced by a table numbered from 10, and appending it must fail.
    otro->cargarStream(componer({"<< /Type /Catalog /Pages 11 0 R >>", "<< /Type /Pages /Kids [] /Count 0 >>"},
                                QByteArray(), 10),
                       1);
    EXPECT_THROW(anfitrion->adjuntar(*otro, 1, false), EErrorPDF);
}

TEST(TLibPDF, SavingIntoAMissingFolderFailsWithThePrefix)
{
    std::unique_ptr<TLibPDF> documento = TLibPDF::CreateDesdeStream(unaPagina());
    try {
        // The folder does not exist, so saving fails and the error message starts with the
        // generation prefix.
        documento->guardar(QStringLiteral("/nonexistent-folder/x.pdf"));
        FAIL() << "no failure";
    } catch (const EErrorPDF &error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("Error generando PDF: "))) << error.message().toStdString();
    }
}

} // namespace

// Files of other producers, made in the test from a file of this writer (or drawn by Qt's own PDF
// writer): the engine reads classic cross-reference tables only, so a file whose objects sit in
// object streams is not readable, whatever else it holds.
struct CasoProductor
{
    const char *nombre;
    const char *programa;
    // Only whole arguments equal to "IN" or "OUT" are replaced.
    QStringList argumentos; // "IN" and "OUT" stand for the input and output files
    // The answer expected from TLibPDF::legible, and a text its reason must contain; an empty text
    // matches any reason.
    bool legible;
    const char *motivo;
    bool conFormulario = true; // else a plain page
};

class OtrosProductores : public EscrituraComprobada, public testing::WithParamInterface<CasoProductor> {};

TEST_P(OtrosProductores, ReadableTestAnswersAsTheEngineReads)
{
    // On the plain page there is no "nombre" field, so setting its value leaves the page
    // unchanged.
    std::unique_ptr<TLibPDF> documento = TLibPDF::CreateDesdeStream(GetParam().conFormulario ? formulario() : unaPagina());
    documento->asignarValor(QStringLiteral("nombre"), QStringLiteral("Valor"));
    const QString entrada = guardar(*documento, QStringLiteral("entrada.pdf"));
    const QString salida = carpeta.filePath(QStringLiteral("salida.pdf"));
    // Whole arguments only: the random temporary folder's name may itself hold "IN" or "OUT".
    QStringList argumentos;
    for (const QString &argumento : GetParam().argumentos)
        argumentos << (argumento == QLatin1String("IN") ? entrada : argumento == QLatin1String("OUT") ? salida : argumento);
    QProcess proceso;
    proceso.start(QString::fromLatin1(GetParam().programa), argumentos);
    ASSERT_TRUE(proceso.waitForFinished(60000));
    // The exit code is not checked; the test only needs the output file to exist.
    ASSERT_TRUE(QFile::exists(salida)) << proceso.readAllStandardError().toStdString();

    QString motivo;
    EXPECT_EQ(TLibPDF::legible(salida, &motivo), GetParam().legible) << motivo.toStdString();
    EXPECT_TRUE(motivo.contains(QString::fromUtf8(GetParam().motivo))) << motivo.toStdString();
}

// Rewrites, compressed streams, QDF and linearized files keep classic tables and are readable.
// Generated object streams are refused with the "xref" reason.
INSTANTIATE_TEST_SUITE_P(Archivos, OtrosProductores, testing::Values(
    CasoProductor{"qpdf_rewrite", "qpdf", {"--object-streams=disable", "IN", "OUT"}, true, ""},
    CasoProductor{"qpdf_compressed_streams", "qpdf", {"--object-streams=disable", "--compress-streams=y", "IN", "OUT"}, true, ""},
    CasoProductor{"qpdf_qdf", "qpdf", {"--qdf", "IN", "OUT"}, true, ""},
    CasoProductor{"qpdf_linearized", "qpdf", {"--linearize", "IN", "OUT"}, true, ""},
    CasoProductor{"qpdf_object_streams", "qpdf", {"--object-streams=generate", "IN", "OUT"}, false,
                  "Se esperaba un \"xref\"."},
    // Poppler's unite keeps the form but drops the fields it lists: such a form is not readable.
    CasoProductor{"poppler_unite_form", "pdfunite", {"IN", "IN", "OUT"}, false, "No es una referencia a diccionario de campo."},
    CasoProductor{"poppler_unite_pages", "pdfunite", {"IN", "IN", "OUT"}, true, "", false}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(EscrituraComprobada, AFileOfQtsPdfWriterIsReadableAndAppendable)
{
    const QString ruta = carpeta.filePath(QStringLiteral("qt.pdf"));
    {
        // The painter is destroyed before the writer, and both are destroyed before the file is
        // read, which completes its two pages.
        QPdfWriter escritor(ruta);
        QPainter pintor(&escritor);
        pintor.drawText(100, 100, QStringLiteral("Sol·licitud"));
        escritor.newPage();
        pintor.drawRect(10, 10, 300, 200);
    }
    QString motivo;
    ASSERT_TRUE(TLibPDF::legible(ruta, &motivo)) << motivo.toStdString();
    std::unique_ptr<TLibPDF> documento = TLibPDF::Create(ruta);
    documento->adjuntar(*TLibPDF::CreateDesdeStream(unaPagina()), 1, false);
    const QString unido = guardar(*documento, QStringLiteral("qt-unido.pdf"));
    comprobarConQpdf(unido);
    // The two drawn pages plus the appended page make 3.
    EXPECT_EQ(paginasSegunQpdf(unido), 3);
}
