/*
 * Tests the file exchanged with the converter. CrearComApp makes a new document, GuardarComApp
 * writes it to a path and reports success, CargarComApp reads one back or gives nothing, and
 * LeerRespuesta turns the response part into a result and a text. Tests write into a temporary
 * program folder, compare the exact bytes saved, and read back page paths, encodings and answers.
 */
#include "core/FileIO.h"
#include "core/xml/UxmlComApp.h"
#include "core/xml/XmlDocument.h"
#include "TempProgramFolder.h"

#include <gtest/gtest.h>

using namespace UxmlComApp;

namespace {

const QByteArray kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

class ComAppFile : public testing::Test
{
protected:
    // Declared before path because members are initialized in declaration order, and path is built
    // from the folder.
    TempProgramFolder folder;
    const QString path = folder.file(QStringLiteral("solcomunicacion.xml"));
};

TEST_F(ComAppFile, NewDocumentSavedUnchangedIsAnEmptyRoot)
{
    const std::optional<TXMLComAppType> comApp = CrearComApp();
    ASSERT_TRUE(comApp);
    ASSERT_TRUE(GuardarComApp(*comApp, path));
    // Saving writes the XML declaration followed by an empty root, with no line break at the end.
    EXPECT_EQ(FileIO::readAll(path), kDeclaration + "<comApp/>");
}

TEST_F(ComAppFile, PagesAreListedInOrderAndNothingElse)
{
    const TXMLComAppType comApp = *CrearComApp();
    const QStringList pages = {
        folder.file(QStringLiteral("java/temporals/P1.xml")),
        folder.file(QStringLiteral("java/temporals/P2.xml")),
        QStringLiteral("/home/Łukasz/Sol·licituds/P3.xml"),
    };
    // Each Add appends one inFile, and the first use creates workPaths and inFiles.
    for (const QString &page : pages)
        comApp.Get_workPaths().Get_inFiles().Add(page);
    ASSERT_TRUE(GuardarComApp(comApp, path));

    // The letter outside Windows-1252 is written as a numeric character reference, while the
    // middle dot stays as UTF-8 bytes.
    EXPECT_EQ(FileIO::readAll(path), kDeclaration + "<comApp><workPaths><inFiles><inFile>" + pages[0].toUtf8()
                                         + "</inFile><inFile>" + pages[1].toUtf8()
                                         + "</inFile><inFile>/home/&#321;ukasz/Sol\xC2\xB7licituds/P3.xml</inFile>"
                                           "</inFiles></workPaths></comApp>");

    // The converter is handed the paths exactly, letters outside Windows-1252 included.
    const std::optional<TXMLComAppType> reread = CargarComApp(path);
    ASSERT_TRUE(reread);
    const TXMLInFilesType inFiles = reread->Get_workPaths().Get_inFiles();
    ASSERT_EQ(inFiles.Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(inFiles.Get_inFile(i), pages[i]);
}

TEST_F(ComAppFile, LoadingFailsQuietly)
{
    EXPECT_FALSE(CargarComApp(folder.file(QStringLiteral("absent.xml"))));
    // An unclosed document, another root and an empty file all give nothing, as an absent file
    // does, and no exception escapes.
    const QByteArray contents[] = {"<comApp><response>", "<vexdoc/>", ""};
    for (const QByteArray &content : contents) {
        FileIO::writeAtomically(path, content);
        EXPECT_FALSE(CargarComApp(path)) << content.toStdString();
    }
}

TEST_F(ComAppFile, SavingToAnUnwritablePlaceGivesFalse)
{
    // A path under folders that do not exist gives false rather than creating them or throwing.
    EXPECT_FALSE(GuardarComApp(*CrearComApp(), folder.file(QStringLiteral("missing/folder/x.xml"))));
}

TEST_F(ComAppFile, AnswerInWindows1252IsReadByItsDeclaration)
{
    // Byte 0x80 is the euro sign only in Windows-1252, so reading it as euro shows the declared
    // encoding is used rather than Latin-1.
    FileIO::writeAtomically(path, "<?xml version=\"1.0\" encoding=\"windows-1252\"?><comApp><response><state>2</state>"
                                  "<error><code>7</code><description>P\xE0gina mal formada \x80</description></error></response></comApp>");
    const std::optional<TXMLComAppType> comApp = CargarComApp(path);
    ASSERT_TRUE(comApp);
    EXPECT_EQ(LeerRespuesta(*comApp).texto, QStringLiteral("Pàgina mal formada €"));
}

struct ResponseCase
{
    const char *name;
    const char *response;
    Respuesta::Resultado resultado;
    const char *texto;
};

class ConverterAnswers : public testing::TestWithParam<ResponseCase> {};

TEST_P(ConverterAnswers, AreReadByTheirStateAndCode)
{
    // Wraps each answer fragment in a comApp root and parses it directly, with no file involved.
    const TXMLComAppType comApp = GetComApp(Xml::parse(QByteArray("<comApp>") + GetParam().response + "</comApp>", QString()));
    const Respuesta respuesta = LeerRespuesta(comApp);
    EXPECT_EQ(respuesta.resultado, GetParam().resultado);
    EXPECT_EQ(respuesta.texto, QString::fromUtf8(GetParam().texto));
}

// State 0 is success. State 1 is a notice when the error code is 0 and a failure otherwise. Any
// other state, a state with a blank before the digit, or no response at all is a failure. The text
// is the error description, or empty when there is none.
INSTANTIATE_TEST_SUITE_P(ComApp, ConverterAnswers, testing::Values(
    ResponseCase{"Success", "<response><state>0</state></response>", Respuesta::Exito, ""},
    ResponseCase{"Notice", "<response><state>1</state><error><code>0</code><description>Avís</description></error></response>",
                 Respuesta::Aviso, "Avís"},
    ResponseCase{"FailureWithCode", "<response><state>1</state><error><code>3</code><description>Error greu</description></error></response>",
                 Respuesta::Fallo, "Error greu"},
    ResponseCase{"OtherState", "<response><state>2</state><error><description>X</description></error></response>", Respuesta::Fallo, "X"},
    ResponseCase{"BlankStateIsNotZero", "<response><state> 0</state></response>", Respuesta::Fallo, ""},
    ResponseCase{"NoResponse", "", Respuesta::Fallo, ""}),
    [](const testing::TestParamInfo<ResponseCase> &info) { return std::string(info.param.name); });

TEST(UxmlComApp, InContentCarriesItsTextAndFormat)
{
    const TXMLComAppType comApp = *CrearComApp();
    const TXMLInContentType content = comApp.Get_workPaths().Get_inContents().Add();
    // The text holds an ampersand and the format holds quotes, so both must survive escaping
    // through a serialize and parse round trip.
    content.setText(QStringLiteral("dades & més"));
    content.Set_format(QStringLiteral("base64 \"b\""));
    const TXMLInContentType reread = GetComApp(Xml::parse(Xml::serialize(comApp.document()), QString()))
                                         .Get_workPaths().Get_inContents().Get_inContent(0);
    EXPECT_EQ(reread.text(), QStringLiteral("dades & més"));
    EXPECT_EQ(reread.Get_format(), QStringLiteral("base64 \"b\""));
}

} // namespace
