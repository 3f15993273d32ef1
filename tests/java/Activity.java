package android.app;

/** Stands in for the game's activity. */
public final class Activity {
    public void startActivity(android.content.Intent intent) {
        com.qzk.nativecode.AndroidNative.note("startActivity", intent.action(), intent.data().text());
    }
}
