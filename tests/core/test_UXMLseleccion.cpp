/*
 * Tests the reader for selection lists. A list is a form holding a config, with a caption, a
 * language, a duplicates flag and column definitions, and a data part made of rows of cells.
 * Columns and rows are read by index beside their counts. Reading a cell past the end of a row, or
 * a document with another root, throws EAppError.
 */
#include "core/AppError.h"
#include "core/xml/UXMLseleccion.h"
#include "core/xml/XmlDocument.h"

#include <gtest/gtest.h>

using namespace UXMLseleccion;

namespace {

const QByteArray kList =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<form>\n"
    "  <config>\n"
    "    <caption>Tipus d'empresa</caption><idioma>cat</idioma><duplicados>S</duplicados>\n"
    "    <columnas>\n"
    "      <columna><nombre>Codi</nombre><tamanyo>60</tamanyo><exportacion>S</exportacion><busqueda>n</busqueda><oculto>N</oculto></columna>\n"
    "      <columna><nombre>Descripció</nombre><tamanyo>300</tamanyo><exportacion>N</exportacion><busqueda>S</busqueda><oculto/></columna>\n"
    "    </columnas>\n"
    "  </config>\n"
    "  <datos>\n"
    "    <fila><col>SA</col><col>Societat anònima</col></fila>\n"
    "    <fila><col>SCCL</col></fila>\n"
    "  </datos>\n"
    "</form>\n";

TEST(UXMLseleccion, ReadsCaptionColumnsAndRows)
{
    const TXMLFormType form = GetForm(Xml::parse(kList, QStringLiteral("TipoEmpresa.xml")));
    const TXMLConfigType config = form.Get_config();
    EXPECT_EQ(config.Get_caption(), QStringLiteral("Tipus d'empresa"));
    EXPECT_EQ(config.Get_idioma(), QStringLiteral("cat"));
    EXPECT_EQ(config.Get_duplicados(), QStringLiteral("S"));

    const TXMLColumnasType columnas = config.Get_columnas();
    ASSERT_EQ(columnas.Count(), 2);
    const TXMLColumnaType first = columnas.Get_columna(0);
    EXPECT_EQ(QStringList({first.Get_nombre(), first.Get_tamanyo(), first.Get_exportacion(), first.Get_busqueda(), first.Get_oculto()}),
              QStringList({"Codi", "60", "S", "n", "N"}));
    EXPECT_EQ(columnas.Get_columna(1).Get_nombre(), QStringLiteral("Descripció"));
    EXPECT_EQ(columnas.Get_columna(1).Get_oculto(), QString());

    const TXMLDatosType datos = form.Get_datos();
    ASSERT_EQ(datos.Count(), 2);
    EXPECT_EQ(datos.Get_fila(0).Get_col(1), QStringLiteral("Societat anònima"));
    // A short row has fewer cells; the caller leaves the rest empty.
    EXPECT_EQ(datos.Get_fila(1).Count(), 1);
    EXPECT_THROW(datos.Get_fila(1).Get_col(1), EAppError);
}

TEST(UXMLseleccion, ListWithoutRowsHasColumnsAndNoRows)
{
    // A form with no datos element gives a row count of zero rather than an error.
    const TXMLFormType form = GetForm(Xml::parse("<form><config><columnas><columna><nombre>Codi</nombre></columna></columnas></config></form>", QString()));
    EXPECT_EQ(form.Get_config().Get_columnas().Count(), 1);
    EXPECT_EQ(form.Get_datos().Count(), 0);
}

TEST(UXMLseleccion, OtherRootIsRefused)
{
    EXPECT_THROW(GetForm(Xml::parse("<solicitud/>", QString())), EAppError);
}

} // namespace
