/*
 * Encodes text, numbers and names as PDF tokens, decodes literal strings, reads and sets flag
 * bits, and compresses RGB pictures to JPEG with libjpeg. String encoding uses a table built once
 * on first use. JPEG compression runs in a plain C helper whose fatal errors jump back through
 * setjmp and longjmp; GraficoAJPEG checks the picture, runs the helper and frees the library's
 * output buffer. Failures throw EErrorPDF, except in TruncarEntero, which returns nothing instead.
 */
#include "pdf/UtilPDF.h"

#include "pdf/EErrorPDF.h"
#include "pdf/LimitesPDF.h"

#include <array>
#include <charconv>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace {

// Windows-1252 bytes that PDFDocEncoding places elsewhere, and the delimiters that need escaping.
struct MapaCadena
{
    // A null entry means the byte is written unchanged; an empty string drops the byte.
    std::array<const char *, 256> salida{};

    MapaCadena()
    {
        salida[0x08] = "\\b";
        salida[0x09] = "\\t";
        salida[0x0A] = "";
        salida[0x0C] = "\\f";
        salida[0x0D] = "\\r";
        salida[0x28] = "\\(";
        salida[0x29] = "\\)";
        salida[0x5C] = "\\\\";
        salida[0x80] = "\xA0";
        salida[0x82] = "\x91";
        salida[0x83] = "\x86";
        salida[0x84] = "\x8C";
        salida[0x85] = "\x83";
        salida[0x86] = "\x81";
        salida[0x87] = "\x82";
        salida[0x88] = "\x1A";
        salida[0x89] = "\x8B";
        salida[0x8B] = "\x88";
        salida[0x91] = "\x8F";
        salida[0x92] = "\x90";
        salida[0x93] = "\x8D";
        salida[0x94] = "\x8E";
        salida[0x95] = "\x80";
        salida[0x96] = "\x85";
        salida[0x97] = "\x84";
        salida[0x98] = "\x1F";
        salida[0x99] = "\x92";
        salida[0x9A] = "\x9D";
        salida[0x9B] = "\x89";
        salida[0xA0] = " ";
        salida[0xFF] = "-";
    }
};

bool esOctal(char c)
{
    return c >= '0' && c <= '7';
}

// libjpeg reports fatal errors through a callback that must not return.
struct ErrorJPEG
{
    // Placed first so the jpeg_error_mgr pointer libjpeg holds can be cast back to the whole
    // struct.
    jpeg_error_mgr base;
    std::jmp_buf salto;
    char mensaje[JMSG_LENGTH_MAX];
};

// Formats the library's message into the struct's buffer, then jumps back to the setjmp in
// comprimirJPEG instead of returning.
void salirConError(j_common_ptr info)
{
    auto *error = reinterpret_cast<ErrorJPEG *>(info->err);
    (*info->err->format_message)(info, error->mensaje);
    std::longjmp(error->salto, 1);
}

