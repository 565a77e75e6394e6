// The printable document of a real application form, built from the shipped page templates.
#include "form/TFMRQTCoop.h"

#include "GridRows.h"
#include "HerramientasJava.h"
#include "PaginasEnPantalla.h"
#include "PdfDibujado.h"
#include "PlantillasPrueba.h"
#include "QStringPrinter.h"
#include "SolicitudValida.h"
#include "SolicitudesPrueba.h"
#include "output/TextoPaginas.h"
#include "core/Amount.h"
#include "core/AppError.h"
#include "core/PayloadEncoding.h"
#include "core/Textos.h"
#include "core/Validadores.h"
#include "core/Windows1252.h"
#include "core/xml/UXMLDadesEmpreses.h"
#include "form/dialogs/TFmem2_5.h"
#include "form/dialogs/TFmem2_6.h"
#include "output/TXMLVEXDOC.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalBlocker>

#include <functional>

namespace {

const QStringList kPlantillas = {
    QStringLiteral("TAVEX19_formulari_pag1.bd"),           QStringLiteral("TAVEX19_formulari_pag2-4.bd"),
    QStringLiteral("TAVEX19_formularimateixes_pag5.bd"),   QStringLiteral("TAVEX19_formulariminimis_pag6.bd"),
    QStringLiteral("TAVEX19_formulariplantillasuperior_pag7.bd"),
};

// The pages by the titles of their templates.
const QString kTitol1 = QStringLiteral("Sol&#183;licitud d&#39;ajut");
const QString kTitol24 = QStringLiteral("Dades de l&#39;empresa, pressupost i pla de finan&#231;ament");
const QString kTitol5 = QStringLiteral("Declaraci&#243; d&#39;altres ajuts");
const QString kTitol6 = QStringLiteral("Declaraci&#243; d&#39;ajuts de minimis");
const QString kTitol7 = QStringLiteral("Mesures per prevenir l&#39;assetjament sexual i per ra&#243; de sexe");

const QString kDadesEnviades = QStringLiteral("<dades codi=\"%1\">a&b</dades>");

QStringList paginas(const TXMLVEXDOC &documento)
{
    QStringList textos;
    for (int i = 0; i < documento.numDocumentos(); ++i)
        textos << documento.documento(i)->texto();
    return textos;
}

QStringList titols(const TXMLVEXDOC &documento)
{
    QStringList resultat;
    for (const QString &pagina : paginas(documento))
        resultat << QRegularExpression(QStringLiteral("<title>(.*)</title>")).match(pagina).captured(1);
    return resultat;
}

// The content of the barcode resource of the first page.
QString contingutCodiBarres(const QString &pagina)
{
    return QRegularExpression(QStringLiteral("codigobarras.jpg</name>\r?\n<content>([^<]*)</content>")).match(pagina).captured(1);
}

class Impresion : public SolicitudesPrueba
{
protected:
    Impresion()
    {
        instalarPlantillas(carpeta);
        carpeta.makeFolder(QStringLiteral("Sol·licituds/") + kNombre);
        crearSolicitud(kNombre, QString(), QStringLiteral("4711"));
        formulario = abrir();
        rellenarSolicitudValida(*formulario);

        InstalarGeneradorXML([this](const TFMRQTCoop &f, const QString &codigo) {
            EXPECT_EQ(&f, formulario);
            return kDadesEnviades.arg(codigo);
        });
        InstalarCodigoBarras({.dibujar =
                                  [this](const QString &texto, QSize tamano) {
                                      textosCodiBarres << texto;
                                      midesCodiBarres << tamano;
                                      QImage imatge(tamano, QImage::Format_RGB32);
                                      imatge.fill(Qt::white);
                                      QPainter(&imatge).fillRect(0, 0, 250, 32, Qt::black);
                                      return imatge;
                                  },
                              .medir = [](const QString &) { return QSize(250, 32); }});
    }

    ~Impresion() override
    {
        InstalarGeneradorXML({});
        InstalarCodigoBarras({});
    }

    template <class T>
    T *control(const char *nom)
    {
        return formulario->findChild<T *>(QString::fromLatin1(nom));
    }

    // Ticks or clears boxes as loading does, without the help windows of their rules.
    void marcar(const char *nom, bool marcada)
    {
        CargandoSolicitud = true;
        const auto carregada = qScopeGuard([] { CargandoSolicitud = false; });
        control<TCheckBoxEx>(nom)->setChecked(marcada);
    }

    void marcarTotesLesPagines()
    {
        marcar("sol2", true);
        marcar("sol4", true);
        marcar("sol4_2", true);
    }

    void adjuntar(const QString &ruta, const QByteArray &contingut)
    {
        QFile fitxer(carpeta.file(QStringLiteral("Sol·licituds/") + kNombre + QStringLiteral("/memoria.pdf")));
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
        fitxer.write(contingut);
        fitxer.close();
        control<TKWEditEx>("ruta")->setText(ruta);
    }

