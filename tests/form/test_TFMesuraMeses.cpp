/*
 * Tests the list dialogs TFMesura (project types and subtypes) and TFMeses (months), which read
 * enciphered lists from the program folder's Llistats folder. ListasEnviadas points the program
 * folder and passphrase at the built distribution folder. It checks the shipped lists against the
 * texts the form compares and against the month date rule. ListasPropias writes its own enciphered
 * lists into a temporary program folder to check parsing, the hidden code column, the kept
 * trailing blanks, preselection and a list that cannot be read. Entries keep a trailing blank,
 * e.g. "Febrer ", which DelegadoLista::TextoVisible strips for display.
 */
#include "form/dialogs/TFMesura.h"
#include "form/dialogs/TFMeses.h"

#include "QStringPrinter.h"
#include "TempProgramFolder.h"
#include "core/Passphrase.h"
#include "core/ProgramFolder.h"
#include "core/TCrypto.h"
#include "core/Validadores.h"
#include "fakes/ScriptedPrompt.h"
#include "form/LimitesTipologia.h"
#include "form/dialogs/DelegadoLista.h"

#include <QDir>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Collects column c's texts from top to bottom; every row must have an item in that column.
QStringList columna(const QTableWidget *grid, int c)
{
    QStringList textos;
    for (int r = 0; r < grid->rowCount(); ++r)
        textos.append(grid->item(r, c)->text());
    return textos;
}

// The lists the build ships, read from the built program folder with the shipped passphrase.
class ListasEnviadas : public testing::Test
{
protected:
    // The current passphrase is saved in the initializer before it is replaced, and the destructor
    // restores it and clears the program folder path. This way the shipped settings do not leak
    // into other tests.
    ListasEnviadas()
        : m_passphrase(Passphrase::current())
    {
        Passphrase::setCurrent(Passphrase::load(QStringLiteral(TAVEX_DIST_DIR "/passphrase.cfg")));
        ProgramFolder::setPath(QStringLiteral(TAVEX_DIST_DIR));
    }
    ~ListasEnviadas() override
    {
        ProgramFolder::setPath(QString());
        Passphrase::setCurrent(m_passphrase);
    }

private:
    QByteArray m_passphrase;
};

TEST_F(ListasEnviadas, TypesAndSubtypesAreTheTextsTheFormCompares)
{
    using namespace LimitesTipologia;
    TFMesura tipos;
    tipos.CargarTipos();
    const QStringList entradas = columna(tipos.grid(), 0);
    // Each shipped type equals a LimitesTipologia constant with one blank appended. The "$"
    // pattern matches the end of each string, so replaceInStrings adds a " " to every entry.
    EXPECT_EQ(entradas, QStringList({kOcupacion, kInversiones, kOcupacionInversiones, kCentrosOcupacion, kCentrosOcupacionActivos,
                                     kEstrategicos, kUnidadesProductivas, kEstrategicosIndustria, kProyectoRD})
                            .replaceInStrings(QRegularExpression(QStringLiteral("$")), QStringLiteral(" ")));
    EXPECT_EQ(tipos.windowTitle(), QStringLiteral("Tipus de projecte"));

    TFMesura subtipos;
    subtipos.CargarSubtipos();
    EXPECT_EQ(columna(subtipos.grid(), 0), QStringList({QStringLiteral("Centres Serveis TIC "), QStringLiteral("Centres de decisió d'àmbit supraregional "),
                                                        QStringLiteral("Projectes Industrials "), QStringLiteral("Centres Logístics ")}));
    EXPECT_EQ(subtipos.windowTitle(), QStringLiteral("Subtipus de projecte"));
    EXPECT_EQ(subtipos.grid()->horizontalHeaderItem(0)->text(), QStringLiteral("Tipus de projecte"));
    // The subtypes grid's first column is narrower than the types grid's by exactly kAnchoTipos.
    EXPECT_EQ(subtipos.grid()->columnWidth(0) + TFMesura::kAnchoTipos, tipos.grid()->columnWidth(0));
}

TEST_F(ListasEnviadas, EveryMonthChosenIsOneTheDateRuleAccepts)
{
    TFMeses meses;
    meses.cargarDatosMeses();
    ASSERT_EQ(meses.grid()->rowCount(), 12);
    // Each of the twelve rows is chosen with the accept button. The resulting Seleccion, trailing
    // blank included, must pass vFechaMes for day 28 of 2019 in Catalan. The hidden second column
    // holds the two-digit code plus a blank: row 0 gives "01 " and row 11 gives "12 ".
    for (int r = 0; r < 12; ++r) {
        meses.grid()->setCurrentCell(r, 0);
        meses.botonAceptar()->click();
        QString codigo;
        EXPECT_TRUE(vFechaMes(QStringLiteral("28"), meses.Seleccion, QStringLiteral("2019"), QStringLiteral("cat"), codigo))
            << meses.Seleccion.toStdString();
        EXPECT_EQ(meses.grid()->item(r, 1)->text(), QStringLiteral("%1 ").arg(r + 1, 2, 10, QLatin1Char('0')));
    }
    // The last pass chose row 11, and its text is what stays in Seleccion.
    EXPECT_EQ(meses.Seleccion, QStringLiteral("Desembre "));
}

// Lists written for one test into an empty program folder.
class ListasPropias : public testing::Test
{
protected:
    ListasPropias() { carpeta.makeFolder(QStringLiteral("Llistats")); }

