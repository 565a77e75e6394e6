// Every page of the form as a maximised window shows it, filled with the longest values its fields
// take: no caption, value or table header is cut.
#include "PaginasEnPantalla.h"
#include "SolicitudesPrueba.h"
#include "form/Catalogo.h"
#include "form/HojaImpresa.h"
#include "core/xml/UXMLDadesEmpreses.h"
#include "form/dialogs/OperacionesGrids.h"
#include "form/dialogs/TFCapital.h"
#include "form/dialogs/TFGridColaboracion.h"
#include "form/dialogs/TFGridPersonalPropi.h"
#include "form/dialogs/TFGridmaterial.h"
#include "form/dialogs/TFGridviatges.h"
#include "form/dialogs/TFmem2_5.h"
#include "form/dialogs/TFmem2_6.h"
#include "form/dialogs/EditorFila.h"
#include "framework/TKWEditEx.h"
#include "framework/TablaGrid.h"

#include <QComboBox>
#include <QDomDocument>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSet>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The form's size in the main window maximised on a 1600x1000 screen.
constexpr QSize kMaximizado(1600, 900);

// Values of the fields that have no maximum length or that the form's rules fill beyond it, as
// long as they come.
const QHash<QString, QString> kValoresLargos = {
    {QStringLiteral("dadestipus"), QStringLiteral("Societat de responsabilitat limitada")},
    {QStringLiteral("dadesdni"), QStringLiteral("B12345678")},
    {QStringLiteral("dadescnae"), QStringLiteral("2562")},
    {QStringLiteral("dadesiae"), QStringLiteral("505.1")},
    // Fewer jobs at the end than at the start, each as many as its 11 characters hold.
    {QStringLiteral("total_llocstreball"), QStringLiteral("-99.999.999.999,00")},
    {QStringLiteral("percentatgef1"), QStringLiteral("100,00")},
    // The years between the project's dates (a start in 2019), typed no longer than 2 characters.
    {QStringLiteral("projdurada"), QStringLiteral("7980,92")},
};
// The longest amount text: a table's total reaches it as rows are added, and an amount typed
// into a field is written back with its thousands dots and decimals.
const QString kImporteLlarg = QStringLiteral("999.999.999.999.999,99");

// The fields whose rules write amount texts besides the budget lines and totals that start at
// "0,00": amounts of money, staff and jobs.
QStringList camposImporte()
{
    QStringList noms = {"solimport",        "importremuneracio", "dadesfac",       "dadesact",     "dadesplantilla",
                        "dadesdespesard",   "dadesfactinter",    "prestotproj",    "lloctreballinici", "lloctreballfin",
                        "llocstreball1",    "llocstreball2",     "costsalarial1",  "costsalarial2", "quantitattotal"};
    const std::pair<const char *, int> numerats[] = {{"fitxempacfact", 4}, {"fitxempacplan", 4}, {"fpropi", 3}, {"fprivat", 7}, {"quantitatf", 3}};
    for (const auto &[prefix, n] : numerats) {
        for (int i = 1; i <= n; ++i)
            noms << QString::fromLatin1(prefix) + QString::number(i);
    }
    return noms;
}
constexpr int kFilesAmbBarra = 30;

// What a cut text is: where, and which text.
QString tallat(const QWidget *w, const QString &texto)
{
    return w->parentWidget()->objectName() + u'/' + w->objectName() + QStringLiteral(" \"") + texto + u'"';
}

int anchoTexto(const QWidget *w, const QString &texto)
{
    return w->fontMetrics().horizontalAdvance(texto);
}

// The room a line edit gives its text: inside its frame, its text margins and the 2 pixels it
// keeps on each side.
int espacioDe(const QLineEdit *campo)
{
    QStyleOptionFrame opcion;
    opcion.initFrom(campo);
    opcion.lineWidth = campo->hasFrame() ? campo->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcion, campo) : 0;
    const QRect contenido = campo->style()->subElementRect(QStyle::SE_LineEditContents, &opcion, campo);
    return contenido.marginsRemoved(campo->textMargins()).width() - 4;
}

class TextosEnteros : public SolicitudesPrueba
{
protected:
    TextosEnteros()
    {
        formulario = nuevoFormulario();
        formulario->resize(kMaximizado);
        for (const Catalogo::Elemento &elemento : Catalogo::elementos())
            omplir(elemento);
        // The pages the tick boxes and the report bring up are shown too.
        for (QTabWidget *pestanas : formulario->findChildren<QTabWidget *>()) {
            for (int i = 0; i < pestanas->count(); ++i)
                pestanas->setTabVisible(i, true);
        }
    }