    TFMRQTCoop *formulario = nullptr;
    QStringList textosCodiBarres;
    QList<QSize> midesCodiBarres;
};

TEST_F(Impresion, PagesFollowTheirTickBoxes)
{
    struct Cas
    {
        bool sol2, sol4, sol4_2;
        QStringList titols;
    };
    const Cas casos[] = {
        {false, false, false, {kTitol1, kTitol24}},
        {true, false, false, {kTitol1, kTitol24, kTitol5}},
        {false, true, true, {kTitol1, kTitol24, kTitol6, kTitol7}},
        {true, true, true, {kTitol1, kTitol24, kTitol5, kTitol6, kTitol7}},
    };
    for (const Cas &cas : casos) {
        // A fresh form each time: clearing a declaration box asks before it empties its table.
        formulario = abrir();
        rellenarSolicitudValida(*formulario);
        marcar("sol2", cas.sol2);
        marcar("sol4", cas.sol4);
        marcar("sol4_2", cas.sol4_2);
        EXPECT_EQ(titols(*formulario->GenerarVEXDOC(true, QString())).join(u'|').toStdString(), cas.titols.join(u'|').toStdString());
        EXPECT_EQ(titols(*formulario->GenerarVEXDOC(false, QString())).join(u'|').toStdString(), cas.titols.join(u'|').toStdString());
    }
}

TEST_F(Impresion, EveryPlaceholderOfEveryPageIsFilled)
{
    marcarTotesLesPagines();
    control<TMemoEx>("altres_mesures")->setPlainText(QStringLiteral("Una mesura"));
    fillGrid(*control<TablaGrid>("mem2_6"), {QStringList(11, QStringLiteral("x"))});
    const QRegularExpression marca(QStringLiteral("#[A-Za-z0-9_@]+#"));
    for (const bool borrador : {true, false}) {
        const auto documento = formulario->GenerarVEXDOC(borrador, QString());
        ASSERT_EQ(documento->numDocumentos(), 5);
        for (const QString &pagina : paginas(*documento))
            EXPECT_FALSE(marca.match(pagina).hasMatch()) << marca.match(pagina).captured().toStdString();
    }
}

TEST_F(Impresion, ValuesAreEscapedAndPrintedAsTheyStand)
{
    control<TKWEditEx>("solproject")->setText(QStringLiteral("Q&A <\"Ferros\"> l'Ebre"));
    control<TKWEditEx>("observacions2")->setText(QStringLiteral("vegeu #soldni#"));
    control<TKWEditEx>("dadesdirecc")->setText(QStringLiteral("C/ Major & Cia"));
    const QStringList textos = paginas(*formulario->GenerarVEXDOC(true, QString()));

    EXPECT_TRUE(textos[0].contains(QStringLiteral(">Q&amp;A &lt;&quot;Ferros&quot;&gt; l&apos;Ebre<")));
    EXPECT_TRUE(textos[0].contains(QStringLiteral(">vegeu #soldni#<")));
    EXPECT_TRUE(textos[1].contains(QStringLiteral(">C/ Major &amp; Cia<")));
    // The combo's text, and a box as "S" or "N", never its caption.
    EXPECT_TRUE(textos[0].contains(QStringLiteral(">empresa micro<")));
    const QStringList caselles = {QStringLiteral("sol1"), QStringLiteral("sol2"), QStringLiteral("sol3"), QStringLiteral("sol4"),
                                  QStringLiteral("sol3_2"), QStringLiteral("sol4_2"), QStringLiteral("sol41"), QStringLiteral("sol42"),
                                  QStringLiteral("sol15"), QStringLiteral("sol7"), QStringLiteral("sol8"), QStringLiteral("lopd")};
    int marcades = 0;
    for (const QString &nom : caselles)
        marcades += formulario->findChild<TCheckBoxEx *>(nom)->isChecked();
    EXPECT_GT(marcades, 0);
    EXPECT_EQ(textos[0].count(QStringLiteral("<td class=\"casella\">S</td>")), marcades);
    EXPECT_EQ(textos[0].count(QStringLiteral("<td class=\"casella\">N</td>")), caselles.size() - marcades);
}

TEST_F(Impresion, MemoLinesBecomeParagraphsAndTableRowsRepeat)
{
    marcarTotesLesPagines();
    control<TMemoEx>("memoria")->setPlainText(QStringLiteral("Primera línia\nsegona <línia>\n\nquarta"));
    control<TMemoEx>("altres_mesures")->clear();
    fillGrid(*control<TablaGrid>("dam"), {{QStringLiteral("Torn"), QString(), QStringLiteral("1"), QStringLiteral("1.000,00")},
                                          {QStringLiteral("Fresa"), QString(), QStringLiteral("2"), QStringLiteral("2.000,00")},
                                          {QStringLiteral("Serra & co"), QString(), QStringLiteral("3"), QStringLiteral("3.000,00")}});
    fillGrid(*control<TablaGrid>("daud"), {});
    fillGrid(*control<TablaGrid>("mem2_5"), {QStringList(11, QStringLiteral("ajut 1")), QStringList(11, QStringLiteral("ajut 2"))});
    const QStringList textos = paginas(*formulario->GenerarVEXDOC(true, QString()));

    const QString paragraf = QStringLiteral("<p class=\"memo\"><span class=\"memo\"> %1 </span></p>");
    EXPECT_TRUE(textos[1].contains(paragraf.arg(QStringLiteral("Primera línia")) + paragraf.arg(QStringLiteral("segona &lt;línia&gt;"))
                                   + paragraf.arg(QString()) + paragraf.arg(QStringLiteral("quarta"))));
    EXPECT_TRUE(textos[4].contains(QStringLiteral("<span class=\"memo\"> </span></p>")));

    EXPECT_EQ(textos[1].count(QStringLiteral("<tr><td class=\"dam-g\">")), 3);
    EXPECT_TRUE(textos[1].contains(QStringLiteral(">Serra &amp; co<")));
    EXPECT_TRUE(textos[1].contains(QStringLiteral(">3.000,00<")));
    // An empty table is one empty row.
    EXPECT_EQ(textos[1].count(QStringLiteral("<tr><td class=\"daud-g\"")), 1);
    EXPECT_TRUE(textos[1].contains(QStringLiteral("<tr><td class=\"daud-g\"></td>")));
    EXPECT_EQ(textos[2].count(QStringLiteral(">ajut 2<")), 11);
    // The advisers' table is printed nowhere, nor a table on another table's page.
    EXPECT_FALSE(textos.join(QString()).contains(QStringLiteral("aep_")));
    EXPECT_FALSE(textos[1].contains(QStringLiteral("ajut 1")));
}

// Every page of the document stands between the same CR LF separators, and its own lines end in
// CR LF as well, whichever template it comes from.
TEST_F(Impresion, EveryPageStandsBetweenCrLfSeparators)
{
    marcarTotesLesPagines();
    control<TMemoEx>("memoria")->setPlainText(QStringLiteral("Primera línia\nsegona línia"));
    control<TMemoEx>("altres_mesures")->setPlainText(QStringLiteral("Una mesura"));
    fillGrid(*control<TablaGrid>("mem2_6"), {QStringList(11, QStringLiteral("x"))});
    const QRegularExpression saltSol(QStringLiteral("(?<!\r)\n"));
    const QRegularExpression separador(QStringLiteral("^(\r\n)+$"));
    for (const bool borrador : {true, false}) {
        SCOPED_TRACE(borrador ? "esborrany" : "definitiu");
        const auto documento = formulario->GenerarVEXDOC(borrador, QString());
        ASSERT_EQ(documento->numDocumentos(), 5);
        const QString xml = documento->componerXML();

        // What stands before each page, after the last one, and the pages' own line ends.
        QStringList separadors;
        int despres = xml.indexOf(QStringLiteral("<vexdoc>\r\n")) + 10;
        for (int i = 0; i < documento->numDocumentos(); ++i) {
            const int inici = xml.indexOf(QStringLiteral("<vexpag>"), despres);
            ASSERT_GE(inici, 0);
            separadors << xml.mid(despres, inici - despres);
            despres = xml.indexOf(QStringLiteral("</vexpag>"), inici) + 9;
            EXPECT_FALSE(xml.mid(inici, despres - inici).contains(saltSol)) << "page " << i + 1;
        }
        separadors << xml.mid(despres, xml.indexOf(QStringLiteral("<procedure>"), despres) - despres);

        for (int i = 0; i < separadors.size(); ++i)
            EXPECT_TRUE(separador.match(separadors[i]).hasMatch()) << "before page " << i + 1 << ": " << separadors[i].toUtf8().toHex().toStdString();
        // Between any two pages stands the same run of CR LF.
        for (int i = 1; i + 1 < separadors.size(); ++i)
            EXPECT_EQ(separadors[i].toStdString(), separadors[1].toStdString()) << "before page " << i + 1;
    }
}

TEST_F(Impresion, MinimisPageIsLeftOutWithoutItsBoxEvenWithRows)
{
    marcar("sol4", false);
    fillGrid(*control<TablaGrid>("mem2_6"), {QStringList(11, QStringLiteral("minimis"))});
    const auto documento = formulario->GenerarVEXDOC(false, QString());
    EXPECT_FALSE(titols(*documento).contains(kTitol6));
    EXPECT_FALSE(paginas(*documento).join(QString()).contains(QStringLiteral("minimis<")));
}

TEST_F(Impresion, DraftFinalAndFinalWithoutBarcodeDiffer)
{
    adjuntar(QStringLiteral("memoria.pdf"), QByteArrayLiteral("%PDF-1.4 informe"));
    const QString plantillaCodiBarres = contingutCodiBarres(paginas(*formulario->GenerarVEXDOC(true, QString()))[0]);
    ASSERT_FALSE(plantillaCodiBarres.isEmpty());

    struct Cas
    {
        const char *nom;
        bool borrador;
        const char *codi;
        bool senseBarres;
        const char *codiImpres; // nullptr: none
        bool dades;
        bool codiBarres;
        bool informe;
    };
    const Cas casos[] = {
        {"esborrany", true, "", false, nullptr, false, false, false},
        {"definitiu", false, "", false, "TAVEX 4711", true, true, true},
        {"definitiu amb codi donat", false, "999", false, "TAVEX 999", true, true, true},
        {"definitiu sense codi en línia", false, "", true, "TAVEX 4711", true, false, false},
    };
    for (const Cas &cas : casos) {
        SCOPED_TRACE(cas.nom);
        textosCodiBarres.clear();
        midesCodiBarres.clear();
        const auto documento = cas.senseBarres ? formulario->GenerarVEXDOCSinBarras(cas.borrador, QString::fromLatin1(cas.codi))
                                               : formulario->GenerarVEXDOC(cas.borrador, QString::fromLatin1(cas.codi));
        const QString primera = paginas(*documento)[0];

        EXPECT_EQ(primera.contains(QStringLiteral(".buttonimprimir{display:none;")), cas.borrador);
        if (cas.codiImpres)
            EXPECT_TRUE(primera.contains(QStringLiteral(">") + QString::fromLatin1(cas.codiImpres) + QStringLiteral("<")));
        EXPECT_FALSE(cas.borrador && primera.contains(QStringLiteral("TAVEX")));
        EXPECT_EQ(primera.contains(QStringLiteral("<dades></dades>")), !cas.dades);
        if (cas.dades)
            EXPECT_TRUE(primera.contains(QStringLiteral("<dades>&lt;dades codi=&quot;4711&quot;&gt;a&amp;b&lt;/dades&gt;</dades>")));

        const QString codiBarres = contingutCodiBarres(primera);
        EXPECT_EQ(codiBarres != plantillaCodiBarres, cas.codiBarres);
        if (cas.codiBarres) {
            EXPECT_EQ(textosCodiBarres, QStringList{QStringLiteral("TAV19-4711")});
            // Drawn at the printed size, not drawn at the form's and widened.
            EXPECT_EQ(midesCodiBarres, QList<QSize>{QSize(300, 37)});
            const QImage imatge = QImage::fromData(DecodificarBase64(codiBarres), "JPG");
            EXPECT_EQ(imatge.size(), QSize(300, 37));
            EXPECT_LT(qGray(imatge.pixel(10, 10)), 64);
            EXPECT_GT(qGray(imatge.pixel(290, 10)), 192);
        }

        ASSERT_EQ(documento->numAnexos(), cas.informe ? 1 : 0);
        if (cas.informe) {
            EXPECT_EQ(documento->anexo(0)->nombre(), QStringLiteral("memoria.pdf"));
            EXPECT_EQ(DescomprimirTexto(DecodificarBase64(documento->anexo(0)->datos())), QByteArrayLiteral("%PDF-1.4 informe"));
        }
    }
}

TEST_F(Impresion, ReportIsTakenFromTheApplicationFolderOnly)
{
    adjuntar(QStringLiteral("../../memoria.pdf"), QByteArrayLiteral("informe"));
    const auto documento = formulario->GenerarVEXDOC(false, QString());
    ASSERT_EQ(documento->numAnexos(), 1);
    EXPECT_EQ(documento->anexo(0)->nombre(), QStringLiteral("memoria.pdf"));

    control<TKWEditEx>("ruta")->setText(QStringLiteral("absent.pdf"));
    EXPECT_THROW(formulario->GenerarVEXDOC(false, QString()), EAppError);
    // The draft carries no report, so it does not need it.
    EXPECT_NO_THROW(formulario->GenerarVEXDOC(true, QString()));
}

TEST_F(Impresion, FinalDocumentNeedsTheDataAndTheBarcode)
{
    InstalarCodigoBarras({});
    EXPECT_NO_THROW(formulario->GenerarVEXDOCSinBarras(false, QString()));
    try {
        formulario->GenerarVEXDOC(false, QString());
        ADD_FAILURE() << "no error";
    } catch (const EAppError &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("codi de barres"))) << error.message().toStdString();
    }

    InstalarGeneradorXML({});
    for (const bool senseBarres : {false, true}) {
        try {
            senseBarres ? formulario->GenerarVEXDOCSinBarras(false, QString()) : formulario->GenerarVEXDOC(false, QString());
            ADD_FAILURE() << "no error";
        } catch (const EAppError &error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("dades de la sol·licitud"))) << error.message().toStdString();
        }
    }
    EXPECT_EQ(formulario->GenerarVEXDOC(true, QString())->numDocumentos(), 2);
}

