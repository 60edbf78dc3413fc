/*
 * Finds out how a round on a course file ends by running the game binary as a child process and
 * reading its output. The command is put together as a shell line, the child's last event line is
 * picked out of its stdout, and that JSON line becomes the proof. Failures along the way are not
 * reported separately: they end as a "refused" proof with total 0 and state "none".
 */
#include "app/CourseProver.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

namespace {

// Wraps text in single quotes so the shell takes it as one literal word. A quote inside closes the
// string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string lastEventLine(const std::string& command) {
    FILE* out = ::popen(command.c_str(), "r");
    if (!out) return "";
    std::string line, last;
    for (int c; (c = std::fgetc(out)) != EOF;) {
        if (c != '\n') {
            line += char(c);
            continue;
        }
        // Only a line that begins with the event key counts, so other output is passed over. Each
        // later event replaces the one before, and text not ended by a newline is dropped.
        if (line.rfind("{\"event\"", 0) == 0) last = line;
        line.clear();
    }
    ::pclose(out);
    return last;
}

CourseProof proofOf(const std::string& line) {
    // Parsing with exceptions off turns bad or empty text into a discarded value, which is no
    // object and so gives "refused".
    nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    if (!event.is_object() || !event.contains("event") || !event["event"].is_string()) return {"refused", 0, "none"};
    CourseProof proof{event["event"].get<std::string>(), 0, "none"};
    if (event.contains("total") && event["total"].is_number_integer()) proof.total = event["total"].get<int>();
    if (event.contains("state") && event["state"].is_string()) proof.state = event["state"].get<std::string>();
    return proof;
}

}  // namespace

std::string thisBinary() {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // An empty path stands for failure, and proveCourseFile refuses it without running anything.
    return error ? std::string() : self.string();
}

CourseProof proveCourseFile(const std::string& binary, const std::string& file) {
    if (binary.empty()) return {"refused", 0, "none"};
    std::error_code error;
    // The process id in the name keeps two games that prove the same course at once in separate
    // folders.
    std::filesystem::path data =
        std::filesystem::temp_directory_path() /
        ("crashcourse-proof-" + std::to_string(::getpid()) + "-" + std::filesystem::path(file).filename().string());
    std::filesystem::create_directories(data, error);
    std::string command = quoted(binary) + " --headless --launch 1 --seed 1 --course " + quoted(file) + " --data-dir " +
                          quoted(data.string()) + " 2>/dev/null";
    CourseProof proof = proofOf(lastEventLine(command));
    // By now pclose has waited for the child to end, so the folder is no longer in use by it.
    std::filesystem::remove_all(data, error);
    return proof;
}