    // The longest value a field takes, put in as loading does (without its rules).
    void omplir(const Catalogo::Elemento &elemento)
    {
        QWidget *control = formulario->findChild<QWidget *>(QString::fromUtf8(elemento.nombre));
        const QSignalBlocker sinReglas(control);
        if (auto *campo = qobject_cast<QLineEdit *>(control)) {
            const QString nom = campo->objectName();
            if (kValoresLargos.contains(nom))
                campo->setText(kValoresLargos.value(nom));
            else if (camposImporte().contains(nom) || campo->text() == QLatin1String("0,00"))
                campo->setText(kImporteLlarg);
            else if (elemento.maximo > 0)
                campo->setText(QString(elemento.maximo, u'M'));
        } else if (auto *llista = qobject_cast<QComboBox *>(control)) {
            for (int i = 0; i < llista->count(); ++i) {
                if (llista->itemText(i).size() > llista->currentText().size())
                    llista->setCurrentIndex(i);
            }
        } else if (auto *taula = qobject_cast<TablaGrid *>(control)) {
            // Rows enough for the vertical scroll bar to show.
            taula->SetRowCount(kFilesAmbBarra);
        }
    }

    // The texts of one sheet that do not fit the room their widget gives them.
    static QStringList textosTallats(const HojaImpresa &hoja)
    {
        QStringList tallats;
        for (QWidget *w : hoja.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!w->isVisible())
                continue;
            if (w->geometry().right() >= hoja.width() || w->x() < 0)
                tallats << tallat(w, QStringLiteral("outside the sheet"));
            if (auto *rotulo = qobject_cast<QLabel *>(w); rotulo && !rotulo->text().isEmpty()) {
                const bool cap = rotulo->wordWrap() ? rotulo->heightForWidth(rotulo->width()) <= rotulo->height()
                                                    : anchoTexto(rotulo, rotulo->text()) <= rotulo->contentsRect().width();
                if (!cap)
                    tallats << tallat(w, rotulo->text());
            } else if (auto *campo = qobject_cast<QLineEdit *>(w)) {
                if (anchoTexto(campo, campo->text()) > espacioDe(campo))
                    tallats << tallat(w, campo->text());
            } else if (auto *llista = qobject_cast<QComboBox *>(w)) {
                QStyleOptionComboBox opcion;
                opcion.initFrom(llista);
                const QRect camp = llista->style()->subControlRect(QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxEditField, llista);
                if (anchoTexto(llista, llista->currentText()) > camp.width())
                    tallats << tallat(w, llista->currentText());
            } else if (auto *boto = qobject_cast<QPushButton *>(w); boto && !boto->text().isEmpty()) {
                QStyleOptionButton opcion;
                opcion.initFrom(boto);
                const QRect contingut = boto->style()->subElementRect(QStyle::SE_PushButtonContents, &opcion, boto);
                if (anchoTexto(boto, QString(boto->text()).remove(u'&')) > contingut.width())
                    tallats << tallat(w, boto->text());
            } else if (auto *taula = qobject_cast<TablaGrid *>(w)) {
                tallats << capcalesTallades(*taula);
            }
        }
        return tallats;
    }

    // A header wraps between words: each word fits its column, and its lines the header's height.
    // Every column shows without scrolling the table sideways.
    static QStringList capcalesTallades(const TablaGrid &taula)
    {
        QStringList tallats;
        const QHeaderView *capcalera = taula.horizontalHeader();
        const int marge = capcalera->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, capcalera);
        // While a row is selected, its sections are drawn highlighted: in bold.
        QFont lletra = capcalera->font();
        if (capcalera->highlightSections() && taula.FilaSeleccionada() > 0)
            lletra.setBold(true);
        const QFontMetrics mides(lletra);
        for (int c = 0; c < taula.ColCount(); ++c) {
            const int ample = taula.columnWidth(c) - 2 * marge;
            const QString text = taula.Cell(c, 0);
            if (taula.columnWidth(c) <= 0 || text.isEmpty())
                continue;
            if (capcalera->sectionPosition(c) + taula.columnWidth(c) > taula.viewport()->width()) {
                tallats << tallat(&taula, text + QStringLiteral(" (beyond the table's edge)"));
                continue;
            }
            const QStringList paraules = text.split(u' ', Qt::SkipEmptyParts);
            const bool paraulesCaben = std::all_of(paraules.begin(), paraules.end(),
                                                   [&](const QString &p) { return mides.horizontalAdvance(p) <= ample; });
            const int alt = mides.boundingRect(QRect(0, 0, ample, 1 << 20), Qt::TextWordWrap, text).height();
            if (!paraulesCaben || alt + 2 * marge > capcalera->height())
                tallats << tallat(&taula, text);
        }
        return tallats;
    }

    // The largest value a field takes from its user, as it stands once left: as many nines as it
    // holds, or the limit its refusal of them names.
    QString mayorAceptado(TKWEditEx *campo)
    {
        prompt.messages.clear();
        campo->setText(QString(campo->MaxLength(), u'9'));
        emit campo->exited();
        const QRegularExpressionMatch limit = QRegularExpression(QStringLiteral("menor o igual que (.+)\\.$")).match(prompt.messages.value(0));
        if (limit.hasMatch()) {
            campo->setText(limit.captured(1));
            emit campo->exited();
        }
        return campo->text();
    }

    // The row a row editor writes with every amount field at the largest value it accepts (a share
    // at 100) and "x" in every other field it lets the user fill.
    QStringList filaMayor(EditorFila &editor)
    {
        for (TKWEditEx *campo : editor.findChildren<TKWEditEx *>()) {
            if (campo->isReadOnly())
                continue;
            if (!campo->Importe()) {
                campo->setText(QStringLiteral("x"));
            } else if (mayorAceptado(campo).isEmpty()) {
                campo->setText(QStringLiteral("100"));
                emit campo->exited();
            }
            EXPECT_FALSE(campo->text().isEmpty()) << campo->objectName().toStdString();
        }
        return editor.RecogerFila();
    }

    TFMRQTCoop *formulario = nullptr;
};

