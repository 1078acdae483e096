// strtab_gen: builds the C++ string table from resources/*.tab; a failed check fails the build.
// Usage: strtab_gen <output.cpp> <source.tab>...
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "toolbox/tools/string_table_source.h"

namespace {

// Feeds each source file, in command-line order, to one StringTableSource, finishes it once,
// prints what it found and writes the C++ if there is no error. The order matters because group
// numbers must ascend across files, not just within one. Exit code 2 means bad usage, 1 an
// unreadable source, a failed check or a failed write.
bool ReadFile(const std::string& path, std::string& content) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    content = text.str();
    return true;
}

bool WriteFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: strtab_gen <output.cpp> <source.tab>...\n";
        return 2;
    }
    tvl::StringTableSource source;
    for (int k = 2; k < argc; ++k) {
        std::string content;
        if (!ReadFile(argv[k], content)) {
            std::cerr << argv[k] << ": error: cannot read the file\n";
            return 1;
        }
        source.Read(content, argv[k]);
    }
    tvl::StringTableBuild build = source.Finish();
    for (const auto& warning : build.warnings) std::cerr << warning << "\n";
    for (const auto& error : build.errors) std::cerr << error << "\n";
    // Warnings alone let the build go on; with any error the output file is left untouched.
    if (!build.errors.empty()) return 1;
    if (!WriteFile(argv[1], tvl::StringTableCpp(build.items))) {
        std::cerr << argv[1] << ": error: cannot write the file\n";
        return 1;
    }
    return 0;
}
