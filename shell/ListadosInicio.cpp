#include "shell/ListadosInicio.h"

#include "core/ProgramConstants.h"
#include "core/ProgramFolder.h"
#include "core/TCrypto.h"
#include "core/Windows1252.h"

L_registros ListaIAE98;
L_registros ListaCnae;
L_registros ListaCodisSIC;

namespace {

// The lines of a text file: CR LF or LF ends a line, and the end of the last line needs none,
// so a final line break does not start an empty entry.
QStringList lineasDeTexto(const QString &text)
{
    QStringList lines = text.split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return lines;
}

} // namespace

registro PartirLinea(const QString &line)
{
    const qsizetype tab = line.indexOf(u'\t');
    if (tab < 0)
        return {QStringLiteral(" "), line + u' '};
    return {line.left(tab) + u' ', line.mid(tab + 1) + u' '};
}

void CargarListado(L_registros &lista, const QString &name)
{
    const QString path = ProgramFolder::file(ProgramConstants::GetRutaListados() + name + QStringLiteral(".bd"));
    const QString text = Windows1252::decode(TCrypto().DesencriptarFicheroStream(path));

    L_registros loaded;
    const QStringList lines = lineasDeTexto(text);
    for (qsizetype i = 1; i < lines.size(); ++i)
        loaded.append(PartirLinea(lines.at(i)));
    lista = std::move(loaded);
}

void CargarListados()
{
    CargarListado(ListaIAE98, QStringLiteral("IAE98"));
    CargarListado(ListaCnae, QStringLiteral("cnae"));
    CargarListado(ListaCodisSIC, QStringLiteral("CodisSIC"));
}
