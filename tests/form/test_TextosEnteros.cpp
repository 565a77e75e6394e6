// Every page of the form as a maximised window shows it, filled with the longest values its fields
// take: no caption, value or table header is cut.
#include "PaginasEnPantalla.h"
#include "SolicitudesPrueba.h"
#include "form/Catalogo.h"
#include "form/HojaImpresa.h"
#include "framework/TablaGrid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

#include <algorithm>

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
    {QStringLiteral("total_llocstreball"), QStringLiteral("1250")},
    {QStringLiteral("percentatgef1"), QStringLiteral("100,00")},
    // The years between the project's dates, typed no longer than 2 characters.
    {QStringLiteral("projdurada"), QStringLiteral("10,75")},
};
const QString kImporteLlarg = QStringLiteral("9.999.999.999,99");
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
            else if (elemento.maximo > 0)
                campo->setText(QString(elemento.maximo, u'M'));
            else if (campo->text() == QLatin1String("0,00"))
                campo->setText(kImporteLlarg);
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
                                                   [&](const QString &p) { return capcalera->fontMetrics().horizontalAdvance(p) <= ample; });
            const int alt = capcalera->fontMetrics().boundingRect(QRect(0, 0, ample, 1 << 20), Qt::TextWordWrap, text).height();
            if (!paraulesCaben || alt + 2 * marge > capcalera->height())
                tallats << tallat(&taula, text);
        }
        return tallats;
    }

    TFMRQTCoop *formulario = nullptr;
};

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

} // namespace
