/*
 * Tests the cross-reference table TTablaRefCru and the object types it stores. Entries are added,
 * looked up, renumbered, merged, written and copied, while TRef references are checked to keep
 * following their entry through each change. A lookup of an absent object returns entry zero,
 * which writes as "0 65535 R". The last tests check TDiccionario, TVector, TFlujo and TRefNoEn on
 * their own.
 */
#include "pdf/EErrorPDF.h"
#include "pdf/TCadena.h"
#include "pdf/TDiccionario.h"
#include "pdf/TFlujo.h"
#include "pdf/TNombre.h"
#include "pdf/TNumero.h"
#include "pdf/TRef.h"
#include "pdf/TRefNoEn.h"
#include "pdf/TTablaRefCru.h"
#include "pdf/TVector.h"

#include <gtest/gtest.h>

namespace {

QByteArray escrito(TObjetoPDF &objeto)
{
    QByteArray salida;
    objeto.imprimir(salida);
    return salida;
}

// An in-use ('n') entry at offset 0 whose object is a number equal to its own object number, so
// written output shows which entry it came from.
std::unique_ptr<TReferencia> entradaEnUso(qint32 numero, qint32 generacion = 0)
{
    auto entrada = std::make_unique<TReferencia>(0, numero, generacion, 'n');
    entrada->asignarObjeto(std::make_unique<TNumero>(numero));
    return entrada;
}

TEST(TTablaRefCru, ANewTableWritesOnlyEntryZero)
{
    TTablaRefCru tabla;
    // A new table already holds entry zero, written as a one-entry subsection.
    EXPECT_EQ(escrito(tabla), QByteArray("xref\n0 1\n0000000000 65535 f \n"));
}

TEST(TTablaRefCru, RefusesFreeAndRepeatedEntries)
{
    TTablaRefCru tabla;
    // agregar returns false both for a free 'f' entry and for a repeated number and generation.
    // The count of 2 includes entry zero, and object 7 sits at index 1.
    EXPECT_TRUE(tabla.agregar(entradaEnUso(7)));
    EXPECT_FALSE(tabla.agregar(std::make_unique<TReferencia>(10, 8, 0, 'f')));
    EXPECT_FALSE(tabla.agregar(entradaEnUso(7)));
    EXPECT_EQ(tabla.cantidad(), 2);
    EXPECT_EQ(tabla.buscar(7, 0), tabla.entrada(1));
}

TEST(TTablaRefCru, AMissingObjectLinksToEntryZero)
{
    TTablaRefCru tabla;
    tabla.agregar(entradaEnUso(1));
    TRef referencia(tabla.buscar(99, 0));
    EXPECT_EQ(referencia.entrada(), tabla.entrada(0));
    EXPECT_EQ(escrito(referencia), QByteArray("0 65535 R\n"));
}

TEST(TTablaRefCru, GenerationsDoNotCollideWithOtherObjects)
{
    // 1 123456 and 2 23456 would share the text key number * 100000 + generation.
    TTablaRefCru tabla;
    tabla.agregar(entradaEnUso(2, 23456));
    // 1*100000+123456 and 2*100000+23456 are both 223456, yet looking up 1 123456 must miss and
    // fall back to entry zero.
    EXPECT_EQ(tabla.buscar(1, 123456), tabla.entrada(0));
}

TEST(TTablaRefCru, RenumberingKeepsReferencesOnTheirObjects)
{
    TTablaRefCru tabla;
    tabla.agregar(entradaEnUso(40));
    tabla.agregar(entradaEnUso(12, 3));
    TRef alSegundo(tabla.buscar(12, 3));
    // Renumbering from 1 follows table order and resets generations: 40 becomes 1, and 12 gen 3
    // becomes 2 gen 0. The old key then misses, while 0 65535 still finds entry zero.
    tabla.renumerar(1);
    EXPECT_EQ(escrito(alSegundo), QByteArray("2 0 R\n"));
    EXPECT_EQ(tabla.buscar(2, 0), alSegundo.entrada());
    EXPECT_EQ(tabla.buscar(12, 3), tabla.entrada(0));
    EXPECT_EQ(tabla.buscar(0, 65535), tabla.entrada(0));
}

TEST(TTablaRefCru, TakingOverAnotherTableNumbersItsEntriesAfterThese)
{
    TTablaRefCru tabla;
    tabla.agregar(entradaEnUso(1));
    tabla.agregar(entradaEnUso(2));
    auto otra = std::make_unique<TTablaRefCru>();
    otra->agregar(entradaEnUso(1));
    TRef aLaOtra(otra->buscar(1, 0));
    TRef aNada(otra->buscar(50, 0));
    // The other table's entries go after this one's, so its object 1 becomes 3 and the count is 4,
    // including entry zero.
    tabla.adjuntar(*otra);
    otra.reset();
    EXPECT_EQ(tabla.cantidad(), 4);
    EXPECT_EQ(escrito(aLaOtra), QByteArray("3 0 R\n"));
    // A reference to a missing object of the other table still writes as one, after that table is gone.
    EXPECT_EQ(escrito(aNada), QByteArray("0 65535 R\n"));
}

TEST(TTablaRefCru, WritesObjectsAndRecordsTheirOffsets)
{
    TTablaRefCru tabla;
    tabla.agregar(entradaEnUso(1));
    QByteArray salida = "0123456789";
    // Objects are appended after what the buffer already holds, and each offset is recorded. The
    // 10 prefix bytes put object 1 at offset 10, written as 0000000010.
    tabla.imprimirObjetos(salida);
    EXPECT_EQ(salida, QByteArray("01234567891 0 obj\n1\nendobj\n"));
    EXPECT_EQ(escrito(tabla), QByteArray("xref\n0 2\n0000000000 65535 f \n0000000010 00000 n \n"));
}

TEST(TTablaRefCru, CopiesRelinkReferencesIntoTheCopy)
{
    TTablaRefCru tabla;
    // Entry 1 starts without an object and then receives a vector that refers to entry 2.
    tabla.agregar(std::make_unique<TReferencia>(0, 1, 0, 'n'));
    tabla.agregar(entradaEnUso(2));
    auto vector = std::make_unique<TVector>();
    vector->items().agregar(std::make_unique<TRef>(tabla.buscar(2, 0)));
    tabla.entrada(1)->asignarObjeto(std::move(vector));

    std::unique_ptr<TTablaRefCru> copia = tabla.copiarTabla();
    const auto *vectorCopia = dynamic_cast<TVector *>(copia->entrada(1)->objeto());
    ASSERT_TRUE(vectorCopia);
    const auto *ref = dynamic_cast<TRef *>(vectorCopia->items().item(0));
    ASSERT_TRUE(ref);
    // The copy's reference must point at the copy's own entry 2, not at the original table's.
    EXPECT_EQ(ref->entrada(), copia->entrada(2));
}

TEST(TTablaRefCru, RefusesToCopyATableNotNumberedFromOne)
{
    TTablaRefCru tabla;
    // A table whose only object is 5 is not numbered from one, so copying throws.
    tabla.agregar(entradaEnUso(5));
    EXPECT_THROW(tabla.copiarTabla(), EErrorPDF);
}

TEST(TDiccionario, AssigningKeepsThePlaceOfAnExistingKey)
{
    TDiccionario diccionario;
    diccionario.asignar("A", std::make_unique<TNumero>(1));
    diccionario.asignar("B", std::make_unique<TNumero>(2));
    // Reassigning A replaces its value but keeps its first place, so the output order stays A, B,
    // C.
    diccionario.asignar("A", std::make_unique<TNombre>("X"));
    diccionario.asignar("C", std::make_unique<TCadena>("(c)"));
    EXPECT_EQ(escrito(diccionario), QByteArray("<<\n/A\n/X\n/B\n2\n/C\n(c)\n>>\n"));
    EXPECT_TRUE(diccionario.esNombre("A", "X"));
    EXPECT_FALSE(diccionario.esNombre("B", "X"));
    diccionario.eliminar("B");
    EXPECT_FALSE(diccionario.existe("B"));
    EXPECT_EQ(diccionario.cantidad(), 2);
}

TEST(TDiccionario, NumberFailsNamingTheKey)
{
    TDiccionario diccionario;
    diccionario.asignar("Size", std::make_unique<TNombre>("x"));
    try {
        // numero throws when the value under the key is not a number, and the message names the
        // key.
        diccionario.numero("Size");
        FAIL() << "no failure";
    } catch (const EErrorPDF &error) {
        EXPECT_EQ(error.message(), QStringLiteral("No hay en el diccionario un numero con el nombre: Size"));
    }
}

TEST(TDiccionario, KeysThatAreNotNamesNeverMatch)
{
    TDiccionario diccionario;
    // The key is a string, not a name, so neither "Size" nor the literal "(Size)" finds it.
    diccionario.agregar(std::make_unique<TCadena>("(Size)"), std::make_unique<TNumero>(3));
    EXPECT_FALSE(diccionario.existe("Size"));
    EXPECT_EQ(diccionario.obtener("(Size)"), nullptr);
}

TEST(TVector, FindsTheLastEqualStringAndMovesItems)
{
    TVector vector;
    for (const char *texto : {"(a)", "(b)", "(a)"})
        vector.items().agregar(std::make_unique<TCadena>(texto));
    // The search text has no parentheses and returns the index of the last match, 2 rather than 0,
    // or -1 when nothing matches.
    EXPECT_EQ(vector.buscarCadena("a"), 2);
    EXPECT_EQ(vector.buscarCadena("z"), -1);

    TVector delante;
    delante.items().agregar(std::make_unique<TNumero>(1));
    // anteponer and adjuntar move the items, leaving both source vectors empty.
    vector.anteponer(delante);
    TVector detras;
    detras.items().agregar(std::make_unique<TNumero>(2));
    vector.adjuntar(detras);
    EXPECT_EQ(escrito(vector), QByteArray("[\n1\n(a)\n(b)\n(a)\n2\n]\n"));
    EXPECT_EQ(delante.items().cantidad(), 0);
    EXPECT_EQ(detras.items().cantidad(), 0);
}

TEST(TFlujo, WritesItsDataByteForByte)
{
    auto diccionario = std::make_unique<TDiccionario>();
    diccionario->asignar("Length", std::make_unique<TNumero>(3));
    TFlujo flujo(std::move(diccionario), QByteArray("a\0b", 3));
    // The length 37 is given explicitly because the expected bytes contain a NUL, which would end
    // a plain C string.
    EXPECT_EQ(escrito(flujo), QByteArray("<<\n/Length\n3\n>>\nstream\na\0b\nendstream\n", 37));
}

TEST(TRefNoEn, CannotBeWritten)
{
    TRefNoEn referencia(3, 0);
    QByteArray salida;
    // A TRefNoEn has no entry to write, so printing it throws.
    EXPECT_THROW(referencia.imprimir(salida), EErrorPDF);
}

} // namespace