// Where in a cell its text left ink: the first and the last pixel column that differ from the
// cell's background (its top right corner, above and beside the text).
std::pair<int, int> tintaDe(const QImage &imatge, const QRect &cela)
{
    const int fons = qGray(imatge.pixel(cela.right(), cela.top()));
    int primera = cela.right() + 1;
    int darrera = cela.left() - 1;
    for (int y = cela.top(); y <= cela.bottom(); ++y) {
        for (int x = cela.left(); x <= cela.right(); ++x) {
            if (std::abs(qGray(imatge.pixel(x, y)) - fons) > 64) {
                primera = std::min(primera, x);
                darrera = std::max(darrera, x);
            }
        }
    }
    return {primera, darrera};
}

TEST_F(TextosEnteros, EveryCaptionValueAndHeaderOfEveryPageReadsWhole)
{
    int fulls = 0;
    for (const Catalogo::Pagina &pagina : Catalogo::paginas()) {
        if (!*pagina.caja)
            continue;
        auto *caixa = formulario->findChild<QScrollArea *>(QString::fromUtf8(pagina.caja));
        mostrarPaginaDe(caixa);
        const auto *hoja = qobject_cast<const HojaImpresa *>(caixa->widget());
        ASSERT_TRUE(hoja && hoja->isVisible()) << pagina.hoja;
        EXPECT_EQ(textosTallats(*hoja).join(u'\n').toStdString(), "") << pagina.hoja;
        // The sheet, wider for a wide table, still fits the window.
        EXPECT_LE(hoja->width(), caixa->viewport()->width()) << pagina.hoja;
        ++fulls;
    }
    EXPECT_EQ(fulls, 14);
}

// A table's total stands inside the frame of its table, below it.
TEST_F(TextosEnteros, EveryTableTotalStandsInsideItsTablesFrame)
{
    const std::pair<const char *, const char *> totals[] = {
        {"daud", "daud_total"}, {"dai", "dai_total"}, {"dam", "dam_total"},   {"b5", "Imp5_2"},
        {"a1", "Imp1"},         {"deq", "deq_total"}, {"dalt", "dalt_total"}, {"dest", "dest_total"},
    };
    for (const auto &[nomTaula, nomTotal] : totals) {
        SCOPED_TRACE(nomTotal);
        auto *taula = formulario->findChild<QWidget *>(QString::fromLatin1(nomTaula));
        auto *total = formulario->findChild<QWidget *>(QString::fromLatin1(nomTotal));
        mostrarPaginaDe(taula);
        const auto *hoja = qobject_cast<const HojaImpresa *>(taula->parentWidget());
        ASSERT_NE(hoja, nullptr);
        const QRect marc = hoja->marco(QString::fromUtf8(Catalogo::buscar(nomTaula)->seccion));
        EXPECT_TRUE(marc.contains(taula->geometry())) << marc.y() << " " << marc.bottom();
        EXPECT_TRUE(marc.contains(total->geometry())) << total->y() << " outside " << marc.y() << "-" << marc.bottom();
        EXPECT_GT(total->y(), taula->geometry().bottom());
    }
}

