package io.github.crashcourse.host;

import java.util.ArrayList;
import java.util.Collections;
import java.util.HashSet;
import java.util.List;
import java.util.Set;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.TimeUnit;

/**
 * A stand-in for an app with a real ad SDK, for the tests and for `--host jni`. It answers ads the
 * way ad networks do: a rewarded video with onAdShow, onAdComplete and onAdClose when watched (or
 * onAdShow and onAdClose when closed early, or onAdFailed), an interstitial with onAdShow and
 * onAdClose, a banner, patch or floating icon with onAdShow and, when the game closes it,
 * onAdClose; a payment with paySuccess, payCancel or payFailed carrying the product's name.
 *
 * When and how the answers go is its timing: at once on the game's thread, from a worker thread,
 * late (held until {@link #deliverHeld}, then sent from a worker thread), every answer twice, a
 * request's answers in reverse order, or never. Every call it gets is recorded, its texts written
 * as Java escapes so that a reader sees exactly which UTF-16 units arrived.
 */
public final class AdNetworkDouble implements HostApp {
    public enum Answer { COMPLETE, CLOSE, FAIL }
    public enum Timing { AT_ONCE, WORKER, LATE, TWICE, OUT_OF_ORDER, NEVER }

    private final String channel;
    private final Answer answer;
    private final Timing timing;
    private final List<String> calls = Collections.synchronizedList(new ArrayList<>());
    private final Set<String> shown = new HashSet<>();
    private final List<String[]> held = new ArrayList<>();
    private final ExecutorService worker = Executors.newSingleThreadExecutor(r -> {
        Thread t = new Thread(r, "ad-network");
        t.setDaemon(true);
        return t;
    });

    public AdNetworkDouble(String channel, Answer answer, Timing timing) {
        this.channel = channel;
        this.answer = answer;
        this.timing = timing;
    }

    /** Installs a new double as the game's host; answer and timing by their names ("complete", "worker"). */
    public static AdNetworkDouble installAsHost(String channel, String answer, String timing) {
        AdNetworkDouble d = new AdNetworkDouble(channel, Answer.valueOf(answer.toUpperCase()),
                                                Timing.valueOf(timing.toUpperCase().replace('-', '_')));
        GameHost.install(d);
        return d;
    }

    /** Every call so far, one a line: {@code method("text", 12)}. */
    public String recordedCalls() { return String.join("\n", calls); }

    /** Sends the answers held back so far, from the worker thread, and waits until they are sent. */
    public void deliverHeld() throws Exception {
        List<String[]> batch;
        synchronized (held) {
            batch = new ArrayList<>(held);
            held.clear();
        }
        worker.submit(() -> batch.forEach(m -> GameHost.sendToGame(m[0], m[1])));
        drain();
    }

    /** Waits until the worker thread has sent everything given to it so far. */
    public void drain() throws Exception {
        worker.submit(() -> {}).get(10, TimeUnit.SECONDS);
    }

    /**
     * {@code threads} threads at once each send {@code perThread} onAdClick answers, the i-th of
     * thread t carrying the placement t * perThread + i; returns when all are sent. Returns how
     * many the game accepted.
     */
    public static int flood(int threads, int perThread) throws InterruptedException {
        int[] accepted = new int[threads];
        List<Thread> senders = new ArrayList<>();
        for (int t = 0; t < threads; ++t) {
            final int thread = t;
            senders.add(new Thread(() -> {
                for (int i = 0; i < perThread; ++i)
                    if (GameHost.sendToGame(GameHost.ON_AD_CLICK, callback("Banner", thread * perThread + i, "flood")))
                        ++accepted[thread];
            }, "flood-" + t));
        }
        senders.forEach(Thread::start);
        for (Thread s : senders) s.join();
        int sum = 0;
        for (int a : accepted) sum += a;
        return sum;
    }

    // ------------------------------------------------------------ HostApp

    @Override public String getChannel() { record("getChannel"); return channel; }

    @Override public void initWaterFallAd(String method, String name, String extra, int param, int flag) {
        record(method, name, extra, param, flag);
    }

    @Override public void requestAd(String method, int param) {
        if (param == GameHost.NO_PLACEMENT) record(method);
        else record(method, param);
        answerAd(method, param == GameHost.NO_PLACEMENT ? "" : Integer.toString(param));
    }

