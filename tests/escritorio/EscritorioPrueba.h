#pragma once

#include "TempProgramFolder.h"
#include "core/Mensajes.h"
#include "fakes/ScriptedPrompt.h"
#include "framework/TGraphicHintWindow.h"
#include "framework/TeclasAlt.h"
#include "shell/AlmacenSolicitudes.h"
#include "shell/PiezasPrograma.h"
#include "shell/TFPrincipal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QProcess>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The main program's window maximised on an X server managed by a window manager, with
// applications of an empty store opened in it, driven as a user does: every key and click goes
// through the X server (xdotool), message boxes are the real modal ones and the window manager
// moves the activation between them and the main window.
class EscritorioPrueba : public testing::Test
{
public:
    enum class Respuesta { Teclat, Ratoli };

    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
            << "run through scripts/con-gestor-finestres";
        QObject::connect(&m_vigilante, &QTimer::timeout, [this] { vigilarVentanas(); });
        m_vigilante.start(100);
        QFile::copy(QStringLiteral(TAVEX_DIST_DIR "/") + kMessageLibraryFile, carpeta.file(kMessageLibraryFile));
        carpeta.makeFolder(QStringLiteral("Sol·licituds"));
        InstalarPiezasPrograma();
        // The program's hint window, as at start-up.
        TGraphicHintWindow::instalarEnAplicacion();
        TeclasAlt::instalarEnAplicacion();
        principal = std::make_unique<TFPrincipal>();
        // After the main window's: the MDI area keeps some of the keys it watches for itself.
        qApp->installEventFilter(&m_recibidas);
        // As at start-up, the control panel opens as soon as the window shows.
        principal->showMaximized();
    }

    // The forms go without their questions.
    void TearDown() override
    {
        ScriptedPrompt respuestas;
        respuestas.answers.assign(8, Prompt::Answer::No);
        if (principal)
            principal->mdiArea()->closeAllSubWindows();
        principal.reset();
    }

