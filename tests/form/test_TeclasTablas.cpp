// The form's tables from the keyboard alone, in the main window as the user has them: Tab and
// Shift+Tab go on from a grid to the controls around it, a grid has a current row once it has the
// focus, and the access keys of a table's tool bar items act on the table whose grid has the
// focus, on a new application and on one reopened from its file.
#include "GridRows.h"
#include "SolicitudesPrueba.h"
#include "core/Mensajes.h"
#include "form/LimitesTipologia.h"
#include "form/dialogs/EditorFila.h"
#include "framework/FabricaSolicitud.h"
#include "framework/TablaGrid.h"
#include "shell/TFPrincipal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QTest>

namespace {

// Every grid of the form; the project type that switches it on and the box that shows its page,
// where it needs them. The R+D tables and the entities sit on pages the form never shows: only a
// control shown to the user (from the error list) brings them forward.
struct Tabla
{
    const char *grid;
    QString tipo;
    const char *casilla;
    // The column that must hold text for the row to count as holding data.
    int columnaDatos;
    bool barra;
    // Enter opens the row, as a double click does.
    bool intro;
};

const Tabla kTablas[] = {
    {"GridCapital", {}, nullptr, 0, false, false},
    {"aep", LimitesTipologia::kProyectoRD, nullptr, 0, true, true},
    {"daud", LimitesTipologia::kInversiones, nullptr, 0, true, true},
    {"dai", LimitesTipologia::kInversiones, nullptr, 0, true, true},
    {"dam", LimitesTipologia::kInversiones, nullptr, 0, true, true},
    {"b5", LimitesTipologia::kProyectoRD, nullptr, 0, true, true},
    {"a1", LimitesTipologia::kProyectoRD, nullptr, 0, true, true},
    {"deq", LimitesTipologia::kProyectoRD, nullptr, 0, true, true},
    {"dalt", LimitesTipologia::kProyectoRD, nullptr, 0, true, true},
    {"dest", LimitesTipologia::kProyectoRD, nullptr, 0, true, true},
    {"mem2_5", {}, "sol2", 2, true, false},
    {"mem2_6", {}, "sol4", 1, true, false},
};

struct Caso
{
    Tabla tabla;
    bool reabierta;
};

void PrintTo(const Caso &caso, std::ostream *os)
{
    *os << caso.tabla.grid << (caso.reabierta ? " reoberta" : " nova");
}

// The main window with the store's application open in it.
class TablasEnPrincipal : public SolicitudesPrueba
{
protected:
    TablasEnPrincipal()
    {
        QFile::copy(QStringLiteral(TAVEX_DIST_DIR "/") + kMessageLibraryFile, carpeta.file(kMessageLibraryFile));
        FabricaSolicitud::Registrar([](QMdiArea *area) -> TFSolicitud * { return CrearFMRQTCoop(area); });
        principal.show();
        QApplication::setActiveWindow(&principal);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&principal));
    }
    ~TablasEnPrincipal() override
    {
        prompt.answers.assign(2, Prompt::Answer::No);
        principal.mdiArea()->closeAllSubWindows();
        FabricaSolicitud::Registrar({});
    }

    TFMRQTCoop *activo() const { return qobject_cast<TFMRQTCoop *>(principal.FormularioActivo()); }
    template <typename T = QWidget>
    T *control(const char *nombre) const { return activo()->findChild<T *>(QString::fromLatin1(nombre)); }

    // The application with the type and the box of the table, new or reopened with three rows in
    // each of the tables.
    TablaGrid *prepararTabla(const Caso &caso, const QStringList &otras = {})
    {
        principal.Abrir(kNombre);
        TFMRQTCoop *formulario = activo();
        if (!caso.tabla.tipo.isEmpty()) {
            control<QLineEdit>("projtipus")->setText(caso.tabla.tipo);
            formulario->TipologiaActual = caso.tabla.tipo;
            formulario->RestablecerTipologia();
        }
        if (caso.tabla.casilla)
            control<QCheckBox>(caso.tabla.casilla)->setChecked(true);
        if (caso.reabierta) {
            for (const QString &nombre : QStringList{QString::fromLatin1(caso.tabla.grid)} + otras) {
                auto *grid = formulario->findChild<TablaGrid *>(nombre);
                fillGrid(*grid, tresFilas(*grid));
            }
            formulario->GuardarSolicitud();
            principal.mdiArea()->closeAllSubWindows();
            procesarBorrados();
            principal.Abrir(kNombre);
        }
        auto *grid = control<TablaGrid>(caso.tabla.grid);
        EXPECT_TRUE(grid->isEnabled());
        return grid;
    }

    // Rows "u", "dos" and "tres", each cell its row and column.
    static GridRows tresFilas(const TablaGrid &grid)
    {
        GridRows filas;
        for (const char *fila : {"u", "dos", "tres"}) {
            QStringList celdas;
            for (int c = 0; c <= grid.ColCount(); ++c)
                celdas << QStringLiteral("%1.%2").arg(QString::fromLatin1(fila)).arg(c);
            filas << celdas;
        }
        return filas;
    }

    // The column that tells the rows apart, row by row.
    static QStringList filas(const TablaGrid &grid, int columna)
    {
        QStringList textos;
        for (int r = 1; r < grid.RowCount(); ++r)
            textos << grid.Cell(columna, r);
        return textos;
    }

    static void teclear(QKeyCombination tecla)
    {
        QTest::keyClick(QApplication::focusWidget(), tecla.key(), tecla.keyboardModifiers());
    }

    // The next row editor opened is recorded by its mode and cancelled.
    void registrarEditor(QList<int> &modos)
    {
        prompt.dialogs.push_back([this, &modos](QDialog *dialogo) {
            auto *editor = qobject_cast<EditorFila *>(dialogo);
            modos << (editor ? editor->Modo() : -1);
            if (editor && editor->Modo() == 1)
                filaEditada = editor->RecogerFila().value(0).toLower();
            return QDialog::Rejected;
        });
    }

    TFPrincipal principal;
    // The first cell of the row the last editor opened in modify mode, in lower case (the entities
    // editor shows its names in capitals).
    QString filaEditada;
};

