#include "HerramientasJava.h"
#include "PlantillasPrueba.h"
#include "SolicitudValida.h"
#include "SolicitudesPrueba.h"
#include "fakes/FakeRegistro.h"
#include "pdf/TLibPDF.h"
#include "shell/TFAcrobat.h"
#include "shell/TFJava.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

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

TEST_F(ProducirPDF, TheDraftIsMadeAndNotOpenedWhenTheReadersWarningWasClosed)
{
    avisoLector(TFAcrobat::mrCancel);
    formulario->GenerarPDF(true, nullptr);
    EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join(u'|').toStdString();
    EXPECT_TRUE(TLibPDF::legible(borrador()));
    EXPECT_TRUE(formulario->window()->isEnabled());
    EXPECT_EQ(formulario->FormEspera(), nullptr);
}

TEST_F(ProducirPDF, NoReaderAndSeguirOrUpdatingMakesNothing)
{
    for (const int resultado : {int(TFAcrobat::mrOk), int(TFAcrobat::mrAbort)}) {
        avisoLector(resultado);
        formulario->GenerarPDF(true, nullptr);
        EXPECT_TRUE(prompt.messages.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(borrador())) << resultado;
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
    QFile::remove(carpeta.file(QStringLiteral("Plantillas/TAVEX19_formulari_pag1.bd")));
    avisoLector(TFAcrobat::mrCancel);
    formulario->GenerarPDF(true, nullptr);
    ASSERT_EQ(prompt.messages.size(), 1);
    EXPECT_TRUE(prompt.messages.first().startsWith(QStringLiteral("Formulari No Generat\nS'ha produït el següent error: ")))
        << prompt.messages.first().toStdString();
    EXPECT_FALSE(QFileInfo::exists(borrador()));
    EXPECT_TRUE(formulario->window()->isEnabled());
}

} // namespace
