/*
 * Tests the reader for company data replies. CargaEmpresesDeTexto takes raw reply bytes and gives
 * a typed empreses document, or nothing when the reply cannot be used. The wrappers then read the
 * company's leaves, one year's economic data and its shareholders by index. A reply declared as
 * ISO-8859-1 must come back as the right letters, and a reply with no company must read as empty
 * texts and an empty list.
 */
#include "core/xml/UXMLDadesEmpreses.h"

#include <gtest/gtest.h>

using namespace UXMLDadesEmpreses;

namespace {

TEST(UXMLDadesEmpreses, ReadsEveryFieldOfAReply)
{
    // The literals keep a hex escape from swallowing the next letter: \x61 writes the a after the
    // ç, and the escape for à is closed by splitting the literal before fiques, since a, c, e and
    // f are hex digits.
    const std::optional<TXMLEmpresesType> reply = CargaEmpresesDeTexto(
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<empreses><empresa>"
        "<nif>B12345678</nif><nom>Pe\xE7\x61 Vall\xE8s SL</nom><sigla>PV</sigla><formjurid>SL</formjurid>"
        "<adreca>C. Major, 1</adreca><cp>08201</cp><municipi>Sabadell</municipi><comarca>Vall\xE8s Occidental</comarca>"
        "<web>pv.example</web><telefon>930000000</telefon><fax>930000001</fax><anyfund>1999</anyfund>"
        "<activitat>Arts gr\xE0" "fiques</activitat><ccae>1812</ccae><iae>474</iae><animlucre>N</animlucre>"
        "<dadeseco><exercici><any>2017</any><plantilla>12</plantilla><facturacio>1.000.000,00</facturacio>"
        "<export>5</export><actiu>300.000,00</actiu><pressupost>9</pressupost><distribcap>"
        "<accionista><anom>Anna</anom><aplant>0</aplant><afact>0</afact><apercent>60</apercent></accionista>"
        "<accionista><anom>Bernat</anom><aplant>1</aplant><afact>2</afact><apercent>30</apercent></accionista>"
        "<accionista><anom>Cinta</anom><aplant>3</aplant><afact>4</afact><apercent>10</apercent></accionista>"
        "</distribcap></exercici></dadeseco></empresa></empreses>");
    ASSERT_TRUE(reply);
    const TXMLEmpresaType empresa = reply->Get_empresa();
    // The single Latin-1 bytes of the reply must read as ç, è and à, so the declared encoding is
    // honoured.
    EXPECT_EQ(QStringList({empresa.Get_nif(), empresa.Get_nom(), empresa.Get_sigla(), empresa.Get_formjurid(),
                           empresa.Get_adreca(), empresa.Get_cp(), empresa.Get_municipi(), empresa.Get_comarca(),
                           empresa.Get_web(), empresa.Get_telefon(), empresa.Get_fax(), empresa.Get_anyfund(),
                           empresa.Get_activitat(), empresa.Get_ccae(), empresa.Get_iae(), empresa.Get_animlucre()}),
              QStringList({"B12345678", "Peça Vallès SL", "PV", "SL", "C. Major, 1", "08201", "Sabadell", "Vallès Occidental",
                           "pv.example", "930000000", "930000001", "1999", "Arts gràfiques", "1812", "474", "N"}));
    const TXMLExerciciType exercici = empresa.Get_dadeseco().Get_exercici();
    EXPECT_EQ(QStringList({exercici.Get_any(), exercici.Get_plantilla(), exercici.Get_facturacio(), exercici.Get_export(),
                           exercici.Get_actiu(), exercici.Get_pressupost()}),
              QStringList({"2017", "12", "1.000.000,00", "5", "300.000,00", "9"}));
    const TXMLDistribcapType distribcap = exercici.Get_distribcap();
    ASSERT_EQ(distribcap.Count(), 3);
    const char *names[] = {"Anna", "Bernat", "Cinta"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(distribcap.Get_accionista(i).Get_anom(), QString::fromLatin1(names[i]));
    const TXMLAccionistaType last = distribcap.Get_accionista(2);
    // The getters return strings, so + concatenates: 3, 4 and 10 joined give 3410, checking three
    // fields of the last shareholder in one comparison.
    EXPECT_EQ(last.Get_aplant() + last.Get_afact() + last.Get_apercent(), QStringLiteral("3410"));
}

TEST(UXMLDadesEmpreses, EmptyCompanyReadsEmpty)
{
    // A root with no company still parses, and every getter down the chain reads empty or zero
    // instead of failing.
    const std::optional<TXMLEmpresesType> reply = CargaEmpresesDeTexto("<empreses/>");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Get_empresa().Get_nom(), QString());
    EXPECT_EQ(reply->Get_empresa().Get_dadeseco().Get_exercici().Get_distribcap().Count(), 0);
}

TEST(UXMLDadesEmpreses, UnusableReplyGivesNoDocument)
{
    // Refused in turn: no bytes, text that is not XML, an unclosed document, and a well-formed
    // document whose root is a single company rather than the list.
    const QByteArray replies[] = {
        QByteArray(),
        QByteArray("ERROR"),
        QByteArray("<empreses><empresa>"),
        QByteArray("<empresa><nom>X</nom></empresa>"),
    };
    for (const QByteArray &reply : replies)
        EXPECT_FALSE(CargaEmpresesDeTexto(reply)) << reply.toStdString();
}

} // namespace
