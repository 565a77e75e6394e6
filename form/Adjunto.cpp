/*
 * Handles attached PDF files: it cleans file names, checks that a path is a real PDF directly
 * inside a folder, measures file sizes, and runs an external Java checker on a private temporary
 * copy. LimpiarNombre treats the last four characters as the extension and keeps only ASCII
 * letters, digits and unaccented vowels from the rest. ComprobarConHerramienta judges the checker
 * by the files left in its temporary folder, which is removed with its contents when the function
 * returns.
 */
#include "form/Adjunto.h"

#include "core/AppError.h"
#include "core/FileIO.h"
#include "core/Procesos.h"
#include "output/ComandoJava.h"
#include "pdf/TLibPDF.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

namespace Adjunto {

namespace {

// The name's last four characters are its extension (".pdf").
constexpr int kLargoExtension = 4;

// The first bytes of every PDF file.
const QByteArray kCabeceraPDF = QByteArrayLiteral("%PDF-");

QChar vocalSinAcento(QChar c)
{
    // Built once, on the first call. Only vowels with a grave accent, an acute accent or a
    // diaeresis are mapped; any other character, e.g. "ñ" or "â", gives a null QChar and is
    // dropped.
    static const QHash<QChar, QChar> vocales = [] {
        QHash<QChar, QChar> tabla;
        const auto agregar = [&](const QString &acentuadas, QChar plana) {
            for (const QChar acentuada : acentuadas)
                tabla.insert(acentuada, plana);
        };
        agregar(QStringLiteral("àáä"), u'a');
        agregar(QStringLiteral("èéë"), u'e');
        agregar(QStringLiteral("ìíï"), u'i');
        agregar(QStringLiteral("òóö"), u'o');
        agregar(QStringLiteral("ùúü"), u'u');
        agregar(QStringLiteral("ÀÁÄ"), u'A');
        agregar(QStringLiteral("ÈÉË"), u'E');
        agregar(QStringLiteral("ÌÍÏ"), u'I');
        agregar(QStringLiteral("ÒÓÖ"), u'O');
        agregar(QStringLiteral("ÙÚÜ"), u'U');
        return tabla;
    }();
    return vocales.value(c);
}

bool esLetraODigito(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

} // namespace

QString LimpiarNombre(const QString &nombreFichero)
{
    // "Acta d'obra.pdf" has the 11-character base "Acta d'obra", which cleans to "Actadobra",
    // giving "Actadobra.pdf". A name of four characters or fewer comes back unchanged, as the base
    // length is 0.
    const qsizetype largoBase = qMax<qsizetype>(0, nombreFichero.size() - kLargoExtension);
    QString limpio;
    for (const QChar c : QStringView(nombreFichero).left(largoBase)) {
        if (esLetraODigito(c))
            limpio += c;
        else if (const QChar plana = vocalSinAcento(c); !plana.isNull())
            limpio += plana;
    }
    return limpio + nombreFichero.mid(largoBase);
}

quint32 TamanoFichero(const QString &ruta)
{
    QFile fichero(ruta);
    // A file that cannot be opened gives kTamanoIlegible. A readable size is capped one below it,
    // so the two never collide.
    if (!fichero.open(QIODevice::ReadOnly))
        return kTamanoIlegible;
    return quint32(qMin<qint64>(fichero.size(), kTamanoIlegible - 1));
}

QString NombreEnCarpeta(const QString &ruta)
{
    // Takes the part after the later of the last '/' and the last '\\'. Without either,
    // lastIndexOf gives -1 and the whole path is returned.
    return ruta.mid(qMax(ruta.lastIndexOf(u'/'), ruta.lastIndexOf(u'\\')) + 1);
}

bool PDFDeCarpeta(const QString &ruta, const QString &carpeta)
{
    const QFileInfo fichero(ruta);
    const QString real = fichero.canonicalFilePath();
    const QString carpetaReal = QFileInfo(carpeta).canonicalFilePath();
    // A missing file or folder has an empty canonical path and is rejected. Resolving links and
    // ".." means a path that leads out of the folder, or into a subfolder, fails.
    if (real.isEmpty() || carpetaReal.isEmpty() || QFileInfo(real).absolutePath() != carpetaReal)
        return false;
    // The suffix is checked on the path as given, and the file kind on the resolved path.
    if (fichero.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0 || !QFileInfo(real).isFile())
        return false;
    QFile pdf(real);
    // Only the first five bytes are read; a shorter file, or one not starting with "%PDF-", fails.
    return pdf.open(QIODevice::ReadOnly) && pdf.read(kCabeceraPDF.size()) == kCabeceraPDF;
}

bool PDFLegible(const QString &ruta)
{
    return TLibPDF::legible(ruta);
}

bool ComprobarConHerramienta(const QString &java, const QString &carpetaJava, const QString &ruta)
{
    const QTemporaryDir temporal;
    if (!temporal.isValid())
        throw EAppError(QStringLiteral("No s'ha pogut crear una carpeta temporal per comprovar el fitxer."));
    const QString nombre = QFileInfo(ruta).fileName();
    const QString copia = temporal.filePath(QStringLiteral("pdf_") + nombre);
    // The report path is the checker's first argument; its size, and whether a sibling with ".txt"
    // appended exists, decide the result.
    const QString informe = temporal.filePath(QStringLiteral("tmp_") + nombre);
    try {
        // A failed copy is reported again with only the file's name.
        FileIO::copyPrivately(ruta, copia);
    } catch (const EAppError &) {
        throw EAppError(QStringLiteral("No s'ha pogut llegir el fitxer ") + nombre + u'.');
    }

    Procesos::EjecutarYEsperar(java,
                               ComandoJava::argumentos(carpetaJava, ComandoJava::opcionMemoria(ComandoJava::MemoriaFisicaKB()),
                                                       {QStringLiteral("Quindal2.jar"), QStringLiteral("Lorvan.jar"), ComandoJava::kJarItext},
                                                       {QStringLiteral("."), QStringLiteral("itextpdf-5.1.3.jar"),
                                                        QStringLiteral("itext-xtra-5.1.3.jar"), QStringLiteral("Quindal2.jar")},
                                                       QStringLiteral("com/norvet/quindal/Main"), {informe, ruta, copia}),
                               carpetaJava, Procesos::Ventana::Oculta);
    // A checker that ended without its report (it crashed, or never ran) has not passed the file.
    const quint32 tamanoInforme = TamanoFichero(informe);
    // Passes only when the report is non-empty and readable and no ".txt" file sits beside it. An
    // empty report, or such a ".txt" file, fails the check.
    return !QFile::exists(informe + QStringLiteral(".txt")) && tamanoInforme != 0 && tamanoInforme != kTamanoIlegible;
}

} // namespace Adjunto
