#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

// Answers the next message box that the program's real prompt shows, and keeps its icon and
// text: the icon a user sees is only known on the real box.
class CajaMensaje
{
public:
    explicit CajaMensaje(QMessageBox::StandardButton respuesta)
    {
        m_espera.setInterval(10);
        QObject::connect(&m_espera, &QTimer::timeout, [this, respuesta] {
            auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!caja)
                return;
            m_espera.stop();
            icono = caja->icon();
            texto = caja->text();
            caja->button(respuesta)->click();
        });
        m_espera.start();
    }

    QMessageBox::Icon icono = QMessageBox::NoIcon;
    QString texto;

private:
    QTimer m_espera;
};
