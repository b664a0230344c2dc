// Every input that once crashed or hung the reader under the fuzzer is read again here: it must
// be either refused cleanly or loaded, and a loaded board must write and read back unchanged.
#include "IoTestSupport.h"

#include "platform/UserError.h"

#include <gtest/gtest.h>

namespace marelune {
namespace {

TEST(FuzzRegressions, EveryInputIsReadOrRefusedCleanly)
{
    const auto folder = test::dataPath("fuzz-regressions");
    if (!std::filesystem::is_directory(folder) || std::filesystem::is_empty(folder))
        GTEST_SKIP() << "the fuzzer has found nothing to replay yet";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        PlancheStd board;
        Scene scene;
        test::FileRead r;
        try {
            r = test::readBoard(test::readBytes(entry.path()), board, scene);
        } catch (const UserError&) {
            continue;
        }
        if (!r.board.ok() || !r.scene.ok())
            continue;
        const std::string once = test::writeBoard(board, scene);
        PlancheStd again;
        Scene againScene;
        ASSERT_TRUE(test::readBoard(once, again, againScene).board.ok()) << entry.path();
        EXPECT_EQ(test::writeBoard(again, againScene), once) << entry.path();
    }
}

}  // namespace
}  // namespace marelune
