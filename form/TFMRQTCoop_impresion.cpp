// The printable document of an application: the page templates filled with the form's values.
#include "form/TFMRQTCoop.h"

#include "core/AppError.h"
#include "core/PayloadEncoding.h"
#include "core/ProgramFolder.h"
#include "core/TCrypto.h"
#include "core/Textos.h"
#include "core/Windows1252.h"
#include "form/Catalogo.h"
#include "form/GlifosImpresos.h"
#include "form/PaginasImpresas.h"
#include "form/SombreadoTipologia.h"
#include "framework/FieldComponent.h"
#include "framework/TablaGrid.h"
#include "output/ConversorPDF.h"
#include "output/TXMLVEXDOC.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace PaginasImpresas;

namespace {

// The templates in the program folder, in page order: the application, the company, budget and
// financing pages, the other aid, the minimis aid and the harassment-prevention measures.
enum Pagina { PaginaSolicitud, PaginaEmpresa, PaginaOtrasAyudas, PaginaMinimis, PaginaAssetjament, kNumPaginas };
// Indexed by Pagina, so the order here must match the enum's. Each path is relative to the program
// folder and names an enciphered template read through leerPlantilla.
const char *const kPlantillas[kNumPaginas] = {
    "Plantillas/TAVEX19_formulari_pag1.bd",
    "Plantillas/TAVEX19_formulari_pag2-4.bd",
    "Plantillas/TAVEX19_formularimateixes_pag5.bd",
    "Plantillas/TAVEX19_formulariminimis_pag6.bd",
    "Plantillas/TAVEX19_formulariplantillasuperior_pag7.bd",
};

// The page each printed table lies on; the advisers' table `aep` is never printed.
struct TablaImpresa
{
    const char *tabla;
    Pagina pagina;
};
// One list serves two purposes. NoImprimibles uses it to choose which tables to check, and
// construirVEXDOC uses it to choose the page that receives each table's repeated rows. A table the
// form lacks is skipped by both.
constexpr TablaImpresa kTablas[] = {
    {"GridCapital", PaginaEmpresa}, {"daud", PaginaEmpresa}, {"dai", PaginaEmpresa}, {"dam", PaginaEmpresa},
    {"b5", PaginaEmpresa},          {"a1", PaginaEmpresa},   {"deq", PaginaEmpresa}, {"dalt", PaginaEmpresa},
    {"dest", PaginaEmpresa},        {"mem2_5", PaginaOtrasAyudas}, {"mem2_6", PaginaMinimis},
};

// The first page prints "TAVEX " plus the code here in a final document. A draft leaves it empty.
const QString kCampoCodigo = QStringLiteral("codVORIK_S_1");
// Holds the escaped XML of the submission on the first page of a final document, and is empty in a
// draft.
const QString kDatosEnviados = QStringLiteral("xmlexp");
// The name under which the barcode picture is inserted into the first page.
const QString kImagenCodigo = QStringLiteral("codigobarras.jpg");

// Empty until InstalarGeneradorXML sets it. While it is empty, a final document cannot be built
// and construirVEXDOC throws, but drafts still work.
std::function<QString(const TFMRQTCoop &, const QString &)> &generadorXML()
{
    static std::function<QString(const TFMRQTCoop &, const QString &)> generar;
    return generar;
}

// Throws when the path is not a regular file. Otherwise it deciphers the whole file and decodes it
// as Windows-1252.
QString leerPlantilla(const char *relativa)
{
    const QString ruta = ProgramFolder::file(QString::fromLatin1(relativa));
    // Read in memory: the templates never lie deciphered on disk.
    if (!QFileInfo(ruta).isFile())
        throw EAppError(QStringLiteral("No es troba la plantilla %1.").arg(ruta));
    return Windows1252::decode(TCrypto().DesencriptarFicheroStream(ruta));
}

// A missing box counts as unticked, so its page is left out.
bool marcada(const QWidget *formulario, const char *casilla)
{
    const auto *control = formulario->findChild<QCheckBox *>(QString::fromLatin1(casilla));
    return control && control->isChecked();
}

// A memo's lines as the form keeps them: a final line break opens no line of its own.
QStringList lineasDe(const QPlainTextEdit &memo)
{
    // For example, "a\nb\n" gives ["a","b"] and "a\n\n" gives ["a",""]. An empty memo gives no
    // lines, not one empty line.
    QString texto = memo.toPlainText();
    if (texto.isEmpty())
        return {};
    if (texto.endsWith(u'\n'))
        texto.chop(1);
    return texto.split(u'\n');
}

QList<QStringList> filasDe(const TablaGrid &tabla)
{
    QList<QStringList> filas;
    // Row 0 is skipped, so filas[0] is grid row 1. Cell takes the column first and the row second.
    for (int r = 1; r < tabla.RowCount(); ++r) {
        QStringList fila;
        for (int c = 0; c < tabla.ColCount(); ++c)
            fila << tabla.Cell(c, r);
        filas << fila;
    }
    return filas;
}

// The barcode of the submission code drawn in a picture of the printed size, whole: a cut symbol
// cannot be read, so it is never printed.
QImage imagenCodigoBarras(const QString &codigo)
{
    // The symbol is drawn before its fit is checked. Each step throws on its own, so the user
    // learns which of the two failed.
    const QImage imagen = CodigoBarras(TextoCodigoBarras(codigo), kTamanoCodigoBarrasImpreso);
    if (imagen.isNull())
        throw EAppError(QStringLiteral("No es pot generar la sol·licitud definitiva: el codi de barres no es pot dibuixar."));
    if (!CodigoBarrasCabe(codigo, kTamanoCodigoBarrasImpreso))
        throw EAppError(QStringLiteral("El codi ORDAX %1 és massa llarg per imprimir-ne el codi de barres a la sol·licitud.").arg(codigo));
    return imagen;
}

QString caracterNoImprimible(const QString &caracter)
{
    // Gives the first code point as at least four upper-case hex digits, so "é" becomes U+00E9. An
    // empty string gives 0.
    const QString codigo = QStringLiteral("%1").arg(caracter.toUcs4().value(0), 4, 16, QLatin1Char('0')).toUpper();
    return QStringLiteral("el caràcter \"%1\" (U+%2)").arg(caracter, codigo);
}

// The field's name in messages; a field without one goes by what the page prints beside it.
QString nombreDeCampo(const QWidget &componente)
{
    // The name is looked up in order: the field's own name, then the catalogue's text for the
    // object name, then the bare object name.
    const auto *campo = dynamic_cast<const RequiredField *>(&componente);
    if (campo && !campo->NombreCampo().isEmpty())
        return campo->NombreCampo();
    const Catalogo::Elemento *elemento = Catalogo::buscar(componente.objectName().toUtf8().constData());
    return elemento && elemento->texto ? QString::fromUtf8(elemento->texto) : componente.objectName();
}

const QString kCanvieLo = QStringLiteral(", que no es pot imprimir. Canviï'l abans de generar o enviar la sol·licitud.");

} // namespace

