// Where a decoration's image file is looked for.
#include "board/Decoration.h"

#include <filesystem>

namespace marelune {

std::string decorationFilePath(const std::string& boardPath, const std::string& fileName)
{
    if (fileName.empty())
        return {};
    const std::filesystem::path name(fileName);
    if (name.is_absolute() || boardPath.empty())
        return name.string();
    return (std::filesystem::path(boardPath).parent_path() / name).string();
}

}  // namespace marelune
