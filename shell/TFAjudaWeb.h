#pragma once

#include <QDialog>

class QTextBrowser;

// The program's help web page, in a top-level window of its own so it can stay open beside the
// main window.
class TFAjudaWeb : public QDialog
{
    Q_OBJECT

public:
    explicit TFAjudaWeb(QWidget *parent = nullptr);

    // Mode 1 shows "Ajuda/Ayuda.htm"; other modes do nothing.
    void CargarAyudaWeb(int modo);

    QTextBrowser *navegador() const { return m_browser; }

private:
    QTextBrowser *m_browser;
};
