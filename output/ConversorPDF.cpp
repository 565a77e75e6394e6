/*
 * Turns a document into one PDF through three outside Java steps and checks the outcome of each.
 * convertir clears the exchange folder and writes each page as Windows-1252 XML. It lists the
 * pages in an exchange file for the page converter, runs the merger on the page PDFs, then fills
 * the header templates with the code and runs the post-processor that writes the output. Every
 * temporary path comes from temporal, so the names depend on the output's base name. A
 * ListaBorrado deletes them when convertir leaves, whether it returns or throws. Failed steps
 * become EAppError through fallo.
 */
#include "output/ConversorPDF.h"

#include "core/AppError.h"
#include "core/FileIO.h"
#include "core/Procesos.h"
#include "core/Sistema.h"
#include "core/Textos.h"
#include "core/Windows1252.h"
#include "core/xml/UxmlComApp.h"
#include "output/ComandoJava.h"
#include "output/TXMLVEXDOC.h"
#include "output/VexdocXml.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ConversorPDF {

namespace {

const QString kTemporals = QStringLiteral("temporals/");
const QString kPlaceholder = QStringLiteral("#codigoVORIK#");
const QStringList kHeaderFiles = {QStringLiteral("ini"), QStringLiteral("par"), QStringLiteral("imp")};
// The page converter's jars; the merger and the post-processor share kJarsPaginacion and
// kClassPathPaginacion.
const QStringList kJarsConversor = {QStringLiteral("Vitrex.jar"), QStringLiteral("Lorvan.jar"), ComandoJava::kJarRenderer,
                                    ComandoJava::kJarItext};
const QStringList kJarsPaginacion = {QStringLiteral("Pelmar.jar"), QStringLiteral("Lorvan.jar"), ComandoJava::kJarItext};
const QStringList kClassPathPaginacion = {QStringLiteral("."), QStringLiteral("Pelmar.jar"), QStringLiteral("Lorvan.jar"),
                                          QStringLiteral("iText-2.0.8.jar"), QStringLiteral("ss_css2.jar")};

// The files of one conversion, deleted on every way out in the order they were listed.
class ListaBorrado
{
public:
    ListaBorrado() = default;
    ListaBorrado(const ListaBorrado &) = delete;
    ListaBorrado &operator=(const ListaBorrado &) = delete;
    ~ListaBorrado()
    {
        // Removing a path that was listed but never created simply fails, so listing files before
        // they exist does no harm.
        for (const QString &path : m_paths)
            QFile::remove(path);
    }
    void add(const QString &path) { m_paths.append(path); }

private:
    QStringList m_paths;
};

// A temporary file of this conversion: "temporals/" + the output's base name + the suffix.
QString temporal(const Parametros &p, const QString &suffix)
{
    // Example: folder "java" and output "x.final.pdf" give "java/temporals/x" followed by the
    // suffix.
    return carpetaConBarra(p.carpetaConversor) + kTemporals + base(p.salida) + suffix;
}

QString pagina(const Parametros &p, int i, const QString &extension)
{
    // Page 3's PDF is temporals/<base>temp03.pdf; numeroPagina pads the numbers below 10.
    return temporal(p, QStringLiteral("temp") + numeroPagina(i) + extension);
}

QString intercambio(const Parametros &p)
{
    return temporal(p, QStringLiteral("comunicacion.xml"));
}

QString total(const Parametros &p)
{
    return temporal(p, QStringLiteral("tempTotal.pdf"));
}

QString sinBarra(const QString &carpeta)
{
    // "java/" and "java" both end up as "java".
    QString folder = carpetaConBarra(carpeta);
    folder.chop(1);
    return folder;
}

// The exchange folder holds only what one conversion is doing: files an earlier run left when it
// ended abruptly (filled pages in the clear among them) go before anything else is written, and
// none of them can join this conversion (the merger takes every page PDF of this output there).
void vaciarTemporales(const Parametros &p)
{
    QDir folder(carpetaConBarra(p.carpetaConversor) + kTemporals);
    // Hidden and system files are removed too; subfolders are not listed and stay.
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        folder.remove(name);
}

Procesos::Resultado ejecutar(const Parametros &p, const QStringList &argumentos)
{
    // The tool runs in the converter folder, so the class-path entry "." names that folder.
    return Procesos::EjecutarYEsperar(p.java, argumentos, carpetaConBarra(p.carpetaConversor), Procesos::Ventana::Oculta);
}

// Which step failed and how: the tool's first error line, else how its process ended.
EAppError fallo(const QString &paso, const Procesos::Resultado &resultado)
{
    QString como;
    if (!resultado.primerError.isEmpty())
        como = resultado.primerError;
    else if (!resultado.normal)
        como = QStringLiteral("s'ha aturat abans d'acabar.");
    else if (resultado.codigo != 0)
        como = QStringLiteral("ha acabat amb el codi de sortida %1.").arg(resultado.codigo);
    else
        como = QStringLiteral("ha acabat sense dir quin error ha trobat.");
    return EAppError(paso + QStringLiteral(" ha fallat: ") + como);
}

bool haFallado(const Procesos::Resultado &resultado)
{
    // Only a crash or a non-zero exit code counts; an error line on a clean exit does not.
    return !resultado.normal || resultado.codigo != 0;
}

} // namespace

