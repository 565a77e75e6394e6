/*
 * Tests the PDF reader TSemPDF::leerPDFStream on small files built by the PdfDePrueba helpers.
 * Parameterised cases feed broken input and compare the message of the exception it throws. Other
 * tests read valid files and inspect the table of objects, the trailer and the streams that
 * result. Mode 0 renumbers objects from one, mode 1 keeps the file's numbers, and mode 2 is
 * refused. A second set of fixture files goes through TLibPDF::legible, which must report each one
 * as unreadable and give a reason.
 */
#include "PdfDePrueba.h"

#include "pdf/EErrorPDF.h"
#include "pdf/LimitesPDF.h"
#include "pdf/TCadena.h"
#include "pdf/TDiccionario.h"
#include "pdf/TFlujo.h"
#include "pdf/TLibPDF.h"
#include "pdf/TNumero.h"
#include "pdf/TPDF.h"
#include "pdf/TRef.h"
#include "pdf/TSemPDF.h"
#include "pdf/TTablaRefCru.h"
#include "pdf/TTrailer.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

using PdfDePrueba::componer;
using PdfDePrueba::unaPagina;

// Turns a read into one comparable string: the message of the EAppError thrown, or the marker "(no
// failure)" when reading succeeds. The document that was read is discarded.
QString fallo(const QByteArray &pdf, int modo = 0)
{
    try {
        TSemPDF::leerPDFStream(pdf, modo);
    } catch (const EAppError &error) {
        return error.message();
    }
    return QStringLiteral("(no failure)");
}

// Looks the entry up by number and generation. A number the table lacks resolves to entry zero,
// whose object is null, so missing objects give nullptr rather than a crash.
TObjetoPDF *objeto(const TPDF &pdf, qint32 numero, qint32 generacion = 0)
{
    return pdf.tabla().buscar(numero, generacion)->objeto();
}

QByteArray cadena(const TPDF &pdf, qint32 numero)
{
    // dynamic_cast gives null for anything but a string, so a wrong kind of object shows up as a
    // failed comparison with the placeholder text.
    const auto *texto = dynamic_cast<const TCadena *>(objeto(pdf, numero));
    return texto ? texto->texto() : QByteArray("(not a string)");
}

// One broken-input case: nombre names the generated test, mensaje is the full expected message or,
// with a leading '@', only its tail, and modo is passed to the reader.
struct CasoFallo
{
    const char *nombre;
    QByteArray pdf;
    QString mensaje;
    int modo = 0;
};

class TSemPDFFallos : public testing::TestWithParam<CasoFallo> {};

// A message that starts with "@" is a lexer or grammar error: it follows the offset prefix.
TEST_P(TSemPDFFallos, EndsWithTheExpectedMessage)
{
    const QString mensaje = fallo(GetParam().pdf, GetParam().modo);
    // The offset in a grammar error depends on how the file was assembled, so only the fixed
    // prefix and the text after ". " are compared. For example, "@Fin de diccionario erróneo."
    // matches "Error en desplazamiento: N. Fin de diccionario erróneo." for any N.
    if (GetParam().mensaje.startsWith(QLatin1Char('@'))) {
        EXPECT_TRUE(mensaje.startsWith(QStringLiteral("Error en desplazamiento: "))) << mensaje.toStdString();
        EXPECT_TRUE(mensaje.endsWith(QStringLiteral(". ") + GetParam().mensaje.mid(1))) << mensaje.toStdString();
    } else {
        EXPECT_EQ(mensaje.toStdString(), GetParam().mensaje.toStdString());
    }
}

QByteArray conStreamDe(const QByteArray &inicio)
{
    // Declares a stream of length 3 and puts `inicio` right after the stream keyword, ahead of the
    // three data bytes "abc". A lone CR or a blank there is refused as a bad stream start.
    return unaPagina(QByteArray(), {"<< /Length 3 >>\nstream" + inicio + "abc\nendstream"});
}

