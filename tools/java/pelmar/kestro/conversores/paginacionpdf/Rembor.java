package kestro.conversores.paginacionpdf;

import com.lowagie.text.Element;
import com.lowagie.text.Rectangle;
import com.lowagie.text.pdf.BaseFont;
import com.lowagie.text.pdf.PdfContentByte;
import com.lowagie.text.pdf.PdfGState;
import com.lowagie.text.pdf.PdfReader;
import com.lowagie.text.pdf.PdfStamper;
import java.io.ByteArrayOutputStream;
import java.io.File;
import kestro.conversores.comun.Fitxers;
import kestro.conversores.comun.Xml;

/**
 * Post-processor: Rembor <watermark> "" "" "" <first> <even> <odd> <margin> <first number> <skipped>
 *                        <total file> <output file> [fonts folder]
 *
 * Stamps the merged PDF with the header and footer lines of the ".xvd" files (the first numbered
 * page takes <first>, the others <even> or <odd> by their number) and, when a watermark file is
 * named, its text across every page; writes the output file. The margin is the distance in
 * centimetres from the page edges to the header and footer lines; <skipped> leading pages carry
 * neither and are not numbered; the first numbered page has the number <first number>. Relative
 * data file names are taken from the working folder. On failure the output path followed by ".txt"
 * holds the reason and the output is left as it was.
 *
 * Watermark file: <marcaAigua mida="100" angle="55" opacitat="0.18" gris="0.4">ESBORRANY</marcaAigua>
 */
public final class Rembor {
    private Rembor() {}

    private static final float POINTS_PER_CM = 72f / 2.54f;

    public static void main(String[] args) {
        if (args.length < 12) {
            System.err.println("Us: Rembor <marca> \"\" \"\" \"\" <inicial> <parell> <senar> <marge> <primer> <saltades> <total> <sortida> [fonts]");
            System.exit(2);
        }
        File output = new File(args[11]);
        File errorFile = new File(args[11] + ".txt");
        errorFile.delete();
        try {
            Capcalera first = Capcalera.read(new File(args[4]));
            Capcalera even = Capcalera.read(new File(args[5]));
            Capcalera odd = Capcalera.read(new File(args[6]));
            float margin = Float.parseFloat(args[7]) * POINTS_PER_CM;
            int firstNumber = Integer.parseInt(args[8]);
            int skipped = Integer.parseInt(args[9]);
            File total = new File(args[10]);
            if (!total.isFile())
                throw new IllegalStateException("no s'ha generat el document complet " + total.getName());

            PdfReader reader = new PdfReader(total.getPath());
            ByteArrayOutputStream bytes = new ByteArrayOutputStream();
            PdfStamper stamper = new PdfStamper(reader, bytes);
            BaseFont font = BaseFont.createFont(BaseFont.HELVETICA, BaseFont.CP1252, BaseFont.NOT_EMBEDDED);
            int pages = reader.getNumberOfPages();
            int numbered = Math.max(0, pages - skipped);
            org.w3c.dom.Element watermark = args[0].isEmpty() ? null : Xml.read(new File(args[0])).getDocumentElement();
            for (int p = 1; p <= pages; ++p) {
                PdfContentByte over = stamper.getOverContent(p);
                Rectangle size = reader.getPageSize(p);
                if (p > skipped) {
                    int number = firstNumber + p - skipped - 1;
                    Capcalera lines = p == skipped + 1 ? first : number % 2 == 0 ? even : odd;
                    drawLines(over, font, size, margin, lines, number, firstNumber + numbered - 1);
                }
                if (watermark != null)
                    drawWatermark(over, font, size, watermark);
            }
            stamper.close();
            reader.close();
            Fitxers.writeAtomically(output, bytes.toByteArray());
        } catch (Exception e) {
            Fitxers.writeErrorFile(errorFile, Fitxers.describe(e));
            System.exit(1);
        }
    }

    private static void drawLines(PdfContentByte over, BaseFont font, Rectangle size, float margin, Capcalera lines,
                                  int number, int last) {
        for (Capcalera.Linia line : lines.lines) {
            String text = line.text.replace("#pagina#", Integer.toString(number)).replace("#total#", Integer.toString(last));
            if (text.trim().isEmpty())
                continue;
            float x = line.alignment == Element.ALIGN_LEFT ? size.getLeft() + margin
                    : line.alignment == Element.ALIGN_RIGHT ? size.getRight() - margin
                    : (size.getLeft() + size.getRight()) / 2;
            float y = line.header ? size.getTop() - margin / 2 - line.size : size.getBottom() + margin / 2;
            over.beginText();
            over.setFontAndSize(font, line.size);
            over.showTextAligned(line.alignment, text, x, y, 0);
            over.endText();
        }
    }

    private static void drawWatermark(PdfContentByte over, BaseFont font, Rectangle size, org.w3c.dom.Element watermark) {
        String text = watermark.getTextContent().trim();
        if (text.isEmpty())
            return;
        PdfGState state = new PdfGState();
        state.setFillOpacity(Float.parseFloat(Xml.attribute(watermark, "opacitat", "0.2")));
        over.saveState();
        over.setGState(state);
        over.setGrayFill(Float.parseFloat(Xml.attribute(watermark, "gris", "0.5")));
        over.beginText();
        over.setFontAndSize(font, Float.parseFloat(Xml.attribute(watermark, "mida", "100")));
        over.showTextAligned(Element.ALIGN_CENTER, text, (size.getLeft() + size.getRight()) / 2,
                             (size.getBottom() + size.getTop()) / 2, Float.parseFloat(Xml.attribute(watermark, "angle", "55")));
        over.endText();
        over.restoreState();
    }
}