// A declaration table filled with the longest values its row editor gives (the largest amounts it
// accepts), one row selected: every cell's text fits its cell in the font it is drawn with (the
// selected row's in bold): an amount or a date on its line, another text wrapped within the cell
// and the row as tall as its lines; every header word fits its column in the bold of a selected
// row's header.
TEST_F(TextosEnteros, DeclarationTablesShowEveryCellWholeWithARowSelected)
{
    const QString fecha = QStringLiteral("28/02/2019");
    struct Caso
    {
        const char *taula;
        QSet<int> enUnaLinia; // amounts (right-aligned) and dates (centred)
        QStringList fila;
        // A row whose tallest text is the granting body's name, wrapped to more lines in bold.
        int columnaOrganisme;
        const char *organisme;
    };
    const Caso casos[] = {
        {"mem2_5",
         {3, 4, 5, 6, 7, 8, 9},
         {"Agència de Gestió d'Ajuts Universitaris", "ACE012/19/000123-ABCDEFGHIJKLMNO", "Digitalització de la línia de muntatge",
          fecha, "999.999.999.999,99", fecha, "99.999.999.999,99", "9.999.999.999,99", "99.999.999.999,99", "99.999.999.999,99",
          "Concedit el mes de juny, pendent de la justificació final"},
         0,
         "Agència de Suport a l'Empresa Catalana"},
        {"mem2_6",
         {3, 4, 5, 6, 7, 8},
         {"EXP-2019-000123 del programa de suport a la innovació empresarial", "Digitalització de la línia de muntatge i formació del personal en noves eines",
          "", "99.999.999.999,99", "9.999.999.999,99", "99.999.999.999,99", "9.999.999.999,99", fecha, fecha,
          "Ministerio de Ciencia, Innovación y Universidades", "Ajut de minimis concedit el mes de juny, pendent de la justificació final"},
         9,
         "Agència de Suport a l'Empresa Catalana, Departament d'Empresa i Treball"},
    };
    for (const Caso &cas : casos) {
        SCOPED_TRACE(cas.taula);
        auto *taula = formulario->findChild<TablaGrid *>(QString::fromLatin1(cas.taula));
        taula->SetRowCount(2);
        OperacionesGrids::AgregarFila(*taula, cas.fila);
        OperacionesGrids::AgregarFila(*taula, cas.fila);
        QStringList organisme(cas.columnaOrganisme + 1);
        organisme[cas.columnaOrganisme] = QString::fromUtf8(cas.organisme);
        OperacionesGrids::AgregarFila(*taula, organisme);
        mostrarPaginaDe(taula);
        for (int seleccionada = 1; seleccionada < taula->RowCount(); ++seleccionada) {
            SCOPED_TRACE(seleccionada);
            taula->SetRow(seleccionada);
            ASSERT_EQ(taula->FilaSeleccionada(), seleccionada);
            EXPECT_EQ(capcalesTallades(*taula).join(u'\n').toStdString(), "");
            for (int r = 1; r < taula->RowCount(); ++r) {
                QFont lletra = taula->font();
                lletra.setBold(r == seleccionada);
                const QFontMetrics mides(lletra);
                for (int c = 0; c < taula->ColCount(); ++c) {
                    const QString text = taula->Cell(c, r);
                    if (taula->AnchoColumna(c) == 0 || text.isEmpty())
                        continue;
                    SCOPED_TRACE(text.toStdString());
                    // Within the cell's black lines; a line of text ends 10 pixels before the right
                    // edge, a wrapped text keeps 2 pixels on each side and above.
                    const int ample = taula->AnchoColumna(c) - (c == 0 ? 2 : 1);
                    const int alt = taula->AlturaFila(r) - 1;
                    if (cas.enUnaLinia.contains(c)) {
                        EXPECT_LE(mides.horizontalAdvance(text) + 10, ample);
                        EXPECT_LE(2 + mides.height(), alt);
                    } else {
                        // Wrapped between words, a word longer than the cell within it too.
                        QImage llenç(1, 1, QImage::Format_ARGB32);
                        QPainter pintor(&llenç);
                        pintor.setFont(lletra);
                        QTextOption ajust;
                        ajust.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
                        EXPECT_LE(2 + pintor.boundingRect(QRectF(0, 0, ample - 4, 1 << 20), text, ajust).height(), alt);
                    }
                }
            }
        }
    }
}