// trailer_without_size deletes "/Size 2" from the trailer, unknown_mode passes mode 2, and
// object_number_mismatch relabels the header of object 3 as 9 while the table still lists it as 3.
INSTANTIATE_TEST_SUITE_P(Entradas, TSemPDFFallos, testing::Values(
    CasoFallo{"byte_order_mark", "\xEF\xBB\xBF" + unaPagina(), "Error en desplazamiento: 1. Caracter no válido."},
    CasoFallo{"leading_word", "hello " + unaPagina(), "Error en desplazamiento: 6. Palabra no reconocida: hello"},
    CasoFallo{"empty_input", "", "Fin de fichero alcanzado."},
    CasoFallo{"stream_with_lone_cr", conStreamDe("\r"),
              "@Error en comienzo de stream."},
    CasoFallo{"stream_with_blank", conStreamDe(" "),
              "@Error en comienzo de stream."},
    CasoFallo{"trailer_without_size", componer({"<< /Type /Catalog >>"}).replace("/Size 2", ""),
              "No hay en el diccionario un numero con el nombre: Size"},
    CasoFallo{"unknown_mode", unaPagina(), "Modo de obtencion de PDF no valido.", 2},
    CasoFallo{"bad_dictionary_end", unaPagina(QByteArray(), {"<< /A 1 >x"}),
              "@Fin de diccionario erróneo."},
    CasoFallo{"brace", unaPagina(QByteArray(), {"{ }"}), "@Caracter no válido."},
    CasoFallo{"object_number_mismatch", unaPagina().replace("3 0 obj", "9 0 obj"),
              "Error en desplazamiento: 130. El numero de objeto indirecto no se corresponde con su referencia."},
    CasoFallo{"missing_endobj", unaPagina(QByteArray(), {"<< >> 12"}).replace("12\nendobj", "12\nobj   "),
              "@Se esperaba un \"endobj\"."}),
    [](const auto &info) { return std::string(info.param.nombre); });

// The EErrorPDF carries the number from the table (3), not the 9 written in the header, together
// with the byte offset 130 where the mismatch was found.
TEST(TSemPDF, ErrorsCarryTheObjectAndOffsetWhereTheyHappened)
{
    try {
        TSemPDF::leerPDFStream(unaPagina().replace("3 0 obj", "9 0 obj"), 0);
        FAIL() << "no failure";
    } catch (const EErrorPDF &error) {
        EXPECT_EQ(error.objeto(), 3);
        EXPECT_EQ(error.desplazamiento(), 130);
        EXPECT_TRUE(error.detalle().contains(QStringLiteral("[objeto 3]")));
    }
}

// unaPagina with one extra object gives entries 0 to 5, so the count is 6 and the extra object
// lands at number 5.
TEST(TSemPDF, ReadsTheHeaderAndRenumbersFromOne)
{
    std::unique_ptr<TPDF> pdf = TSemPDF::leerPDFStream(unaPagina(QByteArray(), {"(cinco)"}), 0);
    EXPECT_EQ(pdf->cabecera(), "%PDF-1.4");
    EXPECT_EQ(pdf->tabla().cantidad(), 6);
    EXPECT_EQ(cadena(*pdf, 5), "(cinco)");
}

