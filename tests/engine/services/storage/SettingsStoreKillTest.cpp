// A real process saving in a loop is killed at random moments; no acknowledged save may be lost.

#include "support/SettingsTestSupport.h"

#include "engine/services/storage/SettingsStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace cc::test {
namespace {

constexpr int fillerKeys = 16;

std::string fillerKey(int i) {
    return "filler" + std::to_string(i);
}

// Runs in the child until it is killed: every save writes one generation number into every key,
// and is acknowledged on `ack` once save() has returned true.
[[noreturn]] void saveGenerationsForever(const std::filesystem::path& dir, int ack) {
    SettingsStore store(dir);
    for (int generation = store.getInt("generation") + 1;; ++generation) {
        store.setInt("generation", generation);
        store.setString("stamp", "generation " + std::to_string(generation));
        for (int i = 0; i < fillerKeys; ++i) store.setInt(fillerKey(i), generation);
        if (!store.save()) ::_exit(2);
        if (::write(ack, &generation, sizeof generation) != sizeof generation) ::_exit(3);
    }
}

// The generation the store holds, or -1 when its keys are not all from one save.
int consistentGeneration(const SettingsStore& store) {
    const int generation = store.getInt("generation");
    if (store.getString("stamp") != "generation " + std::to_string(generation)) return -1;
    for (int i = 0; i < fillerKeys; ++i) {
        if (store.getInt(fillerKey(i)) != generation) return -1;
    }
    return generation;
}

bool readAck(int fd, int& generation) {
    return ::read(fd, &generation, sizeof generation) == sizeof generation;
}

TEST(SettingsStoreCrash, KillDuringSavesNeverLosesAnAcknowledgedSave) {
    constexpr unsigned seed = 20240611;
    constexpr int kills = 25;
    std::printf("[          ] kill timing seed %u\n", seed);
    std::fflush(stdout);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> killDelayMicroseconds(0, 3000);

    ScratchDir dir;
    int lastAcknowledged = 0;
    for (int round = 1; round <= kills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        int ack[2];
        ASSERT_EQ(::pipe(ack), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ack[0]);
            saveGenerationsForever(dir.path(), ack[1]);
        }
        ::close(ack[1]);

        int generation = 0;
        const bool childSaved = readAck(ack[0], generation);  // so the kill lands among saves
        if (childSaved) std::this_thread::sleep_for(std::chrono::microseconds(killDelayMicroseconds(random)));
        ::kill(child, SIGKILL);
        if (childSaved) lastAcknowledged = generation;
        while (readAck(ack[0], generation)) lastAcknowledged = generation;
        ::close(ack[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(childSaved) << "the saving child stopped before its first save, status " << status;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself, status " << status;

        Warnings warnings;
        SettingsStore reloaded(dir.path(), posixFileOps(), warnings.sink());
        ASSERT_EQ(warnings.all(), "");
        const int found = consistentGeneration(reloaded);
        ASSERT_GE(found, lastAcknowledged) << "found generation " << found;
        ASSERT_LE(found, lastAcknowledged + 1) << "only the save in progress may be newer than the last acknowledged";
    }
}

} // namespace
} // namespace cc::test
