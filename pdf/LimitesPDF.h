#pragma once

#include <QtGlobal>

// Every bound the PDF reader puts on a file it did not write. Attached reports come from anyone,
// so a hostile or broken file must end as "not readable", never as a crash, a hang or an
// exhausted memory.
namespace LimitesPDF {

// Largest file the reader takes in at all (attached reports are far smaller).
constexpr qint64 kMaxBytesEntrada = 256LL * 1024 * 1024;

// Bytes the lexer may deliver in total, as a multiple of the input size plus a constant. A sound
// file is read about once; overlapping objects that would make the reading quadratic stop here.
constexpr qint64 kFactorLectura = 4;
constexpr qint64 kLecturaExtra = 1024 * 1024;

// Objects the parser may build for one file: cross-reference entries and every direct object.
constexpr qint64 kMaxObjetos = 2'000'000;

// Arrays and dictionaries nested inside one another within one object.
constexpr int kMaxProfundidad = 256;

// Cross-reference sections reached through /Prev.
constexpr int kMaxSeccionesXref = 1024;

// Largest object number and generation a cross-reference entry or a reference may carry. The
// generation is a 32-bit number: producers write 65536 in free entries.
constexpr qint64 kMaxNumeroObjeto = 8'388'607;
constexpr qint64 kMaxGeneracion = 2'147'483'647;

// Largest value an offset, a count or a stream length may take.
constexpr qint64 kMaxEntero = 2'147'483'647;

// /Size is only a hint: the room reserved for entries never exceeds what the input can hold
// (each classic cross-reference line takes this many bytes).
constexpr qint64 kBytesPorEntradaXref = 20;

// Largest side of a picture the JPEG encoder takes.
constexpr int kMaxLadoImagen = 65500;

} // namespace LimitesPDF
