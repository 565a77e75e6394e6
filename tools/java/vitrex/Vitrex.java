import com.lowagie.text.Image;
import com.lowagie.text.pdf.BaseFont;
import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.InputStream;
import java.net.URI;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Base64;
import java.util.HashMap;
import java.util.LinkedHashMap;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import kestro.conversores.comun.Fitxers;
import kestro.conversores.comun.Xml;
import org.w3c.dom.Document;
import org.w3c.dom.Element;
import org.w3c.dom.Node;
import org.w3c.dom.Text;
import org.xhtmlrenderer.pdf.ITextFSImage;
import org.xhtmlrenderer.pdf.ITextOutputDevice;
import org.xhtmlrenderer.pdf.ITextRenderer;
import org.xhtmlrenderer.pdf.ITextUserAgent;
import org.xhtmlrenderer.render.Box;
import org.xhtmlrenderer.render.InlineLayoutBox;
import org.xhtmlrenderer.render.InlineText;
import org.xhtmlrenderer.render.LineBox;
import org.xhtmlrenderer.resource.ImageResource;

/**
 * Page converter: Vitrex <exchange file> <fonts folder>.
 *
 * Reads the page files listed under workPaths/inFiles of the exchange file and renders each one to
 * a PDF beside it (same name, ".pdf" for ".xml"). A page file holds one `vexpag` element whose
 * `html` child carries the page as XHTML text, and whose `recursos/recurso` children carry the
 * pictures the page names in its img elements (`name`, and `content` in base64). The answer goes into
 * `response` of the exchange file: state "0"; state "1" with code "0" and a notice when a picture
 * could not be used; state "2" with code "1" and the reason when a page could not be converted.
 * The fonts are the TrueType files of the fonts folder (the program ships there the ones its pages
 * use); any other resource a page names is read only when it is a local file of the program folder
 * (the folder above the one holding this tool).
 *
 * A word wider than the box it stands in is broken within the box as CSS "overflow-wrap: break-word"
 * would do: it starts a line of its own and breaks only where a whole line is full, and the words
 * after it go on from its last line. The renderer breaks lines only at blanks and would let such a
 * word run over the next cell or past the page's edge.
 */
public final class Vitrex {
    private Vitrex() {}

    public static void main(String[] args) {
        if (args.length < 1) {
            System.err.println("Us: Vitrex <fitxer de comunicacio> [carpeta de fonts]");
            System.exit(2);
        }
        File exchange = new File(args[0]);
        Document document;
        try {
            document = Xml.read(exchange);
        } catch (Exception e) {
            System.err.println("No es pot llegir " + exchange + ": " + Fitxers.describe(e));
            System.exit(1);
            return;
        }
        List<String> fonts = args.length > 1 ? fontFiles(new File(args[1])) : new ArrayList<>();
        Set<String> notices = new LinkedHashSet<>();
        String state = "0";
        String code = "";
        String description = "";
        File current = null;
        try {
            // One renderer for every page: the fonts are read once.
            ITextRenderer renderer = new ITextRenderer();
            for (String font : fonts) {
                try {
                    renderer.getFontResolver().addFont(font, BaseFont.IDENTITY_H, BaseFont.EMBEDDED);
                } catch (Exception unusable) {
                    // A font the PDF library cannot read is simply not offered.
                }
            }
            PageResources resources = new PageResources(renderer.getOutputDevice(), notices, programFolder());
            resources.setSharedContext(renderer.getSharedContext());
            renderer.getSharedContext().setUserAgentCallback(resources);
            for (File page : pageFiles(document)) {
                current = page;
                convert(renderer, resources, page);
            }
            if (!notices.isEmpty()) {
                state = "1";
                code = "0";
                description = String.join("\n", notices);
            }
        } catch (Throwable e) {
            state = "2";
            code = "1";
            description = "No s'ha pogut convertir la pàgina " + (current == null ? "" : current.getName()) + ": "
                        + Fitxers.describe(e);
        }
        try {
            writeResponse(document, exchange, state, code, description);
        } catch (Exception e) {
            System.err.println("No es pot escriure " + exchange + ": " + Fitxers.describe(e));
            System.exit(1);
        }
    }

    private static List<File> pageFiles(Document document) {
        List<File> files = new ArrayList<>();
        Element inFiles = Xml.child(Xml.child(document.getDocumentElement(), "workPaths"), "inFiles");
        if (inFiles == null)
            return files;
        for (Node n = inFiles.getFirstChild(); n != null; n = n.getNextSibling()) {
            if (n.getNodeType() == Node.ELEMENT_NODE && n.getNodeName().equals("inFile"))
                files.add(new File(n.getTextContent().trim()));
        }
        return files;
    }

