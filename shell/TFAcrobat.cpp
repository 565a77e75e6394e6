#include "shell/TFAcrobat.h"

#include "framework/Guarded.h"
#include "shell/TFJava.h"

#include <QPushButton>
#include <QTextBrowser>

TFAcrobat::TFAcrobat(QWidget *parent)
    : InfoDialog(parent)
{
    // No close box or other border icons: the two buttons are the ways out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Avís: Acrobat "));
    resize(520, 230);
    view()->setObjectName(QStringLiteral("ayuda"));
    QFont negrita = view()->font();
    negrita.setBold(true);
    view()->setFont(negrita);

    QPushButton *seguir = addButton(QStringLiteral("&Seguir"), true);
    seguir->setObjectName(QStringLiteral("BitBtn1"));
    QPushButton *actualizar = addButton(QStringLiteral("&Actualitzar Acrobat"), false);
    actualizar->setObjectName(QStringLiteral("BitBtn2"));
    centreButtons();
    connect(seguir, &QPushButton::clicked, this, &TFAcrobat::BitBtn1Click);
    connect(actualizar, &QPushButton::clicked, this, &TFAcrobat::BitBtn2Click);
}

void TFAcrobat::SetMensaje(const QStringList &lineas)
{
    view()->setPlainText(lineas.join(QLatin1Char('\n')));
}

void TFAcrobat::BitBtn1Click()
{
    done(mrOk);
}

void TFAcrobat::BitBtn2Click()
{
    // The settings may fail to open (a damaged configuration): that is shown, and the answer
    // still stands.
    runGuarded(this, [this] { TFJava::Configurar(this); });
    done(mrAbort);
}

void TFAcrobat::reject()
{
    done(mrCancel);
}
