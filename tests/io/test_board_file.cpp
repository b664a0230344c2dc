// Opening and saving whole board files: the messages of the failures, the safety of saving, and
// where the decoration image is looked for.
#include "IoTestSupport.h"

#include "board/Composant.h"
#include "io/BoardFile.h"
#include "support/BoardTestAccess.h"
#include "platform/UserError.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/resource.h>
#include <unistd.h>

namespace marelune {
namespace {

namespace fs = std::filesystem;
using test::dataPath;
using test::readBytes;

// A folder of its own under the system's temporary folder, removed afterwards.
class ScratchFolder {
public:
    // A random number from std::random_device goes into the folder's name, so separate
    // ScratchFolder objects get separate folders under the temporary folder. The
    // create_directories overload without an error_code throws if the folder cannot be made, which
    // fails the test before it starts.
    ScratchFolder()
    {
        std::random_device random;
        path_ = fs::temp_directory_path() / ("marelune-io-" + std::to_string(random()));
        fs::create_directories(path_);
    }
    ~ScratchFolder()
    {
        // The error_code overloads keep the destructor from throwing. Owner permissions are added
        // back first because AFolderTheUserMayNotWriteToKeepsThePreviousFile leaves the folder
        // read-only, and remove_all cannot delete the entries of a folder it may not write to.
        std::error_code error;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
        fs::remove_all(path_, error);
    }
    fs::path operator/(const std::string& name) const { return path_ / name; }
    const fs::path& path() const { return path_; }
    // The file names are sorted, so comparing them with an expected vector does not depend on the
    // order the directory iterator returns them in.
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (const auto& entry : fs::directory_iterator(path_))
            out.push_back(entry.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    fs::path path_;
};

// Gives the text of a UserError thrown by `action`, or "(no error)" when it returns normally. Any
// other exception passes through and fails the test on its own.
std::string messageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const UserError& e) {
        return e.what();
    }
    return "(no error)";
}

// The pair BoardFile::load fills: the board part and the scene block of one file.
struct Document {
    PlancheStd board;
    Scene scene;
};

// --- opening ---

TEST(BoardFileOpen, FailuresNameTheFileAndTheLine)
{
    ScratchFolder folder;
    const std::string missing = (folder / "nothing.mrl").string();
    // A missing file and a folder both give "missing or protected". Each bad fixture gives the
    // number of the line where reading stopped. Binary junk gives no line, only "not a board
    // file".
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {missing, "File " + missing + " missing or protected"},
        {folder.path().string(), "File " + folder.path().string() + " missing or protected"},
        {dataPath("bad/truncated.mrl").string(), "File " + dataPath("bad/truncated.mrl").string() + " : line 24 not valid"},
        {dataPath("bad/bad-number.mrl").string(), "File " + dataPath("bad/bad-number.mrl").string() + " : line 4 not valid"},
        {dataPath("bad/too-many-slices.mrl").string(), "File " + dataPath("bad/too-many-slices.mrl").string() + " : line 29 not valid"},
        {dataPath("bad/too-many-guides.mrl").string(), "File " + dataPath("bad/too-many-guides.mrl").string() + " : line 105 not valid"},
        {dataPath("bad/too-many-pairs.mrl").string(), "File " + dataPath("bad/too-many-pairs.mrl").string() + " : line 91 not valid"},
        {dataPath("bad/huge-counts.mrl").string(), "File " + dataPath("bad/huge-counts.mrl").string() + " : line 5 not valid"},
        {dataPath("bad/bad-scene.mrl").string(), "File " + dataPath("bad/bad-scene.mrl").string() + " : line 111 not valid"},
        {dataPath("bad/binary-junk.mrl").string(),
         "File " + dataPath("bad/binary-junk.mrl").string() + " is not a board file Marelune can read"},
    };
    // Each case loads into a fresh Document, so nothing read from one case can leak into the next.
    for (const auto& c : cases) {
        Document doc;
        EXPECT_EQ(messageOf([&] { BoardFile::load(c.path, doc.board, doc.scene); }), c.message);
    }
}

TEST(BoardFileOpen, JunkAfterAGoodMagicLineIsABadLineNotACrash)
{
    Document doc;
    const std::string path = dataPath("bad/junk-after-magic.mrl").string();
    // rfind(prefix, 0) returning 0 means the message begins with the file's name and "line". The
    // line number itself is left open; only a line-level refusal is required.
    EXPECT_EQ(messageOf([&] { BoardFile::load(path, doc.board, doc.scene); }).rfind("File " + path + " : line ", 0),
              0u);
}

TEST(BoardFileOpen, TheBoardRemembersItsPath)
{
    Document doc;
    const std::string path = dataPath("template.mrl").string();
    // load returns its warnings, so an empty vector is a clean load.
    EXPECT_TRUE(BoardFile::load(path, doc.board, doc.scene).empty());
    EXPECT_EQ(doc.board.getFilePath(), path);
}

