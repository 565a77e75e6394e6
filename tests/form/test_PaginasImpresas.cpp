/*
 * Tests the text helpers that turn HTML page templates into printed pages. Placeholders written as
 * #name# are filled from a Valores map, memo lines become paragraphs, a template table row is
 * repeated for each data row, and the style block is extracted and replaced. Cell backgrounds are
 * greyed, and a picture is embedded as a base64 JPEG resource. ExpandirMemo and RepetirFilas
 * rewrite the page and add entries to the Valores map, so SustituirMarcas must run after them to
 * fill the placeholders they create. The last tests check which placeholder cells
 * SombreadoTipologia greys for each project type.
 */
#include "form/PaginasImpresas.h"

#include "QStringPrinter.h"
#include "core/PayloadEncoding.h"
#include "form/SombreadoTipologia.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace PaginasImpresas;

namespace {

TEST(PaginasImpresas, LastPositionIsOneBasedAndZeroWhenAbsent)
{
    // Positions count from 1: the last <tr> in <tr>a<tr>b starts at character 6. Because 0 means
    // absent, a match at the very start is not confused with no match.
    EXPECT_EQ(UltimaPosicion(QStringLiteral("<tr>"), QStringLiteral("<tr>a<tr>b")), 6);
    EXPECT_EQ(UltimaPosicion(QStringLiteral("<tr>"), QStringLiteral("<tr>a")), 1);
    EXPECT_EQ(UltimaPosicion(QStringLiteral("<tr>"), QStringLiteral("cap fila")), 0);
}

TEST(PaginasImpresas, PlaceholdersAreFilledOnceAndValuesAreNeverReadAgain)
{
    // The value of solemp contains #soldni#. The expected page prints it unchanged, so inserted
    // text is never searched for placeholders again.
    const Valores valors{{QStringLiteral("soldni"), QStringLiteral("12345678Z")},
                         {QStringLiteral("solemp"), QStringLiteral("Empresa #soldni# &amp; cia")},
                         {QStringLiteral("buit"), QString()}};
    struct Cas
    {
        const char *pagina;
        const char *esperat;
    };
    // A placeholder with no value stays as written. Text between hashes that names no value, such
    // as the colour, does not stop the next #soldni# from being found. Names are case sensitive,
    // and in ##soldni## only the inner pair is replaced.
    const Cas casos[] = {
        {"<td>#soldni#</td><td>#soldni#</td>", "<td>12345678Z</td><td>12345678Z</td>"},
        {"<td>#solemp#</td>", "<td>Empresa #soldni# &amp; cia</td>"},
        {"<td>#buit#</td>", "<td></td>"},
        {"<td>#desconegut#</td>", "<td>#desconegut#</td>"},
        {"color:#EFEFEF;} #soldni#", "color:#EFEFEF;} 12345678Z"},
        {"##soldni##", "#12345678Z#"},
        {"#SOLDNI#", "#SOLDNI#"},
        {"sense res#", "sense res#"},
    };
    for (const Cas &cas : casos)
        EXPECT_EQ(SustituirMarcas(QString::fromUtf8(cas.pagina), valors), QString::fromUtf8(cas.esperat)) << cas.pagina;
}

TEST(PaginasImpresas, MemoPrintsOneParagraphPerLineEscaped)
{
    // The placeholder is the last thing in a span that closes its paragraph, which is the position
    // ExpandirMemo expands.
    const QString plantilla = QStringLiteral("<div><p class=\"m\"><span class=\"m\">#memoria#</span></p></div>");
    struct Cas
    {
        QStringList lineas;
        QString esperat;
    };
    // No lines give one paragraph holding a single blank. Each line is wrapped in blanks and
    // HTML-escaped, and an empty line gives two blanks.
    const Cas casos[] = {
        {{}, QStringLiteral("<div><p class=\"m\"><span class=\"m\"> </span></p></div>")},
        {{QStringLiteral("una")}, QStringLiteral("<div><p class=\"m\"><span class=\"m\"> una </span></p></div>")},
        {{QStringLiteral("u"), QStringLiteral("d<e & \"f\""), QString()},
         QStringLiteral("<div><p class=\"m\"><span class=\"m\"> u </span></p>"
                        "<p class=\"m\"><span class=\"m\"> d&lt;e &amp; &quot;f&quot; </span></p>"
                        "<p class=\"m\"><span class=\"m\">  </span></p></div>")},
    };
    for (const Cas &cas : casos) {
        QString pagina = plantilla;
        Valores valors;
        ExpandirMemo(QStringLiteral("memoria"), cas.lineas, pagina, valors);
        EXPECT_EQ(SustituirMarcas(pagina, valors), cas.esperat) << cas.lineas.join(u'|').toStdString();
    }
}

TEST(PaginasImpresas, MemoPlaceholderOutsideAParagraphEndIsLeftAlone)
{
    // Here the placeholder is not followed by </span></p>, so neither the page nor the values
    // change.
    QString pagina = QStringLiteral("<p class=\"m\">#memoria#</p>");
    Valores valors;
    ExpandirMemo(QStringLiteral("memoria"), {QStringLiteral("u")}, pagina, valors);
    EXPECT_EQ(pagina, QStringLiteral("<p class=\"m\">#memoria#</p>"));
}

TEST(PaginasImpresas, TableRowIsRepeatedPerRowOrRemoved)
{
    // The row to repeat is the plain <tr> that holds #dam_1#. The header and total rows carry
    // classes and appear once, and #dam_total# comes from the preset value, not from the rows.
    const QString plantilla = QStringLiteral("<table><tr class=\"cap\"><th>D</th><th>I</th></tr>"
                                             "<tr><td class=\"t\">#dam_1#</td><td class=\"t\">#dam_2#</td></tr>"
                                             "<tr class=\"total\"><td>#dam_total#</td></tr></table>");
    struct Cas
    {
        QList<QStringList> files;
        QString files_esperades;
    };
    // With no rows the template row disappears. Texts are escaped, a short row leaves #dam_2#
    // empty, and a value equal to #dam_1# prints literally.
    const Cas casos[] = {
        {{}, QString()},
        {{{QStringLiteral("Torn"), QStringLiteral("1.000,00")},
          {QStringLiteral("Fresa <CNC>"), QStringLiteral("2,50")},
          {QStringLiteral("#dam_1#"), QString()}},
         QStringLiteral("<tr><td class=\"t\">Torn</td><td class=\"t\">1.000,00</td></tr>"
                        "<tr><td class=\"t\">Fresa &lt;CNC&gt;</td><td class=\"t\">2,50</td></tr>"
                        "<tr><td class=\"t\">#dam_1#</td><td class=\"t\"></td></tr>")},
    };
    for (const Cas &cas : casos) {
        QString pagina = plantilla;
        Valores valors{{QStringLiteral("dam_total"), QStringLiteral("3,50")}};
        RepetirFilas(QStringLiteral("dam"), cas.files, pagina, valors);
        EXPECT_EQ(SustituirMarcas(pagina, valors),
                  QStringLiteral("<table><tr class=\"cap\"><th>D</th><th>I</th></tr>") + cas.files_esperades
                      + QStringLiteral("<tr class=\"total\"><td>3,50</td></tr></table>"));
    }
}

TEST(PaginasImpresas, TableWithoutMarkerOrRowStartIsLeftAlone)
{
    // Pages with no dam placeholder, with no opening <tr>, or whose row opens with a class are
    // returned unchanged.
    for (const QString &pagina : {QStringLiteral("<tr><td>#dai_1#</td></tr>"), QStringLiteral("<td>#dam_1#</td></tr>"),
                                  QStringLiteral("<tr class=\"x\"><td>#dam_1#</td></tr>")}) {
        QString resultat = pagina;
        Valores valors;
        RepetirFilas(QStringLiteral("dam"), {{QStringLiteral("a")}}, resultat, valors);
        EXPECT_EQ(resultat, pagina);
    }
}

TEST(PaginasImpresas, StyleBlockIsTakenAndPutBack)
{
    const QString pagina = QStringLiteral("<head><style type=\"text/css\">.a{x}</style></head><body/>");
    // The whole <style> element is returned, tags included. A page with no style block gives an
    // empty string.
    EXPECT_EQ(ExtraerEstilo(pagina), QStringLiteral("<style type=\"text/css\">.a{x}</style>"));
    EXPECT_EQ(SustituirEstilo(pagina, QStringLiteral("<style>.b{}</style>")), QStringLiteral("<head><style>.b{}</style></head><body/>"));
    EXPECT_EQ(ExtraerEstilo(QStringLiteral("<body/>")), QString());
}

TEST(PaginasImpresas, GreyingRewritesTheCellClassRuleOnly)
{
    // acl10-g comes before acl1-g, so the class must be matched as a whole rule name, not as a
    // prefix. Only the background of that rule becomes grey, and its other properties stay.
    const QString estilo = QStringLiteral("<style>.acl10-g{background-color:#FFFFFF;}\n.acl1-g{color:red;background-color:#FFFFFF;text-align:right;}\n"
                                          ".sense-g{color:red;}</style>");
    const QString pagina = QStringLiteral("<td class=\"et\">Fons</td><td class=\"acl1-g\">#acl1#</td><td class=\"sense-g\">#acl2#</td>"
                                          "<td>#acl3#</td><td class=\"inexistent-g\">#acl4#</td>");
    struct Cas
    {
        const char *marca;
        QString esperat;
    };
    const Cas casos[] = {
        {"#acl1#", QStringLiteral("<style>.acl10-g{background-color:#FFFFFF;}\n.acl1-g{color:red;background-color:#EFEFEF;text-align:right;}\n"
                                  ".sense-g{color:red;}</style>")},
        {"#acl2#", estilo}, // the rule has no background
        {"#acl3#", estilo}, // the cell has no class
        {"#acl4#", estilo}, // no rule for the class
        {"#acl9#", estilo}, // no such cell
    };
    for (const Cas &cas : casos) {
        QString resultat = estilo;
        // SombrearCelda edits the style text in place and reads the page only to find the cell
        // holding the placeholder and that cell's class.
        SombrearCelda(resultat, pagina, QString::fromLatin1(cas.marca));
        EXPECT_EQ(resultat, cas.esperat) << cas.marca;
    }
}

TEST(PaginasImpresas, PictureBecomesTheResourceContentAsJpeg)
{
    // The content element follows the name element, and the picture replaces BLANC.
    const QString pagina = QStringLiteral("<recursos><recurso><name>codigobarras.jpg</name>\r\n<content>BLANC</content></recurso></recursos>");
    QImage imatge(300, 37, QImage::Format_RGB32);
    imatge.fill(Qt::black);
    const QString resultat = InsertarImagen(pagina, QStringLiteral("codigobarras.jpg"), imatge);

    const QRegularExpressionMatch contingut =
        QRegularExpression(QStringLiteral("^<recursos><recurso><name>codigobarras.jpg</name>\r\n<content>([A-Za-z0-9+/=]+)</content></recurso></recursos>$"))
            .match(resultat);
    ASSERT_TRUE(contingut.hasMatch()) << resultat.toStdString();
    // Decoding the content and checking its size shows that it holds a readable JPEG of the 300 ×
    // 37 picture.
    const QImage llegida = QImage::fromData(DecodificarBase64(contingut.captured(1)), "JPG");
    EXPECT_EQ(llegida.size(), QSize(300, 37));

    // A different resource name, or a name with no content element, leaves the page unchanged.
    EXPECT_EQ(InsertarImagen(pagina, QStringLiteral("altra.jpg"), imatge), pagina);
    const QString senseContingut = QStringLiteral("<name>codigobarras.jpg</name>");
    EXPECT_EQ(InsertarImagen(senseContingut, QStringLiteral("codigobarras.jpg"), imatge), senseContingut);
}

// --- Greying by project type ---

struct CasTipologia
{
    const char *tipologia;
    QStringList grises;
    QStringList noGrises;
};

class Sombreado : public testing::TestWithParam<CasTipologia>
{
};

TEST_P(Sombreado, GreysTheGroupsOfItsRules)
{
    // With false, projsubsector is not greyed even when there is no type; the sub-sector test
    // passes true, and then it is greyed.
    const QStringList celdas = SombreadoTipologia::CeldasSombreadas(QString::fromUtf8(GetParam().tipologia), false);
    for (const QString &nombre : GetParam().grises)
        EXPECT_TRUE(celdas.contains(u'#' + nombre + u'#')) << nombre.toStdString();
    for (const QString &nombre : GetParam().noGrises)
        EXPECT_FALSE(celdas.contains(u'#' + nombre + u'#')) << nombre.toStdString();
}

// Each case samples placeholders that must be greyed and others that must not, for one type
// string; the lists are not complete.
INSTANTIATE_TEST_SUITE_P(
    PerTipologia, Sombreado,
    testing::Values(
        // No type: every rule that applies without one, and the financing plan.
        CasTipologia{"", {"dadesporccapital", "dadgnemp", "pre1", "dam_1", "dai_total", "sol_ref", "pre4", "b5_1", "pre2", "da1",
                          "dataprimeracontratacio", "llocstreball1", "daud_1", "pre3", "fpropi1", "acl9"},
                     {"projsubsector", "fprivat7", "acl10", "rd5", "deq_4"}},
        CasTipologia{"Projectes estratègics", {"pre4", "pre2", "llocstreball2"}, {"fpropi1", "quantitattotal", "pre1", "dam_1", "daud_1", "lloctreballinici"}},
        CasTipologia{"Projectes estratègics Indústria 4.0 ", {"daud_total", "lloctreballfin"}, {"percentatgef1", "pre1"}},
        CasTipologia{"Creació ocupació i inversions en actius fixos", {"b5_4", "sol_ref", "acl1"}, {"pre1", "pre2", "dam_1", "llocstreball1"}},
        CasTipologia{"Creació ocupació", {"pre1", "inv2", "dam_total", "dai_1", "sol_ref", "fpropi2"}, {"pre2", "llocstreball1", "daud_1"}},
        CasTipologia{"Projecte de R+D", {"pre1", "pre2", "llocstreball1", "dataprimeracontratacio"}, {"pre4", "b5_1", "daud_1"}}));

TEST(SombreadoTipologiaSubsector, SubSectorIsGreyedWhenNotApplicable)
{
    // Creació ocupació with the flag set greys the sub-sector cell.
    EXPECT_TRUE(SombreadoTipologia::CeldasSombreadas(QStringLiteral("Creació ocupació"), true).contains(QStringLiteral("#projsubsector#")));
}

} // namespace
