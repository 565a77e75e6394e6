/*
 * Shows the help pages in a text browser under a blue banner that carries the program's version.
 * The anchor handler decides where each link goes. CargarAyudaWeb loads the start page only for
 * mode 1.
 */
#include "shell/TFAjudaWeb.h"

#include "core/ProgramConstants.h"
#include "core/ProgramFolder.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

TFAjudaWeb::TFAjudaWeb(QWidget *parent)
    : QDialog(parent, Qt::Window)
    , m_browser(new QTextBrowser(this))
{
    setWindowTitle(QStringLiteral("Ajuda ORDAX 2019"));
    resize(800, 600);

    auto *banner = new QLabel(QStringLiteral("<b>Ajuda ORDAX 2019</b>&nbsp;&nbsp;&nbsp;Versió: ") + ProgramConstants::GetVersion(), this);
    banner->setObjectName(QStringLiteral("banner"));
    banner->setTextFormat(Qt::RichText);
    banner->setStyleSheet(QStringLiteral("background: #1f4e79; color: white; padding: 10px; font-size: 14pt;"));

    // Links inside the help folder are followed here; web addresses open in the desktop's browser.
    m_browser->setOpenLinks(false);
    // A link is either followed in this browser or handed to the desktop. Any other scheme, such
    // as mailto, does nothing.
    connect(m_browser, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        if (url.isLocalFile() || url.isRelative())
            m_browser->setSource(url);
        else if (url.scheme() == u"http" || url.scheme() == u"https")
            QDesktopServices::openUrl(url);
    });

    auto *accept = new QPushButton(QStringLiteral("Accepta"), this);
    connect(accept, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(banner);
    layout->addWidget(m_browser, 1);
    layout->addLayout(buttons);
}

void TFAjudaWeb::CargarAyudaWeb(int modo)
{
    // For any other mode the browser keeps whatever it showed before.
    if (modo != 1)
        return;
    // Loading through setSource gives the browser a base, so the page's relative links resolve in
    // the help folder.
    m_browser->setSource(QUrl::fromLocalFile(ProgramFolder::file(QStringLiteral("Ajuda/Ayuda.htm"))));
    setWindowTitle(QStringLiteral("Ajuda ORDAX 2019"));
}