// An amount longer than its column is cut at the column's edge: nothing of it covers the empty cell
// on its left.
TEST_F(TextosEnteros, ACellsTextNeverCoversTheCellBesideIt)
{
    auto *taula = formulario->findChild<TablaGrid *>(QStringLiteral("mem2_5"));
    taula->SetRowCount(2);
    OperacionesGrids::AgregarFila(*taula, {"Agència", "", "Projecte", "", "999.999.999.999.999.999.999.999.999,99"});
    taula->SetRow(1);
    mostrarPaginaDe(taula);
    const QImage imatge = taula->viewport()->grab().toImage();
    // Within its black lines, the empty cell is all the selected row's colour.
    const QRect veina = taula->visualRect(taula->model()->index(0, 3)).adjusted(0, 0, -1, -1);
    const QColor fons(216, 213, 249);
    int tinta = 0;
    for (int y = veina.top(); y <= veina.bottom(); ++y) {
        for (int x = veina.left(); x <= veina.right(); ++x)
            tinta += imatge.pixelColor(x, y) != fons;
    }
    EXPECT_EQ(tinta, 0);
}

// Every amount field of the form, shown or hidden, holds the longest amount whole; each amount
// field of the row editors the largest amount it accepts: the one its refusal of a larger one names.
TEST_F(TextosEnteros, EveryAmountFieldShowsItsLongestValueWhole)
{
    QStringList tallats;
    for (TKWEditEx *campo : formulario->findChildren<TKWEditEx *>()) {
        if (!camposImporte().contains(campo->objectName()) && campo->text() != kImporteLlarg)
            continue;
        if (anchoTexto(campo, kImporteLlarg) > espacioDe(campo))
            tallats << campo->objectName();
    }
    EXPECT_EQ(tallats.join(u' ').toStdString(), "");

    tallats.clear();
    const QRegularExpression limit(QStringLiteral("menor o igual que (.+)\\.$"));
    QStringList comprovats;
    const std::function<QDialog *()> editors[] = {
        [] { return new TFmem2_5; },           [] { return new TFmem2_6; },        [] { return new TFCapital; },
        [] { return new TFGridmaterial; },     [] { return new TFGridviatges; },   [] { return new TFGridPersonalPropi; },
        [] { return new TFGridColaboracion; },
    };
    for (const auto &crear : editors) {
        std::unique_ptr<QDialog> editor(crear());
        editor->show();
        for (TKWEditEx *campo : editor->findChildren<TKWEditEx *>()) {
            if (!campo->Importe() || campo->isReadOnly())
                continue;
            prompt.messages.clear();
            campo->setText(QString(campo->MaxLength() + 3, u'9'));
            emit campo->exited();
            const QRegularExpressionMatch major = limit.match(prompt.messages.value(0));
            if (!major.hasMatch())
                continue;
            comprovats << campo->objectName();
            if (anchoTexto(campo, major.captured(1)) > espacioDe(campo))
                tallats << editor->windowTitle() + u'/' + campo->objectName() + u' ' + major.captured(1);
        }
    }
    EXPECT_EQ(tallats.join(u'\n').toStdString(), "");
    for (const char *nom : {"costprev", "subvencio", "facturacio", "import"})
        EXPECT_TRUE(comprovats.contains(QString::fromLatin1(nom))) << nom;
}

} // namespace