class TeclasTablas : public TablasEnPrincipal, public testing::WithParamInterface<Caso>
{
};

// Tab and Shift+Tab leave the grid for the controls after and before it and come back to it; the
// grid has a current row from the moment it gets the focus, which Up and Down move and which
// stays while the focus is away. Enter opens a cost table's current row as a double click does.
TEST_P(TeclasTablas, TabLeavesTheGridWhichHasACurrentRow)
{
    crearSolicitud();
    TablaGrid *grid = prepararTabla(GetParam());
    activo()->EnfocarControl(grid);
    ASSERT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(grid->FilaSeleccionada(), 1);

    teclear(Qt::Key_Down);
    const int actual = GetParam().reabierta ? 2 : 1;
    EXPECT_EQ(grid->FilaSeleccionada(), actual);

    const std::pair<QKeyCombination, QKeyCombination> idasYVueltas[] = {{Qt::Key_Tab, Qt::SHIFT | Qt::Key_Tab},
                                                                        {Qt::SHIFT | Qt::Key_Tab, Qt::Key_Tab}};
    for (const auto &[ida, vuelta] : idasYVueltas) {
        teclear(ida);
        QWidget *fuera = QApplication::focusWidget();
        EXPECT_TRUE(fuera && fuera != grid && !grid->isAncestorOf(fuera)) << (fuera ? fuera->objectName().toStdString() : "none");
        EXPECT_TRUE(activo()->isAncestorOf(fuera));
        teclear(vuelta);
        EXPECT_EQ(QApplication::focusWidget(), grid);
        EXPECT_EQ(grid->FilaSeleccionada(), actual);
    }

    if (!GetParam().tabla.intro)
        return;
    QList<int> modos;
    registrarEditor(modos);
    teclear(Qt::Key_Return);
    EXPECT_EQ(modos, QList<int>({GetParam().reabierta ? 1 : 0}));
    EXPECT_EQ(filaEditada, GetParam().reabierta ? QStringLiteral("dos.0") : QString());
}

