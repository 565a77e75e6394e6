#include "messages/Fallix_ca.h"

#include "core/Windows1252.h"

#include <QByteArray>
#include <QHash>
#include <QString>

namespace {

struct Message
{
    std::int32_t code;
    const char *utf8;
};

// "#año" in 2018 and "#añoa"/"#añob" in 2022 are filled in by the year rules; "#año" is a
// prefix of the other two, so no text holds both kinds. The year rule of 2018 puts the year and
// its full stop in place of "#año", so that text ends on the placeholder.
constexpr Message kMessages[] = {
    {1001, "El valor introduït no és un número vàlid."},
    {1002, "La data introduïda no és vàlida. Ha de ser una data que existeixi, en la forma dd/mm/aaaa."},
    {2003, "El número de telèfon ha de tenir 9 xifres."},
    {2006, "El NIF introduït no és vàlid. Comproveu el NIF, NIE o CIF i la seva lletra o xifra de control."},
    {2007, "La data introduïda és anterior a la data més antiga que s'admet."},
    {2008, "La data introduïda no és vàlida. Ha de tenir la forma dd/mm/aaaa."},
    {2009, "L'adreça de correu electrònic no és vàlida."},
    {2010, "El codi postal ha de tenir 5 xifres."},
    {2011, "El percentatge ha de ser un número entre 0 i 100."},
    {2016, "El valor introduït no és vàlid. Els imports han de ser números iguals o superiors a 0 i els números de fax han de tenir 9 xifres."},
    {2017, "L'any ha de tenir 4 xifres."},
    {2018, "L'any no pot ser posterior a l'any #año"},
    {2019, "L'any ha de ser un número enter de 4 xifres."},
    {2020, "El dia ha de ser un número entre 1 i 31."},
    {2022, "L'any ha d'estar comprès entre #añoa i #añob."},
    {2024, "La plantilla ha de ser un número igual o superior a 0."},
};

constexpr const char *kUnknownCode = "No hi ha cap missatge per a aquest codi.";

// Texts in the code page the callers read, made once and kept for the library's lifetime.
const QHash<std::int32_t, QByteArray> &texts()
{
    static const QHash<std::int32_t, QByteArray> table = [] {
        QHash<std::int32_t, QByteArray> encoded;
        for (const Message &message : kMessages)
            encoded.insert(message.code, Windows1252::encode(QString::fromUtf8(message.utf8)));
        return encoded;
    }();
    return table;
}

} // namespace

const char *devuelvevalor_cat(std::int32_t code)
{
    static const QByteArray unknown = Windows1252::encode(QString::fromUtf8(kUnknownCode));
    const QHash<std::int32_t, QByteArray> &table = texts();
    const auto found = table.constFind(code);
    return found != table.constEnd() ? found->constData() : unknown.constData();
}
