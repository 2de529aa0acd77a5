// The zlib stream of a PNG file's image data, inflated into a buffer of
// exactly the size the picture needs: a stream that would fill more stops
// there, however much it claims to hold.
#pragma once

#include <stdint.h>

#include <string>
#include <string_view>
#include <vector>

namespace pack {

// The stream inflated into size bytes; false with a reason when the stream is
// broken, holds more or fewer than size bytes, or fails its checksum.
bool Inflate(std::string_view stream, size_t size, std::vector<uint8_t>& out, std::string& why);

}  // namespace pack
