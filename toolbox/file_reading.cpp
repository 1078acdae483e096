// Reading a whole regular file.
#include "toolbox/file_reading.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "classlib/seams.h"

namespace tvl {

// The path is checked before it is opened, and the size is judged from the bytes actually read.
FileReading ReadFileWhole(const std::string& path, std::size_t maxBytes, std::string& text) {
    if (LookUpRefused(path)) return FileReading::Refused;
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::path(path), error))
        return FileReading::NotAFile;
    if (auto& refused = TestSeams().readRefused; refused && refused(path))
        return FileReading::Refused;
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    if (!in) return FileReading::Refused;
    // One byte over the limit is asked for: with maxBytes 100, getting 101 bytes means TooLong,
    // and text keeps those 101.
    text.resize(maxBytes + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A short file sets eofbit and failbit but not badbit.
    if (in.bad()) return FileReading::Refused;
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text.size() > maxBytes ? FileReading::TooLong : FileReading::Read;
}

}  // namespace tvl
