// The command-line program: board measurements and exports without a window.
#include <cstring>
#include <iostream>

namespace {

const char* const usage =
    "Usage: marelune-cli COMMAND [OPTIONS]\n"
    "Surfboard and windsurf board design, in batch.\n"
    "\n"
    "Options:\n"
    "  --help       show this text\n"
    "  --version    show the program's version\n";

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0) {
        std::cout << usage;
        return argc < 2 ? 1 : 0;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        std::cout << "marelune-cli " << MARELUNE_VERSION << "\n";
        return 0;
    }
    std::cerr << "marelune-cli: unknown command '" << argv[1] << "'\n" << usage;
    return 1;
}
