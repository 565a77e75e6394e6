#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class TMemoEx;

// The settings dialog for the Java runtime that produces the PDF documents: shows the runtime
// path kept in the configuration, finds it on the machine, stores what the user accepts, and
// opens the download pages of the PDF viewer and of the Java runtime in the browser.
class TFJava : public QDialog
{
    Q_OBJECT

public:
    explicit TFJava(QWidget *parent = nullptr);

    // The runtime program of the installed Java (runtime first, then development kit; the greatest
    // version), or the empty text when the machine has none.
    static QString BuscarJava();
    // The greatest name in case-insensitive text order, the first of equals; empty for no names.
    static QString SubclaveMayor(const QStringList &nombres);

    // "Configurar Impressió": the dialog, modal, with the caption "Configuració".
    static void Configurar(QWidget *parent);
    // At start: stores the runtime found in the configuration, or says that there is none.
    static void RegistrarAlArrancar(QWidget *parent);

    QLineEdit *Edit1() const { return m_edit1; }

    void BitBtn1Click();
    void BitBtn2Click();
    void BadobeClick();
    void BJavaClick();
    void BbuscarClick();

    static const QString kSinJava;

private:
    void FormCreate();

    QLabel *m_label1;
    QLineEdit *m_edit1;
    TMemoEx *m_memoEx1;
    QPushButton *m_bitBtn1;
    QPushButton *m_bitBtn2;
    QPushButton *m_badobe;
    QPushButton *m_bJava;
    QPushButton *m_bbuscar;
};
