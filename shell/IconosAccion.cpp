#include "shell/IconosAccion.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {
bool sinTema(const QString &theme)
{
    return theme.isEmpty() || theme == QLatin1String("hicolor");
}
} // namespace

QIcon IconoAccion(const QString &themeName)
{
    // "hicolor" is the base every theme inherits: it holds application icons only, and reading its
    // long index costs each start-up several milliseconds. Where it is the desktop's theme, Adwaita
    // takes its place instead of standing behind it.
    if (sinTema(QIcon::themeName()))
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    else if (sinTema(QIcon::fallbackThemeName()))
        QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
    return QIcon::fromTheme(themeName);
}

namespace {

// One small window: a frame with a title strip.
void dibujarVentana(QPainter &painter, const QRectF &rect)
{
    painter.setPen(QPen(QColor(40, 60, 110), 1.0));
    painter.setBrush(Qt::white);
    painter.drawRect(rect);
    painter.setBrush(QColor(60, 100, 180));
    painter.drawRect(QRectF(rect.left(), rect.top(), rect.width(), 4.0));
}

} // namespace

QIcon IconoVentanas(DisposicionVentanas disposicion)
{
    constexpr int kSize = 24;
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    switch (disposicion) {
    case DisposicionVentanas::Cascada:
        for (int i = 0; i < 3; ++i)
            dibujarVentana(painter, QRectF(2.5 + 4 * i, 2.5 + 4 * i, 12, 10));
        break;
    case DisposicionVentanas::MosaicoHorizontal:
        dibujarVentana(painter, QRectF(2.5, 2.5, 19, 9));
        dibujarVentana(painter, QRectF(2.5, 12.5, 19, 9));
        break;
    case DisposicionVentanas::MosaicoVertical:
        dibujarVentana(painter, QRectF(2.5, 2.5, 9, 19));
        dibujarVentana(painter, QRectF(12.5, 2.5, 9, 19));
        break;
    }
    painter.end();
    return QIcon(pixmap);
}

namespace {

// The program's icon on a canvas of 64 by 64 units.
void dibujarPrograma(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 84, 166));
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
    // The form: a white sheet with its corner folded down.
    QPainterPath hoja;
    hoja.moveTo(16, 9);
    hoja.lineTo(40, 9);
    hoja.lineTo(50, 19);
    hoja.lineTo(50, 55);
    hoja.lineTo(16, 55);
    hoja.closeSubpath();
    painter.setBrush(Qt::white);
    painter.drawPath(hoja);
    painter.setBrush(QColor(170, 200, 235));
    painter.drawPolygon(QPolygonF({QPointF(40, 9), QPointF(40, 19), QPointF(50, 19)}));
    // Its filled-in lines, the first one the cream of the form's fields.
    painter.setBrush(QColor(254, 244, 205));
    painter.drawRect(QRectF(21, 24, 24, 6));
    painter.setBrush(QColor(0, 84, 166));
    for (const qreal y : {35.0, 42.0, 49.0})
        painter.drawRect(QRectF(21, y, y < 49 ? 24 : 14, 3));
}

} // namespace

QIcon IconoPrograma()
{
    QIcon icono;
    for (const int lado : {16, 24, 32, 48, 64, 128}) {
        QPixmap pixmap(lado, lado);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.scale(lado / 64.0, lado / 64.0);
        dibujarPrograma(painter);
        painter.end();
        icono.addPixmap(pixmap);
    }
    return icono;
}
