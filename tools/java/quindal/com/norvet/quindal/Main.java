package com.norvet.quindal;

import com.lowagie.text.exceptions.BadPasswordException;
import com.lowagie.text.pdf.PdfReader;
import java.io.File;
import java.nio.charset.StandardCharsets;
import kestro.conversores.comun.Fitxers;

/**
 * Attachment checker: Main <report file> <chosen file> <copy to read>.
 *
 * Reads the copy of a PDF the user wants to attach: its structure, every page and every page's
 * content. A readable file gives a non-empty report file (pages and version); an unreadable one
 * gives the report path followed by ".txt" with the reason, and no report file.
 */
public final class Main {
    private Main() {}

    public static void main(String[] args) {
        if (args.length < 3) {
            System.err.println("Us: Main <informe> <fitxer triat> <copia>");
            System.exit(2);
        }
        File report = new File(args[0]);
        File errorFile = new File(args[0] + ".txt");
        try {
            PdfReader reader = new LectorAcotado(args[2]);
            int pages = reader.getNumberOfPages();
            if (pages < 1)
                throw new IllegalStateException("el document no té cap pàgina");
            for (int p = 1; p <= pages; ++p)
                reader.getPageContent(p);
            String text = "Fitxer: " + new File(args[1]).getName() + "\r\nPàgines: " + pages
                        + "\r\nVersió PDF: 1." + reader.getPdfVersion() + "\r\n";
            reader.close();
            Fitxers.writeAtomically(report, text.getBytes(StandardCharsets.UTF_8));
        } catch (BadPasswordException e) {
            fail(report, errorFile, "el document està protegit amb contrasenya");
        } catch (Throwable e) {
            fail(report, errorFile, Fitxers.describe(e));
        }
    }

    private static void fail(File report, File errorFile, String reason) {
        report.delete();
        Fitxers.writeErrorFile(errorFile, "El fitxer PDF no és vàlid: " + reason);
        System.exit(1);
    }
}
