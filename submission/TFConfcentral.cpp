/*
 * Shows the configuration panel, whose buttons run a machine check, open the connection settings,
 * open the print settings, or close. The check writes a request file from the stored
 * configuration, runs the checker on it and waits, with the panel disabled until it ends. A scope
 * guard then removes the request, clears the busy flag and re-enables the panel. closeEvent reads
 * that flag to keep the panel open while the check is running.
 */
#include "submission/TFConfcentral.h"

#include "core/AppError.h"
#include "core/Configuracion.h"
#include "core/Procesos.h"
#include "core/ProgramFolder.h"
#include "framework/Guarded.h"
#include "framework/Prompt.h"
#include "shell/IconosAccion.h"
#include "shell/TFJava.h"
#include "submission/PeticionChequeo.h"
#include "submission/TFConexionInternet.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

TFConfcentral::TFConfcentral(QWidget *parent)
    : QDialog(parent)
    , Contenedor(new QFrame(this))
    , PanelPrincipal(new QFrame(Contenedor))
    , JvGIFAnimator1(new QLabel(PanelPrincipal))
    , Bcomprovar(new QPushButton(QStringLiteral("Comprovar configuració"), PanelPrincipal))
    , BConfInt(new QPushButton(QStringLiteral("Configurar Internet"), PanelPrincipal))
    , BConfImp(new QPushButton(QStringLiteral("Configurar Impressió"), PanelPrincipal))
    , BCancelar(new QPushButton(QStringLiteral("Sortir"), PanelPrincipal))
{
    // A fixed frame with only the window menu's close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Panell de configuració"));
    Contenedor->setObjectName(QStringLiteral("Contenedor"));
    PanelPrincipal->setObjectName(QStringLiteral("PanelPrincipal"));
    JvGIFAnimator1->setObjectName(QStringLiteral("JvGIFAnimator1"));
    Bcomprovar->setObjectName(QStringLiteral("Bcomprovar"));
    BConfInt->setObjectName(QStringLiteral("BConfInt"));
    BConfImp->setObjectName(QStringLiteral("BConfImp"));
    BCancelar->setObjectName(QStringLiteral("BCancelar"));

    PanelPrincipal->setFrameShape(QFrame::StyledPanel);
    PanelPrincipal->setAutoFillBackground(true);
    // The image is a fixed 96 by 96 icon rather than an animation.
    JvGIFAnimator1->setPixmap(IconoAccion(QStringLiteral("preferences-system")).pixmap(96, 96));
    JvGIFAnimator1->setAlignment(Qt::AlignCenter);
    const QList<QPushButton *> botones = {Bcomprovar, BConfInt, BConfImp, BCancelar};
    auto *columna = new QVBoxLayout;
    for (QPushButton *boton : botones) {
        boton->setAutoDefault(false);
        boton->setMinimumHeight(34);
        columna->addWidget(boton);
    }
    auto *panel = new QHBoxLayout(PanelPrincipal);
    panel->setContentsMargins(16, 16, 16, 16);
    panel->setSpacing(20);
    panel->addWidget(JvGIFAnimator1);
    panel->addLayout(columna, 1);
    auto *contenedor = new QVBoxLayout(Contenedor);
    contenedor->setContentsMargins(0, 0, 0, 0);
    contenedor->addWidget(PanelPrincipal);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(Contenedor);

    connect(Bcomprovar, &QPushButton::clicked, this, guardedHandler(this, &TFConfcentral::BcomprovarClick));
    connect(BConfInt, &QPushButton::clicked, this, guardedHandler(this, &TFConfcentral::BConfIntClick));
    connect(BConfImp, &QPushButton::clicked, this, guardedHandler(this, &TFConfcentral::BConfImpClick));
    connect(BCancelar, &QPushButton::clicked, this, guardedHandler(this, &TFConfcentral::BCancelarClick));
    // The width is fixed at 400, and the height comes from the layout's size hint once all the
    // widgets have been added.
    setFixedSize(400, sizeHint().height());
}

void TFConfcentral::Mostrar(QWidget *parent)
{
    TFConfcentral panel(parent);
    Prompt::exec(&panel);
}

QString TFConfcentral::RutaMovrel()
{
#ifdef Q_OS_WIN
    // The checker lives in the program folder; on Windows its name ends in ".exe".
    return ProgramFolder::file(QStringLiteral("Movrel.exe"));
#else
    return ProgramFolder::file(QStringLiteral("Movrel"));
#endif
}

void TFConfcentral::BcomprovarClick()
{
    // One check at a time: the panel takes no input until the checker has ended.
    setEnabled(false);
    m_comprobando = true;
    // Runs on every way out of this method, normal or through an exception, so the panel can never
    // stay disabled or marked busy.
    const auto fin = qScopeGuard([this] {
        QFile::remove(PeticionChequeo::Ruta());
        m_comprobando = false;
        setEnabled(true);
    });
    try {
        // If reading or writing throws, the checker is never started, and the catch below reports
        // the error.
        PeticionChequeo::Escribir(PeticionChequeo::Construir(Configuracion::Leer()));
        // The checker is the user's own window, read for as long as the user likes: no time limit.
        Procesos::EjecutarYEsperar(RutaMovrel(), {QFileInfo(PeticionChequeo::Ruta()).fileName()}, ProgramFolder::path(),
                                   Procesos::Ventana::Normal, Procesos::Limite::Ninguno);
    } catch (const EAppError &error) {
        // The request goes before the message is shown.
        QFile::remove(PeticionChequeo::Ruta());
        Prompt::error(this, QStringLiteral("Error:") + error.message());
    }
}

void TFConfcentral::BConfIntClick()
{
    // The connection dialog writes the configuration itself, and the next check reads it again.
    TFConexionInternet::Mostrar(this);
}

void TFConfcentral::BConfImpClick()
{
    TFJava::Configurar(this);
}

void TFConfcentral::BCancelarClick()
{
    close();
}

void TFConfcentral::closeEvent(QCloseEvent *event)
{
    // The check's code is still waiting for the checker: the panel stays until it has ended.
    if (m_comprobando) {
        // The flag is cleared only by the guard in BcomprovarClick, so a close asked for during
        // the check is ignored, not queued.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
