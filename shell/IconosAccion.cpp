#include "shell/IconosAccion.h"

#include <QPainter>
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
