// atlaspack: packs PNG pictures into atlases, draws contact sheets of atlases for review,
// and compares pictures by their decoded pixels.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/atlaspack/Commands.h"

namespace {

constexpr const char* kUsage =
    "usage:\n"
    "  atlaspack pack OUT_BASE [--ppu N] [--padding N] [--max-size N] [--pivots FILE] PICTURE.png...\n"
    "      writes OUT_BASE.png and OUT_BASE.atlas.json; sprite names are the pictures' file names\n"
    "      without extension; FILE lines are \"name pivotX pivotY\" (fractions from bottom-left)\n"
    "  atlaspack sheet ATLAS OUT.png [--font FILE] [--columns N] [--thumb PIXELS] [--match TEXT]\n"
    "      draws every sprite of ATLAS (NAME or NAME.atlas.json), or those whose name contains\n"
    "      TEXT, scaled down to fit PIXELS (240), with its name under it\n"
    "  atlaspack compare A.png B.png\n"
    "      exit 0 when both decode to the same pixels, 1 when they differ\n";

}  // namespace

// Hands the arguments after the command name to that command's function and returns its result as
// the exit code.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return atlaspack::kExitUsage;
    }
    const std::string command = argv[1];
    // argc is at least 2 here, so the range is valid, and empty when the command stands alone.
    const std::vector<std::string> args(argv + 2, argv + argc);
    // Keeps this value for an unknown command, so it ends like a command that refuses its
    // arguments: usage on stderr.
    int result = atlaspack::kExitUsage;
    if (command == "pack")
        result = atlaspack::RunPack(args);
    else if (command == "sheet")
        result = atlaspack::RunSheet(args);
    else if (command == "compare")
        result = atlaspack::RunCompare(args);
    else if (command == "--help" || command == "-h") {
        // Help that was asked for goes to stdout and counts as success, so it returns before the
        // usage test below.
        std::fputs(kUsage, stdout);
        return 0;
    } else
        std::fprintf(stderr, "atlaspack: unknown command \"%s\"\n", command.c_str());
    if (result == atlaspack::kExitUsage) std::fputs(kUsage, stderr);
    return result;
}