// Plain C body: nothing with a destructor lives between setjmp and longjmp.
bool comprimirJPEG(const unsigned char *rgb, int ancho, int alto, int calidad, unsigned char **salida,
                   unsigned long *tamano, char *mensaje)
{
    jpeg_compress_struct info;
    ErrorJPEG error;
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = salirConError;
    // Returns zero on the first pass. After a longjmp it copies the message, releases the
    // compressor and reports failure.
    if (setjmp(error.salto)) {
        std::snprintf(mensaje, JMSG_LENGTH_MAX, "%s", error.mensaje);
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    // libjpeg allocates the output and sets its size; the caller frees it with free whether or not
    // compression succeeded.
    jpeg_mem_dest(&info, salida, tamano);
    info.image_width = JDIMENSION(ancho);
    info.image_height = JDIMENSION(alto);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info); // sequential (baseline) unless progression is asked for
    jpeg_set_quality(&info, calidad, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Row r starts r * ancho * 3 bytes in; the cast only satisfies the library's non-const row
        // type.
        JSAMPROW fila = const_cast<unsigned char *>(rgb) + size_t(info.next_scanline) * size_t(ancho) * 3;
        jpeg_write_scanlines(&info, &fila, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

QByteArray CadenaPDF(const QByteArray &texto)
{
    static const MapaCadena mapa;
    QByteArray token;
    token.reserve(texto.size() + 2);
    token += '(';
    // Each byte goes through the table, so for example a(b becomes (a\(b).
    for (char c : texto) {
        if (const char *sustituto = mapa.salida[static_cast<unsigned char>(c)])
            token += sustituto;
        else
            token += c;
    }
    token += ')';
    return token;
}

QByteArray DecodificarCadenaPDF(const QByteArray &token)
{
    // A token not wrapped in parentheses comes back as it is, with no error.
    if (!token.startsWith('(') || !token.endsWith(')') || token.size() < 2)
        return token;
    const QByteArray dentro = token.mid(1, token.size() - 2);
    const auto noReconocido = [&dentro]() {
        return EErrorPDF(QStringLiteral("Error decodificando cadena PDF. Codigo de cadena PDF no reconocido: ")
                         + QString::fromLatin1(dentro));
    };
    QByteArray texto;
    texto.reserve(dentro.size());
    for (qsizetype i = 0; i < dentro.size(); ++i) {
        const char c = dentro[i];
        if (c != '\\') {
            texto += c;
            continue;
        }
        // A backslash as the last character has nothing to escape, so decoding fails.
        if (++i >= dentro.size())
            throw noReconocido();
        const char e = dentro[i];
        switch (e) {
        case '\n':
        case 'n':
            break;
        case '\r':
            // A CR LF pair after the backslash is consumed as one.
            if (i + 1 < dentro.size() && dentro[i + 1] == '\n')
                ++i;
            break;
        case '(':
        case ')':
        case '\\':
            texto += e;
            break;
        case 'b':
            texto += '\b';
            break;
        case 'f':
            texto += '\f';
            break;
        case 't':
            texto += '\t';
            break;
        case 'r':
            texto += "\r\n";
            break;
        default: {
            if (!esOctal(e))
                throw noReconocido();
            int valor = 0;
            int digitos = 0;
            // Reads one to three octal digits: \101 gives 65, and \0 followed by a non-octal byte
            // stops after one digit.
            while (digitos < 3 && i < dentro.size() && esOctal(dentro[i])) {
                valor = valor * 8 + (dentro[i] - '0');
                ++digitos;
                ++i;
            }
            // Steps back to the last digit because the for loop advances i again.
            --i;
            // Three digits can reach 511 (\777), so only the low byte is kept.
            texto += char(valor & 0xFF);
        }
        }
    }
    return texto;
}

QByteArray NombrePDF(const QByteArray &texto)
{
    static const char hexadecimal[] = "0123456789ABCDEF";
    QByteArray nombre;
    nombre.reserve(texto.size());
    for (char c : texto) {
        const auto b = static_cast<unsigned char>(c);
        // Only ASCII letters and digits pass. Any other byte, even '-' or '.', becomes # and two
        // uppercase hex digits, so a space becomes #20.
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9')) {
            nombre += c;
        } else {
            nombre += '#';
            nombre += hexadecimal[b >> 4];
            nombre += hexadecimal[b & 0x0F];
        }
    }
    return nombre;
}

QByteArray CompletarConCeros(const QByteArray &digitos, int ancho)
{
    if (digitos.size() > ancho)
        throw EErrorPDF(QStringLiteral("La cadena es mas ancha de lo permitido."));
    // For example, "42" at width 5 gives "00042"; at equal width the digits come back unchanged.
    return QByteArray(ancho - digitos.size(), '0') + digitos;
}

bool BitPDF(quint32 banderas, int n)
{
    // Bit n has mask 1 << (n - 1), so n = 3 tests 4. An n outside 1 to 32 reads as false.
    return n >= 1 && n <= 32 && (banderas & (quint32(1) << (n - 1))) != 0;
}

quint32 PonerBitPDF(quint32 banderas, int n, bool activo)
{
    if (n < 1 || n > 32)
        return banderas;
    const quint32 bit = quint32(1) << (n - 1);
    return activo ? (banderas | bit) : (banderas & ~bit);
}

QByteArray GraficoAJPEG(const ImagenRGB &imagen, double calidad)
{
    // The buffer must hold exactly three bytes per pixel: a 10 by 2 picture needs 60 bytes.
    if (imagen.ancho <= 0 || imagen.alto <= 0 || imagen.ancho > LimitesPDF::kMaxLadoImagen
        || imagen.alto > LimitesPDF::kMaxLadoImagen
        || imagen.rgb.size() != qsizetype(imagen.ancho) * imagen.alto * 3)
        throw EErrorPDF(QStringLiteral("Imagen no valida para JPEG."));
    // Quality 0.75 gives 75. A value that is not finite, or whose truncated percentage falls
    // outside 0 to 100, is refused.
    const std::optional<qint64> porcentaje = TruncarEntero(calidad * 100.0, 0, 100);
    if (!porcentaje)
        throw EErrorPDF(QStringLiteral("Calidad de JPEG no valida."));
    unsigned char *datos = nullptr;
    unsigned long tamano = 0;
    char mensaje[JMSG_LENGTH_MAX] = {};
    const bool hecho = comprimirJPEG(reinterpret_cast<const unsigned char *>(imagen.rgb.constData()), imagen.ancho,
                                     imagen.alto, int(*porcentaje), &datos, &tamano, mensaje);
    // The bytes are copied out before the library's buffer is released.
    QByteArray jpeg = hecho ? QByteArray(reinterpret_cast<const char *>(datos), qsizetype(tamano)) : QByteArray();
    std::free(datos);
    if (!hecho)
        throw EErrorPDF(QStringLiteral("Error codificando JPEG: ") + QString::fromLocal8Bit(mensaje));
    return jpeg;
}

QByteArray NumeroPDF(double valor)
{
    if (!std::isfinite(valor))
        throw EErrorPDF(QStringLiteral("Error: imprimiendo un numero no finito."));
    // Also catches -0, so zero is never printed with a sign.
    if (valor == 0)
        return QByteArrayLiteral("0");
    // 15 significant digits in scientific form, then spelled out without the exponent.
    char buffer[64];
    // Precision 14 after the point gives 15 significant digits, so 1234.5 becomes
    // 1.23450000000000e+03.
    const auto resultado = std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::scientific, 14);
    const std::string_view cientifico(buffer, size_t(resultado.ptr - buffer));
    const size_t posE = cientifico.find('e');
    const bool negativo = cientifico.front() == '-';
    std::string digitos;
    for (char c : cientifico.substr(negativo ? 1 : 0, posE - (negativo ? 1 : 0)))
        if (c != '.')
            digitos += c;
    // Trailing zeros are removed but at least one digit stays; here that leaves 12345.
    while (digitos.size() > 1 && digitos.back() == '0')
        digitos.pop_back();
    const int exponente = std::atoi(std::string(cientifico.substr(posE + 1)).c_str());
    // Exponent 3 gives 4 integer digits and so 1234.5. For 0.1 the exponent is -1, giving 0
    // integer digits and 0.1. For 1e20 the result is 1 followed by 20 zeros.
    const int enteros = exponente + 1; // digits before the decimal point
    std::string texto = negativo ? "-" : "";
    if (enteros <= 0)
        texto += "0." + std::string(size_t(-enteros), '0') + digitos;
    else if (size_t(enteros) >= digitos.size())
        texto += digitos + std::string(size_t(enteros) - digitos.size(), '0');
    else
        texto += digitos.substr(0, size_t(enteros)) + "." + digitos.substr(size_t(enteros));
    return QByteArray::fromStdString(texto);
}

std::optional<qint64> TruncarEntero(double valor, qint64 minimo, qint64 maximo)
{
    if (!std::isfinite(valor))
        return std::nullopt;
    // trunc rounds toward zero before the bounds are checked: 2.9 gives 2 and -2.9 gives -2.
    const double truncado = std::trunc(valor);
    if (truncado < double(minimo) || truncado > double(maximo))
        return std::nullopt;
    return qint64(truncado);
}