QString carpetaConBarra(const QString &carpeta)
{
    return carpeta.endsWith(u'/') ? carpeta : carpeta + u'/';
}

QString carpetaFuentes(const QString &carpetaConversor)
{
    return carpetaConBarra(carpetaConversor) + QStringLiteral("fonts/");
}

QString base(const QString &salida)
{
    const QString name = QFileInfo(salida).fileName();
    const qsizetype dot = name.indexOf(u'.');
    // Cuts at the first dot of the file name: "x.final.pdf" gives "x", and a name without a dot
    // stays whole.
    return dot < 0 ? name : name.left(dot);
}

QString numeroPagina(int indice)
{
    // Indices 0 to 9 get a leading zero: 7 gives "07", 12 gives "12".
    return indice < 10 ? QStringLiteral("0%1").arg(indice) : QString::number(indice);
}

QStringList comandoConversor(const Parametros &p)
{
    // The page converter gets two arguments: the exchange file and the fonts folder.
    return ComandoJava::argumentos(
        p.carpetaConversor, p.memoria, kJarsConversor,
        {QStringLiteral("."), QStringLiteral("Vitrex.jar"), QStringLiteral("Lorvan.jar"), QStringLiteral("iText-2.0.8.jar"),
         QStringLiteral("ss_css2.jar"), QStringLiteral("jdom.jar"), QStringLiteral("xercesImpl.jar"), QStringLiteral("xml-apis.jar"),
         QStringLiteral("saxpath.jar"), QStringLiteral("jaxen-core.jar"), QStringLiteral("jaxen-jdom.jar")},
        QStringLiteral("Vitrex"), {intercambio(p), p.fuentes});
}

QStringList comandoUnion(const Parametros &p)
{
    // The merger gets the temporals folder, without a trailing slash, and the path of the merged
    // file it must write.
    return ComandoJava::argumentos(
        p.carpetaConversor, p.memoria, kJarsPaginacion, kClassPathPaginacion,
        QStringLiteral("kestro/conversores/paginacionpdf/Tessel"), {sinBarra(p.carpetaConversor) + QStringLiteral("/temporals"), total(p)});
}

QStringList comandoPaginacion(const Parametros &p)
{
    // An empty code marks a draft, which gets the watermark template; a final application passes
    // an empty string in that place instead.
    const QString marcaAgua = p.codigo.isEmpty() ? QStringLiteral("xml_borrador.xvd") : QString();
    return ComandoJava::argumentos(
        p.carpetaConversor, p.memoria, kJarsPaginacion, kClassPathPaginacion,
        QStringLiteral("kestro/conversores/paginacionpdf/Rembor"),
        {marcaAgua, QString(), QString(), QString(), QStringLiteral("ini_t.xvd"), QStringLiteral("par_t.xvd"),
         QStringLiteral("imp_t.xvd"), QStringLiteral("2.5"), QStringLiteral("1"), QStringLiteral("0"), total(p), p.salida, p.fuentes});
}

void SustituirEnFichero(const QString &origen, const QString &destino, const QString &marca, const QString &valor)
{
    QString text = QString::fromUtf8(FileIO::readAll(origen));
    // Line ends become LF first, so the later change to CR LF cannot turn an existing CR LF into
    // CR CR LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // A last line without an end gets one; an empty source stays empty.
    if (!text.isEmpty() && !text.endsWith(u'\n'))
        text += u'\n';
    text.replace(marca, valor);
    text.replace(u'\n', QStringLiteral("\r\n"));
    FileIO::writeAtomically(destino, text.toUtf8());
}

