#include "form/HojaImpresa.h"

#include "core/Amount.h"
#include "form/TFMRQTCoop.h"
#include "framework/AnchoCampo.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

namespace {

// Width of the text before the first control of a line, so that the fields of a section align.
constexpr int kAnchoRotulo = 210;
// Fields filled from a list have no maximum length; this many characters hold the longest entry.
constexpr int kCaracteresSinMaximo = 40;
constexpr int kAltoCampo = 20;
// More than any section laid out as a table uses.
constexpr int kColumnasTabla = 8;
constexpr int kAnchoContenido = HojaImpresa::kAncho - 60;

const QColor kTinta(0x20, 0x20, 0x20);
const QColor kMarco(0x80, 0x80, 0x80);

// The text printed for an element: its own, else its label with a capital initial.
QString textoDe(const Catalogo::Elemento &elemento)
{
    if (elemento.texto)
        return QString::fromUtf8(elemento.texto);
    QString etiqueta = QString::fromUtf8(elemento.etiqueta);
    if (!etiqueta.isEmpty())
        etiqueta[0] = etiqueta[0].toUpper();
    return etiqueta;
}

// The width of a field that shows the given number of its widest characters whole.
int anchoParaCaracteres(const QLineEdit &campo, int caracteres)
{
    return AnchoParaTexto(campo, QString(caracteres, QLatin1Char('M')));
}

// On the printed page a field is as wide as the longest text it can hold. An amount field may get
// any amount: a table's total grows with its rows, typed values are written with their thousands
// dots and decimals.
int anchoCampo(const Catalogo::Elemento &elemento, const QLineEdit &campo)
{
    if (Catalogo::esImporte(elemento))
        return std::max(elemento.ancho, AnchoParaTexto(campo, Amount::format(Amount::kMaxCents)));
    if (elemento.ancho > 0)
        return elemento.ancho;
    if (std::strncmp(elemento.nombre, "codVORIK_S_", 11) == 0)
        return 260;
    if (elemento.maximo > 0)
        return std::max(anchoParaCaracteres(campo, elemento.maximo), AnchoParaTexto(campo, QString::fromUtf8(elemento.mayorValor)));
    return anchoParaCaracteres(campo, kCaracteresSinMaximo);
}

// A printed text that wraps within a width, as tall as its lines.
void ajustarAncho(QLabel *rotulo, int ancho)
{
    rotulo->setWordWrap(true);
    rotulo->setFixedWidth(ancho);
    rotulo->setMinimumHeight(rotulo->heightForWidth(ancho));
}

// The caption last placed on a line (before the line's closing stretch), if that is what it holds.
QLabel *ultimoRotulo(QBoxLayout *linea)
{
    QLayoutItem *ultimo = linea->count() >= 2 ? linea->itemAt(linea->count() - 2) : nullptr;
    return ultimo ? qobject_cast<QLabel *>(ultimo->widget()) : nullptr;
}

} // namespace

QFont HojaImpresa::letra(int puntos, bool negrita)
{
    QFont fuente(QStringLiteral("Arial"), puntos);
    fuente.setStyleHint(QFont::SansSerif);
    fuente.setBold(negrita);
    return fuente;
}

