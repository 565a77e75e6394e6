/*
 * Exercises the typed views over an application's DOM document. GetSolicitud wraps the root. Each
 * Get_ accessor either returns a child view or reads a leaf's text, creating the element when it
 * is absent. The list views (campos, tablas, filas, fila) append, insert, delete and index their
 * items. ActualizarHash stamps a SHA-256 into the header. Because accessors create what they
 * reach, plain reads change what serializes, and elements appear in the order they were first
 * touched. The last tests save the document enciphered and read it back, then require the same
 * hash, the same fields and the same serialized text.
 */
#include "core/AppError.h"
#include "core/FileIO.h"
#include "core/xml/FicheroDatos.h"
#include "core/xml/XmlDocument.h"
#include "TempProgramFolder.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

using namespace FicheroDatos;

namespace {

// A root holding only a line break; the expected serializations below contain no such break, so it
// does not reach the output.
const QByteArray kNewFile = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<solicitud>\n</solicitud>\n";

TXMLSolicitudType fromText(const QByteArray &xml)
{
    // GetSolicitud throws EAppError when the root has another name, so every test built on this
    // helper starts from a root named solicitud.
    return GetSolicitud(Xml::parse(xml, QStringLiteral("prova.vrk")));
}

// What a new application holds: the program's constants, then three empty leaves.
TXMLSolicitudType newApplication()
{
    // The views are handles on shared DOM nodes, so the setters below write into the document even
    // though the views are const.
    const TXMLSolicitudType solicitud = fromText(kNewFile);
    // kNewFile has no header, so this call creates it; each setter then appends its leaf in turn,
    // which fixes the writing order checked by the next test.
    const TXMLCabeceraType cabecera = solicitud.Get_cabecera();
    cabecera.Set_versionform(QStringLiteral("TAV19"));
    cabecera.Set_versionproy(QStringLiteral("18/02/2019"));
    cabecera.Set_version(QStringLiteral("1.1"));
    // Empty values still create the leaves, which serialize as <hash/>, <estado/> and
    // <codigoVORIK/>.
    cabecera.Set_hash(QString());
    cabecera.Set_estado(QString());
    cabecera.Set_codigoVORIK(QString());
    return solicitud;
}

TEST(FicheroDatos, NewApplicationHoldsTheHeaderInWritingOrder)
{
    // xml() gives the root element alone, with no declaration and no whitespace; compare
    // serializing document(), which adds both.
    EXPECT_EQ(newApplication().xml(),
              QStringLiteral("<solicitud><cabecera><versionform>TAV19</versionform><versionproy>18/02/2019</versionproy>"
                             "<version>1.1</version><hash/><estado/><codigoVORIK/></cabecera></solicitud>"));
}

TEST(FicheroDatos, ReadingAnAbsentLeafCreatesItEmptyAsTheLastChild)
{
    // Here estado precedes version, the reverse of the writing order, and hash is absent.
    const TXMLSolicitudType solicitud = fromText("<solicitud><cabecera><estado>Presentada</estado><version>1.1</version></cabecera></solicitud>");
    EXPECT_EQ(solicitud.Get_cabecera().Get_hash(), QString());
    EXPECT_EQ(solicitud.xml(), QStringLiteral("<solicitud><cabecera><estado>Presentada</estado><version>1.1</version><hash/></cabecera></solicitud>"));
    // Present elements keep their place when read or written again.
    solicitud.Get_cabecera().Set_estado(QStringLiteral("PresentadaM"));
    EXPECT_EQ(solicitud.Get_cabecera().Get_version(), QStringLiteral("1.1"));
    EXPECT_EQ(solicitud.xml(), QStringLiteral("<solicitud><cabecera><estado>PresentadaM</estado><version>1.1</version><hash/></cabecera></solicitud>"));
}

TEST(FicheroDatos, ElementsStandInTheOrderOfFirstAccess)
{
    const TXMLSolicitudType solicitud = fromText(kNewFile);
    // A Get_ whose result is discarded still leaves an empty element behind.
    solicitud.Get_cabecera().Get_estado();
    solicitud.Get_cabecera().Set_version(QStringLiteral("1.1"));
    solicitud.Get_datos().Get_tablas();
    solicitud.Get_datos().Get_campos();
    // datos follows cabecera only because it was reached later; tablas and campos keep their
    // access order in the same way.
    EXPECT_EQ(solicitud.xml(), QStringLiteral("<solicitud><cabecera><estado/><version>1.1</version></cabecera><datos><tablas/><campos/></datos></solicitud>"));
}

TEST(FicheroDatos, EmptyTextLeavesAnEmptyElement)
{
    const TXMLSolicitudType solicitud = fromText("<solicitud><cabecera><estado>Presentada</estado></cabecera></solicitud>");
    // Setting empty text leaves the element in place rather than removing it.
    solicitud.Get_cabecera().Set_estado(QString());
    const QDomElement estado = solicitud.Get_cabecera().element().firstChildElement(QStringLiteral("estado"));
    ASSERT_FALSE(estado.isNull());
    EXPECT_EQ(solicitud.xml(), QStringLiteral("<solicitud><cabecera><estado/></cabecera></solicitud>"));
    // In memory the element holds one empty text node: the mark of a leaf written empty.
    ASSERT_EQ(estado.childNodes().count(), 1);
    EXPECT_TRUE(estado.firstChild().isText());
}

TEST(FicheroDatos, AddedItemIsEmptyUntilItsChildrenAreRead)
{
    const TXMLCamposType campos = fromText(kNewFile).Get_datos().Get_campos();
    // Add appends a bare <campo>; reading nombre then creates the empty <nombre/> shown by xml().
    const TXMLCampoType campo = campos.Add();
    EXPECT_FALSE(campo.element().hasChildNodes());
    EXPECT_EQ(campo.Get_nombre(), QString());
    EXPECT_EQ(campo.xml(), QStringLiteral("<campo><nombre/></campo>"));
}

TEST(FicheroDatos, RowCellsComeBackByIndexInDocumentOrder)
{
    const TXMLFilaType fila = fromText("<solicitud><datos><tablas><tabla><id>Grid</id><filas><fila>"
                                       "<columna>u</columna><columna/><columna>tres</columna>"
                                       "</fila></filas></tabla></tablas></datos></solicitud>")
                                  .Get_datos().Get_tablas().Get_tabla(0).Get_filas().Get_fila(0);
    ASSERT_EQ(fila.Count(), 3);
    EXPECT_EQ(fila.Get_columna(0), QStringLiteral("u"));
    // An element written <columna/> reads as an empty string, not as an error.
    EXPECT_EQ(fila.Get_columna(1), QString());
    EXPECT_EQ(fila.Get_columna(2), QStringLiteral("tres"));
    // Valid indexes run from 0 to Count()-1; both 3 and -1 fall outside for three cells.
    EXPECT_THROW(fila.Get_columna(3), EAppError);
    EXPECT_THROW(fila.Get_columna(-1), EAppError);
}

TEST(FicheroDatos, ListOperationsKeepItemsInOrder)
{
    const TXMLFilaType fila = fromText(kNewFile).Get_datos().Get_tablas().Add().Get_filas().Add();
    fila.Add(QStringLiteral("b"));
    fila.Add(QStringLiteral("d"));
    // Trace: after the two Adds the row is [b,d]; Insert(0) gives [a,b,d] and Insert(2) gives
    // [a,b,c,d]. Insert(4) equals Count, so it appends e. Index 6 exceeds Count 5 and throws.
    fila.Insert(0, QStringLiteral("a"));
    fila.Insert(2, QStringLiteral("c"));
    fila.Insert(4, QStringLiteral("e"));
    EXPECT_THROW(fila.Insert(6, QStringLiteral("x")), EAppError);
    EXPECT_EQ(Xml::serialize(fila.element()),
              QStringLiteral("<fila><columna>a</columna><columna>b</columna><columna>c</columna><columna>d</columna><columna>e</columna></fila>"));

    // Delete(1) drops b, giving [a,c,d,e]. Nodes(3) is e, and Remove returns that index 3. Remove
    // of a node that is not an item returns -1 and changes nothing. Index 3 is then out of range
    // for three items.
    fila.Delete(1);
    EXPECT_EQ(fila.Remove(fila.Nodes(3)), 3);
    EXPECT_EQ(fila.Remove(fila.element()), -1);
    EXPECT_THROW(fila.Delete(3), EAppError);
    ASSERT_EQ(fila.Count(), 3);
    EXPECT_EQ(fila.Get_columna(0) + fila.Get_columna(1) + fila.Get_columna(2), QStringLiteral("acd"));
    fila.Clear();
    EXPECT_EQ(fila.Count(), 0);
}

TEST(FicheroDatos, TypedListReturnsTypedItems)
{
    const TXMLTablasType tablas = fromText(kNewFile).Get_datos().Get_tablas();
    tablas.Add().Set_id(QStringLiteral("GridB"));
    // Add and Insert return the typed item view, so the new tabla can be filled at once.
    tablas.Insert(0).Set_id(QStringLiteral("GridA"));
    ASSERT_EQ(tablas.Count(), 2);
    EXPECT_EQ(tablas.Get_tabla(0).Get_id(), QStringLiteral("GridA"));
    EXPECT_EQ(tablas.Get_tabla(1).Get_id(), QStringLiteral("GridB"));
    EXPECT_THROW(tablas.Get_tabla(2), EAppError);
}

TEST(FicheroDatos, RootOfAnotherNameIsAnError)
{
    EXPECT_THROW(fromText("<ini><proxy/></ini>"), EAppError);
}

TEST(FicheroDatos, EmptyDocumentGetsItsRoot)
{
    // A null document is given a solicitud root; serializing the document then adds the XML
    // declaration and a line break before the root.
    const TXMLSolicitudType solicitud = GetSolicitud(QDomDocument());
    solicitud.Get_cabecera().Set_version(QStringLiteral("1.1"));
    EXPECT_EQ(Xml::serialize(solicitud.document()),
              QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<solicitud><cabecera><version>1.1</version></cabecera></solicitud>"));
}

TEST(FicheroDatos, TextOfAnElementHoldingElementsIsAnError)
{
    const TXMLSolicitudType solicitud = fromText("<solicitud><cabecera><hash><x/></hash></cabecera></solicitud>");
    // A leaf that holds an element instead of text cannot be read as text and throws.
    EXPECT_THROW(solicitud.Get_cabecera().Get_hash(), EAppError);
}

// A view handed out of a function keeps its document alive.
TEST(FicheroDatos, RootOutlivesTheDocumentVariable)
{
    // The local QDomDocument goes out of scope here; Qt's DOM classes are reference-counted
    // handles, so the returned view still reaches the nodes, and document() hands the same
    // document back.
    const TXMLCamposType campos = [] {
        const QDomDocument document = Xml::parse(kNewFile, QString());
        return GetSolicitud(document).Get_datos().Get_campos();
    }();
    campos.Add().Set_nombre(QStringLiteral("solnif"));
    EXPECT_EQ(campos.Get_campo(0).Get_nombre(), QStringLiteral("solnif"));
    EXPECT_EQ(GetSolicitud(campos.document()).Get_datos().Get_campos().Count(), 1);
}

TEST(FicheroDatos, HashIsTakenOverTheWindows1252TextWithAnEmptyHashLeafAndSurvivesSaving)
{
    // What is hashed, written out as Windows-1252 bytes: "·" is B7, "€" is 80, "à" is E0.
    const QByteArray header = "<cabecera><versionform>TAV19</versionform><versionproy>18/02/2019</versionproy>"
                              "<version>1.1</version><hash/><estado/><codigoVORIK/></cabecera>";
    // One hashing case: a trace name, an optional field value, and the exact bytes expected to be
    // hashed.
    struct Case
    {
        const char *name;
        QString valor; // of one field; none when empty
        QByteArray hashed;
    };
    // Both expected texts hold an empty <hash/> even though the hash is set to OLD first, so the
    // previous hash is blanked before hashing. Neither has a declaration or whitespace.
    const Case cases[] = {
        {"header_only", QString(), "<solicitud>" + header + "</solicitud>"},
        {"catalan_text", QStringLiteral("Sol·licitud de 1.000 € à"),
         "<solicitud>" + header + "<datos><campos><campo><valor>Sol\xB7licitud de 1.000 \x80 \xE0</valor></campo></campos></datos></solicitud>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh temporary folder for each case, so no file written by the first case is read by
        // the second.
        TempProgramFolder folder;
        const TXMLSolicitudType solicitud = newApplication();
        if (!c.valor.isEmpty())
            solicitud.Get_datos().Get_campos().Add().Set_valor(c.valor);
        solicitud.Get_cabecera().Set_hash(QStringLiteral("OLD"));
        const QString hash = ActualizarHash(solicitud);

        // Uppercase hex of SHA-256, which is 64 characters.
        EXPECT_EQ(hash, QString::fromLatin1(QCryptographicHash::hash(c.hashed, QCryptographicHash::Sha256).toHex().toUpper()));
        // ActualizarHash also writes its result into the header.
        EXPECT_EQ(solicitud.Get_cabecera().Get_hash(), hash);

        // Saved and read back, the same document hashes alike: the unchanged-check relies on it.
        const QString path = folder.file(QStringLiteral("sol.vrk"));
        Xml::writeEnciphered(solicitud.document(), path);
        const TXMLSolicitudType reread = GetSolicitud(Xml::readEnciphered(path));
        EXPECT_EQ(reread.Get_cabecera().Get_hash(), hash);
        // Rehashing the reread document blanks the stored hash in the same way, so the saved hash
        // reproduces itself.
        EXPECT_EQ(ActualizarHash(reread), hash);
    }
}

TEST(FicheroDatos, HashTellsApartCharactersOutsideWindows1252)
{
    QString hashes[2];
    // Both first letters lie outside Windows-1252; the test requires different hashes, so the
    // hashed text must not turn both into one and the same byte.
    const QString names[2] = {QStringLiteral("Łukasz"), QStringLiteral("Śukasz")};
    for (int i = 0; i < 2; ++i) {
        const TXMLSolicitudType solicitud = newApplication();
        solicitud.Get_datos().Get_campos().Add().Set_valor(names[i]);
        hashes[i] = ActualizarHash(solicitud);
    }
    EXPECT_NE(hashes[0], hashes[1]);
}

// One campo as written and as expected back: its name and its value.
struct Field
{
    QString nombre;
    QString valor;
};

TEST(FicheroDatos, ApplicationFileSavedEncipheredReadsBackFieldByField)
{
    TempProgramFolder folder;
    // The folder and file names carry non-ASCII characters, which the write and the read must both
    // take as given.
    const QString path = folder.file(QStringLiteral("Sol·licituds/Empresa Ç.vrk"));
    folder.makeFolder(QStringLiteral("Sol·licituds"));

    // The values cover accented letters, XML specials (&, <, >, quotes), LF and CRLF breaks, a
    // trailing space and an empty value. Each must come back exactly.
    const QList<Field> fields = {
        {QStringLiteral("solemp"), QStringLiteral("Indústries Gràfiques del Vallès, S.L.")},
        {QStringLiteral("projtitol"), QStringLiteral("Col·laboració & <innovació> \"4.0\"")},
        {QStringLiteral("memo1"), QStringLiteral("línia 1\nlínia 2\r\nl·l final ")},
        {QStringLiteral("chk1"), QStringLiteral("S")},
        {QStringLiteral("combo1"), QStringLiteral("3")},
        {QStringLiteral("buit"), QString()},
    };
    // Each row has four cells, one of them empty, to check that empty cells keep their position.
    const QList<QStringList> rows = {
        {QStringLiteral("Maquinària"), QStringLiteral("1.234,50"), QString(), QStringLiteral("k1")},
        {QStringLiteral("Programari · llicències"), QStringLiteral("0,00"), QStringLiteral("x"), QStringLiteral("k2")},
    };

    const TXMLSolicitudType solicitud = newApplication();
    const TXMLCamposType campos = solicitud.Get_datos().Get_campos();
    for (const Field &field : fields) {
        const TXMLCampoType campo = campos.Add();
        campo.Set_nombre(field.nombre);
        campo.Set_valor(field.valor);
    }
    const TXMLTablaType tabla = solicitud.Get_datos().Get_tablas().Add();
    tabla.Set_id(QStringLiteral("GridActius"));
    for (const QStringList &row : rows) {
        const TXMLFilaType fila = tabla.Get_filas().Add();
        for (const QString &cell : row)
            fila.Add(cell);
    }
    solicitud.Get_cabecera().Set_estado(QStringLiteral("Presentada"));
    solicitud.Get_cabecera().Set_codigoVORIK(QStringLiteral("TAV19-000123"));
    // The hash is taken after every field, row and header leaf is set, so it covers the final
    // content that is saved.
    const QString hash = ActualizarHash(solicitud);
    Xml::writeEnciphered(solicitud.document(), path);

    // The root's name does not appear in the raw bytes, showing that what is on disk is not plain
    // XML.
    EXPECT_FALSE(FileIO::readAll(path).contains("solicitud"));
    const TXMLSolicitudType reread = GetSolicitud(Xml::readEnciphered(path));
    const TXMLCabeceraType cabecera = reread.Get_cabecera();
    EXPECT_EQ(cabecera.Get_versionform(), QStringLiteral("TAV19"));
    EXPECT_EQ(cabecera.Get_versionproy(), QStringLiteral("18/02/2019"));
    EXPECT_EQ(cabecera.Get_version(), QStringLiteral("1.1"));
    EXPECT_EQ(cabecera.Get_hash(), hash);
    EXPECT_EQ(cabecera.Get_estado(), QStringLiteral("Presentada"));
    EXPECT_EQ(cabecera.Get_codigoVORIK(), QStringLiteral("TAV19-000123"));

    const TXMLCamposType rereadCampos = reread.Get_datos().Get_campos();
    ASSERT_EQ(rereadCampos.Count(), fields.size());
    for (int i = 0; i < rereadCampos.Count(); ++i) {
        EXPECT_EQ(rereadCampos.Get_campo(i).Get_nombre(), fields[i].nombre);
        EXPECT_EQ(rereadCampos.Get_campo(i).Get_valor(), fields[i].valor) << fields[i].nombre.toStdString();
    }
    const TXMLTablasType rereadTablas = reread.Get_datos().Get_tablas();
    ASSERT_EQ(rereadTablas.Count(), 1);
    EXPECT_EQ(rereadTablas.Get_tabla(0).Get_id(), QStringLiteral("GridActius"));
    const TXMLFilasType filas = rereadTablas.Get_tabla(0).Get_filas();
    ASSERT_EQ(filas.Count(), rows.size());
    for (int r = 0; r < filas.Count(); ++r) {
        ASSERT_EQ(filas.Get_fila(r).Count(), rows[r].size());
        for (int c = 0; c < rows[r].size(); ++c)
            EXPECT_EQ(filas.Get_fila(r).Get_columna(c), rows[r][c]);
    }
    // Reading created nothing the saved file did not hold.
    EXPECT_EQ(Xml::serialize(reread.document()), Xml::serialize(solicitud.document()));
}

} // namespace
