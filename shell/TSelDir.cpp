/*
 * A folder chooser: a tree of the file system that lists directories only and starts on the home
 * folder, plus an editable path field that follows the tree's current item. Ruta returns the
 * field's text, not the tree's selection, so a path typed by hand wins. AcceptaClick accepts only
 * an existing directory. Aceptado records the outcome for the caller, which reads it after exec.
 */
#include "shell/TSelDir.h"

#include "framework/Prompt.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

TSelDir::TSelDir(QWidget *parent)
    : QDialog(parent)
    , m_model(new QFileSystemModel(this))
    , m_arbol(new QTreeView(this))
    , m_ruta(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Exportar"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Only directories are listed, without the "." and ".." entries.
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_model->setRootPath(QDir::rootPath());
    m_arbol->setObjectName(QStringLiteral("ArbolDir"));
    m_arbol->setModel(m_model);
    // Every column after the first is hidden, leaving only the folder names.
    for (int column = 1; column < m_model->columnCount(); ++column)
        m_arbol->hideColumn(column);
    m_arbol->header()->hide();
    m_arbol->setCurrentIndex(m_model->index(QDir::homePath()));
    m_arbol->expand(m_model->index(QDir::homePath()));
    m_ruta->setObjectName(QStringLiteral("Ruta"));
    m_ruta->setText(QDir::homePath());
    // Moving through the tree replaces whatever was typed with the full path of the new current
    // folder.
    connect(m_arbol->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { m_ruta->setText(m_model->filePath(current)); });

    auto *accepta = new QPushButton(QStringLiteral("Accepta"), this);
    auto *cancela = new QPushButton(QStringLiteral("Cancel·la"), this);
    connect(accepta, &QPushButton::clicked, this, &TSelDir::AcceptaClick);
    // Cancel clears Aceptado explicitly, so a caller that reads it after a cancel sees false.
    connect(cancela, &QPushButton::clicked, this, [this] { Aceptado = false; reject(); });
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(accepta);
    botones->addWidget(cancela);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_arbol, 1);
    layout->addWidget(m_ruta);
    layout->addLayout(botones);
    resize(420, 460);
}

QString TSelDir::Ruta() const
{
    return m_ruta->text();
}

void TSelDir::AcceptaClick()
{
    // isDir is false both for a missing path and for a plain file, so both are refused and the
    // dialog stays open.
    if (!QFileInfo(Ruta()).isDir()) {
        Aceptado = false;
        Prompt::information(this, QStringLiteral("La ruta especificada no hi és vàlida."));
        return;
    }
    Aceptado = true;
    accept();
}