// --- the decoration image ---

TEST(BoardFileDecoration, RelativeNamesAreNextToTheBoardFile)
{
    // A relative image name is joined to the board file's folder, and an absolute one is kept. A
    // board path with no folder, or an empty one, leaves the name as written. An empty image name
    // stays empty.
    const struct {
        const char* board;
        const char* image;
        const char* expected;
    } cases[] = {
        {"/boards/shop/gun.mrl", "logo.bmp", "/boards/shop/logo.bmp"},
        {"/boards/shop/gun.mrl", "art/logo.bmp", "/boards/shop/art/logo.bmp"},
        {"/boards/shop/gun.mrl", "/images/logo.bmp", "/images/logo.bmp"},
        {"gun.mrl", "logo.bmp", "logo.bmp"},
        {"", "logo.bmp", "logo.bmp"},
        {"/boards/shop/gun.mrl", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BoardFile::decorationPath(c.board, c.image), c.expected) << c.board << " + " << c.image;
}

TEST(BoardFileDecoration, AMissingImageWarnsAndTheBoardLoadsWhereverTheProgramRuns)
{
    ScratchFolder elsewhere;
    const fs::path before = fs::current_path();
    // Only non-fatal EXPECTs run before the folder is put back at the restore line, so the process
    // always returns to its starting folder.
    fs::current_path(elsewhere.path());  // the images must be found from the board's folder, not from here
    Document found;
    Document missing;
    std::vector<std::string> warningsFound;
    std::vector<std::string> warningsMissing;
    EXPECT_NO_THROW(warningsFound = BoardFile::load(dataPath("gun_v41.mrl").string(), found.board, found.scene));
    EXPECT_NO_THROW(warningsMissing = BoardFile::load(dataPath("windsurf_v4.mrl").string(), missing.board,
                                                      missing.scene));
    EXPECT_EQ(fs::current_path(), elsewhere.path()) << "loading never changes the current folder";
    fs::current_path(before);

    EXPECT_TRUE(warningsFound.empty());
    ASSERT_EQ(warningsMissing.size(), 1u);
    // The path in the warning is the image name joined to the fixture's folder, not to the current
    // folder.
    EXPECT_EQ(warningsMissing[0], "WImage file of decoration not found : " + dataPath("voile.bmp").string());
    // The missing image only warns: the board still loads and keeps the file name for a later
    // save.
    EXPECT_TRUE(missing.board.isLoaded());
    EXPECT_EQ(missing.board.getDecoration().fileName, "voile.bmp");
}

// --- saving ---

TEST(BoardFileSave, SavingWritesTheBoardAndTheSceneAndLeavesNothingElse)
{
    ScratchFolder folder;
    Document doc;
    BoardFile::load(dataPath("gun_v41.mrl").string(), doc.board, doc.scene);
    // The flag is forced on so that the check after saving shows save clearing it.
    BoardTestAccess::modified(doc.board) = true;
    const std::string path = (folder / "gun.mrl").string();
    BoardFile::save(path, doc.board, doc.scene);
    // Saving a board loaded from the version 4.1 fixture reproduces that fixture byte for byte.
    EXPECT_EQ(readBytes(path), readBytes(dataPath("gun_v41.mrl")));
    // Exactly one name in the folder: saving leaves no temporary or backup file beside the board.
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"gun.mrl"}));
    EXPECT_FALSE(doc.board.isModified());
    EXPECT_EQ(doc.board.getFilePath(), path);

    // Saving again over it replaces it whole.
    doc.board.changeNom("Gun 8'0");
    // The second save goes over an existing file. Reloading it shows the new name, and the folder
    // still holds one file.
    BoardFile::save(path, doc.board, doc.scene);
    Document again;
    BoardFile::load(path, again.board, again.scene);
    EXPECT_EQ(again.board.getNom(), "Gun 8'0");
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"gun.mrl"}));
}

TEST(BoardFileSave, APathThatCannotBeWrittenReports1540AndChangesNothing)
{
    ScratchFolder folder;
    fs::create_directory(folder / "a-folder");
    Document doc;
    BoardFile::load(dataPath("template.mrl").string(), doc.board, doc.scene);
    BoardTestAccess::modified(doc.board) = true;
    // Three paths that cannot be written: one under /dev/full, which is a device file and so has
    // no children; one in a folder that does not exist; and one that is an existing folder.
    const std::string paths[] = {"/dev/full/board.mrl", (folder / "no-such-folder" / "board.mrl").string(),
                                 (folder / "a-folder").string()};
    for (const std::string& path : paths) {
        EXPECT_EQ(messageOf([&] { BoardFile::save(path, doc.board, doc.scene); }),
                  "File " + path + " missing or protected");
        // A failed save keeps the modified flag and the path the board was loaded from, so the
        // user still has unsaved work against the old file.
        EXPECT_TRUE(doc.board.isModified()) << path;
        EXPECT_EQ(doc.board.getFilePath(), dataPath("template.mrl").string());
    }
    // Nothing was created inside the folder that was given as the target.
    EXPECT_TRUE(fs::is_empty(folder / "a-folder"));
}