    private static void convert(ITextRenderer renderer, PageResources resources, File pageFile) throws Exception {
        Element page = Xml.read(pageFile).getDocumentElement();
        if (!page.getNodeName().equals("vexpag"))
            throw new IllegalArgumentException("el document no és una pàgina");
        Element html = Xml.child(page, "html");
        if (html == null)
            throw new IllegalArgumentException("la pàgina no té contingut HTML");
        Document xhtml = Xml.read(html.getTextContent().trim());
        resources.usePictures(pictures(page));
        layOut(renderer, xhtml, pageFile.getAbsoluteFile().getParentFile().toURI().toString());

        String name = pageFile.getName();
        File pdf = new File(pageFile.getParentFile(), (name.endsWith(".xml") ? name.substring(0, name.length() - 4) : name) + ".pdf");
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        renderer.createPDF(bytes);
        Fitxers.writeAtomically(pdf, bytes.toByteArray());
    }

    /**
     * Lays the page out, breaking the words that overflow their box until none does. A word that
     * overflows is first cut into one inline element per character, which measures its characters;
     * the pieces are then joined again into runs as wide as the box allows, so that the word can
     * break only where a whole line is full: it starts a line of its own, as it did before it was
     * cut, and the words after it flow on from its last line.
     */
    private static void layOut(ITextRenderer renderer, Document xhtml, String base) {
        List<List<Text>> cut = new ArrayList<>();
        // Cutting, joining and a last pass that only confirms that nothing overflows; a word that
        // still does (a box narrower than one character) is left as the last pass drew it.
        for (int pass = 0; pass < 6; ++pass) {
            renderer.setDocument(xhtml, base);
            renderer.layout();
            if (!cut.isEmpty()) {
                Map<Text, int[]> measures = new HashMap<>();
                measure(renderer.getRootBox(), measures);
                for (List<Text> pieces : cut)
                    join(pieces, measures);
                cut.clear();
                continue;
            }
            Map<Text, Set<String>> overflowing = new LinkedHashMap<>();
            overflowingWords(renderer.getRootBox(), overflowing);
            if (overflowing.isEmpty())
                return;
            for (Map.Entry<Text, Set<String>> entry : overflowing.entrySet())
                cut.addAll(breakWords(entry.getKey(), entry.getValue()));
        }
    }

    /** The words of each text that reach past the right edge of the line that holds them. */
    private static void overflowingWords(Box box, Map<Text, Set<String>> found) {
        if (box instanceof LineBox) {
            LineBox line = (LineBox) box;
            int right = line.getAbsX() + line.getParent().getContentWidth();
            for (Object child : line.getChildren())
                overflowingWords(child, right, found);
        }
        for (Object child : box.getChildren())
            overflowingWords((Box) child, found);
    }

    private static void overflowingWords(Object inline, int right, Map<Text, Set<String>> found) {
        if (!(inline instanceof InlineLayoutBox))
            return;
        InlineLayoutBox box = (InlineLayoutBox) inline;
        for (Object child : box.getInlineChildren()) {
            if (!(child instanceof InlineText)) {
                overflowingWords(child, right, found);
                continue;
            }
            InlineText text = (InlineText) child;
            if (text.getTextNode() == null || box.getAbsX() + text.getX() + text.getWidth() <= right)
                continue;
            // Lines break at blanks, so what overflows is a word that has a line to itself.
            for (String word : text.getSubstring().split(" ")) {
                if (word.codePointCount(0, word.length()) > 1)
                    found.computeIfAbsent(text.getTextNode(), k -> new LinkedHashSet<>()).add(word);
            }
        }
    }

    /**
     * Every occurrence of the words in the text becomes one inline element per character: the
     * renderer may break a line between two inline elements, and nowhere else within a word. Gives
     * the text of the pieces of each occurrence, in order.
     */
    private static List<List<Text>> breakWords(Text text, Set<String> words) {
        List<List<Text>> broken = new ArrayList<>();
        String data = text.getData();
        Node parent = text.getParentNode();
        Document document = text.getOwnerDocument();
        StringBuilder rest = new StringBuilder();
        int i = 0;
        while (i < data.length()) {
            String word = null;
            for (String candidate : words) {
                if (data.startsWith(candidate, i) && (word == null || candidate.length() > word.length()))
                    word = candidate;
            }
            if (word == null) {
                int character = data.codePointAt(i);
                rest.appendCodePoint(character);
                i += Character.charCount(character);
                continue;
            }
            if (rest.length() > 0) {
                parent.insertBefore(document.createTextNode(rest.toString()), text);
                rest.setLength(0);
            }
            List<Text> pieces = new ArrayList<>();
            word.codePoints().forEach(character -> {
                Element piece = document.createElement("span");
                pieces.add((Text) piece.appendChild(document.createTextNode(new String(Character.toChars(character)))));
                parent.insertBefore(piece, text);
            });
            broken.add(pieces);
            i += word.length();
        }
        if (rest.length() > 0)
            parent.insertBefore(document.createTextNode(rest.toString()), text);
        parent.removeChild(text);
        return broken;
    }