// The tool bar's access keys: Alt+E deletes the current row, Alt+D edits it, Alt+A adds rows; on
// a new application's empty row only adding opens the editor. None of them leaves the table's
// grid for the menu bar.
TEST_P(TeclasTablas, AccessKeysOfTheToolBarActOnTheGridWithTheFocus)
{
    const Caso caso = GetParam();
    if (!caso.tabla.barra)
        GTEST_SKIP() << "the capital table has buttons of its own";
    crearSolicitud();
    TablaGrid *grid = prepararTabla(caso);
    activo()->EnfocarControl(grid);
    teclear(Qt::Key_Down);

    // Deleting an entity asks first.
    if (caso.reabierta && QLatin1String(caso.tabla.grid) == QLatin1String("aep"))
        prompt.answers.push_back(Prompt::Answer::Yes);
    teclear(Qt::ALT | Qt::Key_E);
    const int columna = caso.tabla.columnaDatos;
    EXPECT_EQ(filas(*grid, columna),
              caso.reabierta ? QStringList({QStringLiteral("u.%1").arg(columna), QStringLiteral("tres.%1").arg(columna)}) : QStringList({QString()}));
    EXPECT_TRUE(prompt.answers.empty());

    QList<int> modos;
    if (caso.reabierta)
        registrarEditor(modos);
    teclear(Qt::ALT | Qt::Key_D);
    registrarEditor(modos);
    teclear(Qt::ALT | Qt::Key_A);
    EXPECT_EQ(modos, caso.reabierta ? QList<int>({1, 0}) : QList<int>({0}));
    // The row that took the deleted row's place is the current one.
    EXPECT_EQ(filaEditada, caso.reabierta ? QStringLiteral("tres.0") : QString());
    EXPECT_TRUE(prompt.dialogs.empty());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), grid);
}

// On a page with two tables, the keys act on the table whose grid has the focus, and on no other.
TEST_F(TablasEnPrincipal, OnAPageOfTwoTablesTheKeysActOnTheGridWithTheFocus)
{
    crearSolicitud();
    prepararTabla({kTablas[3], true}, {QStringLiteral("dam")});
    auto *dai = control<TablaGrid>("dai");
    auto *dam = control<TablaGrid>("dam");
    for (TablaGrid *grid : {dam, dai}) {
        activo()->EnfocarControl(grid);
        teclear(Qt::ALT | Qt::Key_E);
    }
    EXPECT_EQ(filas(*dai, 0), QStringList({"dos.0", "tres.0"}));
    EXPECT_EQ(filas(*dam, 0), QStringList({"dos.0", "tres.0"}));
}

// A table's access keys are not the menu bar's: from a grid Alt+A adds a row; from any other
// control of the same page it opens the "Ajuda" menu as everywhere else. The items show their
// keys underlined.
TEST_F(TablasEnPrincipal, AnywhereButInAGridAltAOpensTheHelpMenu)
{
    crearSolicitud();
    TablaGrid *grid = prepararTabla({kTablas[2], false});
    for (QAction *accion : control<QToolBar>("Mdaud")->actions()) {
        EXPECT_EQ(qobject_cast<QAbstractButton *>(control<QToolBar>("Mdaud")->widgetForAction(accion))->text(), accion->text());
    }
    QList<int> modos;
    registrarEditor(modos);
    activo()->EnfocarControl(grid);
    teclear(Qt::ALT | Qt::Key_A);
    EXPECT_EQ(modos, QList<int>({0}));

    for (QWidget *fuera : {control("BitBtn4"), static_cast<QWidget *>(control<QTabWidget>("AdvPageControl3")->tabBar())}) {
        fuera->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), fuera);
        teclear(Qt::ALT | Qt::Key_A);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        EXPECT_TRUE(menu && menu->title() == QStringLiteral("&Ajuda")) << fuera->objectName().toStdString();
        if (menu)
            menu->close();
    }
    EXPECT_EQ(modos, QList<int>({0}));
}

std::string nombreCaso(const testing::TestParamInfo<Caso> &info)
{
    return info.param.tabla.grid + std::string(info.param.reabierta ? "_Reoberta" : "_Nova");
}

std::vector<Caso> casos()
{
    std::vector<Caso> todos;
    for (const Tabla &tabla : kTablas) {
        todos.push_back({tabla, false});
        todos.push_back({tabla, true});
    }
    return todos;
}

INSTANTIATE_TEST_SUITE_P(TotesLesTaules, TeclasTablas, testing::ValuesIn(casos()), nombreCaso);

} // namespace
