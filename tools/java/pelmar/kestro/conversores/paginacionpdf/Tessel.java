package kestro.conversores.paginacionpdf;

import com.lowagie.text.Document;
import com.lowagie.text.pdf.PdfCopy;
import com.lowagie.text.pdf.PdfReader;
import java.io.ByteArrayOutputStream;
import java.io.File;
import java.util.ArrayList;
import java.util.List;
import java.util.TreeMap;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import kestro.conversores.comun.Fitxers;

/**
 * Merger: Tessel <folder> <total file>.
 *
 * Joins, in page order, the page PDFs of one conversion into the total file. The conversion is the
 * one the total file names: for "<base>tempTotal.pdf" only the files "<base>temp<NN>.pdf" of the
 * folder are taken, so another conversion's pages never join this one.
 */
public final class Tessel {
    private Tessel() {}

    private static final String TOTAL_SUFFIX = "tempTotal.pdf";

    public static void main(String[] args) {
        if (args.length < 2) {
            System.err.println("Us: Tessel <carpeta> <fitxer total>");
            System.exit(2);
        }
        try {
            File total = new File(args[1]);
            List<File> pages = pageFiles(new File(args[0]), total.getName());
            if (pages.isEmpty())
                throw new IllegalStateException("no hi ha cap pàgina per a " + total.getName());
            Fitxers.writeAtomically(total, merge(pages));
        } catch (Exception e) {
            System.err.println("Tessel: " + Fitxers.describe(e));
            System.exit(1);
        }
    }

    static List<File> pageFiles(File folder, String totalName) {
        String base = totalName.endsWith(TOTAL_SUFFIX)
                    ? totalName.substring(0, totalName.length() - TOTAL_SUFFIX.length()) : totalName;
        Pattern page = Pattern.compile(Pattern.quote(base) + "temp(\\d{2,})\\.pdf");
        TreeMap<Long, File> ordered = new TreeMap<>();
        File[] entries = folder.listFiles();
        if (entries != null) {
            for (File entry : entries) {
                Matcher m = page.matcher(entry.getName());
                if (entry.isFile() && m.matches())
                    ordered.put(Long.parseLong(m.group(1)), entry);
            }
        }
        return new ArrayList<>(ordered.values());
    }

    private static byte[] merge(List<File> pages) throws Exception {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        Document document = new Document();
        PdfCopy copy = new PdfCopy(document, bytes);
        document.open();
        for (File file : pages) {
            PdfReader reader = new PdfReader(file.getPath());
            for (int i = 1; i <= reader.getNumberOfPages(); ++i)
                copy.addPage(copy.getImportedPage(reader, i));
            copy.freeReader(reader);
            reader.close();
        }
        document.close();
        return bytes.toByteArray();
    }
}
