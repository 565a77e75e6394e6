#pragma once

#include <QDialog>

class QFileSystemModel;
class QLineEdit;
class QTreeView;

// Chooses the folder to export to; the caller reads `Aceptado` and `Ruta()`.
class TSelDir : public QDialog
{
    Q_OBJECT

public:
    explicit TSelDir(QWidget *parent = nullptr);

    bool Aceptado = false;
    QString Ruta() const;
    QLineEdit *campoRuta() const { return m_ruta; }

    // "Accepta": refused when the path names no existing folder.
    void AcceptaClick();

private:
    QFileSystemModel *m_model;
    QTreeView *m_arbol;
    QLineEdit *m_ruta;
};
