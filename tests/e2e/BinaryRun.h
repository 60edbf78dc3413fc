#pragma once
// Runs the game binary as a child process and collects its stdout line by line.
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

namespace cc::test {

struct BinaryOutput {
    int status = -1;                 // exit status, -1 when it did not exit normally
    std::vector<std::string> lines;  // stdout, line by line
};

/// Runs `crashcourse ARGS` through the shell (ARGS may carry redirections) and waits for it.
inline BinaryOutput runBinary(const std::string& args) {
    std::string command = std::string(CRASHCOURSE_BINARY) + " " + args;
    BinaryOutput run;
    FILE* out = ::popen(command.c_str(), "r");
    if (!out) return run;
    std::string line;
    for (int c; (c = std::fgetc(out)) != EOF;) {
        if (c != '\n') {
            line += char(c);
        } else {
            run.lines.push_back(line);
            line.clear();
        }
    }
    int status = ::pclose(out);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace cc::test
