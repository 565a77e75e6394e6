#include "framework/TComboBoxExt.h"

TComboBoxExt::TComboBoxExt(QWidget *parent)
    : QComboBox(parent)
    , RequiredField(this, {QPalette::Base, QPalette::Button}) // list face, editable text
{
}