// Limits the size of the files this process may write, as a full disk does, and puts it back.
class FileSizeLimit {
public:
    // getrlimit keeps the limits for the destructor, and only the soft limit is lowered. SIGXFSZ
    // is ignored so that going past the limit makes the write fail instead of ending the test
    // process.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not a killed process
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit is restored before the signal handler, so no write past the old limit can
        // happen while SIGXFSZ is still ignored.
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST(BoardFileSave, ASaveThatRunsOutOfSpaceKeepsThePreviousFile)
{
    ScratchFolder folder;
    const std::string path = (folder / "board.mrl").string();
    Document doc;
    BoardFile::load(dataPath("gun_v41.mrl").string(), doc.board, doc.scene);
    BoardFile::save(path, doc.board, doc.scene);
    const std::string previous = readBytes(path);

    doc.board.changeNom("A longer board that will not fit");
    BoardTestAccess::modified(doc.board) = true;
    std::string message;
    {
        // The limit lives only in this block, so the later reads and the folder listing run under
        // the usual limits.
        const FileSizeLimit limit(1000);
        message = messageOf([&] { BoardFile::save(path, doc.board, doc.scene); });
    }
    EXPECT_EQ(message, "File " + path + " missing or protected");
    // The old bytes survive a save that failed partway, and the folder still holds only board.mrl
    // afterwards.
    EXPECT_EQ(readBytes(path), previous);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"board.mrl"})) << "no temporary file is left";
    EXPECT_TRUE(doc.board.isModified());
}

TEST(BoardFileSave, AFolderTheUserMayNotWriteToKeepsThePreviousFile)
{
    // The superuser is not stopped by folder permissions, so the save would succeed and the test
    // could not hold.
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into any folder";
    ScratchFolder folder;
    const std::string path = (folder / "board.mrl").string();
    Document doc;
    BoardFile::load(dataPath("template.mrl").string(), doc.board, doc.scene);
    BoardFile::save(path, doc.board, doc.scene);
    // Read and execute only: nothing new can be created in the folder, though board.mrl itself
    // stays writable. The test expects save to fail even so.
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    doc.board.changeNom("changed");
    EXPECT_EQ(messageOf([&] { BoardFile::save(path, doc.board, doc.scene); }), "File " + path + " missing or protected");
    // The first save wrote the template's own bytes, and the failed save must not have touched
    // them.
    EXPECT_EQ(readBytes(path), readBytes(dataPath("template.mrl")));
}

TEST(BoardFileSave, ALinkIsFollowedAndStaysALink)
{
    ScratchFolder folder;
    fs::create_directory(folder / "real");
    const fs::path target = folder / "real" / "board.mrl";
    Document doc;
    BoardFile::load(dataPath("template.mrl").string(), doc.board, doc.scene);
    BoardFile::save(target.string(), doc.board, doc.scene);
    // A relative link target is resolved from the link's own folder, so link.mrl points at
    // real/board.mrl.
    fs::create_symlink(fs::path("real") / "board.mrl", folder / "link.mrl");

    doc.board.changeNom("Through the link");
    // Saving through the link must change the file it points to. The link itself must stay a link,
    // not be replaced by a regular file.
    BoardFile::save((folder / "link.mrl").string(), doc.board, doc.scene);
    EXPECT_TRUE(fs::is_symlink(folder / "link.mrl"));
    Document again;
    BoardFile::load(target.string(), again.board, again.scene);
    EXPECT_EQ(again.board.getNom(), "Through the link");
}

}  // namespace
}  // namespace marelune

namespace marelune {
namespace {

// What the document does with a file: open it (and derive the surface), then save it.
std::string openedAndSaved(const std::filesystem::path& from, const std::filesystem::path& to)
{
    // Loads the file, computes the sections as the document does after opening, saves to `to`, and
    // returns the saved bytes.
    PlancheStd board;
    Scene scene;
    BoardFile::load(from.string(), board, scene);
    board.recompute(Recompute::Sections);
    BoardFile::save(to.string(), board, scene);
    return test::readBytes(to);
}

// The first save of a fixture may differ from the fixture. Saving that output once more must give
// the same bytes, for every good fixture.
TEST(BoardFile, OpeningAndSavingAFileTheProgramSavedChangesNothing)
{
    ScratchFolder folder;
    for (const std::string& name : test::goodFixtures()) {
        const std::string once = openedAndSaved(test::dataPath(name), folder / "once.mrl");
        EXPECT_EQ(openedAndSaved(folder / "once.mrl", folder / "twice.mrl"), once) << name;
    }
}

}  // namespace
}  // namespace marelune