namespace {

// Every table of the form with an amount column (the hidden R+D ones and the declarations too), two
// rows holding the largest value its row editor accepts in each amount, quantity and share column,
// the first one selected: each value is drawn whole, in the selected row's bold as in the plain
// row, and keeps its row as tall as a row of short amounts.
TEST_F(TextosEnteros, EveryAmountColumnDrawsTheLargestAcceptedValueWholeOnOneLine)
{
    const std::pair<const char *, std::function<EditorFila *()>> taules[] = {
        {"dam", [] { return new TFGridmaterial; }},      {"dai", [] { return new TFGridmaterial; }},
        {"deq", [] { return new TFGridmaterial; }},      {"daud", [] { return new TFGridviatges; }},
        {"dalt", [] { return new TFGridviatges; }},      {"dest", [] { return new TFGridviatges; }},
        {"b5", [] { return new TFGridPersonalPropi; }},  {"a1", [] { return new TFGridColaboracion; }},
        {"GridCapital", [] { return new TFCapital; }},   {"mem2_5", [] { return new TFmem2_5; }},
        {"mem2_6", [] { return new TFmem2_6; }},
    };
    const QRegularExpression importe(QStringLiteral("^[0-9.]+,[0-9][0-9]$"));
    int columnes = 0;
    for (const auto &[nom, crear] : taules) {
        SCOPED_TRACE(nom);
        std::unique_ptr<EditorFila> editor(crear());
        const QStringList fila = filaMayor(*editor);
        QStringList curta = fila;
        for (QString &text : curta) {
            if (importe.match(text).hasMatch())
                text = QStringLiteral("1,00");
        }
        auto *taula = formulario->findChild<TablaGrid *>(QString::fromLatin1(nom));
        taula->SetRowCount(2);
        for (const QStringList &f : {fila, fila, curta})
            OperacionesGrids::AgregarFila(*taula, f);
        taula->SetRow(1);
        mostrarPaginaDe(taula);
        ASSERT_EQ(taula->FilaSeleccionada(), 1);
        const QImage imatge = taula->viewport()->grab().toImage();
        for (int r = 1; r <= 2; ++r) {
            SCOPED_TRACE(r == 1 ? "selected" : "plain");
            QFont lletra = taula->font();
            lletra.setBold(r == 1);
            const QFontMetrics mides(lletra);
            EXPECT_EQ(taula->AlturaFila(r), taula->AlturaFila(3));
            for (int c = 0; c < taula->ColCount(); ++c) {
                const QString text = taula->Cell(c, r);
                if (!importe.match(text).hasMatch())
                    continue;
                SCOPED_TRACE(text.toStdString());
                columnes += r == 1;
                // Within the cell's black lines, it ends 10 pixels before the right one.
                const QRect cela = taula->visualRect(taula->model()->index(r - 1, c)).adjusted(c == 0 ? 1 : 0, 0, -1, -1);
                EXPECT_LE(mides.horizontalAdvance(text) + 10, cela.width());
                // As drawn: no ink at the cell's left edge, where a cut digit would end, and the ink
                // as wide as the whole text.
                const auto [primera, darrera] = tintaDe(imatge, cela);
                EXPECT_GT(primera, cela.left() + 1);
                EXPECT_GE(darrera - primera + 1, mides.horizontalAdvance(text) - 3);
            }
        }
    }
    // Quantity and amount of three tables, amount of three, hours, cost and amount, hours and
    // amount, staff, turnover and share, and the declarations' amounts.
    EXPECT_EQ(columnes, 3 * 2 + 3 + 3 + 2 + 3 + 5 + 4);
}

// Every field the form computes, its inputs at the values that make it widest: the tables' totals
// at the largest amount, each typed amount at the largest its field takes, for a difference the
// subtracted one alone, for a share its part alone; every value shows whole.
TEST_F(TextosEnteros, EveryComputedFieldShowsTheWidestValueItsInputsGiveWhole)
{
    const QStringList totals = {"dam_total", "dai_total", "daud_total", "Imp5_2", "Imp1", "deq_total", "dalt_total",
                                "dest_total", "mem2_5_11_4", "mem2_5_11_6", "mem2_5_11_7", "mem2_5_11_8",
                                "mem2_5_11_9", "mem2_6_11_2", "mem2_6_11_3", "mem2_6_11_4", "mem2_6_11_5"};
    const QStringList calculats = QStringList{"inv1", "inv2", "pre1", "da1", "da2", "pre2", "pre3", "rd1", "rd2", "rd3",
                                              "rd4", "rd5", "pre4", "totcostsub", "solinvpre", "quantitatf1",
                                              "quantitatf2", "quantitattotal", "percentatgef1", "percentatgef2",
                                              "percentatgetotal", "total_llocstreball", "projdurada"}
                                  + totals;
    const QStringList propis = {"fpropi1", "fpropi2", "fpropi3"};
    const QStringList alients = {"fprivat1", "fprivat2", "fprivat3", "fprivat4", "fprivat5", "fprivat6", "fprivat7"};
    const QStringList teclejats = propis + alients + QStringList{"costsalarial1", "costsalarial2", "lloctreballinici", "lloctreballfin"};
    struct Cas
    {
        const char *nom;
        QStringList plens; // at their largest; the other typed amounts empty
    };
    const Cas casos[] = {
        {"every input at its largest", teclejats},
        {"jobs at the start only", {"lloctreballinici"}},
        {"own funds only", propis},
        {"outside funds only", alients},
    };
    const auto camp = [this](const QString &nom) { return formulario->findChild<TKWEditEx *>(nom); };
    for (const Cas &cas : casos) {
        SCOPED_TRACE(cas.nom);
        // From empty, so that every step of the chain runs.
        for (const QString &nom : totals) {
            camp(nom)->clear();
            camp(nom)->setText(kImporteLlarg);
        }
        for (const QString &nom : teclejats) {
            if (cas.plens.contains(nom)) {
                mayorAceptado(camp(nom));
            } else {
                camp(nom)->clear();
                emit camp(nom)->exited();
            }
        }
        // The longest span of years: a start in 2019 and the latest end that has two decimals.
        for (const auto &[nom, data] : {std::pair{"dadgfini", "31/01/2019"}, std::pair{"dadgffin", "16/12/9999"}}) {
            camp(QString::fromLatin1(nom))->setText(QString::fromLatin1(data));
            emit camp(QString::fromLatin1(nom))->exited();
        }
        QStringList tallats;
        for (const QString &nom : calculats) {
            if (anchoTexto(camp(nom), camp(nom)->text()) > espacioDe(camp(nom)))
                tallats << nom + QStringLiteral(" \"") + camp(nom)->text() + u'"';
        }
        EXPECT_EQ(tallats.join(u'\n').toStdString(), "");
    }
    // The chain ran: the fixed assets add both tables' totals, the last case's share is all.
    EXPECT_EQ(camp("pre1")->text().toStdString(), "1.999.999.999.999.999,98");
    EXPECT_EQ(camp("percentatgef2")->text().toStdString(), "100,00");

    // The staff editor's amount: the largest hours at the largest cost per hour.
    TFGridPersonalPropi editor;
    mayorAceptado(editor.campo("Horas"));
    mayorAceptado(editor.campo("CosteHoras"));
    TKWEditEx *import = editor.campo("Importe");
    EXPECT_LE(anchoTexto(import, import->text()), espacioDe(import)) << import->text().toStdString();
}

} // namespace

