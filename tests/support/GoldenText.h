// Golden files: a text the code produces, compared with the one kept in tests/data/golden/.
// With MARELUNE_UPDATE_GOLDEN=1 in the environment the kept file is rewritten instead, for a
// change of the picture that was meant (review the difference before committing it).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace marelune::test {

inline void expectGolden(const std::string& name, const std::string& actual)
{
    const std::filesystem::path path = std::filesystem::path(MARELUNE_TEST_DATA) / "golden" / name;
    const char* update = std::getenv("MARELUNE_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path << " is missing; MARELUNE_UPDATE_GOLDEN=1 writes it";
    const std::string expected{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (expected == actual)
        return;
    // The first line that differs, rather than two long texts.
    std::istringstream e(expected);
    std::istringstream a(actual);
    std::string le;
    std::string la;
    for (int line = 1;; ++line) {
        const bool moreE = bool(std::getline(e, le));
        const bool moreA = bool(std::getline(a, la));
        if (!moreE && !moreA)
            break;
        if (le != la || moreE != moreA) {
            ADD_FAILURE() << name << ", line " << line << ":\n  expected: " << (moreE ? le : "(end)")
                          << "\n  actual:   " << (moreA ? la : "(end)");
            return;
        }
    }
}

}  // namespace marelune::test