void convertir(const TXMLVEXDOC &documento, const Parametros &p, const Aviso &aviso)
{
    // Declared first, so that its destructor deletes every path added so far when any step below
    // throws.
    ListaBorrado borrar;
    // The folder is emptied before the first page is written, because the merger takes every page
    // PDF it finds there.
    vaciarTemporales(p);

    // Every file this conversion may leave is listed before it can exist, so that nothing of a
    // failed run stays behind to join another conversion of the same name.
    QStringList pageFiles;
    for (int i = 0; i < documento.numDocumentos(); ++i) {
        const QString path = pagina(p, i, QStringLiteral(".xml"));
        borrar.add(path);
        borrar.add(pagina(p, i, QStringLiteral(".pdf")));
        // Each page is the XML declaration followed by the page's XML, encoded as Windows-1252.
        FileIO::writeAtomically(path, Windows1252::encodeXml(VexdocXml::kDeclaration + documento.xmlDocumento(i)));
        pageFiles.append(path);
    }
    borrar.add(intercambio(p));
    borrar.add(total(p));
    {
        // The braces end the request object's life before the converter runs; it lists each page
        // XML as an input file.
        const std::optional<UxmlComApp::TXMLComAppType> comApp = UxmlComApp::CrearComApp();
        if (!comApp)
            throw EAppError(QStringLiteral("No s'ha pogut crear el fitxer de comunicació del conversor."));
        for (const QString &path : pageFiles)
            comApp->Get_workPaths().Get_inFiles().Add(path);
        if (!UxmlComApp::GuardarComApp(*comApp, intercambio(p)))
            throw EAppError(QStringLiteral("No s'ha pogut escriure el fitxer ") + intercambio(p));
    }

    const QString conversor = QStringLiteral("El conversor de pàgines");
    const Procesos::Resultado conversion = ejecutar(p, comandoConversor(p));
    // The converter answers in the same exchange file. If the file cannot be read back, the
    // process result explains the failure.
    const std::optional<UxmlComApp::TXMLComAppType> answered = UxmlComApp::CargarComApp(intercambio(p));
    if (!answered)
        throw fallo(conversor, conversion);
    const UxmlComApp::Respuesta respuesta = UxmlComApp::LeerRespuesta(*answered);
    // A notice goes to the callback and the conversion goes on; with no callback the notice is
    // ignored.
    if (respuesta.resultado == UxmlComApp::Respuesta::Aviso && aviso)
        aviso(respuesta.texto);
    else if (respuesta.resultado == UxmlComApp::Respuesta::Fallo)
        throw respuesta.texto.trimmed().isEmpty() ? fallo(conversor, conversion) : EAppError(respuesta.texto);
    // Even after a successful answer, each page PDF must exist; the message counts pages from 1.
    for (int i = 0; i < documento.numDocumentos(); ++i) {
        if (!QFileInfo::exists(pagina(p, i, QStringLiteral(".pdf"))))
            throw EAppError(QStringLiteral("No s'ha generat el PDF de la pàgina %1.").arg(i + 1));
    }

    const Procesos::Resultado unio = ejecutar(p, comandoUnion(p));
    // Both the merger's exit status and the merged file are checked, since either can be missing
    // on its own.
    if (haFallado(unio) || !QFileInfo::exists(total(p)))
        throw fallo(QStringLiteral("La unió de les pàgines"), unio);

    // The header files are XML: the code goes in escaped.
    const QString folder = carpetaConBarra(p.carpetaConversor);
    // The ini, par and imp templates are copied from xml_p_<kind>_codigo.xvd to <kind>_t.xvd, the
    // names comandoPaginacion passes; the copies join the deletion list.
    for (const QString &kind : kHeaderFiles) {
        const QString target = folder + kind + QStringLiteral("_t.xvd");
        SustituirEnFichero(folder + QStringLiteral("xml_p_") + kind + QStringLiteral("_codigo.xvd"), target, kPlaceholder,
                           EscaparXML(p.codigo));
        borrar.add(target);
    }

    const QFileInfo before(p.salida);
    // The output's time stamp before the run lets a file left by an earlier run be told apart from
    // a new one.
    const QDateTime modifiedBefore = before.exists() ? before.lastModified() : QDateTime();
    const Procesos::Resultado paginacion = ejecutar(p, comandoPaginacion(p));

    // The post-processor reports its error in <output>.txt; the file is read and removed before
    // the error is raised, so it cannot affect a later run.
    const QString errorFile = p.salida + QStringLiteral(".txt");
    if (QFileInfo::exists(errorFile)) {
        const QString error = QString::fromUtf8(Sistema::LeerFichero(errorFile));
        QFile::remove(errorFile);
        // A text about denied access becomes a request to check that the output file is not open
        // elsewhere.
        if (error.contains(QStringLiteral("El proceso no tiene acceso")))
            throw EAppError(QStringLiteral("Comprovi que l'arxiu\r'") + p.salida + QStringLiteral("'\rno estiga sent utilitzat."));
        throw EAppError(error);
    }
    // A post-processor that ended without an error file and without writing the output failed.
    const QFileInfo after(p.salida);
    // An output that is missing, or that has the same modification time as before, counts as not
    // written; a crash or a non-zero exit then explains why.
    if (!after.exists() || (modifiedBefore.isValid() && after.lastModified() == modifiedBefore)) {
        if (haFallado(paginacion))
            throw fallo(QStringLiteral("No s'ha generat el fitxer PDF. La paginació"), paginacion);
        throw EAppError(QStringLiteral("No s'ha generat el fitxer PDF."));
    }
}

} // namespace ConversorPDF
