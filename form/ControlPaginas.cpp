#include "form/ControlPaginas.h"

#include "framework/FieldFocus.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QWheelEvent>

namespace {

// The tab `paso` steps at a time from `desde` that the user can choose (shown and enabled); round
// the ends when `circular`. -1 when there is none.
int siguienteMostrada(const QTabBar &barra, int desde, int paso, bool circular)
{
    const int total = barra.count();
    for (int i = 1; i <= total; ++i) {
        int indice = desde + paso * i;
        if (circular)
            indice = (indice % total + total) % total;
        else if (indice < 0 || indice >= total)
            return -1;
        if (barra.isTabVisible(indice) && barra.isTabEnabled(indice))
            return indice;
    }
    return -1;
}

// The tab bar steps over disabled tabs only; here it steps over hidden ones too.
class BarraPaginas : public QTabBar
{
public:
    using QTabBar::QTabBar;

    // Moves `paso` shown tabs on; false when there is none that way.
    bool avanzar(int paso, bool circular)
    {
        const int indice = siguienteMostrada(*this, currentIndex(), paso, circular);
        if (indice < 0)
            return false;
        setCurrentIndex(indice);
        return true;
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() != Qt::Key_Left && event->key() != Qt::Key_Right)
            return QTabBar::keyPressEvent(event);
        const bool haciaElFinal = (event->key() == Qt::Key_Right) != isRightToLeft();
        avanzar(haciaElFinal ? 1 : -1, false);
    }

    // One tab for each notch of the wheel, up towards the first; at an end the wheel goes on to
    // whatever lies under the bar. As a click on a tab, it leaves the field being edited first,
    // and a value the field refuses keeps its page in front.
    void wheelEvent(QWheelEvent *event) override
    {
        if (!style()->styleHint(QStyle::SH_TabBar_AllowWheelScrolling, nullptr, this))
            return QTabBar::wheelEvent(event);
        m_giro += event->angleDelta().x() + event->angleDelta().y();
        const int muescas = m_giro / QWheelEvent::DefaultDeltasPerStep;
        if (muescas == 0)
            return event->accept();
        m_giro = 0;
        const int paso = muescas > 0 ? -1 : 1;
        event->setAccepted(siguienteMostrada(*this, currentIndex(), paso, false) >= 0);
        if (event->isAccepted() && FieldFocus::moveTo(this))
            avanzar(paso, false);
    }

    // A hidden page in front (brought there to show one of its controls) has no tab to draw as
    // the current one; the bar would still draw the hidden tab's caption at its corner.
    void paintEvent(QPaintEvent *event) override
    {
        if (currentIndex() < 0 || isTabVisible(currentIndex()))
            return QTabBar::paintEvent(event);
        QStylePainter pintor(this);
        for (int i = 0; i < count(); ++i) {
            if (!isTabVisible(i))
                continue;
            QStyleOptionTab pestana;
            initStyleOption(&pestana, i);
            pintor.drawControl(QStyle::CE_TabBarTab, pestana);
        }
    }

private:
    int m_giro = 0;
};

} // namespace

ControlPaginas::ControlPaginas(QWidget *parent)
    : QTabWidget(parent)
{
    setTabBar(new BarraPaginas(this));
}

void ControlPaginas::PasarPagina(int paso)
{
    static_cast<BarraPaginas *>(tabBar())->avanzar(paso, true);
}
