// Access to the files of the data folder.
#pragma once

#include <string>
#include <string_view>

namespace dunholt {

// Throws, naming the file, when it cannot be read.
std::string ReadDataFile(std::string_view file);

}  // namespace dunholt