TEST_F(Impresion, AMissingTemplateIsNamed)
{
    ASSERT_TRUE(QFile::remove(carpeta.file(QStringLiteral("Plantillas/TAVEX19_formulariminimis_pag6.bd"))));
    try {
        formulario->GenerarVEXDOC(true, QString());
        ADD_FAILURE() << "no error";
    } catch (const EAppError &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("TAVEX19_formulariminimis_pag6.bd"))) << error.message().toStdString();
    }
    // Nothing deciphered is left beside the templates.
    EXPECT_EQ(QDir(carpeta.file(QStringLiteral("Plantillas"))).entryList(QDir::Files).size(), kPlantillas.size() - 1);
}

TEST_F(Impresion, CellsThatDoNotApplyToTheProjectTypeAreGrey)
{
    const auto estil = [&](const char *regla) {
        return paginas(*formulario->GenerarVEXDOC(true, QString()))[1].contains(QString::fromLatin1(regla));
    };
    formulario->TipologiaActual = QStringLiteral("Creació ocupació");
    EXPECT_TRUE(estil(".pre1-g{background-color:#EFEFEF;"));
    EXPECT_TRUE(estil(".dam-g{background-color:#EFEFEF;"));
    EXPECT_TRUE(estil(".fpropi1-g{background-color:#EFEFEF;"));
    EXPECT_TRUE(estil(".pre2-g{background-color:#FFFFFF;"));

    formulario->TipologiaActual = QStringLiteral("Projectes estratègics ");
    EXPECT_TRUE(estil(".fpropi1-g{background-color:#FFFFFF;"));
    EXPECT_TRUE(estil(".pre2-g{background-color:#EFEFEF;"));
    EXPECT_TRUE(estil(".pre1-g{background-color:#FFFFFF;"));
}