HojaImpresa::HojaImpresa(const Catalogo::Pagina &pagina, QWidget *parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    QPalette papel = palette();
    papel.setColor(QPalette::Window, Qt::white);
    papel.setColor(QPalette::WindowText, kTinta);
    setPalette(papel);
    setFixedWidth(kAncho);
    m_layout->setContentsMargins(30, 24, 30, 30);
    m_layout->setSpacing(14);

    auto *titulo = new QLabel(QString::fromUtf8(pagina.cabecera), this);
    titulo->setFont(letra(14, true));
    titulo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_layout->addWidget(titulo);

    for (const Catalogo::Seccion &seccion : Catalogo::secciones()) {
        if (std::strcmp(seccion.caja, pagina.caja) != 0)
            continue;
        Bloque bloque;
        bloque.lineas = new QVBoxLayout;
        bloque.lineas->setSpacing(5);
        bloque.lineas->setContentsMargins(0, 0, 0, 0);
        if (*seccion.dentroDe) {
            // Inside another section's frame, after its lines, with the same margins.
            const Bloque &anfitrion = m_bloques[QString::fromUtf8(seccion.dentroDe)];
            anfitrion.marco->addLayout(bloque.lineas);
            bloque.banda = anfitrion.banda;
        } else {
            bloque.marco = new QVBoxLayout;
            bloque.marco->setSpacing(5);
            bloque.marco->setContentsMargins(8, 0, 8, 8);
            if (*seccion.titulo) {
                auto *banda = new QLabel(QString::fromUtf8(seccion.titulo), this);
                banda->setFont(letra(10, true));
                banda->setWordWrap(true);
                banda->setContentsMargins(6, 3, 6, 3);
                banda->setAutoFillBackground(true);
                QPalette tono = banda->palette();
                tono.setColor(QPalette::Window, QColor(0xdc, 0xdc, 0xdc));
                banda->setPalette(tono);
                bloque.marco->addWidget(banda);
                bloque.marco->setContentsMargins(0, 0, 0, 8);
                bloque.banda = banda;
            }
            bloque.marco->addLayout(bloque.lineas);
            m_layout->addLayout(bloque.marco);
            m_orden << QString::fromUtf8(seccion.id);
        }
        if (seccion.tabla) {
            bloque.tabla = new QGridLayout;
            bloque.tabla->setHorizontalSpacing(10);
            bloque.tabla->setVerticalSpacing(5);
            bloque.tabla->setContentsMargins(8, 0, 0, 0);
            // Columns keep the width of what they hold; the room left stays on the right.
            bloque.tabla->setColumnStretch(kColumnasTabla, 1);
            bloque.lineas->addLayout(bloque.tabla);
        }
        m_bloques.insert(QString::fromUtf8(seccion.id), bloque);
    }
    m_layout->addStretch();
}

HojaImpresa::Bloque &HojaImpresa::bloque(const Catalogo::Elemento &elemento)
{
    return m_bloques[QString::fromUtf8(elemento.seccion)];
}

QBoxLayout *HojaImpresa::nuevaLinea(Bloque &bloque)
{
    auto *linea = new QHBoxLayout;
    linea->setSpacing(6);
    linea->setContentsMargins(bloque.banda ? 8 : 0, 0, bloque.banda ? 8 : 0, 0);
    linea->addStretch();
    bloque.lineas->addLayout(linea);
    bloque.lineaActual = linea;
    return linea;
}

QWidget *HojaImpresa::textoImpreso(const Catalogo::Elemento &elemento, bool ancho) const
{
    const QString texto = textoDe(elemento);
    if (texto.isEmpty())
        return nullptr;
    auto *rotulo = new QLabel(texto, const_cast<HojaImpresa *>(this));
    rotulo->setTextFormat(Qt::PlainText);
    rotulo->setFont(letra(9));
    if (ancho)
        ajustarAncho(rotulo, kAnchoRotulo);
    return rotulo;
}

