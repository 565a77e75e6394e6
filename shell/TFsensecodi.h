#pragma once

#include "shell/InfoDialog.h"

// Advises trying again later before printing without an online code; OK means print anyway.
class TFsensecodi : public InfoDialog
{
    Q_OBJECT

public:
    explicit TFsensecodi(QWidget *parent = nullptr);
};
