package kestro.conversores.comun;

import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.StringReader;
import javax.xml.XMLConstants;
import javax.xml.parsers.DocumentBuilder;
import javax.xml.parsers.DocumentBuilderFactory;
import javax.xml.transform.OutputKeys;
import javax.xml.transform.Transformer;
import javax.xml.transform.TransformerFactory;
import javax.xml.transform.dom.DOMSource;
import javax.xml.transform.stream.StreamResult;
import org.w3c.dom.Document;
import org.w3c.dom.Element;
import org.w3c.dom.Node;
import org.xml.sax.InputSource;

/** XML reading and writing shared by the converter tools. No file they read declares a document
 *  type: a document that does is refused, so nothing is expanded or fetched from outside. */
public final class Xml {
    private Xml() {}

    public static DocumentBuilder builder() throws Exception {
        DocumentBuilderFactory factory = DocumentBuilderFactory.newInstance();
        factory.setFeature(XMLConstants.FEATURE_SECURE_PROCESSING, true);
        factory.setFeature("http://apache.org/xml/features/disallow-doctype-decl", true);
        factory.setFeature("http://apache.org/xml/features/nonvalidating/load-external-dtd", false);
        factory.setFeature("http://xml.org/sax/features/external-general-entities", false);
        factory.setFeature("http://xml.org/sax/features/external-parameter-entities", false);
        factory.setXIncludeAware(false);
        factory.setExpandEntityReferences(false);
        return factory.newDocumentBuilder();
    }

    public static Document read(File file) throws Exception {
        return builder().parse(file);
    }

    public static Document read(String text) throws Exception {
        return builder().parse(new InputSource(new StringReader(text)));
    }

    /** The first child element of that name, or null. */
    public static Element child(Node parent, String name) {
        if (parent == null)
            return null;
        for (Node n = parent.getFirstChild(); n != null; n = n.getNextSibling()) {
            if (n.getNodeType() == Node.ELEMENT_NODE && n.getNodeName().equals(name))
                return (Element) n;
        }
        return null;
    }

    /** The first child element of that name, created at the end when missing. */
    public static Element ensureChild(Element parent, String name) {
        Element found = child(parent, name);
        if (found == null) {
            found = parent.getOwnerDocument().createElement(name);
            parent.appendChild(found);
        }
        return found;
    }

    public static String text(Node element) {
        return element == null ? "" : element.getTextContent();
    }

    public static String attribute(Element element, String name, String fallback) {
        return element != null && element.hasAttribute(name) ? element.getAttribute(name) : fallback;
    }

    /** Serialises the document as UTF-8 and replaces the file only when every byte is written. */
    public static void write(Document document, File file) throws Exception {
        Transformer transformer = TransformerFactory.newInstance().newTransformer();
        transformer.setOutputProperty(OutputKeys.ENCODING, "UTF-8");
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        transformer.transform(new DOMSource(document), new StreamResult(bytes));
        Fitxers.writeAtomically(file, bytes.toByteArray());
    }
}