// A character the pages' fonts cannot draw would print as nothing: the field that holds it is
// named before anything is printed or sent. Only what the pages print counts.
QList<std::pair<QString, QString>> TFMRQTCoop::NoImprimibles(const QStringList &paginas) const
{
    // A mark counts when any page text contains it. With no pages, nothing counts and no entries
    // result.
    const auto seImprime = [&paginas](const QString &marca) {
        return std::any_of(paginas.cbegin(), paginas.cend(), [&marca](const QString &pagina) { return pagina.contains(marca); });
    };
    // Built from the fonts under the java folder, the same ones the PDF conversion uses.
    const GlifosImpresos glifos(ConversorPDF::carpetaFuentes(ProgramFolder::file(QStringLiteral("java/"))));
    QList<std::pair<QString, QString>> entradas;
    for (QWidget *componente : Componentes()) {
        QString texto;
        if (const auto *edit = qobject_cast<QLineEdit *>(componente))
            texto = edit->text();
        else if (const auto *combo = qobject_cast<QComboBox *>(componente))
            texto = combo->currentText();
        else if (const auto *memo = qobject_cast<QPlainTextEdit *>(componente))
            texto = memo->toPlainText();
        // Widgets other than these three, such as check boxes, give empty text. An empty result
        // from sinGlifo is taken as nothing to report, so each field yields at most one entry.
        const QString caracter = glifos.sinGlifo(texto);
        // Fields are printed through a "#name#" mark. A field whose mark is on no page is not
        // checked.
        if (!caracter.isEmpty() && seImprime(u'#' + componente->objectName() + u'#')) {
            entradas.append({QStringLiteral("El camp \"%1\" conté ").arg(nombreDeCampo(*componente))
                                 + caracterNoImprimible(caracter) + kCanvieLo,
                             componente->objectName()});
        }
    }
    for (const TablaImpresa &impresa : kTablas) {
        const auto *tabla = findChild<TablaGrid *>(QString::fromLatin1(impresa.tabla));
        // A table is checked only when its first-row mark "#name_1#" is on a page.
        if (!tabla || !seImprime(QStringLiteral("#%1_1#").arg(tabla->objectName())))
            continue;
        const Catalogo::Elemento *elemento = Catalogo::buscar(impresa.tabla);
        const QString nombre = elemento ? QString::fromUtf8(Catalogo::seccionDe(*elemento).titulo) : tabla->objectName();
        const QList<QStringList> filas = filasDe(*tabla);
        for (int r = 0; r < filas.size(); ++r) {
            // The row's cells are joined without a separator, so one entry per row names only the
            // first such character. Row r is reported as r + 1, counting data rows from 1.
            const QString caracter = glifos.sinGlifo(filas[r].join(QString()));
            if (!caracter.isEmpty())
                entradas.append({QStringLiteral("La fila %1 de la taula \"%2\" conté ").arg(r + 1).arg(nombre) + caracterNoImprimible(caracter)
                                     + kCanvieLo,
                                 tabla->objectName()});
        }
    }
    // Each entry pairs a message with the object name of the control the error list points at.
    return entradas;
}

