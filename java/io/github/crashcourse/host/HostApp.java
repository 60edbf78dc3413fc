package io.github.crashcourse.host;

/**
 * What the app around the game does for it. An Android activity implements this with its ad SDK,
 * its dialogs and its store, and installs it with {@link GameHost#install}. Every method is called
 * on the game's thread and must not block it: an ad is requested here and answered later, from any
 * thread, through {@link GameHost#sendToGame}.
 */
public interface HostApp {
    /** The channel the app was built for ("xiaomi", ...); the game shows some ads only on some. */
    String getChannel();

    /**
     * Prepares one waterfall placement: {@code method} is one of the {@code INIT_*} names of
     * {@link GameHost}, {@code name} the SDK's unit name, {@code param} the placement number.
     */
    void initWaterFallAd(String method, String name, String extra, int param, int flag);

    /**
     * Shows or closes an ad: {@code method} is one of {@link GameHost#AD_METHODS}, {@code param}
     * the placement its answers carry ({@link GameHost#NO_PLACEMENT} for the splash ad).
     */
    void requestAd(String method, int param);

    void showToast(String text);

    /** 0: the privacy agreement; any other value: the age notice. */
    void showPrivacyDialog(int type);

    /** The player asked to quit: the app confirms and ends itself. */
    void onQuitGame();

    /** Opens the store page or another app. */
    void jump(int type);

    /** An analytics event. */
    void tdEvent(String eventId, String desc);

    /** A purchase; answered paySuccess, payFailed or payCancel carrying {@code param}. */
    void pay(String productName, String productDesc, int amount, int param);

    /** The real-name check. */
    void verified();
}
