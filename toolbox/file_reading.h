// Reading a whole file, refusing what is not one.
#pragma once

#include <cstddef>
#include <string>

namespace tvl {

enum class FileReading {
    Read,
    NotAFile,  // missing, a folder, a named pipe or a device
    Refused,   // a file that may not be read or looked at, or whose reading failed
    TooLong,
};

// Reads the file at path into text when it holds at most maxBytes. Only a regular file is
// opened: a named pipe or a device could keep the program waiting for ever, and a folder has
// nothing to read.
FileReading ReadFileWhole(const std::string& path, std::size_t maxBytes, std::string& text);

}  // namespace tvl
