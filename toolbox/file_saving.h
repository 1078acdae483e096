// Writing a whole file so that it is replaced only once the new contents are complete.
#pragma once

#include <string>
#include <string_view>

namespace tvl {

// Writes the bytes to the file at path. An existing file is replaced only when every byte of the
// new one has reached the disk, so a failed save leaves it as it was; a symbolic link's target
// is written. Where the user may not make a new file in the folder, an existing file is written
// in place, and its old contents are written back when that fails; a folder that has no room
// for a new file refuses the save. Returns an empty text on success, else what went wrong, with
// whether an existing file is as it was ("the file cannot be written; it is unchanged").
std::string SaveFileWhole(const std::string& path, std::string_view bytes);

}  // namespace tvl
