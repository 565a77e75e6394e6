/*
 * Encodes a text as Code 128 code set A and returns the widths of its modules. Anchos appends the
 * start character's pattern, the pattern of each character's value from valor, a check character
 * and the stop pattern. agregar turns a pattern string into width digits. The check value is a
 * weighted sum modulo kModulo, started at the start character's value.
 */
#include "output/CodBarras/Code128A.h"

#include "core/AppError.h"

#include <array>

namespace Code128A {

namespace {

// Bar, space, bar, space, bar, space widths of the symbol characters 0 to 106; the stop character
// (106) ends with a last bar of two modules.
constexpr std::array<const char *, 107> kPatrones = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112",
};

constexpr int kInicioA = 103;
constexpr int kParada = 106;
constexpr int kModulo = 103;

// Code set A numbers the blank to the underscore 0 to 63 and the control characters 64 to 95.
int valor(QChar c)
{
    const char16_t u = c.unicode();
    // Example: 'A' (65) gives 33 and a blank gives 0.
    if (u >= 32 && u <= 95)
        return u - 32;
    // Control characters follow the printable ones: a tab (9) gives 73.
    if (u < 32)
        return u + 64;
    // Lower-case letters, the backquote and anything above 95 give -1, which Anchos reports as an
    // error.
    return -1;
}

void agregar(QList<int> &anchos, int simbolo)
{
    // Each digit character becomes its numeric width, so "212222" adds 2, 1, 2, 2, 2, 2.
    for (const char *w = kPatrones[simbolo]; *w; ++w)
        anchos.append(*w - '0');
}

} // namespace

QList<int> Anchos(const QString &texto)
{
    // An empty text fails before anything is encoded.
    if (texto.isEmpty())
        throw EAppError(QStringLiteral("No hi ha cap text per al codi de barres."));
    QList<int> anchos;
    agregar(anchos, kInicioA);
    int suma = kInicioA;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        const int v = valor(c);
        // For a high surrogate the message quotes two code units, so it shows the whole character
        // rather than half of it.
        if (v < 0)
            throw EAppError(QStringLiteral("El codi de barres no pot representar el caràcter \"%1\" del text \"%2\": "
                                           "només admet majúscules, xifres i signes de puntuació.")
                                .arg(texto.mid(i, c.isHighSurrogate() ? 2 : 1), texto));
        agregar(anchos, v);
        // Each character's weight is its position, counted from 1. For "AB": (103 + 33·1) % 103 =
        // 33, then (33 + 34·2) % 103 = 101, so the check character is 101. Taking the position
        // modulo kModulo keeps the product small.
        suma = (suma + v * static_cast<int>((i + 1) % kModulo)) % kModulo;
    }
    agregar(anchos, suma);
    agregar(anchos, kParada);
    return anchos;
}

} // namespace Code128A
