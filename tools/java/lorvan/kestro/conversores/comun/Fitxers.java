package kestro.conversores.comun;

import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.AccessDeniedException;
import java.nio.file.FileSystemException;
import java.nio.file.StandardCopyOption;

/** File writing shared by the converter tools. */
public final class Fitxers {
    private Fitxers() {}

    /** Text the caller looks for to tell the user that the output file is held or protected. */
    public static final String NO_ACCESS = "El proceso no tiene acceso al archivo";

    /** Writes beside the target and renames over it, so a failure never leaves half a file. */
    public static void writeAtomically(File target, byte[] bytes) throws IOException {
        File temporary = temporaryBeside(target);
        try {
            java.nio.file.Files.write(temporary.toPath(), bytes);
            moveOver(temporary, target);
        } finally {
            temporary.delete();
        }
    }

    /**
     * A temporary file name in the target's folder. It also goes when the tool is asked to end
     * half-way (the calling program stops a tool that runs past its time limit).
     */
    public static File temporaryBeside(File target) throws IOException {
        File folder = target.getAbsoluteFile().getParentFile();
        try {
            File temporary = File.createTempFile(".tmp_", ".part", folder);
            temporary.deleteOnExit();
            return temporary;
        } catch (IOException e) {
            throw noAccess(target, e);
        }
    }

    public static void moveOver(File source, File target) throws IOException {
        try {
            java.nio.file.Files.move(source.toPath(), target.toPath(), StandardCopyOption.REPLACE_EXISTING,
                                     StandardCopyOption.ATOMIC_MOVE);
        } catch (AccessDeniedException e) {
            throw noAccess(target, e);
        } catch (FileSystemException e) {
            throw noAccess(target, e);
        }
    }

    private static IOException noAccess(File target, IOException cause) {
        return new IOException(NO_ACCESS + " " + target.getPath() + ": " + cause.getMessage(), cause);
    }

    /** The error file the calling program reads: the text in UTF-8. */
    public static void writeErrorFile(File file, String message) {
        try {
            java.nio.file.Files.write(file.toPath(), message.getBytes(StandardCharsets.UTF_8));
        } catch (IOException e) {
            System.err.println(message);
        }
    }

    /** The message of a failure, never empty. */
    public static String describe(Throwable error) {
        String message = error.getMessage();
        return message == null || message.isEmpty() ? error.getClass().getSimpleName() : message;
    }
}