public:
    // A new application of the store, opened as the user opens it: a double click on its name in
    // the control panel.
    QWidget *abrir(const QString &nombre)
    {
        AlmacenSolicitudes::Crear(nombre);
        enPanel(nombre, [](QDialog *, QTreeWidget *lista, QTreeWidgetItem *item) {
            const QPoint punto = lista->viewport()->mapToGlobal(lista->visualItemRect(item).center());
            xdotool({"mousemove", "--sync", QString::number(punto.x()), QString::number(punto.y()), "click", "--repeat", "2",
                     "--delay", "80", "1"});
        });
        principal->PanelExecute();
        QTest::qWait(500);
        QMdiSubWindow *marco = principal->mdiArea()->currentSubWindow();
        return marco ? marco->widget() : nullptr;
    }

    // Once the control panel about to open is the active window and lists the application, does
    // what the user does there.
    void enPanel(const QString &nombre, std::function<void(QDialog *, QTreeWidget *, QTreeWidgetItem *)> accion)
    {
        const auto elemento = [nombre](QWidget *ventana) -> QTreeWidgetItem * {
            auto *lista = qobject_cast<QDialog *>(ventana) ? ventana->findChild<QTreeWidget *>() : nullptr;
            return lista ? lista->findItems(nombre, Qt::MatchExactly).value(0) : nullptr;
        };
        alActivarse(elemento, [elemento, accion](QWidget *panel) {
            QTreeWidgetItem *item = elemento(panel);
            accion(static_cast<QDialog *>(panel), item->treeWidget(), item);
        });
    }

    // Once a window that `esperada` accepts is the active one, does `accion` on it.
    void alActivarse(std::function<bool(QWidget *)> esperada, std::function<void(QWidget *)> accion)
    {
        auto *vigia = new QTimer(principal.get());
        QObject::connect(vigia, &QTimer::timeout, vigia, [this, vigia, esperada, accion] {
            QWidget *ventana = QApplication::activeWindow();
            if (!ventana || !ventana->isVisible() || !esperada(ventana))
                return;
            vigia->stop();
            vigia->deleteLater();
            m_atendidas << ventana;
            accion(ventana);
        });
        vigia->start(50);
    }

    template <typename T = QWidget>
    static T *control(QWidget *formulario, const char *nombre)
    {
        T *trobat = formulario->findChild<T *>(QString::fromLatin1(nombre));
        EXPECT_TRUE(trobat) << nombre;
        return trobat;
    }

    // The program goes on handling what xdotool sends while it sends it, as it does for a user: a
    // message that a key or a click opens runs while the window manager moves the activation.
    static void xdotool(const QStringList &arguments)
    {
        QProcess proceso;
        proceso.start(QStringLiteral("xdotool"), arguments);
        ASSERT_TRUE(QTest::qWaitFor([&] { return proceso.state() == QProcess::NotRunning; }, 30000)) << arguments.join(' ').toStdString();
        ASSERT_EQ(proceso.exitStatus(), QProcess::NormalExit) << arguments.join(' ').toStdString();
        ASSERT_EQ(proceso.exitCode(), 0) << arguments.join(' ').toStdString();
    }

    // What a command of the desktop's tools (xdotool, xwininfo) prints, as UTF-8.
    static QString salida(const QString &programa, const QStringList &argumentos)
    {
        QProcess proceso;
        proceso.start(programa, argumentos);
        proceso.waitForFinished();
        return QString::fromUtf8(proceso.readAllStandardOutput());
    }

    // A left click at the middle of the widget (or at a point of it), scrolled into view first as
    // the user would.
    static void clicar(QWidget *widget, QPoint punt = {})
    {
        for (QWidget *w = widget->parentWidget(); w; w = w->parentWidget()) {
            if (auto *caja = qobject_cast<QScrollArea *>(w))
                caja->ensureWidgetVisible(widget);
        }
        QTest::qWait(100);
        const QPoint global = widget->mapToGlobal(punt.isNull() ? widget->rect().center() : punt);
        xdotool({"mousemove", "--sync", QString::number(global.x()), QString::number(global.y()), "click", "1"});
        QTest::qWait(200);
    }

    static void teclejar(const QString &text)
    {
        xdotool({"type", "--delay", "30", text});
        QTest::qWait(200);
    }

    static void tecla(const QString &nom)
    {
        xdotool({"key", nom});
        QTest::qWait(200);
    }

    // Every tab that holds the control comes forward through a click, the outer ones first.
    static void mostrarPagina(QWidget *control)
    {
        QList<QTabWidget *> paginas;
        for (QWidget *w = control->parentWidget(); w; w = w->parentWidget()) {
            if (auto *tabs = qobject_cast<QTabWidget *>(w))
                paginas.prepend(tabs);
        }
        for (QTabWidget *tabs : paginas) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->widget(i)->isAncestorOf(control) && tabs->currentIndex() != i)
                    clicar(tabs->tabBar(), tabs->tabBar()->tabRect(i).center());
            }
        }
    }

    // A click on a text of the form's first page (the code's label), as users do before anything else.
    static void clicarPrimeraPagina(QWidget *formulario)
    {
        auto *paginas = formulario->findChild<QTabWidget *>(QStringLiteral("AdvPageControl1"));
        clicar(paginas->tabBar(), paginas->tabBar()->tabRect(0).center());
        for (QLabel *etiqueta : paginas->widget(0)->findChildren<QLabel *>()) {
            if (etiqueta->isVisible() && etiqueta->text().startsWith(QStringLiteral("Codi de la sol"))) {
                clicar(etiqueta);
                return;
            }
        }
        ADD_FAILURE() << "the first page shows no text";
    }

    // Answers the next message box once the window manager has made it the active window, with
    // the keyboard (Enter) or the mouse (its button); the text it showed goes to `mensajes`.
    void responderCaja(Respuesta respuesta)
    {
        alActivarse([](QWidget *ventana) { return qobject_cast<QMessageBox *>(ventana); }, [this, respuesta](QWidget *ventana) {
            auto *caja = static_cast<QMessageBox *>(ventana);
            mensajes << caja->text();
            QTest::qWait(1000); // the user reads it
            // Sent without waiting here, so that the box's own loop ends as soon as it closes,
            // before the window manager has activated the main window again, as for a user.
            QStringList accion = {QStringLiteral("key"), QStringLiteral("Return")};
            if (respuesta == Respuesta::Ratoli) {
                QAbstractButton *boton = caja->buttons().constFirst();
                const QPoint punto = boton->mapToGlobal(boton->rect().center());
                accion = {"mousemove", "--sync", QString::number(punto.x()), QString::number(punto.y()), "click", "1"};
            }
            EXPECT_TRUE(QProcess::startDetached(QStringLiteral("xdotool"), accion));
        });
    }

    // Waits for the window manager to have given the main window its activation back.
    void esperarPrincipalActiva()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == principal.get(); }, 5000));
        QTest::qWait(500);
    }

    // Types the keys (as xdotool names them) and waits until the program has been handed each one.
    void teclas(const QStringList &nombres)
    {
        const int antes = m_recibidas.cuantas;
        xdotool(QStringList{"key", "--delay", "60"} + nombres);
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_recibidas.cuantas >= antes + nombres.size(); }, 5000))
            << nombres.join(' ').toStdString();
    }

    TempProgramFolder carpeta;
    std::unique_ptr<TFPrincipal> principal;
    QStringList mensajes;

private:
    // A modal window that no step of the case has taken (a message the program was not expected to
    // show) fails the case, named with its text, and is closed: the case ends instead of waiting in
    // the window's loop until the whole run is stopped.
    void vigilarVentanas()
    {
        QWidget *ventana = QApplication::activeModalWidget();
        if (!ventana || m_atendidas.contains(ventana)) {
            m_inesperada = nullptr;
            return;
        }
        if (ventana != m_inesperada) {
            m_inesperada = ventana;
            m_desde.start();
            return;
        }
        // Time enough for the window manager to activate a window a step waits for.
        if (m_desde.elapsed() < 10000)
            return;
        const auto *caja = qobject_cast<QMessageBox *>(ventana);
        ADD_FAILURE() << "an unexpected window: " << ventana->windowTitle().toStdString() << " \""
                      << (caja ? caja->text() : QString()).toStdString() << '"';
        m_atendidas << ventana;
        if (auto *dialogo = qobject_cast<QDialog *>(ventana))
            dialogo->reject();
        else
            ventana->close();
    }

    // Counts the keys released in the program (modifiers aside), each once however far its event
    // travels: a key typed has done what it does once its release arrives.
    struct TeclasRecibidas : QObject
    {
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::KeyRelease && event->spontaneous()) {
                const auto *tecla = static_cast<QKeyEvent *>(event);
                if (tecla->key() != Qt::Key_Control && tecla->key() != Qt::Key_Shift && tecla->timestamp() != m_ultima) {
                    m_ultima = tecla->timestamp();
                    ++cuantas;
                }
            }
            return false;
        }
        int cuantas = 0;
        quint64 m_ultima = 0;
    } m_recibidas;

    QTimer m_vigilante;
    // The windows that steps of the case have taken.
    QList<QPointer<QWidget>> m_atendidas;
    QPointer<QWidget> m_inesperada;
    QElapsedTimer m_desde;
};
