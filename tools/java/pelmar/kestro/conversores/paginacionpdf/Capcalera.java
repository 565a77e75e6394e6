package kestro.conversores.paginacionpdf;

import com.lowagie.text.Element;
import java.io.File;
import java.util.ArrayList;
import java.util.List;
import kestro.conversores.comun.Xml;
import org.w3c.dom.Node;

/**
 * Header and footer lines of one kind of page, read from a ".xvd" data file:
 *
 *   <pagina>
 *     <text lloc="capcalera|peu" alineacio="esquerra|centre|dreta" mida="8">P&#224;gina #pagina# de #total#</text>
 *   </pagina>
 *
 * "#pagina#" and "#total#" become the page's number and the number of numbered pages. Lines that
 * come out blank are not drawn.
 */
final class Capcalera {
    static final class Linia {
        boolean header;
        int alignment;
        float size;
        String text;
    }

    final List<Linia> lines = new ArrayList<>();

    static Capcalera read(File file) throws Exception {
        Capcalera capcalera = new Capcalera();
        for (Node n = Xml.read(file).getDocumentElement().getFirstChild(); n != null; n = n.getNextSibling()) {
            if (n.getNodeType() != Node.ELEMENT_NODE || !n.getNodeName().equals("text"))
                continue;
            org.w3c.dom.Element e = (org.w3c.dom.Element) n;
            Linia line = new Linia();
            line.header = !Xml.attribute(e, "lloc", "capcalera").equals("peu");
            String alignment = Xml.attribute(e, "alineacio", "centre");
            line.alignment = alignment.equals("esquerra") ? Element.ALIGN_LEFT
                           : alignment.equals("dreta") ? Element.ALIGN_RIGHT : Element.ALIGN_CENTER;
            line.size = Float.parseFloat(Xml.attribute(e, "mida", "8"));
            line.text = e.getTextContent();
            capcalera.lines.add(line);
        }
        return capcalera;
    }
}