namespace {

// A column of a shipped lookup list (tab-separated, a header line first), or of the first column
// of a pick list's rows.
QStringList columnaDeLista(const char *fichero, int columna)
{
    QFile lista(QStringLiteral(TAVEX_SOURCE_DIR "/data/Llistats/") + QString::fromLatin1(fichero));
    EXPECT_TRUE(lista.open(QIODevice::ReadOnly)) << fichero;
    const QString texto = QString::fromUtf8(lista.readAll());
    QStringList valores;
    if (QString::fromLatin1(fichero).endsWith(QStringLiteral(".xml"))) {
        QDomDocument documento;
        documento.setContent(texto);
        const QDomNodeList filas = documento.elementsByTagName(QStringLiteral("fila"));
        for (int i = 0; i < filas.count(); ++i)
            valores << filas.at(i).firstChildElement(QStringLiteral("col")).text();
        return valores;
    }
    QStringList lineas = texto.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
    lineas.removeFirst();
    for (const QString &linea : std::as_const(lineas))
        valores << linea.split(u'\t').value(columna).trimmed();
    return valores;
}

// Whether a grab of the field shows its text whole: its ink spans the whole text, and ends inside
// the field's frame.
bool tintaEntera(QLineEdit *campo)
{
    const QImage imatge = campo->grab().toImage();
    const QRect interior = campo->rect().adjusted(1, 3, -2, -3);
    const auto [primera, darrera] = tintaDe(imatge, interior);
    const int ample = campo->fontMetrics().tightBoundingRect(campo->text()).width();
    return darrera < interior.right() && darrera - primera + 1 >= ample - 2;
}

} // namespace

