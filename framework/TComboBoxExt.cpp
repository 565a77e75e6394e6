#include "framework/TComboBoxExt.h"

TComboBoxExt::TComboBoxExt(QWidget *parent)
    : QComboBox(parent)
    , RequiredField(this)
{
    SetColor(TColor::Cream);
}

void TComboBoxExt::paintBackground(const QColor &color)
{
    // A list-only combo draws its face as a button, an editable one its text as a base.
    QPalette colors = palette();
    colors.setColor(QPalette::Base, color);
    colors.setColor(QPalette::Button, color);
    setPalette(colors);
}