// Undoes the numeric character references the page templates are written with.
QString sinReferencias(QString texto)
{
    const QRegularExpression referencia(QStringLiteral("&#(\\d+);"));
    for (QRegularExpressionMatch m = referencia.match(texto); m.hasMatch(); m = referencia.match(texto))
        texto.replace(m.capturedStart(), m.capturedLength(), QChar(m.captured(1).toInt()));
    return texto;
}

// The salary costs and the intangible assets are labelled with what they hold, on screen and on the
// printed page alike, within a section that names them too; their names in messages do not change.
TEST_F(Impresion, BudgetAmountsAreLabelledWithWhatTheyHold)
{
    struct Cas
    {
        const char *campo;
        QString rotulo;
        QString seccion;
        QString nombreEnMensajes;
    };
    const QString salarial = QStringLiteral("Desglossament del cost salarial dels llocs de treball nets creats");
    const QString actius = QStringLiteral("Desglossament dels actius fixos");
    const Cas casos[] = {
        {"da1", QStringLiteral("Despeses de personal no desafavorits (€)"), salarial, QStringLiteral("Despeses d'actius materials")},
        {"da2", QStringLiteral("Despeses de personal desafavorits (€)"), salarial, QStringLiteral("despeses d'actius immaterials o intangibles")},
        {"inv1", QStringLiteral("Maquinària productiva (€)"), actius, QStringLiteral("maquinària productiva")},
        {"inv2", QStringLiteral("Actius immaterials o intangibles (€)"), actius, QStringLiteral("instal·lacions")},
    };
    const QString impresa = paginas(*formulario->GenerarVEXDOC(true, QString()))[1];
    for (const Cas &cas : casos) {
        SCOPED_TRACE(cas.campo);
        auto *campo = control<TKWEditEx>(cas.campo);
        mostrarPaginaDe(campo);
        EXPECT_EQ(rotuloAlLado(campo), cas.rotulo);
        EXPECT_EQ(seccionDe(campo), cas.seccion);
        EXPECT_EQ(campo->NombreCampo(), cas.nombreEnMensajes);

        // On paper: the label cell just before the value's cell, and the last section title above it.
        const int valor = impresa.indexOf(QStringLiteral("<td class=\"%1-g\"").arg(QString::fromLatin1(cas.campo)));
        ASSERT_GE(valor, 0);
        const QString antes = impresa.left(valor);
        const QRegularExpression etiqueta(QStringLiteral("<td class=\"et\"[^>]*>([^<]*)</td>$"));
        const QRegularExpression titol(QStringLiteral("<div class=\"titol\">([^<]*)</div>"));
        EXPECT_EQ(sinReferencias(etiqueta.match(antes).captured(1)), cas.rotulo);
        EXPECT_EQ(sinReferencias(titol.match(antes, antes.lastIndexOf(QStringLiteral("<div class=\"titol\">"))).captured(1)), cas.seccion);
    }
}

