/*
 * Maps the submitted data document onto typed classes: one for each element that has fields, and
 * one list class for each repeated item. Node classes declare their text fields with
 * TAVEX_XML_TEXT and their nested elements with TAVEX_XML_CHILD. List classes derive from
 * Xml::List and name the tag of their repeated item. Nesting runs from dades to projecte to
 * empreses/empresa, whose fases/fase hold a pressupost of catcon items, each with its own
 * detallscostos. GetDades opens the tree at the document root.
 */
#pragma once

#include "core/xml/XmlNode.h"

// The submitted data document: root `dades`, a list of `projecte` with the project, its applicant
// company (shareholders, contacts, other aid) and the budget by cost category. Written, never read
// back.
namespace UXML2012 {

// Leaf types like this one come before their lists and parents, because each parent names its
// child type and a name used before its declaration does not compile.
class TXMLDocType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLDocType)
    TAVEX_XML_TEXT(tipdoc)
    TAVEX_XML_TEXT(refdoc)
};

// Sits under projecte as `docs`, with each item written as a `doc` element.
class TXMLDocsType : public Xml::List<TXMLDocType>
{
public:
    TAVEX_XML_LIST(TXMLDocsType, TXMLDocType, doc)
};

class TXMLActivitatType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLActivitatType)
    TAVEX_XML_TEXT(numact)
    TAVEX_XML_TEXT(nomact)
    TAVEX_XML_TEXT(datainiact)
    TAVEX_XML_TEXT(datafiact)
    TAVEX_XML_TEXT(descact)
    TAVEX_XML_TEXT(resultact)
};

// The item tag `activitat` is also a text field of empresa; each name belongs only to the class
// that declares it.
class TXMLActivitatsType : public Xml::List<TXMLActivitatType>
{
public:
    TAVEX_XML_LIST(TXMLActivitatsType, TXMLActivitatType, activitat)
};

// Here `pais` is a repeated item, while in catcon the same name is a single text field.
class TXMLPaisType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLPaisType)
    TAVEX_XML_TEXT(nompais)
    TAVEX_XML_TEXT(ordre)
};

class TXMLPaisosType : public Xml::List<TXMLPaisType>
{
public:
    TAVEX_XML_LIST(TXMLPaisosType, TXMLPaisType, pais)
};

// Distinct from UXMLDadesEmpreses::TXMLAccionistaType, whose fields carry other names; the two
// namespaces keep the types apart.
class TXMLAccionistaType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLAccionistaType)
    TAVEX_XML_TEXT(dcnom)
    TAVEX_XML_TEXT(dcplantilla)
    TAVEX_XML_TEXT(dcfacturacio)
    TAVEX_XML_TEXT(dcpercent)
};

// Written under empresa as `distribcapital`, with one `accionista` element per item.
class TXMLDistribcapitalType : public Xml::List<TXMLAccionistaType>
{
public:
    TAVEX_XML_LIST(TXMLDistribcapitalType, TXMLAccionistaType, accionista)
};

// `carrec` is declared here and again in detallcost, as two separate fields of two separate
// classes.
class TXMLContacteType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLContacteType)
    TAVEX_XML_TEXT(contnomcomplet)
    TAVEX_XML_TEXT(contnom)
    TAVEX_XML_TEXT(contcognom1)
    TAVEX_XML_TEXT(contcognom2)
    TAVEX_XML_TEXT(contnif)
    TAVEX_XML_TEXT(contemail)
    TAVEX_XML_TEXT(tipuscont)
    TAVEX_XML_TEXT(representant)
    TAVEX_XML_TEXT(carrec)
};

class TXMLContactesType : public Xml::List<TXMLContacteType>
{
public:
    TAVEX_XML_LIST(TXMLContactesType, TXMLContacteType, contacte)
};

class TXMLAltreajutType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLAltreajutType)
    TAVEX_XML_TEXT(mateixprojaj)
    TAVEX_XML_TEXT(tipusregimaj)
    TAVEX_XML_TEXT(codiexpaj)
    TAVEX_XML_TEXT(titolprojaj)
    TAVEX_XML_TEXT(costprevistaj)
    TAVEX_XML_TEXT(costsubvenaj)
    TAVEX_XML_TEXT(importajutaj)
    TAVEX_XML_TEXT(costcreditaj)
    TAVEX_XML_TEXT(importcreditaj)
    TAVEX_XML_TEXT(ajutequiv)
    TAVEX_XML_TEXT(datasolaj)
    TAVEX_XML_TEXT(dataconcessioaj)
    TAVEX_XML_TEXT(orgatorgantaj)
    TAVEX_XML_TEXT(observacionsaj)
};

