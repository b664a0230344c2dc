// Helpers of the board file tests: fixtures as bytes, a board read from bytes, a fixture opened as
// the program opens it, and the text of a board written back.
#pragma once

#include "board/PlancheStd.h"
#include "io/BoardFileReader.h"
#include "io/BoardFileWriter.h"
#include "io/BrdFile.h"
#include "io/SceneBlock.h"
#include "render/Scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace marelune::test {

inline std::filesystem::path dataPath(const std::string& name)
{
    return std::filesystem::path(MARELUNE_TEST_DATA) / name;
}

inline std::string readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// The good boards of tests/data, one per file version.
inline const std::vector<std::string>& goodFixtures()
{
    static const std::vector<std::string> files = {"retrofish_v1.mrl", "minimal_v3.mrl", "windsurf_v4.mrl",
                                                   "gun_v41.mrl", "template.mrl"};
    return files;
}

// What reading a whole file (board part, then scene block) gave.
struct FileRead {
    ReadResult board = ReadResult::notABoardFile();
    ReadResult scene = ReadResult::notABoardFile();  // read only when the board part read
};

inline FileRead readBoard(const std::string& bytes, PlancheStd& board, Scene& scene)
{
    std::istringstream in(bytes, std::ios::binary);
    FileRead r;
    r.board = BoardFileReader::read(in, board);
    if (r.board.ok())
        r.scene = SceneBlock::read(in, scene, r.board.line());
    return r;
}

// The board and the scene as a board file's bytes.
inline std::string writeBoard(const PlancheStd& board, const Scene& scene)
{
    std::ostringstream out(std::ios::binary);
    BoardFileWriter::write(out, board);
    SceneBlock::write(out, scene);
    return out.str();
}

// Lines of a file as the reader numbers them (CR LF or LF), without their line breaks.
inline std::vector<std::string> splitLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(bytes);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

inline std::string joinLines(const std::vector<std::string>& lines)
{
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i)
        out += (i ? "\r\n" : "") + lines[i];
    return out;
}

// The board of a fixture as the program opens it (a board file, or a .brd board), its sections
// computed.
inline std::unique_ptr<PlancheStd> openedFixture(const std::string& name)
{
    auto board = std::make_unique<PlancheStd>();
    if (BrdFile::isBrdName(name)) {
        BrdFile::load(dataPath(name).string(), *board);
    } else {
        Scene scene;
        EXPECT_TRUE(readBoard(readBytes(dataPath(name)), *board, scene).board.ok()) << name;
    }
    board->recompute(Recompute::Sections);
    return board;
}

}  // namespace marelune::test
