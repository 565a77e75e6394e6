/*
 * Builds a fixed information dialog with the style's standard information icon, a read-only text
 * and two buttons. Acceptar maps to accept and Cancel·lar to reject, so the caller decides from
 * exec's result whether to go on and print.
 */
#include "shell/TFsensecodi.h"

#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>

TFsensecodi::TFsensecodi(QWidget *parent)
    : InfoDialog(parent)
{
    setWindowTitle(QStringLiteral("Informació"));
    resize(480, 200);

    // The icon is rendered at the style's own message-box icon size, so it matches the platform's
    // message boxes.
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    setPicture(style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(size, size));

    view()->setPlainText(QStringLiteral("Si per qualsevol motiu no ha pogut aconseguir el codi ORDAX és recomanable que ho torni a intentar més tard ja que d'aquesta \n"
                                        "manera la seva sol·licitud serà tramitada de forma més ràpida. Si encara això, desitja imprimir-la, premi l'opció acceptar"));
    connect(addButton(QStringLiteral("Acceptar"), true), &QPushButton::clicked, this, &QDialog::accept);
    connect(addButton(QStringLiteral("Cancel·lar"), false), &QPushButton::clicked, this, &QDialog::reject);
}