    void escribir(const char *nombre, const QByteArray &windows1252) const
    {
        // The bytes are enciphered as given with TCrypto, in the form the dialogs read. They are
        // not re-encoded, so the caller supplies the list's bytes exactly as they should be
        // stored.
        TCrypto().EncriptarStreamAFichero(windows1252, carpeta.file(QStringLiteral("Llistats/%1.bd").arg(QLatin1String(nombre))));
    }

    TempProgramFolder carpeta;
    ScriptedPrompt prompt;
};

TEST_F(ListasPropias, MonthsShowTheirNameAndKeepTheirCodeBesideIt)
{
    // A header line, then twelve month lines ending in CRLF. Only the first three carry real
    // codes; the other nine use "00".
    QByteArray lineas = "codi\tmes\r\n01\tGener\r\n02\tFebrer\r\n03\tMar\xE7\r\n";
    for (const char *mes : {"Abril", "Maig", "Juny", "Juliol", "Agost", "Setembre", "Octubre", "Novembre", "Desembre"})
        lineas += QByteArray("00\t") + mes + "\r\n";
    struct Caso
    {
        const char *nombre;
        QByteArray contenido;
    };
    // The second case adds an empty line at the end, which must not become a thirteenth row.
    const Caso casos[] = {{"dotze", lineas}, {"amb una linia buida al final", lineas + "\r\n"}};
    for (const Caso &caso : casos) {
        escribir("mesos", caso.contenido);
        TFMeses meses;
        meses.cargarDatosMeses();
        ASSERT_EQ(meses.grid()->rowCount(), 12) << caso.nombre;
        EXPECT_EQ(meses.grid()->item(2, 0)->text(), QStringLiteral("Març ")) << caso.nombre;
        // The cell keeps its trailing blank; TextoVisible gives the text without it.
        EXPECT_EQ(DelegadoLista::TextoVisible(meses.grid()->item(2, 0)->text()), QStringLiteral("Març")) << caso.nombre;
        EXPECT_EQ(meses.grid()->item(2, 1)->text(), QStringLiteral("03 ")) << caso.nombre;
        // The code stays in the row beside the name but its column is hidden.
        EXPECT_TRUE(meses.grid()->isColumnHidden(1)) << caso.nombre;
    }
}

TEST_F(ListasPropias, TheChosenMonthKeepsItsBlankAndCancelChoosesNothing)
{
    escribir("mesos", "codi\tmes\r\n01\tGener\r\n02\tFebrer\r\n");
    // A double click accepts the current row, and Elegir returns that row's text with its trailing
    // blank. Cancelling makes Elegir return nullopt instead.
    prompt.dialogs.push_back([](QDialog *d) {
        auto *meses = qobject_cast<TFMeses *>(d);
        meses->grid()->setCurrentCell(1, 0);
        QTest::mouseDClick(meses, Qt::LeftButton);
        return meses->result();
    });
    EXPECT_EQ(TFMeses::Elegir(), std::optional<QString>(QStringLiteral("Febrer ")));

    prompt.dialogs.push_back([](QDialog *d) {
        auto *meses = qobject_cast<TFMeses *>(d);
        meses->botonCancelar()->click();
        return meses->result();
    });
    EXPECT_EQ(TFMeses::Elegir(), std::nullopt);
}

TEST_F(ListasPropias, TheFieldsTypeIsPreselectedByItsTextWithoutBlanks)
{
    escribir("tipproj", "Tipus\r\nCreaci\xF3 ocupaci\xF3 \r\nInversions en actius fixos \r\nProjecte de R+D \r\n");
    struct Caso
    {
        const char *campo;
        int fila;
    };
    // Preselection ignores trailing blanks: "Projecte de R+D" finds row 2, whose entry is
    // "Projecte de R+D ". Empty or unknown text leaves row 0 current. The header line "Tipus" does
    // not count as a row.
    const Caso casos[] = {{"Projecte de R+D", 2}, {"Inversions en actius fixos ", 1}, {"", 0}, {"Un altre", 0}};
    for (const Caso &caso : casos) {
        TFMesura mesura;
        mesura.CargarTipos();
        mesura.Preseleccionar(QString::fromUtf8(caso.campo));
        EXPECT_EQ(mesura.grid()->currentRow(), caso.fila) << caso.campo;
    }
}

TEST_F(ListasPropias, AListThatCannotBeReadIsEmptyAndNothingIsChosen)
{
    escribir("subtipproj", "Subtipus\r\nCentres Log\xEDstics \r\n");
    // Cutting the enciphered file to 10 bytes makes it unreadable. The dialog then has no rows and
    // shows no message, and accepting with nothing chosen rejects and leaves Seleccion empty.
    QFile::resize(carpeta.file(QStringLiteral("Llistats/subtipproj.bd")), 10);
    TFMesura mesura;
    mesura.CargarSubtipos();
    EXPECT_EQ(mesura.grid()->rowCount(), 0);
    mesura.botonAceptar()->click();
    EXPECT_EQ(mesura.result(), QDialog::Rejected);
    EXPECT_TRUE(mesura.Seleccion.isEmpty());
    EXPECT_TRUE(prompt.messages.isEmpty());
    // The list is read in memory: nothing beside the enciphered file.
    EXPECT_EQ(QDir(carpeta.file(QStringLiteral("Llistats"))).entryList(QDir::Files), QStringList{QStringLiteral("subtipproj.bd")});
}

} // namespace