void HojaImpresa::colocar(const Catalogo::Elemento &elemento, QWidget *control)
{
    using Catalogo::Tipo;
    Bloque &b = bloque(elemento);
    const bool oculto = elemento.opciones & Catalogo::Oculto;

    switch (elemento.tipo) {
    case Tipo::Edit:
    case Tipo::Combo:
        control->setFixedSize(elemento.tipo == Tipo::Combo ? 220 : anchoCampo(elemento, *static_cast<QLineEdit *>(control)), kAltoCampo);
        break;
    case Tipo::Memo:
        control->setFixedSize(kAnchoContenido - 16, elemento.maximo > 1000 ? 110 : 60);
        break;
    case Tipo::Grid:
        control->setFixedHeight(150);
        control->setMinimumWidth(kAnchoContenido - 16);
        break;
    case Tipo::Boton:
        control->setFixedHeight(kAltoCampo + 2);
        if (std::strcmp(elemento.texto, "V") == 0)
            control->setFixedWidth(24);
        break;
    case Tipo::Imagen:
        control->setFixedSize(kTamanoCodigoBarras);
        break;
    case Tipo::Check:
    case Tipo::Barra:
    case Tipo::Rotulo:
        break;
    }

    if (b.tabla) {
        // The row's printed text heads the row; column headers are captions of their own.
        if (elemento.tipo != Tipo::Rotulo && !b.tabla->itemAtPosition(elemento.fila, 0)) {
            if (QWidget *texto = textoImpreso(elemento, false)) {
                b.tabla->addWidget(texto, elemento.fila, 0);
                texto->setVisible(!oculto);
            }
        }
        b.tabla->addWidget(control, elemento.fila, elemento.columna);
        return;
    }

    const bool seguido = (elemento.opciones & Catalogo::MismaLinea) && b.lineaActual;
    QBoxLayout *linea = seguido ? b.lineaActual : nuevaLinea(b);
    const auto agregar = [linea](QWidget *w, int estirar = 0) { linea->insertWidget(linea->count() - 1, w, estirar); };

    switch (elemento.tipo) {
    case Tipo::Check:
        agregar(control);
        if (QWidget *texto = textoImpreso(elemento, false)) {
            ajustarAncho(static_cast<QLabel *>(texto), kAnchoContenido - 60);
            agregar(texto, 1);
            texto->setVisible(!oculto);
        }
        break;
    case Tipo::Memo:
        if (QWidget *texto = textoImpreso(elemento, false)) {
            agregar(texto);
            linea = nuevaLinea(b);
        }
        linea->insertWidget(linea->count() - 1, control);
        break;
    case Tipo::Rotulo:
        // A caption over a table spans the page; a continuation beside it keeps its own width and
        // follows the caption's last word, so that the two read as one heading.
        if (auto *rotulo = static_cast<QLabel *>(control); rotulo->wordWrap() && !seguido)
            ajustarAncho(rotulo, kAnchoContenido - 16);
        else if (QLabel *anterior = seguido ? ultimoRotulo(linea) : nullptr)
            ajustarAncho(anterior, std::min(anterior->fontMetrics().horizontalAdvance(anterior->text()) + 2,
                                            kAnchoContenido - 16 - control->sizeHint().width() - linea->spacing()));
        agregar(control);
        break;
    case Tipo::Grid:
    case Tipo::Barra:
    case Tipo::Boton:
        agregar(control);
        break;
    case Tipo::Imagen:
        linea->insertStretch(0);
        agregar(control);
        break;
    case Tipo::Edit:
    case Tipo::Combo:
        if (QWidget *texto = textoImpreso(elemento, !seguido)) {
            agregar(texto);
            texto->setVisible(!oculto);
        }
        agregar(control);
        break;
    }
}

QRect HojaImpresa::marco(const QString &seccion) const
{
    const Bloque b = m_bloques.value(seccion);
    if (!b.marco || !b.banda)
        return {};
    const QRect zona = b.marco->geometry();
    return zona.height() > b.banda->height() + 2 ? zona : QRect();
}

bool HojaImpresa::event(QEvent *event)
{
    const bool hecho = QWidget::event(event);
    if (event->type() == QEvent::LayoutRequest) {
        // A sheet is as wide as paper unless a table on it needs more.
        const int ancho = std::max(kAncho, m_layout->minimumSize().width());
        if (ancho != width())
            setFixedWidth(ancho);
        // The frames are no widgets: when the layout moves the lines, the whole sheet is drawn
        // again, or frames of the old places would stay.
        update();
    }
    return hecho;
}

void HojaImpresa::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter pintor(this);
    pintor.setPen(QPen(kMarco, 1));
    for (const QString &id : std::as_const(m_orden)) {
        if (const QRect zona = marco(id); !zona.isEmpty())
            pintor.drawRect(zona.adjusted(0, 0, -1, -1));
    }
}
