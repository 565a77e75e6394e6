/*
 * Tests the model of the application document: typed wrappers over DOM elements whose getters find
 * a named child among their own element's children and create it when it is missing, and whose Add
 * calls append an item to a list element. Every test starts from one project added to a parsed
 * skeleton and checks element names, serialized XML or the bytes written. A child is created on
 * first access, so element order follows the order of access, not a fixed schema order.
 */
#include "core/xml/UXML2012.h"
#include "core/xml/XmlDocument.h"

#include <gtest/gtest.h>

using namespace UXML2012;

namespace {

// The root holds only a newline. The first test's expected output shows it does not survive
// parsing and writing, and no indentation is added.
const QByteArray kSkeleton = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<dades>\n</dades>";

TXMLProjecteType newProject()
{
    // Parses the skeleton under an empty name, wraps its root and appends one project, so each
    // test gets its own empty project element.
    return GetDades(Xml::parse(kSkeleton, QString())).Add();
}

QStringList childNames(const QDomElement &element)
{
    // Collects the tag names of the direct child elements in document order, skipping text nodes,
    // so the order can be compared as one joined string.
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        names.append(child.tagName());
    return names;
}

TEST(UXML2012, AddOnTheSkeletonGivesAnEmptyProject)
{
    const TXMLProjecteType projecte = newProject();
    EXPECT_EQ(Xml::serialize(projecte.document()), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<dades><projecte/></dades>"));
}

// The names the agency's systems expect, in their declared order, transcribed apart from the model.
TEST(UXML2012, ProjectAndCompanyLeavesCarryTheirNamesInDeclaredOrder)
{
    using ProjectLeaf = QString (TXMLProjecteType::*)() const;
    // Pointers to the project's text getters in the expected order. On a fresh project, calling
    // one only creates its element, and the returned text is thrown away.
    const ProjectLeaf projectLeaves[] = {
        &TXMLProjecteType::Get_codiproj, &TXMLProjecteType::Get_codipls, &TXMLProjecteType::Get_titolproj,
        &TXMLProjecteType::Get_datasol, &TXMLProjecteType::Get_nemp, &TXMLProjecteType::Get_iniciproj,
        &TXMLProjecteType::Get_fiproj, &TXMLProjecteType::Get_tipusproj, &TXMLProjecteType::Get_tipussol,
        &TXMLProjecteType::Get_modalitat, &TXMLProjecteType::Get_codisic, &TXMLProjecteType::Get_ambitestrat,
        &TXMLProjecteType::Get_tecnologia, &TXMLProjecteType::Get_importsol, &TXMLProjecteType::Get_costprevist,
        &TXMLProjecteType::Get_sap, &TXMLProjecteType::Get_cdti, &TXMLProjecteType::Get_inicontract,
        &TXMLProjecteType::Get_entcol, &TXMLProjecteType::Get_comunitat, &TXMLProjecteType::Get_titolprojcast,
        &TXMLProjecteType::Get_breudesc,
    };
    const TXMLProjecteType projecte = newProject();
    for (ProjectLeaf leaf : projectLeaves)
        (projecte.*leaf)();
    // The list getters are touched after the leaves, so their elements land after breudesc as the
    // expected string requires.
    projecte.Get_docs();
    projecte.Get_activitats();
    projecte.Get_paisos();
    // Add first creates the empreses list element, which therefore comes last among the project's
    // children, then appends one company to it.
    const TXMLEmpresaType empresa = projecte.Get_empreses().Add();
    EXPECT_EQ(childNames(projecte.element()).join(u' '),
              QStringLiteral("codiproj codipls titolproj datasol nemp iniciproj fiproj tipusproj tipussol modalitat codisic "
                             "ambitestrat tecnologia importsol costprevist sap cdti inicontract entcol comunitat titolprojcast "
                             "breudesc docs activitats paisos empreses"));

    using CompanyLeaf = QString (TXMLEmpresaType::*)() const;
    // Same pattern for a company: its leaves in order, then its four lists, each created empty by
    // its getter.
    const CompanyLeaf companyLeaves[] = {
        &TXMLEmpresaType::Get_tipusparticip, &TXMLEmpresaType::Get_subtippart, &TXMLEmpresaType::Get_nom,
        &TXMLEmpresaType::Get_nif, &TXMLEmpresaType::Get_adreca, &TXMLEmpresaType::Get_cp,
        &TXMLEmpresaType::Get_municipi, &TXMLEmpresaType::Get_comarca, &TXMLEmpresaType::Get_adrecaproj,
        &TXMLEmpresaType::Get_cpproj, &TXMLEmpresaType::Get_municipiproj, &TXMLEmpresaType::Get_comarcaproj,
        &TXMLEmpresaType::Get_sigla, &TXMLEmpresaType::Get_tipusempresa, &TXMLEmpresaType::Get_midaempresa,
        &TXMLEmpresaType::Get_email, &TXMLEmpresaType::Get_telfmobil, &TXMLEmpresaType::Get_web,
        &TXMLEmpresaType::Get_telefon, &TXMLEmpresaType::Get_fax, &TXMLEmpresaType::Get_anyfund,
        &TXMLEmpresaType::Get_cnae, &TXMLEmpresaType::Get_activitat, &TXMLEmpresaType::Get_iae,
        &TXMLEmpresaType::Get_altresajutssol, &TXMLEmpresaType::Get_ajutsminimis, &TXMLEmpresaType::Get_autoritzacio,
        &TXMLEmpresaType::Get_lopd, &TXMLEmpresaType::Get_notificacions, &TXMLEmpresaType::Get_darrerextancat,
        &TXMLEmpresaType::Get_facturacio, &TXMLEmpresaType::Get_pressupost, &TXMLEmpresaType::Get_exportacio,
        &TXMLEmpresaType::Get_plantilla, &TXMLEmpresaType::Get_valoractiu, &TXMLEmpresaType::Get_despesard,
        &TXMLEmpresaType::Get_facturaciointernacional, &TXMLEmpresaType::Get_departamentinnovacio,
        &TXMLEmpresaType::Get_animlucre, &TXMLEmpresaType::Get_dimensioter, &TXMLEmpresaType::Get_contractpub,
        &TXMLEmpresaType::Get_normambient, &TXMLEmpresaType::Get_datanormamb,
    };
    for (CompanyLeaf leaf : companyLeaves)
        (empresa.*leaf)();
    empresa.Get_distribcapital();
    empresa.Get_contactes();
    empresa.Get_altresajuts();
    empresa.Get_fases();
    EXPECT_EQ(childNames(empresa.element()).join(u' '),
              QStringLiteral("tipusparticip subtippart nom nif adreca cp municipi comarca adrecaproj cpproj municipiproj "
                             "comarcaproj sigla tipusempresa midaempresa email telfmobil web telefon fax anyfund cnae activitat "
                             "iae altresajutssol ajutsminimis autoritzacio lopd notificacions darrerextancat facturacio pressupost "
                             "exportacio plantilla valoractiu despesard facturaciointernacional departamentinnovacio animlucre "
                             "dimensioter contractpub normambient datanormamb distribcapital contactes altresajuts fases"));
}

TEST(UXML2012, BudgetLinesKeepTheOrderOfFirstAccess)
{
    // Builds the chain from company through phase and budget down to one catcon, each Add creating
    // the list element above the new item.
    const TXMLCatconType catcon = newProject().Get_empreses().Add().Get_fases().Add().Get_pressupost().Add();
    catcon.Set_costsubvenprevist(QStringLiteral("1.234,50"));
    const TXMLDetallcostType detall = catcon.Get_detallscostos().Add();
    // categoria is first touched after the list, so it is written after detallscostos. The
    // detail's name, set later, still goes into the detail element already created.
    catcon.Set_categoria(QStringLiteral("-"));
    detall.Set_detallnom(QStringLiteral("Fresadora"));
    EXPECT_EQ(catcon.xml(), QStringLiteral("<catcon><costsubvenprevist>1.234,50</costsubvenprevist><detallscostos><detallcost>"
                                           "<detallnom>Fresadora</detallnom></detallcost></detallscostos>"
                                           "<categoria>-</categoria></catcon>"));
}

// Names shared by a leaf and a list never meet: each is looked up among its own parent's children.
TEST(UXML2012, SameNameUnderAnotherParentIsAnotherElement)
{
    const TXMLEmpresaType empresa = newProject().Get_empreses().Add();
    empresa.Set_pressupost(QStringLiteral("-"));
    const TXMLPressupostType list = empresa.Get_fases().Add().Get_pressupost();
    list.Add().Set_pais(QStringLiteral("-"));
    EXPECT_EQ(empresa.Get_pressupost(), QStringLiteral("-"));
    // The count is one, so the company's leaf of the same name is not taken for an item of the
    // phase's list.
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Get_catcon(0).Get_pais(), QStringLiteral("-"));
    empresa.Set_activitat(QStringLiteral("Arts gràfiques"));
    // activitat is first touched after fases, so it is written after it, and the leaf pressupost
    // keeps its text beside the nested list.
    EXPECT_EQ(empresa.xml(), QStringLiteral("<empresa><pressupost>-</pressupost><fases><fase><pressupost><catcon><pais>-</pais>"
                                            "</catcon></pressupost></fase></fases><activitat>Arts gràfiques</activitat></empresa>"));
}

TEST(UXML2012, TextsAreWrittenAsUtf8)
{
    const TXMLProjecteType projecte = newProject();
    projecte.Get_docs().Add().Set_tipdoc(QStringLiteral("Imprès Sol·licitud"));
    const TXMLEmpresaType empresa = projecte.Get_empreses().Add();
    empresa.Set_tipusparticip(QStringLiteral("Sol·licitant"));
    const TXMLContacteType contacte = empresa.Get_contactes().Add();
    contacte.Set_tipuscont(QStringLiteral("Contacte tècnic i administratiu"));
    const TXMLAltreajutType ajut = empresa.Get_altresajuts().Add();
    ajut.Set_tipusregimaj(QStringLiteral("Sense règim"));
    // Serializes the whole document, so texts set at four nesting depths all end up in the same
    // bytes.
    const QByteArray written = Xml::serialize(projecte.document());
    // Each literal is the UTF-8 form of a text set above. The one for tècnic is split in two
    // because a hex escape takes every hex digit that follows, and c would become part of it.
    for (const char *utf8 : {"Impr\xC3\xA8s Sol\xC2\xB7licitud", "Sol\xC2\xB7licitant", "t\xC3\xA8" "cnic", "r\xC3\xA8gim"})
        EXPECT_TRUE(written.contains(utf8)) << utf8;
}

} // namespace
