package com.qzk.nativecode;

/** Stands in for the game's plug-in, and notes every call. */
public final class AndroidNative {
    private static final StringBuilder calls = new StringBuilder();

    public static void note(String... words) { calls.append(String.join("|", words)).append('\n'); }

    public static byte[] takeCalls() {
        byte[] taken = calls.toString().getBytes(java.nio.charset.StandardCharsets.UTF_8);
        calls.setLength(0);
        return taken;
    }

    public static void SendAPK(String name) { note("SendAPK", name); }
    public static void Rate(String link) { note("Rate", link); }
    public static void SendEmail(String to, String subject, String text) { note("SendEmail", to, subject, text); }
    public static void ResetTimer() { note("ResetTimer"); }
    public static void GetTimer() { note("GetTimer"); }
    public static void StartTimerService() { note("StartTimerService"); }
    public static void StopTimerService() { note("StopTimerService"); }
    public static void SetAlarm(int id, String title, String body, int sec) { note("SetAlarm", "" + id, title, body, "" + sec); }
    public static void CancenlAlarm(int id) { note("CancenlAlarm", "" + id); }

    public static void ShowToast(String text) {
        if (text.isEmpty()) throw new IllegalArgumentException("nothing to show");
        note("ShowToast", text);
    }
}
