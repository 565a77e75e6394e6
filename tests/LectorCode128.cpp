/*
 * Decodes a Code 128 set A symbol from a picture without using the program's encoder. leerCode128A
 * first checks every pixel against the expected layout. It then turns row 1 into a string of run
 * widths and splits that string into six-width symbol characters ending in the seven-width stop.
 * Each character is looked up in kTabla, and the start character and modulo-103 check are
 * verified. enBlancoYNegro thresholds a picture so it can then be read.
 */
#include "LectorCode128.h"

#include <QColor>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The Code 128 symbol characters 0 to 106 as bar/space widths, written out again here so that the
// drawing is read back against the standard table and not against the encoder's own copy.
constexpr std::array<std::string_view, 107> kTabla = {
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
// Values 103 and 106 in kTabla: start A and stop.
constexpr int kStartA = 103;
constexpr int kStop = 106;

bool negro(const QImage &imagen, int x, int y)
{
    return imagen.pixel(x, y) == QColor(Qt::black).rgb();
}

// Checks that the picture is black on white, that the bars stand from (1, 1) and are 30 pixels
// high with white all around, then decodes the bar and space widths of row 1 as start A, data,
// check character and stop.
} // namespace

std::optional<QString> leerCode128A(const QImage &imagen)
{
    for (int y = 0; y < imagen.height(); ++y) {
        for (int x = 0; x < imagen.width(); ++x) {
            // The bar area is column 1 onward, rows 1 to 30; row 0, column 0 and rows below 30
            // must be white.
            const bool enBarras = x >= 1 && y >= 1 && y <= 30;
            const QRgb color = imagen.pixel(x, y);
            if (color != QColor(Qt::white).rgb() && (!enBarras || color != QColor(Qt::black).rgb())) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is neither white nor a bar";
                return std::nullopt;
            }
            // Inside the bar area each pixel must match row 1 of its column, so every bar is a
            // full 30-pixel column.
            if (enBarras && negro(imagen, x, y) != negro(imagen, x, 1)) {
                ADD_FAILURE() << "column " << x << " is not one bar from row 1 to row 30";
                return std::nullopt;
            }
        }
    }
    if (!negro(imagen, 1, 1)) {
        ADD_FAILURE() << "the symbol does not start at (1, 1)";
        return std::nullopt;
    }

    std::string anchos; // runs of row 1, bar first; the white after the last bar is not part of it
    for (int x = 1; x < imagen.width();) {
        int fin = x;
        while (fin < imagen.width() && negro(imagen, fin, 1) == negro(imagen, x, 1))
            ++fin;
        // A white run reaching the right edge is the quiet zone after the stop and is dropped.
        if (fin == imagen.width() && !negro(imagen, x, 1))
            break;
        // Code 128 bars and spaces are 1 to 4 modules wide.
        if (fin - x > 4) {
            ADD_FAILURE() << "a bar or space of " << fin - x << " modules at x = " << x;
            return std::nullopt;
        }
        anchos += char('0' + (fin - x));
        x = fin;
    }

    // Start (6 widths), check character (6) and stop (7) need at least 19 widths; each data
    // character adds 6, so one character gives 25.
    if (anchos.size() < 19 || (anchos.size() - 7) % 6 != 0 || anchos.substr(anchos.size() - 7) != kTabla[kStop]) {
        ADD_FAILURE() << "no symbol characters ending in stop: " << anchos;
        return std::nullopt;
    }
    std::vector<int> valores;
    // Steps in sixes up to the stop's 7 widths, so valores holds the start, the data and the check
    // character.
    for (size_t i = 0; i + 7 < anchos.size(); i += 6) {
        const auto encontrado = std::find(kTabla.begin(), kTabla.end(), std::string_view(anchos).substr(i, 6));
        if (encontrado == kTabla.end()) {
            ADD_FAILURE() << "unknown symbol character " << anchos.substr(i, 6);
            return std::nullopt;
        }
        valores.push_back(int(encontrado - kTabla.begin()));
    }
    if (valores.front() != kStartA) {
        ADD_FAILURE() << "start character " << valores.front() << " instead of start A";
        return std::nullopt;
    }
    int suma = kStartA;
    QString texto;
    for (size_t i = 1; i + 1 < valores.size(); ++i) {
        suma += int(i) * valores[i];
        // Set A: values below 64 are the characters from space (32) up; values of 64 and above map
        // down by 64 to the control characters.
        texto += QChar(valores[i] < 64 ? valores[i] + 32 : valores[i] - 64);
    }
    // Example: the text "A" is value 33; sum 103 + 1 × 33 = 136, and 136 % 103 = 33 is the
    // expected check character.
    if (valores.back() != suma % 103) {
        ADD_FAILURE() << "check character " << valores.back() << ", expected " << suma % 103;
        return std::nullopt;
    }
    return texto;
}

QImage enBlancoYNegro(const QImage &imagen)
{
    // Lightness below 128 (of 0 to 255) becomes black, the rest white: the exact colours negro
    // compares against.
    QImage resultado(imagen.size(), QImage::Format_RGB32);
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            resultado.setPixel(x, y, QColor(imagen.pixel(x, y)).lightness() < 128 ? QColor(Qt::black).rgb() : QColor(Qt::white).rgb());
    return resultado;
}
