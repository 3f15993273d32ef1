package android.net;

/** Stands in for the system's class. */
public record Uri(String text) {
    public static Uri parse(String text) { return new Uri(text); }
}