// The draft and the final document through the real converter tools: valid PDFs that hold the
// filled pages, the final one its code (its barcode picture is used without a notice).
TEST_F(Impresion, DocumentsConvertToReadablePdfs)
{
    marcarTotesLesPagines();
    control<TKWEditEx>("solproject")->setText(QStringLiteral("Ferros & Acers de l'Ebre"));
    control<TMemoEx>("memoria")->setPlainText(QStringLiteral("Línia u del resum\nLínia dos del resum"));
    fillGrid(*control<TablaGrid>("dam"), {{QStringLiteral("Torn CNC"), QString(), QStringLiteral("1"), QStringLiteral("48.500,00")}});

    const QString java = instalarHerramientasJava(carpeta.path());
    const QString carpetaPdf = carpeta.makeFolder(QStringLiteral("PDF"));

    for (const bool borrador : {true, false}) {
        SCOPED_TRACE(borrador ? "esborrany" : "definitiu");
        const QString pdf = carpetaPdf + (borrador ? QStringLiteral("/Esborrany_prova.pdf") : QStringLiteral("/prova.pdf"));
        const QString codi = borrador ? QString() : QStringLiteral("TAVEX 4711");
        QStringList avisos;
        formulario->GenerarVEXDOC(borrador, QString())
            ->convertirPDF(QStringLiteral(TAVEX_JAVA), java, pdf, codi, [&](const QString &avis) { avisos << avis; });
        EXPECT_TRUE(avisos.isEmpty()) << avisos.join(u'\n').toStdString();

        QProcess qpdf;
        qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
        ASSERT_TRUE(qpdf.waitForFinished(60000));
        EXPECT_EQ(qpdf.exitCode(), 0) << qpdf.readAllStandardOutput().toStdString();
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished(60000));
        const QString contingut = QString::fromUtf8(text.readAllStandardOutput());
        for (const QString &esperat : {QStringLiteral("Sol·licitud d'ajut"), QStringLiteral("Ferros & Acers de l'Ebre"),
                                       QStringLiteral("Línia dos del resum"), QStringLiteral("Torn CNC"), QStringLiteral("48.500,00"),
                                       QStringLiteral("Declaració d'ajuts de minimis"), QStringLiteral("Durada (anys)")})
            EXPECT_TRUE(contingut.contains(esperat)) << esperat.toStdString();
        EXPECT_FALSE(contingut.contains(QRegularExpression(QStringLiteral("#\\w+#"))));
        EXPECT_EQ(contingut.contains(QStringLiteral("Codi de la sol·licitud: TAVEX 4711")), !borrador);
    }
}

// The values of one printing: texts as long as their fields and row editors take, each of one word
// or of words with blanks, or ordinary ones; amounts with as many digits as their fields take, or
// ordinary ones. Each value begins with a number of its own, so that it can be found on paper.
class ValoresImpresos
{
public:
    enum Forma { Ordinaria, SinBlancos, ConBlancos };

    explicit ValoresImpresos(Forma forma)
        : m_forma(forma)
    {}

    // A text of at most `longitud` characters (0: a field filled from a list, as long as its
    // longest entry may be).
    QString texto(int longitud)
    {
        longitud = longitud > 0 ? longitud : 40;
        QString valor = QString::number(m_siguiente++);
        if (m_forma == Ordinaria)
            return (valor + QStringLiteral(" Acers del Vallès")).left(longitud);
        while (valor.size() < longitud)
            valor += m_forma == ConBlancos && valor.size() % 10 == 9 ? u' ' : u'W';
        return valor.size() > longitud ? QString(longitud, u'W') : valor;
    }

    // An amount of a field that takes `longitud` characters (0: the largest amount).
    QString importe(int longitud)
    {
        const int numero = m_siguiente++;
        if (m_forma == Ordinaria)
            return Amount::format(numero * 1000 + 50);
        QString cifras = QString::number(longitud > 0 ? Amount::parse(ImporteMaximo(longitud)) : Amount::kMaxCents);
        if (cifras.size() >= 6) // the number after a first 9, in the whole part
            cifras.replace(1, 3, QString::number(numero));
        return Amount::format(cifras.toLongLong());
    }

    static QString fecha() { return QStringLiteral("31/12/2019"); }

private:
    Forma m_forma;
    int m_siguiente = 100;
};

// Every field and table row of every printed page filled with values of one form, without the
// form's rules (the code fields keep the code, the report field names no report). Gives the values
// as the fields hold them.
QStringList rellenarImpresion(TFMRQTCoop &formulario, ValoresImpresos &valores)
{
    QStringList puestos;
    for (const Catalogo::Elemento &e : Catalogo::elementos()) {
        const QString nombre = QString::fromUtf8(e.nombre);
        if (e.tipo == Catalogo::Tipo::Edit && !nombre.startsWith(QStringLiteral("codVORIK_S_")) && nombre != QStringLiteral("ruta")) {
            auto *campo = formulario.findChild<TKWEditEx *>(nombre);
            const QSignalBlocker sinReglas(campo);
            campo->setText(Catalogo::esImporte(e) ? valores.importe(e.maximo) : valores.texto(e.maximo));
            puestos << campo->text();
        } else if (e.tipo == Catalogo::Tipo::Memo) {
            auto *memo = formulario.findChild<TMemoEx *>(nombre);
            const QSignalBlocker sinReglas(memo);
            memo->setPlainText(valores.texto(e.maximo));
            puestos << memo->toPlainText();
        } else if (e.tipo == Catalogo::Tipo::Combo) {
            auto *combo = formulario.findChild<TComboBoxExt *>(nombre);
            const QSignalBlocker sinReglas(combo);
            for (int i = 0; i < combo->count(); ++i) {
                if (combo->itemText(i).size() > combo->currentText().size())
                    combo->setCurrentIndex(i);
            }
            puestos << combo->currentText();
        }
    }

    // The row editors' limits, column by column.
    using Columna = std::function<QString()>;
    const auto texto = [&](int longitud) -> Columna { return [&valores, longitud] { return valores.texto(longitud); }; };
    const auto importe = [&](int longitud) -> Columna { return [&valores, longitud] { return valores.importe(longitud); }; };
    const Columna buida = [] { return QString(); };
    const Columna fecha = &ValoresImpresos::fecha;
    const auto declaracion = [&](const std::vector<CampoFila> &campos) {
        QList<Columna> columnas(11, buida);
        for (const CampoFila &campo : campos) {
            const bool esFecha = QByteArray(campo.nombre).startsWith("data");
            columnas[campo.columna] = campo.tipo == CampoFila::Importe ? importe(campo.longitud)
                                    : campo.tipo == CampoFila::Oculto  ? buida
                                    : esFecha                          ? fecha
                                                                       : texto(campo.longitud);
        }
        return columnas;
    };
    const QList<std::pair<const char *, QList<Columna>>> tablas = {
        {"GridCapital", {texto(60), importe(8), importe(15), importe(6)}},
        {"dam", {texto(100), buida, importe(7), importe(13)}},
        {"dai", {texto(100), buida, importe(7), importe(13)}},
        {"deq", {texto(100), buida, importe(7), importe(13)}},
        {"daud", {texto(100), importe(13)}},
        {"dalt", {texto(100), importe(13)}},
        {"dest", {texto(100), importe(13)}},
        {"b5", {texto(45), texto(35), importe(7), importe(6), importe(10)}},
        {"a1", {texto(80), buida, importe(7), importe(13)}},
        {"mem2_5", declaracion(TFmem2_5::Campos())},
        {"mem2_6", declaracion(TFmem2_6::Campos())},
    };
    for (const auto &[nombre, columnas] : tablas) {
        QStringList fila;
        for (const Columna &columna : columnas)
            fila << columna();
        fillGrid(*formulario.findChild<TablaGrid *>(QString::fromLatin1(nombre)), {fila});
        puestos << fila;
    }
    return puestos;
}

