package android.content;

/** Stands in for the system's class. */
public record Intent(String action, android.net.Uri data) {}
