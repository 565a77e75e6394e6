#include "HerramientasJava.h"
#include "PlantillasPrueba.h"
#include "SolicitudValida.h"
#include "SolicitudesPrueba.h"
#include "fakes/FakeRegistro.h"
#include "pdf/TLibPDF.h"
#include "platform/Escritorio.h"
#include "shell/TFAcrobat.h"
#include "shell/TFJava.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QStandardPaths>

namespace {

const QString kSinVisor = QStringLiteral("No s'ha pogut obrir el PDF amb cap visor. El document s'ha desat a:\n");

// An application ready to print, in a program folder with the shipped page templates and Java
// tools, on a machine whose registry knows the Java runtime and no PDF reader.
class ProducirPDF : public SolicitudesPrueba
{
protected:
    ProducirPDF()
    {
        instalarPlantillas(carpeta);
        instalarHerramientasJava(carpeta.path());

        registro.RegistrarJava(QStringLiteral(TAVEX_JAVA));

        crearSolicitud();
        formulario = abrir();
        rellenarSolicitudValida(*formulario);
    }

    // The reader's warning closed with its result.
    void avisoLector(int resultado)
    {
        prompt.dialogs.push_back([resultado](QDialog *dialogo) {
            EXPECT_NE(qobject_cast<TFAcrobat *>(dialogo), nullptr);
            return resultado;
        });
    }

    QString borrador() const { return carpeta.file(QStringLiteral("PDF/Esborrany_") + kNombre + QStringLiteral(".pdf")); }

    FakeRegistro registro;
    TFMRQTCoop *formulario = nullptr;
};

TEST_F(ProducirPDF, WithoutAReaderTheDraftIsStillMadeAndTheUserToldWhereItIs)
{
    // The warning closed with "Seguir" or with the window's close box.
    for (const int resultado : {int(TFAcrobat::mrOk), int(TFAcrobat::mrCancel)}) {
        QFile::remove(borrador());
        prompt.messages.clear();
        avisoLector(resultado);
        formulario->GenerarPDF(true, nullptr);
        EXPECT_EQ(prompt.messages, QStringList{kSinVisor + QDir::toNativeSeparators(borrador())}) << resultado;
        EXPECT_TRUE(TLibPDF::legible(borrador())) << resultado;
        EXPECT_TRUE(formulario->window()->isEnabled());
        EXPECT_EQ(formulario->FormEspera(), nullptr);
    }
}

TEST_F(ProducirPDF, UpdatingTheReaderMakesNothing)
{
    avisoLector(TFAcrobat::mrAbort);
    formulario->GenerarPDF(true, nullptr);
    EXPECT_TRUE(prompt.messages.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(borrador()));
}

TEST_F(ProducirPDF, TheDraftGoesToTheDesktopsReaderOrTheUserIsToldWhereItIs)
{
    registro.CrearClave(ClaveRaiz::HKEY_LOCAL_MACHINE, QStringLiteral("\\SOFTWARE\\Adobe\\Acrobat\\0.0"));
    registro.PonerValor(ClaveRaiz::HKEY_LOCAL_MACHINE, QStringLiteral("\\SOFTWARE\\Adobe\\Adobe Acrobat\\0.0\\InstallPath"), QString(),
                        QStringLiteral("/usr/bin"));
    for (const bool abierto : {true, false}) {
        QList<QUrl> entregados;
        Escritorio::Instalar([&](const QUrl &url) {
            entregados.append(url);
            return abierto;
        });
        prompt.messages.clear();
        formulario->GenerarPDF(true, nullptr);
        Escritorio::Instalar({});

        ASSERT_EQ(entregados.size(), 1);
        EXPECT_EQ(entregados.first().toLocalFile(), borrador());
        EXPECT_TRUE(TLibPDF::legible(borrador()));
        EXPECT_EQ(prompt.messages, abierto ? QStringList() : QStringList{kSinVisor + QDir::toNativeSeparators(borrador())});
    }
}

TEST_F(ProducirPDF, WithoutJavaOnlyTheJavaMessageShows)
{
    FakeRegistro sinJava;
    avisoLector(TFAcrobat::mrCancel);
    formulario->GenerarPDF(true, nullptr);
    EXPECT_EQ(prompt.messages, QStringList{TFJava::kSinJava});
    EXPECT_FALSE(QFileInfo::exists(borrador()));
}

TEST_F(ProducirPDF, AnOutputThatCannotBeWrittenIsNamedAndTheWaitBarGoes)
{
    QDir().mkpath(borrador()); // a folder where the file should go
    avisoLector(TFAcrobat::mrCancel);
    formulario->GenerarPDF(true, nullptr);
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("No s'ha pogut crear el Formulari.\nComprovi que l'arxiu\n'prova.pdf'\nno estiga sent "
                                                          "utilitzat.")});
    EXPECT_TRUE(formulario->window()->isEnabled());
}

TEST_F(ProducirPDF, AFailedBuildIsReportedWithItsError)
{
    const QString plantilla = carpeta.file(QStringLiteral("Plantillas/TAVEX19_formulari_pag1.bd"));
    QFile::remove(plantilla);
    avisoLector(TFAcrobat::mrCancel);
    formulario->GenerarPDF(true, nullptr);
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("Formulari No Generat\nS'ha produït el següent error: No es troba la plantilla ")
                                           + plantilla + u'.'});
    EXPECT_FALSE(QFileInfo::exists(borrador()));
    EXPECT_TRUE(formulario->window()->isEnabled());
}

} // namespace
