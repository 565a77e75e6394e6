#pragma once

#include "EscritorioPrueba.h"
#include "shell/AlmacenSolicitudes.h"

#include <QHash>
#include <QPoint>

// Where the program shows its controls on the screen, found by laying out its own main window,
// control panel and application form in this process, maximised on the same screen, as the
// program lays them out. The tests of the program itself click there, whatever the width of a
// field or the height of a section.
class PlanoPrograma
{
public:
    // Measured once for the whole run, before the program is started.
    static const PlanoPrograma &medido()
    {
        static const PlanoPrograma plano = medir();
        return plano;
    }

    // The middle of a control of the form, with its page in front and scrolled to the top; for a
    // page, the middle of its tab.
    QPoint punto(const QString &nombre) const
    {
        EXPECT_TRUE(m_puntos.contains(nombre)) << nombre.toStdString() << " is not seen on its page without scrolling";
        return m_puntos.value(nombre);
    }

    // The page (tab sheet) whose tab brings the control forward.
    QString pagina(const QString &nombre) const { return m_paginas.value(nombre); }

    // The applications in the control panel, from the panel's top left corner.
    QPoint aplicacionEnPanel;
    // The button of a message box, from the box's bottom right corner.
    QPoint botonDesdeEsquina;

private:
    struct Medicion : EscritorioPrueba
    {
        void TestBody() override {}
    };

    static PlanoPrograma medir()
    {
        PlanoPrograma plano;
        Medicion programa;
        programa.SetUp();
        const QString nombre = QStringLiteral("plano");
        AlmacenSolicitudes::Crear(nombre);

        programa.enPanel(nombre, [&plano](QDialog *panel, QTreeWidget *lista, QTreeWidgetItem *item) {
            plano.aplicacionEnPanel = lista->viewport()->mapTo(panel, lista->visualItemRect(item).center());
            panel->reject();
        });
        programa.principal->PanelExecute();

        programa.principal->Abrir(nombre);
        QTest::qWait(500);
        QWidget *formulario = programa.principal->mdiArea()->currentSubWindow()->widget();
        plano.medirPaginas(formulario->findChild<QTabWidget *>(QStringLiteral("AdvPageControl1")));

        QMessageBox caja(QMessageBox::Information, QStringLiteral("TAVEX 2019"), QStringLiteral("Missatge"), QMessageBox::Ok);
        caja.button(QMessageBox::Ok)->setText(QStringLiteral("D'acord"));
        caja.show();
        QTest::qWait(300);
        QAbstractButton *boton = caja.button(QMessageBox::Ok);
        plano.botonDesdeEsquina = QPoint(caja.width(), caja.height()) - boton->mapTo(&caja, boton->rect().center());
        caja.hide();

        programa.TearDown();
        return plano;
    }

    // Every shown page of the page control in front in turn, its inner page controls too.
    void medirPaginas(QTabWidget *paginas)
    {
        for (int i = 0; i < paginas->count(); ++i) {
            if (!paginas->isTabVisible(i))
                continue;
            paginas->setCurrentIndex(i);
            QTest::qWait(100);
            QWidget *hoja = paginas->widget(i);
            m_puntos.insert(hoja->objectName(), paginas->tabBar()->mapToGlobal(paginas->tabBar()->tabRect(i).center()));
            for (QWidget *control : hoja->findChildren<QWidget *>()) {
                if (!control->objectName().isEmpty() && !control->visibleRegion().isEmpty()) {
                    m_puntos.insert(control->objectName(), control->mapToGlobal(control->rect().center()));
                    m_paginas.insert(control->objectName(), hoja->objectName());
                }
            }
            for (QTabWidget *interiores : hoja->findChildren<QTabWidget *>(Qt::FindDirectChildrenOnly))
                medirPaginas(interiores);
        }
    }

    QHash<QString, QPoint> m_puntos;
    QHash<QString, QString> m_paginas;
};
