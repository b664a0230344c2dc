// Runs marelune-cli as a script would, with a per-user settings store of its own so that the
// user's stored unit never leaks into a test.
#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace marelune::test {

struct CliRun {
    int exitCode = -1;
    std::string out;  // standard output, followed by standard error when asked for
};

inline CliRun runCli(const std::string& arguments, bool withErrors = false)
{
    // One store per test process: ctest may run the cases side by side.
    const std::string settings =
        (std::filesystem::temp_directory_path() / ("marelune-cli-test-config-" + std::to_string(getpid()))).string();
    const std::string command = "XDG_CONFIG_HOME=" + settings + " " MARELUNE_CLI " " + arguments +
                                (withErrors ? " 2>&1" : " 2>/dev/null");
    CliRun run;
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> buffer{};
    while (const std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        run.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::filesystem::remove_all(settings);
    return run;
}

// The number after "key": in a JSON text of ours (flat numbers only); -1e300 when the key is not there.
inline double jsonNumber(const std::string& json, const std::string& key)
{
    const std::size_t at = json.find("\"" + key + "\":");
    if (at == std::string::npos)
        return -1e300;
    return std::strtod(json.c_str() + at + key.size() + 3, nullptr);
}

// A board of the test fixtures, by its name under tests/data.
inline std::string testBoard(const std::string& name) { return std::string(MARELUNE_TEST_DATA) + "/" + name; }

}  // namespace marelune::test
