/*
 * Checks Escritorio::Abrir by routing https and file URLs to a local receiver through
 * QDesktopServices URL handlers, so the real desktop is not called. A web address must arrive
 * unchanged, a relative path must become a file URL resolved against the current directory, and an
 * absolute path must keep its spaces.
 */
#include "platform/Escritorio.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Stands in for the desktop: records what it was asked to open.
class Receptor : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> abiertas;
public slots:
    // QDesktopServices calls the handler by the name "abrir", so it has to stay a slot with this
    // signature.
    void abrir(const QUrl &url) { abiertas.append(url); }
};

TEST(Escritorio, OpensAddressesAsTheyAreAndFilesByTheirFullPath)
{
    Receptor receptor;
    for (const char *esquema : {"https", "file"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(esquema), &receptor, "abrir");

    EXPECT_TRUE(Escritorio::Abrir(QStringLiteral("https://www.ordax.cat/descarregues?a=1&b=2")));
    EXPECT_TRUE(Escritorio::Abrir(QStringLiteral("PDF/Esborrany_Sol·licitud #1.pdf")));
    EXPECT_TRUE(Escritorio::Abrir(QStringLiteral("/tmp/a b.pdf")));

    // Handlers are removed before any ASSERT can end the test, so later tests do not inherit them.
    for (const char *esquema : {"https", "file"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(esquema));

    ASSERT_EQ(receptor.abiertas.size(), 3);
    EXPECT_EQ(receptor.abiertas[0], QUrl(QStringLiteral("https://www.ordax.cat/descarregues?a=1&b=2")));
    // The '#' and the non-ASCII letter stay in the file name rather than turning into a URL
    // fragment.
    EXPECT_EQ(receptor.abiertas[1].toLocalFile(), QDir::current().filePath(QStringLiteral("PDF/Esborrany_Sol·licitud #1.pdf")));
    EXPECT_EQ(receptor.abiertas[2].toLocalFile(), QStringLiteral("/tmp/a b.pdf"));
}

} // namespace

#include "test_Escritorio.moc"