bool solapan(const QRectF &a, const QRectF &b)
{
    const QRectF comun = a & b;
    return comun.width() > 0.5 && comun.height() > 0.5;
}

// Every value a field or a row editor accepts, at its longest, prints whole inside its own cell:
// a word too long for its cell is broken within it, no text runs over another cell, a label or
// the page's edge, and every table keeps within its page. Ordinary values keep their words whole.
// The PDF's text layer still holds what the converter clips, so the drawn pages are read as well.
TEST_F(Impresion, EveryAcceptedValuePrintsWholeInsideItsCell)
{
    const QString java = instalarHerramientasJava(carpeta.path());
    const QString carpetaPdf = carpeta.makeFolder(QStringLiteral("PDF"));
    struct Cas
    {
        const char *nom;
        ValoresImpresos::Forma forma;
    };
    const Cas casos[] = {
        {"valors ordinaris", ValoresImpresos::Ordinaria},
        {"paraules sense blancs", ValoresImpresos::SinBlancos},
        {"paraules amb blancs", ValoresImpresos::ConBlancos},
    };
    for (const Cas &cas : casos) {
        SCOPED_TRACE(cas.nom);
        formulario = abrir();
        marcarTotesLesPagines();
        ValoresImpresos valores(cas.forma);
        const QStringList puestos = rellenarImpresion(*formulario, valores);

        const auto documento = formulario->GenerarVEXDOC(false, QString());
        const QString html = paginas(*documento).join(QString());
        const QString pdf = carpetaPdf + QStringLiteral("/prova.pdf");
        documento->convertirPDF(QStringLiteral(TAVEX_JAVA), java, pdf, QStringLiteral("TAVEX 4711"), [](const QString &) {});
        const QList<PaginaPdf> pagines = leerPdf(pdf, carpetaPdf);
        ASSERT_FALSE(pagines.isEmpty());

        const auto [text, origen] = textoSeguido(pagines);

        int impresos = 0;
        for (const QString &valor : puestos) {
            // A field no page prints, or one too short to hold its number: only the words' overlap
            // below tells of it.
            if (valor.size() < 4 || !html.contains(EscaparXML(valor)))
                continue;
            ++impresos;
            SCOPED_TRACE(valor.toStdString());
            QString seguit = valor;
            seguit.remove(u' ');
            const qsizetype inici = text.indexOf(seguit);
            if (inici < 0) {
                ADD_FAILURE() << "not whole";
                continue;
            }
            if (cas.forma == ValoresImpresos::Ordinaria) {
                // Each of its words is a word on paper, not broken.
                for (const QString &paraula : valor.split(u' ', Qt::SkipEmptyParts)) {
                    const auto &[p, w] = origen[text.indexOf(paraula, inici)];
                    EXPECT_EQ(pagines[p].palabras[w].texto.toStdString(), paraula.toStdString());
                }
            }
            for (qsizetype i = inici; i < inici + seguit.size(); ++i) {
                if (i > inici && origen[i] == origen[i - 1])
                    continue;
                const PaginaPdf &pagina = pagines[origen[i].first];
                const PalabraPdf &paraula = pagina.palabras[origen[i].second];
                SCOPED_TRACE(paraula.texto.toStdString());
                EXPECT_TRUE(contenido(pagina).contains(paraula.caja)) << "past the page's edge, page " << origen[i].first + 1;
                EXPECT_TRUE(pagina.dibujada(paraula.caja)) << "not drawn, page " << origen[i].first + 1;
                EXPECT_FALSE(pagina.cruzaLinea(paraula.caja)) << "across a cell's border, page " << origen[i].first + 1;
            }
        }
        EXPECT_GT(impresos, 150);

        for (int p = 0; p < pagines.size(); ++p) {
            const QList<PalabraPdf> &paraules = pagines[p].palabras;
            for (int a = 0; a < paraules.size(); ++a) {
                for (int b = a + 1; b < paraules.size(); ++b)
                    EXPECT_FALSE(solapan(paraules[a].caja, paraules[b].caja))
                        << "page " << p + 1 << ": " << paraules[a].texto.toStdString() << " over " << paraules[b].texto.toStdString();
            }
        }
    }
}


