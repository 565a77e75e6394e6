/*
 * Builds the about box: a fixed starting size, the style's computer icon at 48 by 48 pixels, a
 * plain-text description ending in kPrograma, and one default Accepta button that closes it
 * through accept.
 */
#include "shell/TFQuant.h"

#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>

const QString TFQuant::kPrograma = QStringLiteral("projectes d'inversió empresarial d'ORDAX (TAVEX 2019)");

TFQuant::TFQuant(QWidget *parent)
    : InfoDialog(parent)
{
    setWindowTitle(QStringLiteral("Quant a l'aplicació..."));
    resize(460, 180);
    setPicture(style()->standardIcon(QStyle::SP_ComputerIcon, nullptr, this).pixmap(48, 48));
    view()->setPlainText(QStringLiteral("Aplicació per complimentar l'imprès de sol·licitud al programa d'ajuts a ") + kPrograma);
    connect(addButton(QStringLiteral("&Accepta"), true), &QPushButton::clicked, this, &QDialog::accept);
}