TEST(TSemPDF, IncrementalUpdateNewerEntriesWinAndOlderOnesStay)
{
    QByteArray pdf = componer({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [] /Count 0 >>",
                               "(viejo)", "(solo viejo)"},
                              "/Vieja 1");
    // Takes the old startxref value: the text after "startxref\n" (10 bytes) up to the next
    // newline. It becomes /Prev of the new trailer.
    const QByteArray viejaXref = pdf.mid(pdf.lastIndexOf("startxref\n") + 10).split('\n').first();
    // Offset where the new object 3 begins, which the new cross-reference entry must point to.
    const qsizetype nuevo = pdf.size();
    pdf += "3 0 obj\n(nuevo)\nendobj\n";
    const qsizetype xref = pdf.size();
    // The update also frees object 4: a free entry never hides the older entry in use.
    pdf += "xref\n0 1\n0000000000 65535 f \n3 2\n" + QByteArray::number(nuevo).rightJustified(10, '0')
           + " 00000 n \n0000000000 00001 f \n";
    pdf += "trailer\n<< /Size 5 /Root 1 0 R /Prev " + viejaXref + " /Nueva 1 >>\nstartxref\n" + QByteArray::number(xref)
           + "\n%%EOF\n";

    // Mode 1 keeps the file's numbers, so objects 3 and 4 can be looked up as written.
    std::unique_ptr<TPDF> documento = TSemPDF::leerPDFStream(pdf, 1);
    EXPECT_EQ(cadena(*documento, 3), "(nuevo)");
    EXPECT_EQ(cadena(*documento, 4), "(solo viejo)");
    EXPECT_TRUE(documento->trailer().diccionario().existe("Nueva"));
    // Only the newest trailer dictionary is kept, so /Vieja from the older one is gone.
    EXPECT_FALSE(documento->trailer().diccionario().existe("Vieja"));
}

TEST(TSemPDF, AReferenceToAMissingObjectLinksToEntryZero)
{
    // Object 77 does not exist, so the reference is linked to entry zero and prints as its number
    // and generation, "0 65535 R".
    std::unique_ptr<TPDF> pdf = TSemPDF::leerPDFStream(unaPagina(QByteArray(), {"[ 77 0 R ]"}), 0);
    QByteArray escrito;
    objeto(*pdf, 5)->imprimir(escrito);
    EXPECT_EQ(escrito, "[\n0 65535 R\n]\n");
}

TEST(TSemPDF, ReadsAnIndirectLengthThatFollowsTheStream)
{
    // The length is the indirect object 6, which comes after the stream and holds 5. "ab\ncd" is
    // exactly 5 bytes, and the CRLF after the stream keyword is not part of the data.
    std::unique_ptr<TPDF> pdf =
        TSemPDF::leerPDFStream(unaPagina(QByteArray(), {"<< /Length 6 0 R >>\nstream\r\nab\ncd\nendstream", "5"}), 1);
    const auto *flujo = dynamic_cast<const TFlujo *>(objeto(*pdf, 5));
    ASSERT_TRUE(flujo);
    EXPECT_EQ(flujo->datos(), "ab\ncd");
    EXPECT_EQ(dynamic_cast<const TNumero *>(objeto(*pdf, 6))->valor(), 5);
}

TEST(TSemPDF, AStreamWithoutLengthTakesTheLengthLastSet)
{
    // Objects are read in table order: 4 (/Length 35) comes before 5.
    std::unique_ptr<TPDF> pdf = TSemPDF::leerPDFStream(
        unaPagina(QByteArray(), {"<< >>\nstream\n" + QByteArray(35, 'z') + "\nendstream"}), 1);
    // Thirty-five 'z' bytes are read even though the stream's own dictionary is empty.
    EXPECT_EQ(dynamic_cast<const TFlujo *>(objeto(*pdf, 5))->datos(), QByteArray(35, 'z'));
    // No earlier object sets a length here, so the stream bytes are lexed as ordinary tokens and
    // "abc" fails as an unknown word.
    const QByteArray sinLongitud = componer({"<< /Type /Catalog >>", "<< >>\nstream\nabc\nendstream"});
    // As with "hello " at offset 6 in leading_word, the reported offset is just past the word and
    // the byte after it: the position of "abc" plus 4.
    EXPECT_EQ(fallo(sinLongitud).toStdString(),
              QStringLiteral("Error en desplazamiento: %1. Palabra no reconocida: abc")
                  .arg(sinLongitud.indexOf("abc") + 4)
                  .toStdString());
}