class TXMLAltresajutsType : public Xml::List<TXMLAltreajutType>
{
public:
    TAVEX_XML_LIST(TXMLAltresajutsType, TXMLAltreajutType, altreajut)
};

// The deepest level: dades, projecte, empreses, empresa, fases, fase, pressupost, catcon,
// detallscostos, then detallcost.
class TXMLDetallcostType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLDetallcostType)
    TAVEX_XML_TEXT(detallnom)
    TAVEX_XML_TEXT(descdetall)
    TAVEX_XML_TEXT(detallimport)
    TAVEX_XML_TEXT(carrec)
    TAVEX_XML_TEXT(costhora)
    TAVEX_XML_TEXT(hores)
    TAVEX_XML_TEXT(detallact)
};

class TXMLDetallscostosType : public Xml::List<TXMLDetallcostType>
{
public:
    TAVEX_XML_LIST(TXMLDetallscostosType, TXMLDetallcostType, detallcost)
};

// Of the item types, only catcon, fase, empresa and projecte hold child elements, and catcon's
// detallscostos is the lowest list.
class TXMLCatconType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLCatconType)
    TAVEX_XML_TEXT(categoria)
    TAVEX_XML_TEXT(concepte)
    TAVEX_XML_TEXT(pais)
    TAVEX_XML_TEXT(unitats)
    TAVEX_XML_TEXT(costsubvenprevist)
    TAVEX_XML_CHILD(TXMLDetallscostosType, detallscostos)
};

// A list class, unlike the `pressupost` field of empresa, which is a single text.
class TXMLPressupostType : public Xml::List<TXMLCatconType>
{
public:
    TAVEX_XML_LIST(TXMLPressupostType, TXMLCatconType, catcon)
};

// Budgets hang from each phase of each company, not from the project itself.
class TXMLFaseType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLFaseType)
    TAVEX_XML_TEXT(nomfase)
    TAVEX_XML_TEXT(numfase)
    TAVEX_XML_TEXT(anyfase)
    TAVEX_XML_TEXT(incocupacio)
    TAVEX_XML_CHILD(TXMLPressupostType, pressupost)
};

class TXMLFasesType : public Xml::List<TXMLFaseType>
{
public:
    TAVEX_XML_LIST(TXMLFasesType, TXMLFaseType, fase)
};

// The widest node, with 43 text fields followed by four child lists; its `activitat` and
// `pressupost` are plain texts, not the lists of the same name.
class TXMLEmpresaType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLEmpresaType)
    TAVEX_XML_TEXT(tipusparticip)
    TAVEX_XML_TEXT(subtippart)
    TAVEX_XML_TEXT(nom)
    TAVEX_XML_TEXT(nif)
    TAVEX_XML_TEXT(adreca)
    TAVEX_XML_TEXT(cp)
    TAVEX_XML_TEXT(municipi)
    TAVEX_XML_TEXT(comarca)
    TAVEX_XML_TEXT(adrecaproj)
    TAVEX_XML_TEXT(cpproj)
    TAVEX_XML_TEXT(municipiproj)
    TAVEX_XML_TEXT(comarcaproj)
    TAVEX_XML_TEXT(sigla)
    TAVEX_XML_TEXT(tipusempresa)
    TAVEX_XML_TEXT(midaempresa)
    TAVEX_XML_TEXT(email)
    TAVEX_XML_TEXT(telfmobil)
    TAVEX_XML_TEXT(web)
    TAVEX_XML_TEXT(telefon)
    TAVEX_XML_TEXT(fax)
    TAVEX_XML_TEXT(anyfund)
    TAVEX_XML_TEXT(cnae)
    TAVEX_XML_TEXT(activitat)
    TAVEX_XML_TEXT(iae)
    TAVEX_XML_TEXT(altresajutssol)
    TAVEX_XML_TEXT(ajutsminimis)
    TAVEX_XML_TEXT(autoritzacio)
    TAVEX_XML_TEXT(lopd)
    TAVEX_XML_TEXT(notificacions)
    TAVEX_XML_TEXT(darrerextancat)
    TAVEX_XML_TEXT(facturacio)
    TAVEX_XML_TEXT(pressupost)
    TAVEX_XML_TEXT(exportacio)
    TAVEX_XML_TEXT(plantilla)
    TAVEX_XML_TEXT(valoractiu)
    TAVEX_XML_TEXT(despesard)
    TAVEX_XML_TEXT(facturaciointernacional)
    TAVEX_XML_TEXT(departamentinnovacio)
    TAVEX_XML_TEXT(animlucre)
    TAVEX_XML_TEXT(dimensioter)
    TAVEX_XML_TEXT(contractpub)
    TAVEX_XML_TEXT(normambient)
    TAVEX_XML_TEXT(datanormamb)
    TAVEX_XML_CHILD(TXMLDistribcapitalType, distribcapital)
    TAVEX_XML_CHILD(TXMLContactesType, contactes)
    TAVEX_XML_CHILD(TXMLAltresajutsType, altresajuts)
    TAVEX_XML_CHILD(TXMLFasesType, fases)
};