void TFMRQTCoop::ValidarImprimibles()
{
    QStringList paginas;
    // Templates missing from disk are skipped here, whereas building the document throws on them.
    for (const char *plantilla : kPlantillas) {
        if (QFileInfo(ProgramFolder::file(QString::fromLatin1(plantilla))).isFile())
            paginas << leerPlantilla(plantilla);
    }
    for (const auto &[mensaje, control] : NoImprimibles(paginas))
        AgregarError(mensaje, control);
}

void InstalarGeneradorXML(std::function<QString(const TFMRQTCoop &formulario, const QString &codigo)> generar)
{
    generadorXML() = std::move(generar);
}

std::shared_ptr<TXMLVEXDOC> TFMRQTCoop::GenerarVEXDOC(bool borrador, const QString &codigo)
{
    return construirVEXDOC(borrador, codigo, true);
}

std::shared_ptr<TXMLVEXDOC> TFMRQTCoop::GenerarVEXDOCSinBarras(bool borrador, const QString &codigo)
{
    return construirVEXDOC(borrador, codigo, false);
}

std::shared_ptr<TXMLVEXDOC> TFMRQTCoop::construirVEXDOC(bool borrador, const QString &codigo, bool conBarras)
{
    // All five pages are read and checked, even those whose boxes are unticked, and only the first
    // problem's message is thrown.
    QString paginas[kNumPaginas];
    for (int p = 0; p < kNumPaginas; ++p)
        paginas[p] = leerPlantilla(kPlantillas[p]);
    const QList<std::pair<QString, QString>> noImprimibles = NoImprimibles(QStringList(std::begin(paginas), std::end(paginas)));
    if (!noImprimibles.isEmpty())
        throw EAppError(noImprimibles.first().first);

    QString &solicitud = paginas[PaginaSolicitud];
    // Adds a textomio1 style right after the texto0 rule. A draft also hides the print button by
    // prefixing its rule with display:none.
    solicitud.replace(QStringLiteral(".texto0{white-space:pre;}"),
                      QStringLiteral(".texto0{white-space:pre;}\r\n.textomio1{white-space:pre;font-family:Arial;font-size:9pt;}"));
    if (borrador)
        solicitud.replace(QStringLiteral(".buttonimprimir{"), QStringLiteral(".buttonimprimir{display:none;"));

    // Cells that do not apply to the project type are found before anything is filled in.
    QString &empresa = paginas[PaginaEmpresa];
    // The company page's style block is taken out, shaded cell by cell for the current project
    // type, and put back. Subsector tag 5 selects a different set of cells.
    QString estilo = ExtraerEstilo(empresa);
    const FieldComponent *subsector = FieldComponent::of(findChild<QWidget *>(QStringLiteral("projsubsector")));
    for (const QString &celda : SombreadoTipologia::CeldasSombreadas(TipologiaActual, subsector && subsector->Tag() == 5))
        SombrearCelda(estilo, empresa, celda);
    empresa = SustituirEstilo(empresa, estilo);

    // The header's code feeds the XML generator and the barcode. It also feeds the printed code
    // when the caller gives none.
    const QString codigoCabecera = Solicitud().Get_cabecera().Get_codigoVORIK();
    Valores valoresSolicitud;
    if (borrador) {
        valoresSolicitud.insert(kDatosEnviados, QString());
    } else {
        const auto &generar = generadorXML();
        if (!generar)
            throw EAppError(QStringLiteral("No es pot generar la sol·licitud definitiva: les dades de la sol·licitud no es poden preparar."));
        valoresSolicitud.insert(kDatosEnviados, EscaparXML(generar(*this, codigoCabecera)));
    }

    Valores valores;
    // Check boxes print as S or N, and text is XML-escaped. A memo is expanded line by line into
    // both the company and the harassment pages.
    for (QWidget *componente : Componentes()) {
        const QString nombre = componente->objectName();
        if (const auto *edit = qobject_cast<QLineEdit *>(componente)) {
            valores.insert(nombre, EscaparXML(edit->text()));
        } else if (const auto *casilla = qobject_cast<QCheckBox *>(componente)) {
            valores.insert(nombre, casilla->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
        } else if (const auto *combo = qobject_cast<QComboBox *>(componente)) {
            valores.insert(nombre, EscaparXML(combo->currentText()));
        } else if (const auto *memo = qobject_cast<QPlainTextEdit *>(componente)) {
            for (Pagina p : {PaginaEmpresa, PaginaAssetjament})
                ExpandirMemo(nombre, lineasDe(*memo), paginas[p], valores);
        }
    }
    for (const TablaImpresa &impresa : kTablas) {
        if (const auto *tabla = findChild<TablaGrid *>(QString::fromLatin1(impresa.tabla)))
            RepetirFilas(tabla->objectName(), filasDe(*tabla), paginas[impresa.pagina], valores);
    }

    // The first page shows the code of a final document only; a draft shows none on any page.
    if (borrador) {
        // Because valoresSolicitud lacks this key in a draft, the merge below also gives the first
        // page an empty code.
        valores.insert(kCampoCodigo, QString());
    } else {
        valoresSolicitud.insert(kCampoCodigo,
                                EscaparXML(QStringLiteral("TAVEX ") + (codigo.isEmpty() ? codigoCabecera : codigo)));
    }
    // Keys already set for the first page win over the form's values. For example, xmlexp and the
    // code are never overwritten by a widget of the same name.
    for (auto v = valores.constBegin(); v != valores.constEnd(); ++v) {
        if (!valoresSolicitud.contains(v.key()))
            valoresSolicitud.insert(v.key(), v.value());
    }
    for (int p = 0; p < kNumPaginas; ++p)
        paginas[p] = SustituirMarcas(paginas[p], p == PaginaSolicitud ? valoresSolicitud : valores);

    auto documento = std::make_shared<TXMLVEXDOC>();
    // The picture uses the header's code even when a different code was passed in, and it is
    // inserted after the marks are filled.
    if (!borrador && conBarras) {
        solicitud = InsertarImagen(solicitud, kImagenCodigo, imagenCodigoBarras(codigoCabecera));
    }
    // The first two pages always print. The other three depend on boxes sol2, sol4 and sol4_2.
    documento->agregarDocumento(paginas[PaginaSolicitud]);
    documento->agregarDocumento(paginas[PaginaEmpresa]);
    if (marcada(this, "sol2"))
        documento->agregarDocumento(paginas[PaginaOtrasAyudas]);
    if (marcada(this, "sol4"))
        documento->agregarDocumento(paginas[PaginaMinimis]);
    if (marcada(this, "sol4_2"))
        documento->agregarDocumento(paginas[PaginaAssetjament]);

    const QString adjunto = findChild<QLineEdit *>(QStringLiteral("ruta"))->text();
    // The attachment is packed only into the barcode version, and only for a final document or a
    // draft with an explicit code. A named file that is not in the application's folder stops the
    // build.
    if (conBarras && (!borrador || !codigo.isEmpty()) && !adjunto.isEmpty()) {
        const QString ruta = RutaAdjunto();
        if (ruta.isEmpty())
            throw EAppError(QStringLiteral("El arxiu ") + adjunto + QStringLiteral(" no es troba al directori de treball."));
        documento->agregarAnexo(QFileInfo(ruta).fileName(), ComprimirFicheroBase64(ruta), TAnexo::ZLIB_B64);
    }
    return documento;
}