// Every field the program fills, from its own fields or from a lookup, at the longest value its
// source gives: the name composed of the longest name and surnames typed, a copy of the longest
// company name, the longest entry of each shipped list its lookup fills it from. Each reads whole.
TEST_F(TextosEnteros, EveryFieldTheProgramFillsShowsTheLongestValueItsSourceGivesWhole)
{
    const auto camp = [this](const QString &nom) { return formulario->findChild<TKWEditEx *>(nom); };
    // Copies and joins of typed fields, each typed at its longest.
    const std::pair<const char *, QStringList> composats[] = {
        {"solnombre", {"dadesreplegalnom", "dadesreplegalcognom1", "dadesreplegalcognom2"}},
        {"dadesnom", {"solemp"}},
        {"dadesdni", {"solnif"}},
    };
    QStringList tallats;
    const auto comprovar = [&](const QString &nom, const QString &valor) {
        TKWEditEx *campo = camp(nom);
        mostrarPaginaDe(campo);
        if (campo->text() != valor)
            tallats << nom + QStringLiteral(" holds \"") + campo->text() + QStringLiteral("\", not \"") + valor + u'"';
        else if (anchoTexto(campo, valor) > espacioDe(campo) || !tintaEntera(campo))
            tallats << nom + QStringLiteral(" \"") + valor + u'"';
    };
    for (const auto &[desti, fonts] : composats) {
        QStringList parts;
        for (const QString &font : fonts) {
            parts << QString(camp(font)->MaxLength(), u'M');
            camp(font)->clear();
            camp(font)->setText(parts.last());
        }
        comprovar(QString::fromLatin1(desti), parts.join(u' '));
    }
    // Lookups: the fields they fill and the list column each takes its value from.
    const struct
    {
        const char *camp;
        const char *llista;
        int columna;
    } consultes[] = {
        {"projtipus", "tipproj.txt", 0},         {"subprojtipus", "subtipproj.txt", 0},
        {"dadestipus", "TipoEmpresa.xml", 0},    {"ambit_sec", "AmbitSectorial.xml", 0},
        {"tecnologies", "Tecnologies.xml", 0},   {"solmesf", "mesos.txt", 1},
        {"dadescnae", "cnae.txt", 0},            {"dadesiae", "IAE98.txt", 0},
        {"dadesmunici", "cp.txt", 1},            {"dadescomarca", "cp.txt", 2},
        {"dadesgmunicipi", "cp.txt", 1},         {"dadesgcomarca", "cp.txt", 2},
    };
    for (const auto &consulta : consultes) {
        const QString nom = QString::fromLatin1(consulta.camp);
        const QStringList valors = columnaDeLista(consulta.llista, consulta.columna);
        ASSERT_FALSE(valors.isEmpty()) << consulta.llista;
        TKWEditEx *campo = camp(nom);
        ASSERT_NE(campo, nullptr) << consulta.camp;
        const QString *mesAmple = &valors.first();
        for (const QString &valor : valors) {
            if (anchoTexto(campo, valor) > anchoTexto(campo, *mesAmple))
                mesAmple = &valor;
        }
        const QSignalBlocker sinReglas(campo);
        campo->setText(*mesAmple);
        comprovar(nom, *mesAmple);
    }
    EXPECT_EQ(tallats.join(u'\n').toStdString(), "");
}

// A value without a bound, as the company-data reply brings it, in a field the user cannot type
// into: when it is wider than the field, it shows whole as the field's hint; a value that fits
// has none.
TEST_F(TextosEnteros, AFilledFieldWiderThanItsRoomShowsItsWholeValueAsItsHint)
{
    const QString nomLlarg = QStringLiteral("CONSTRUCCIONS I REHABILITACIONS DEL BAIX LLOBREGAT, DEL GARRAF I DE L'ALT PENEDÈS, "
                                            "SOCIETAT COOPERATIVA CATALANA LIMITADA DE TREBALL ASSOCIAT");
    const QString formaLlarga = QStringLiteral("Societat cooperativa catalana limitada de treball associat de segon grau, "
                                               "amb responsabilitat dels socis limitada a les aportacions");
    const QByteArray resposta = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><empreses><empresa><nif>F12345678</nif><nom>" + nomLlarg.toUtf8()
                                + "</nom><formjurid>" + formaLlarga.toUtf8() + "</formjurid></empresa></empreses>";
    formulario->CargarDatosEmpresa(UXMLDadesEmpreses::CargaEmpresesDeTexto(resposta));

    const std::pair<const char *, QString> casos[] = {{"dadesnom", nomLlarg}, {"dadestipus", formaLlarga}};
    for (const auto &[nom, valor] : casos) {
        SCOPED_TRACE(nom);
        TKWEditEx *campo = formulario->findChild<TKWEditEx *>(QString::fromLatin1(nom));
        mostrarPaginaDe(campo);
        ASSERT_FALSE(campo->isEnabled());
        ASSERT_EQ(campo->text(), valor);
        ASSERT_FALSE(tintaEntera(campo)) << "the value fits: no case";
        EXPECT_EQ(campo->toolTip(), valor);

        // Loading puts its values in with the field's signals blocked.
        {
            const QSignalBlocker comCarrega(campo);
            campo->setText(QStringLiteral("SL"));
        }
        campo->grab();
        EXPECT_EQ(campo->toolTip(), QString());
        {
            const QSignalBlocker comCarrega(campo);
            campo->setText(valor);
        }
        campo->grab();
        EXPECT_EQ(campo->toolTip(), valor);
    }
}