    @Override public void showToast(String text) { record("showToast", text); }
    @Override public void showPrivacyDialog(int type) { record("showPrivacyDialog", type); }
    @Override public void onQuitGame() { record("onQuitGame"); }
    @Override public void jump(int type) { record("jump", type); }
    @Override public void tdEvent(String eventId, String desc) { record("tdEvent", eventId, desc); }
    @Override public void verified() { record("verified"); }

    @Override public void pay(String productName, String productDesc, int amount, int param) {
        record("pay", productName, productDesc, amount, param);
        String operation = switch (answer) {
            case COMPLETE -> GameHost.PAY_SUCCESS;
            case CLOSE -> GameHost.PAY_CANCEL;
            case FAIL -> GameHost.PAY_FAILED;
        };
        send(Collections.singletonList(new String[] {operation, "{\"param\":\"" + param + "\",\"msg\":" + jsonText(productName) + "}"}));
    }

    // ------------------------------------------------------------ answers

    private void answerAd(String method, String param) {
        String kind = kindOf(method);
        List<String[]> replies = new ArrayList<>();
        if (method.startsWith("close")) {
            if (shown.remove(kind + param)) replies.add(reply(GameHost.ON_AD_CLOSE, kind, param, "closed"));
        } else if (answer == Answer.FAIL) {
            replies.add(reply(GameHost.ON_AD_FAILED, kind, param, "no fill"));
        } else if (kind.equals("RewardVideo") || kind.equals("Interstitial")) {
            replies.add(reply(GameHost.ON_AD_SHOW, kind, param, "shown"));
            if (kind.equals("RewardVideo") && answer == Answer.COMPLETE)
                replies.add(reply(GameHost.ON_AD_COMPLETE, kind, param, "watched"));
            replies.add(reply(GameHost.ON_AD_CLOSE, kind, param, "closed"));
        } else if (shown.add(kind + param)) {
            replies.add(reply(GameHost.ON_AD_SHOW, kind, param, "shown"));
        }
        send(replies);
    }

    private void send(List<String[]> replies) {
        List<String[]> out = new ArrayList<>();
        for (String[] r : replies) {
            out.add(r);
            if (timing == Timing.TWICE) out.add(r);
        }
        if (timing == Timing.OUT_OF_ORDER) Collections.reverse(out);
        switch (timing) {
            case AT_ONCE, TWICE, OUT_OF_ORDER -> out.forEach(m -> GameHost.sendToGame(m[0], m[1]));
            case WORKER -> worker.submit(() -> out.forEach(m -> GameHost.sendToGame(m[0], m[1])));
            case LATE -> { synchronized (held) { held.addAll(out); } }
            case NEVER -> {}
        }
    }

    private static String kindOf(String method) {
        if (method.contains("Reward")) return "RewardVideo";
        if (method.contains("Banner")) return "Banner";
        if (method.contains("Patch")) return "Patch";
        if (method.contains("FloatIcon")) return "FloatIcon";
        return "Interstitial";
    }

    private static String[] reply(String operation, String kind, String param, String msg) {
        return new String[] {operation, callback(kind, param, msg)};
    }

    private static String callback(String kind, Object param, String msg) {
        return "{\"type\":\"" + kind + "\",\"param\":\"" + param + "\",\"msg\":\"" + msg + "\"}";
    }

    // ------------------------------------------------------------ the record

    private void record(String method, Object... args) {
        StringBuilder line = new StringBuilder(method).append('(');
        for (int i = 0; i < args.length; ++i) {
            if (i > 0) line.append(", ");
            if (args[i] instanceof String s) line.append(escaped(s));
            else line.append(args[i]);
        }
        calls.add(line.append(')').toString());
    }

    /** The text in quotes, every unit outside printable ASCII as a \\uXXXX escape. */
    private static String escaped(String s) {
        StringBuilder out = new StringBuilder("\"");
        for (int i = 0; i < s.length(); ++i) {
            char c = s.charAt(i);
            if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') out.append(c);
            else out.append(String.format("\\u%04x", (int) c));
        }
        return out.append('"').toString();
    }

    /** The text as a JSON string (the game reads UTF-8 JSON; the bridge carries the text as it is). */
    private static String jsonText(String s) {
        StringBuilder out = new StringBuilder("\"");
        for (int i = 0; i < s.length(); ++i) {
            char c = s.charAt(i);
            if (c == '"' || c == '\\') out.append('\\').append(c);
            else if (c < 0x20) out.append(String.format("\\u%04x", (int) c));
            else out.append(c);
        }
        return out.append('"').toString();
    }
}