TEST(TSemPDF, LexesStringsNumbersAndComments)
{
    // Strings keep their delimiters and escapes as written, numbers may start with "." or "-.", a
    // comment before an object is skipped, and a hex string keeps its inner blank.
    std::unique_ptr<TPDF> pdf = TSemPDF::leerPDFStream(
        unaPagina(QByteArray(), {"(a\\\\)", "(a\\)b)", ".5", "-.25", "% comment\n<< /K (v) >>", "<4142 >"}), 1);
    EXPECT_EQ(cadena(*pdf, 5), "(a\\\\)");
    EXPECT_EQ(cadena(*pdf, 6), "(a\\)b)");
    EXPECT_EQ(dynamic_cast<const TNumero *>(objeto(*pdf, 7))->valor(), 0.5);
    EXPECT_EQ(dynamic_cast<const TNumero *>(objeto(*pdf, 8))->valor(), -0.25);
    EXPECT_TRUE(dynamic_cast<const TDiccionario *>(objeto(*pdf, 9))->existe("K"));
    EXPECT_EQ(cadena(*pdf, 10), "<4142 >");
}

TEST(TSemPDF, ModeOneKeepsTheFileNumbers)
{
    // The objects are numbered from 10, so the catalog's /Pages 11 0 R names the second object.
    const QByteArray pdf = componer({"<< /Type /Catalog /Pages 11 0 R >>", "<< /Type /Pages /Kids [] /Count 0 >>"},
                                    QByteArray(), 10);
    std::unique_ptr<TPDF> documento = TSemPDF::leerPDFStream(pdf, 1);
    EXPECT_NE(objeto(*documento, 11), nullptr);
    EXPECT_EQ(objeto(*documento, 2), nullptr);
    // Mode 0 renumbers the same file from one: 11 becomes 2, and the page tree root is found
    // through the rewritten reference.
    documento = TSemPDF::leerPDFStream(pdf, 0);
    EXPECT_NE(objeto(*documento, 2), nullptr);
    EXPECT_EQ(objeto(*documento, 11), nullptr);
    EXPECT_EQ(&documento->raizPaginas(), objeto(*documento, 2));
}

// Small files that each show one way a broken or hostile file used to crash, hang or exhaust
// memory. Each must end as "not readable", quickly, with a message that says why.
struct CasoHostil
{
    // archivo is a file under the fixtures' pdf directory, and mensaje is a substring that the
    // reason must contain.
    const char *archivo;
    const char *mensaje;
};

class TSemPDFHostil : public testing::TestWithParam<CasoHostil> {};

TEST_P(TSemPDFHostil, IsNotReadable)
{
    QElapsedTimer reloj;
    reloj.start();
    QString motivo;
    // TAVEX_FIXTURES_DIR comes from the build. The reason is written into motivo through the
    // pointer.
    EXPECT_FALSE(TLibPDF::legible(QStringLiteral(TAVEX_FIXTURES_DIR "/pdf/") + GetParam().archivo, &motivo));
    EXPECT_TRUE(motivo.contains(QString::fromUtf8(GetParam().mensaje))) << motivo.toStdString();
    // The time is only recorded in the test report. No bound on it is asserted.
    RecordProperty("milliseconds", int(reloj.elapsed()));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, TSemPDFHostil, testing::Values(
    CasoHostil{"prev-loop.pdf", "(Prev) vuelve a una tabla ya leida"},
    CasoHostil{"deep-nesting.pdf", "Objetos anidados a demasiada profundidad."},
    CasoHostil{"huge-size.pdf", "Número fuera de rango."},
    CasoHostil{"huge-length.pdf", "No se han podido leer 2000000000 bytes del Stream."},
    CasoHostil{"negative-length.pdf", "No se han podido leer -1 bytes del Stream."},
    CasoHostil{"overflowing-length.pdf", "Número fuera de rango."},
    CasoHostil{"length-loop.pdf", "Error obteniendo objeto de longitud de stream: "},
    CasoHostil{"huge-object-number.pdf", "Número fuera de rango."},
    CasoHostil{"truncated.pdf", "Deberia estar el desplazamiento a la tabla de referencia final."},
    CasoHostil{"garbled-xref.pdf", "Palabra no reconocida: xr"},
    CasoHostil{"no-digits.pdf", "Deberia estar el desplazamiento a la tabla de referencia final."},
    CasoHostil{"nested-objects.pdf", "demasiadas veces"},
    CasoHostil{"xref-stream.pdf", "Se esperaba un \"xref\"."},
    CasoHostil{"missing-file.pdf", "No se puede abrir el fichero"}),
    [](const auto &info) {
        // Test names accept only letters, digits and underscores, so "prev-loop.pdf" becomes
        // "prev_loop_pdf".
        std::string nombre = info.param.archivo;
        for (char &c : nombre)
            if (c == '-' || c == '.')
                c = '_';
        return nombre;
    });

} // namespace