// A word too long for a line of its cell, as with overflow-wrap: break-word: it starts a line of
// its own and is broken only where a whole line is full, and the next long word does not go on
// from where it ended. Each cell kind of the pages: a field's cell, a memo's paragraph, a table's
// wide column and a declaration table's narrow one.
TEST_F(Impresion, ALongWordStartsItsOwnLineAndBreaksOnlyWhereALineIsFull)
{
    const QString java = instalarHerramientasJava(carpeta.path());
    const QString carpetaPdf = carpeta.makeFolder(QStringLiteral("PDF"));
    marcarTotesLesPagines();

    // Three words of `longitud` characters, each beginning with its own letter and number.
    const auto paraules = [](char lletra, int longitud) {
        QStringList resultat;
        for (int i = 1; i <= 3; ++i) {
            QString paraula = QLatin1Char(lletra) + QString::number(i);
            while (paraula.size() < longitud)
                paraula += paraula.size() % 2 ? u'W' : u'M';
            resultat << paraula;
        }
        return resultat;
    };
    struct Cas
    {
        const char *nom;
        QStringList paraules;
    };
    const Cas casos[] = {
        {"camp solnombre", paraules('N', 40)},
        {"memo memoria", paraules('R', 110)},
        {"taula dam", paraules('D', 90)},
        {"declaracio mem2_5", paraules('O', 16)},
    };
    {
        auto *nom = control<TKWEditEx>("solnombre");
        const QSignalBlocker sinReglas(nom);
        nom->setText(casos[0].paraules.join(u' '));
    }
    control<TMemoEx>("memoria")->setPlainText(casos[1].paraules.join(u' '));
    fillGrid(*control<TablaGrid>("dam"), {{casos[2].paraules.join(u' '), QString(), QStringLiteral("1"), QStringLiteral("1,00")}});
    QStringList declaracio(11, QStringLiteral("x"));
    declaracio[0] = casos[3].paraules.join(u' ');
    fillGrid(*control<TablaGrid>("mem2_5"), {declaracio});

    const QString pdf = carpetaPdf + QStringLiteral("/Esborrany_prova.pdf");
    formulario->GenerarVEXDOC(true, QString())->convertirPDF(QStringLiteral(TAVEX_JAVA), java, pdf, QString(), [](const QString &) {});
    const QList<PaginaPdf> pagines = leerPdf(pdf, carpetaPdf);
    const auto [text, origen] = textoSeguido(pagines);

    for (const Cas &cas : casos) {
        SCOPED_TRACE(cas.nom);
        const qsizetype inici = text.indexOf(cas.paraules.join(QString()));
        ASSERT_GE(inici, 0) << "not whole";
        // Each word's lines on paper, as the characters of the word on each line; a line is the
        // page and the top of the drawn word.
        QList<QStringList> liniesDe;
        QList<std::pair<int, int>> primera, darrera;
        qsizetype i = inici;
        int mesLlarga = 0;
        for (const QString &paraula : cas.paraules) {
            QStringList linies;
            std::pair<int, int> anterior{-1, -1};
            for (const QChar c : paraula) {
                const auto &[p, w] = origen[i++];
                const std::pair<int, int> linia{p, qRound(pagines[p].palabras[w].caja.top())};
                if (linia != anterior)
                    linies << QString();
                linies.last() += c;
                if (anterior.first < 0)
                    primera << linia;
                anterior = linia;
                mesLlarga = std::max(mesLlarga, int(linies.last().size()));
            }
            darrera << anterior;
            liniesDe << linies;
        }
        for (int p = 0; p < cas.paraules.size(); ++p) {
            SCOPED_TRACE(liniesDe[p].join(u'/').toStdString());
            EXPECT_GT(liniesDe[p].size(), 1) << "the word fits a line: the case shows nothing";
            if (p > 0) {
                EXPECT_NE(primera[p], darrera[p - 1]) << "begins on the line where the word before it ends";
            }
            for (int l = 0; l + 1 < liniesDe[p].size(); ++l)
                EXPECT_GE(liniesDe[p][l].size(), mesLlarga - 2) << "broken before its line is full, line " << l + 1;
        }
    }
}


// A company from across Europe, as the company data service answers for it.
const QByteArray kEmpresaEuropea = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<empreses><empresa><nif>B12345678</nif><nom>Construccions Ionuț Popescu, S.L.</nom><municipi>Barcelona</municipi>"
    "<dadeseco><exercici><any>2018</any><plantilla>12</plantilla><facturacio>1000</facturacio><actiu>500</actiu><distribcap>"
    "<accionista><anom>Łukasz Nowak</anom><aplant>5</aplant><afact>1000</afact><apercent>50</apercent></accionista>"
    "<accionista><anom>Ionuț Popescu</anom><aplant>3</aplant><afact>2500</afact><apercent>50</apercent></accionista>"
    "</distribcap></exercici></dadeseco></empresa></empreses>\n").toUtf8();

// Texts that came in without the typing filter, from the company data reply and from a stored
// file, holding characters outside Windows-1252: the pages of the document for the agency and of
// the draft and final PDFs carry them as the form shows them, never as "?".
TEST_F(Impresion, TextOutsideWindows1252IsPrintedAndSentAsTheFormShowsIt)
{
    control<TKWEditEx>("observacions2")->setText(QStringLiteral("Łódź"));
    formulario->GuardarSolicitud();
    formulario = abrir();
    formulario->CargarDatosEmpresa(UXMLDadesEmpreses::CargaEmpresesDeTexto(kEmpresaEuropea));
    const TablaGrid &capital = *control<TablaGrid>("GridCapital");
    const QStringList mostrats = {control<TKWEditEx>("solemp")->text(), control<TKWEditEx>("observacions2")->text(), capital.Cell(0, 1),
                                  capital.Cell(0, 2)};
    ASSERT_EQ(mostrats.mid(1), (QStringList{QStringLiteral("Łódź"), QStringLiteral("Łukasz Nowak"), QStringLiteral("Ionuț Popescu")}));
    ASSERT_FALSE(Windows1252::canEncode(mostrats[0])) << mostrats[0].toStdString();

    const QString java = instalarHerramientasJava(carpeta.path());
    const QString carpetaPdf = carpeta.makeFolder(QStringLiteral("PDF"));
    for (const bool borrador : {true, false}) {
        SCOPED_TRACE(borrador ? "esborrany" : "definitiu");
        const auto documento = formulario->GenerarVEXDOC(borrador, QString());
        const QString enviat = textoDePaginas(Windows1252::decode(documento->codificarXML(TXMLVEXDOC::Plano)));
        const QString pdf = carpetaPdf + QStringLiteral("/prova.pdf");
        documento->convertirPDF(QStringLiteral(TAVEX_JAVA), java, pdf, borrador ? QString() : QStringLiteral("TAVEX 4711"),
                                [](const QString &) {});
        const QString imprimit = textoSeguido(leerPdf(pdf, carpetaPdf)).texto;
        for (const QString &mostrat : mostrats) {
            EXPECT_TRUE(enviat.contains(mostrat)) << "sent: " << mostrat.toStdString();
            EXPECT_TRUE(imprimit.contains(QString(mostrat).remove(u' '))) << "printed: " << mostrat.toStdString();
        }
    }
}


