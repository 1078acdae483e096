// Writing a whole file so that it is replaced only once the new contents are complete.
#pragma once

#include <string>
#include <string_view>

namespace tvl {

// Writes the bytes to the file at path. An existing file is replaced only when the new one is
// written whole, so a failed save leaves it as it was; a symbolic link's target is written;
// where the folder takes no new file the file is written in place, and its old contents are
// written back when that fails. Returns an empty text on success, else what went wrong ("the
// file cannot be written"), after a failed write in place with whether the file is as it was.
std::string SaveFileWhole(const std::string& path, std::string_view bytes);

}  // namespace tvl
