package com.norvet.quindal;

import com.lowagie.text.exceptions.InvalidPdfException;
import com.lowagie.text.pdf.PdfDictionary;
import com.lowagie.text.pdf.PdfReader;
import java.io.IOException;
import java.util.HashSet;
import java.util.Set;

/**
 * A PDF reader that follows each cross-reference section at most once. The library follows the
 * chain of previous sections without remembering where it has been, so a file whose chain points
 * back to itself would keep it reading for ever. A section met again is treated like any broken
 * cross-reference table: the library rebuilds the table from the objects in the file, or refuses it.
 */
final class LectorAcotado extends PdfReader {
    // Set while the base constructor runs, before this class's own initialisers would run.
    private Set<Integer> seccionesLeidas;

    LectorAcotado(String ruta) throws IOException {
        super(ruta);
    }

    @Override
    protected void readXref() throws IOException {
        seccionesLeidas = new HashSet<>();
        super.readXref();
    }

    @Override
    protected PdfDictionary readXrefSection() throws IOException {
        anotar(tokens.getFilePointer());
        return super.readXrefSection();
    }

    @Override
    protected boolean readXRefStream(int posicion) throws IOException {
        anotar(posicion);
        return super.readXRefStream(posicion);
    }

    private void anotar(int posicion) throws InvalidPdfException {
        if (seccionesLeidas != null && !seccionesLeidas.add(posicion))
            throw new InvalidPdfException("la taula de referències creuades remet a si mateixa");
    }
}