// A character that none of the pages' fonts has would print as nothing: before anything is printed
// or sent, the user is told which field, or which table and row, holds it. A field the pages do
// not print holds what it likes.
TEST_F(Impresion, ACharacterThePagesCannotDrawIsNamedWithItsField)
{
    instalarHerramientasJava(carpeta.path());
    struct Cas
    {
        const char *nom;
        std::function<void(TFMRQTCoop &)> posar;
        QString missatge; // empty: printed
    };
    const auto editar = [](const char *camp, const QString &valor) {
        return [camp, valor](TFMRQTCoop &f) { f.findChild<TKWEditEx *>(QString::fromLatin1(camp))->setText(valor); };
    };
    const QString canvieLo = QStringLiteral(", que no es pot imprimir. Canviï'l abans de generar o enviar la sol·licitud.");
    const Cas casos[] = {
        {"camp", editar("solemp", QStringLiteral("Construccions 東京, S.L.")),
         QStringLiteral("El camp \"nom de l'empresa\" conté el caràcter \"東\" (U+6771)") + canvieLo},
        {"memo", [](TFMRQTCoop &f) { f.findChild<TMemoEx *>(QStringLiteral("memoria"))->setPlainText(QStringLiteral("Línia u\nLínia 中")); },
         QStringLiteral("El camp \"breu resum del projecte\" conté el caràcter \"中\" (U+4E2D)") + canvieLo},
        {"taula",
         [](TFMRQTCoop &f) {
             fillGrid(*f.findChild<TablaGrid *>(QStringLiteral("GridCapital")),
                      {{QStringLiteral("Łukasz Nowak"), QStringLiteral("1,00"), QStringLiteral("1,00"), QStringLiteral("50,00")},
                       {QStringLiteral("李 Wei"), QStringLiteral("1,00"), QStringLiteral("1,00"), QStringLiteral("50,00")}});
         },
         QStringLiteral("La fila 2 de la taula \"Distribució del capital\" conté el caràcter \"李\" (U+674E)") + canvieLo},
        {"caràcters que la lletra té", editar("solemp", QStringLiteral("Ionuț Łódź Ελλάδα Україна 😀")), QString()},
        {"camp que no s'imprimeix", editar("codi_sic_xml", QStringLiteral("東京")), QString()},
    };
    for (const Cas &cas : casos) {
        SCOPED_TRACE(cas.nom);
        formulario = abrir();
        rellenarSolicitudValida(*formulario);
        cas.posar(*formulario);
        for (const bool borrador : {true, false}) {
            SCOPED_TRACE(borrador ? "esborrany" : "definitiu");
            try {
                formulario->GenerarVEXDOC(borrador, QString());
                EXPECT_TRUE(cas.missatge.isEmpty()) << "no error";
            } catch (const EAppError &error) {
                EXPECT_EQ(error.message().toStdString(), cas.missatge.toStdString());
            }
        }
    }
}

// Validation lists each field and table row the pages cannot draw, on its control, so that the
// user knows before asking the agency for a code or printing; a valid application lists nothing.
TEST_F(Impresion, ValidationListsWhatThePagesCannotDraw)
{
    instalarHerramientasJava(carpeta.path());
    // The entries of characters, whatever the changed table makes the other rules say.
    const auto validar = [this] {
        entorno.Limpiar();
        formulario->ValidarSolicitud();
        QList<FakeEntornoSolicitud::Entrada> entrades;
        for (const FakeEntornoSolicitud::Entrada &entrada : entorno.entradas) {
            if (entrada.mensaje.contains(QStringLiteral(" el caràcter ")))
                entrades << entrada;
        }
        return entrades;
    };
    entorno.Limpiar();
    formulario->ValidarSolicitud();
    EXPECT_TRUE(entorno.entradas.isEmpty());

    control<TKWEditEx>("solemp")->setText(QStringLiteral("Construccions 東京, S.L."));
    fillGrid(*control<TablaGrid>("GridCapital"),
             {{QStringLiteral("Łukasz Nowak"), QStringLiteral("1,00"), QStringLiteral("1,00"), QStringLiteral("50,00")},
              {QStringLiteral("李 Wei"), QStringLiteral("1,00"), QStringLiteral("1,00"), QStringLiteral("50,00")}});
    const QString canvieLo = QStringLiteral(", que no es pot imprimir. Canviï'l abans de generar o enviar la sol·licitud.");
    const QList<FakeEntornoSolicitud::Entrada> esperades = {
        {kNombre, QStringLiteral("El camp \"nom de l'empresa\" conté el caràcter \"東\" (U+6771)") + canvieLo, QStringLiteral("solemp")},
        // The company's name on its own page follows it; that field goes by its printed label.
        {kNombre, QStringLiteral("El camp \"Nom o raó social\" conté el caràcter \"東\" (U+6771)") + canvieLo, QStringLiteral("dadesnom")},
        {kNombre, QStringLiteral("La fila 2 de la taula \"Distribució del capital\" conté el caràcter \"李\" (U+674E)") + canvieLo,
         QStringLiteral("GridCapital")},
    };
    EXPECT_EQ(validar(), esperades);
}

} // namespace