// A project can list several companies, each carrying its own phases and budgets.
class TXMLEmpresesType : public Xml::List<TXMLEmpresaType>
{
public:
    TAVEX_XML_LIST(TXMLEmpresesType, TXMLEmpresaType, empresa)
};

// `costprevist` here is one text for the project; the category breakdown lives in each company's
// phase budgets.
class TXMLProjecteType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLProjecteType)
    TAVEX_XML_TEXT(codiproj)
    TAVEX_XML_TEXT(codipls)
    TAVEX_XML_TEXT(titolproj)
    TAVEX_XML_TEXT(datasol)
    TAVEX_XML_TEXT(nemp)
    TAVEX_XML_TEXT(iniciproj)
    TAVEX_XML_TEXT(fiproj)
    TAVEX_XML_TEXT(tipusproj)
    TAVEX_XML_TEXT(tipussol)
    TAVEX_XML_TEXT(modalitat)
    TAVEX_XML_TEXT(codisic)
    TAVEX_XML_TEXT(ambitestrat)
    TAVEX_XML_TEXT(tecnologia)
    TAVEX_XML_TEXT(importsol)
    TAVEX_XML_TEXT(costprevist)
    TAVEX_XML_TEXT(sap)
    TAVEX_XML_TEXT(cdti)
    TAVEX_XML_TEXT(inicontract)
    TAVEX_XML_TEXT(entcol)
    TAVEX_XML_TEXT(comunitat)
    TAVEX_XML_TEXT(titolprojcast)
    TAVEX_XML_TEXT(breudesc)
    TAVEX_XML_CHILD(TXMLDocsType, docs)
    TAVEX_XML_CHILD(TXMLActivitatsType, activitats)
    TAVEX_XML_CHILD(TXMLPaisosType, paisos)
    TAVEX_XML_CHILD(TXMLEmpresesType, empreses)
};

// The root is itself a list: `dades` holds `projecte` items directly, with no wrapper element
// between them.
class TXMLDadesType : public Xml::List<TXMLProjecteType>
{
public:
    TAVEX_XML_LIST(TXMLDadesType, TXMLProjecteType, projecte)
};

using IXMLDadesType = TXMLDadesType;
using IXMLProjecteType = TXMLProjecteType;
using IXMLDocsType = TXMLDocsType;
using IXMLDocType = TXMLDocType;
using IXMLActivitatsType = TXMLActivitatsType;
using IXMLActivitatType = TXMLActivitatType;
using IXMLPaisosType = TXMLPaisosType;
using IXMLPaisType = TXMLPaisType;
using IXMLEmpresesType = TXMLEmpresesType;
using IXMLEmpresaType = TXMLEmpresaType;
using IXMLDistribcapitalType = TXMLDistribcapitalType;
using IXMLAccionistaType = TXMLAccionistaType;
using IXMLContactesType = TXMLContactesType;
using IXMLContacteType = TXMLContacteType;
using IXMLAltresajutsType = TXMLAltresajutsType;
using IXMLAltreajutType = TXMLAltreajutType;
using IXMLFasesType = TXMLFasesType;
using IXMLFaseType = TXMLFaseType;
using IXMLPressupostType = TXMLPressupostType;
using IXMLCatconType = TXMLCatconType;
using IXMLDetallscostosType = TXMLDetallscostosType;
using IXMLDetallcostType = TXMLDetallcostType;

// The typed view of the document's `dades` root and the entry point for building the tree.
inline TXMLDadesType GetDades(const QDomDocument &document)
{
    return Xml::root<TXMLDadesType>(document, QStringLiteral("dades"));
}

} // namespace UXML2012