namespace {

TEST(TSemPDF, AFileOfCountlessTinyObjectsStopsAtTheObjectLimit)
{
    // Each "[]" costs two input bytes and far more memory as an object.
    QByteArray muchos = "[";
    // 2,000,001 empty arrays inside one outer array take about 4 MB of input, yet push the object
    // count over the reader's limit.
    muchos += QByteArray("[]").repeated(2'000'001);
    muchos += "]";
    EXPECT_TRUE(fallo(unaPagina(QByteArray(), {muchos})).endsWith(QStringLiteral("El PDF tiene demasiados objetos.")));
}

} // namespace

namespace {

// Arrays or dictionaries nested `niveles` deep inside one object, `fondo` in the innermost one.
QByteArray anidado(int niveles, bool diccionarios, const QByteArray &fondo)
{
    // Each level wraps the previous text. Dictionaries put it under /A unless it is empty, so a
    // "1" at depth 2 gives "<< /A << /A 1 >> >>" and arrays give "[[1]]".
    QByteArray objeto = fondo;
    for (int i = 0; i < niveles; ++i)
        objeto = diccionarios ? "<< " + (objeto.isEmpty() ? objeto : "/A " + objeto) + " >>" : "[" + objeto + "]";
    return objeto;
}

// The limit counts containers, whatever the innermost one holds.
TEST(TSemPDF, NestingUpToTheDepthLimitIsReadAndOneMoreLevelIsNot)
{
    // Four combinations: exactly kMaxProfundidad levels must read, and one more must fail with the
    // depth message.
    for (const bool diccionarios : {false, true}) {
        for (const QByteArray &fondo : {QByteArray("1"), QByteArray()}) {
            SCOPED_TRACE((diccionarios ? "dictionaries holding " : "arrays holding ") + fondo.toStdString());
            EXPECT_EQ(fallo(unaPagina(QByteArray(), {anidado(LimitesPDF::kMaxProfundidad, diccionarios, fondo)})),
                      QStringLiteral("(no failure)"));
            EXPECT_TRUE(fallo(unaPagina(QByteArray(), {anidado(LimitesPDF::kMaxProfundidad + 1, diccionarios, fondo)}))
                            .endsWith(QStringLiteral("Objetos anidados a demasiada profundidad.")));
        }
    }
}

// Generations are 32-bit numbers: producers write 65536 in free entries.
TEST(TSemPDF, GenerationsAboveSixteenBitsAreRead)
{
    // Changes entry zero's generation to 65536 and adds an object holding a reference to object 5
    // with the given generation.
    const auto conGeneracion = [](const QByteArray &generacion) {
        return unaPagina(QByteArray(), {"[ 5 " + generacion + " R ]"})
            .replace("0000000000 65535 f \n", "0000000000 65536 f \n");
    };
    // 70000 needs more than 16 bits and is read. 2147483648 is one past the largest qint32 and is
    // refused as out of range.
    EXPECT_EQ(fallo(conGeneracion("70000"), 1), QStringLiteral("(no failure)"));
    EXPECT_TRUE(fallo(conGeneracion("2147483648"), 1).endsWith(QStringLiteral("Número fuera de rango.")));
}

} // namespace
