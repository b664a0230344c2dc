// Saving without ever losing the previous file: the new contents go to a temporary file in the
// same folder, and only once every byte is known to be on disk does it take the old file's
// name, in one rename. A full disk, a missing folder or a folder the user may not write to
// leaves the old file exactly as it was.
#pragma once

#include <string>
#include <string_view>

namespace marelune {

class AtomicFile {
public:
    // Replaces the file at `path` by `bytes`. Throws UserError with message 1540 (the path) when
    // anything fails; the file at `path` is then untouched and no temporary file is left.
    // A symbolic link is followed: the file it points to is replaced, the link stays.
    static void replace(const std::string& path, std::string_view bytes);
};

}  // namespace marelune
