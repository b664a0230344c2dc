// Temporary file, complete write, rename. The temporary is created exclusively ("x" mode), so
// two saves into the same folder never share one, and it takes the old file's permissions so
// that a file the shaper made read-only for others stays so.
#include "io/AtomicFile.h"

#include "platform/StringTable.h"
#include "platform/UserError.h"

#include <cstdio>
#include <filesystem>
#include <random>

namespace marelune {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const std::string& path)
{
    throw UserError(formatString(Str::FileMissing, {path}));
}

// Opens a new temporary file beside `target`; none when the folder takes no new file.
std::FILE* openTemporary(const fs::path& target, fs::path& temporary)
{
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary = target;
        temporary += ".tmp" + std::to_string(random() % 1000000u);
        if (std::FILE* f = std::fopen(temporary.c_str(), "wbx"))
            return f;
    }
    return nullptr;
}

bool writeAll(std::FILE* f, std::string_view bytes)
{
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    const bool flushed = std::fflush(f) == 0;
    const bool clean = std::ferror(f) == 0;
    const bool closed = std::fclose(f) == 0;
    return written && flushed && clean && closed;
}

}  // namespace

void AtomicFile::replace(const std::string& path, std::string_view bytes)
{
    std::error_code error;
    fs::path target(path);
    if (fs::is_symlink(target, error)) {
        const fs::path resolved = fs::weakly_canonical(target, error);
        if (error)
            fail(path);
        target = resolved;
    }
    if (fs::is_directory(target, error))
        fail(path);

    fs::path temporary;
    std::FILE* f = openTemporary(target, temporary);
    if (!f)
        fail(path);
    if (!writeAll(f, bytes)) {
        fs::remove(temporary, error);
        fail(path);
    }
    const fs::file_status old = fs::status(target, error);
    if (!error && fs::exists(old))
        fs::permissions(temporary, old.permissions(), error);
    fs::rename(temporary, target, error);
    if (error) {
        fs::remove(temporary, error);
        fail(path);
    }
}

}  // namespace marelune