    /** For each text drawn whole on one line: its width, and the width of the box its line is in. */
    private static void measure(Box box, Map<Text, int[]> found) {
        if (box instanceof LineBox) {
            int available = ((LineBox) box).getParent().getContentWidth();
            for (Object child : box.getChildren())
                measure(child, available, found);
        }
        for (Object child : box.getChildren())
            measure((Box) child, found);
    }

    private static void measure(Object inline, int available, Map<Text, int[]> found) {
        if (!(inline instanceof InlineLayoutBox))
            return;
        for (Object child : ((InlineLayoutBox) inline).getInlineChildren()) {
            if (child instanceof InlineText) {
                InlineText text = (InlineText) child;
                if (text.getTextNode() != null)
                    found.put(text.getTextNode(), new int[] {text.getWidth(), available});
            } else {
                measure(child, available, found);
            }
        }
    }

    /**
     * Joins the pieces of a cut word into runs that each fill a line of its box at most: the first
     * piece of a run keeps the run's text, the others go. Pieces that were not measured stay cut.
     */
    private static void join(List<Text> pieces, Map<Text, int[]> measures) {
        Text run = null;
        int width = 0;
        for (Text piece : pieces) {
            int[] measure = measures.get(piece);
            if (measure == null) {
                run = null;
                continue;
            }
            // A dot more for each character: a width is rounded, the run is measured whole.
            int pieceWidth = measure[0] + 1;
            if (run != null && width + pieceWidth <= measure[1]) {
                run.appendData(piece.getData());
                Node element = piece.getParentNode();
                element.getParentNode().removeChild(element);
                width += pieceWidth;
            } else {
                run = piece;
                width = pieceWidth;
            }
        }
    }

    private static Map<String, String> pictures(Element page) {
        Map<String, String> pictures = new HashMap<>();
        Element list = Xml.child(page, "recursos");
        if (list == null)
            return pictures;
        for (Node n = list.getFirstChild(); n != null; n = n.getNextSibling()) {
            if (n.getNodeType() == Node.ELEMENT_NODE && n.getNodeName().equals("recurso"))
                pictures.put(Xml.text(Xml.child(n, "name")).trim(), Xml.text(Xml.child(n, "content")));
        }
        return pictures;
    }

    /** The TrueType fonts of the folder, so pages may name them by family. */
    private static List<String> fontFiles(File folder) {
        List<String> found = new ArrayList<>();
        File[] entries = folder.listFiles();
        if (entries == null)
            return found;
        for (File entry : entries) {
            if (entry.isFile() && entry.getName().toLowerCase().endsWith(".ttf"))
                found.add(entry.getPath());
        }
        return found;
    }

    /** The program folder: the parent of the converter folder this tool lies in. */
    private static Path programFolder() throws Exception {
        Path tool = Paths.get(Vitrex.class.getProtectionDomain().getCodeSource().getLocation().toURI());
        return tool.toRealPath().getParent().getParent();
    }

    private static void writeResponse(Document document, File exchange, String state, String code, String description)
            throws Exception {
        Element response = Xml.ensureChild(document.getDocumentElement(), "response");
        Xml.ensureChild(response, "state").setTextContent(state);
        Element error = Xml.ensureChild(response, "error");
        Xml.ensureChild(error, "code").setTextContent(code);
        Xml.ensureChild(error, "description").setTextContent(description);
        Xml.write(document, exchange);
    }

    /** Pictures come only from the page's own resources. */
    private static final class PageResources extends ITextUserAgent {
        private Map<String, String> pictures = new HashMap<>();
        private final Set<String> notices;

        private final Path programFolder;

        PageResources(ITextOutputDevice device, Set<String> notices, Path programFolder) {
            super(device);
            this.notices = notices;
            this.programFolder = programFolder;
        }

        /** Style sheets and other resources: local files of the program folder only, never a URL. */
        @Override
        protected InputStream resolveAndOpenStream(String uri) {
            String resolved = resolveURI(uri);
            return isProgramFile(resolved) ? super.resolveAndOpenStream(resolved) : null;
        }

        private boolean isProgramFile(String uri) {
            try {
                URI parsed = new URI(uri);
                return "file".equalsIgnoreCase(parsed.getScheme())
                    && Paths.get(parsed).toRealPath().startsWith(programFolder);
            } catch (Exception notLocal) {
                return false;
            }
        }

        void usePictures(Map<String, String> pagePictures) {
            pictures = pagePictures;
        }

        @Override
        public ImageResource getImageResource(String uri) {
            String content = pictures.get(uri);
            if (content != null) {
                try {
                    Image image = Image.getInstance(Base64.getMimeDecoder().decode(content.trim()));
                    float scale = getSharedContext().getDotsPerPixel();
                    image.scaleAbsolute(image.getPlainWidth() * scale, image.getPlainHeight() * scale);
                    return new ImageResource(new ITextFSImage(image));
                } catch (Exception e) {
                    notices.add("La imatge " + uri + " no s'ha pogut incloure al document.");
                }
            } else {
                notices.add("La imatge " + uri + " no és a la pàgina.");
            }
            return new ImageResource(null);
        }
    }
}
