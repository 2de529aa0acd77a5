// The viewer's DOS executable as a template for a pack's executable.
//
// The build lays INFOVIEW.EXE out as (dos/dos_exe.ld, dos/tables.S):
//   0       the 32-byte MZ header, no relocations
//   32      the table block (pack::TableBlock), N bytes
//   32 + N  the signature: "IVTABLE1", then the tables' file offset (32) and
//           their size N as 32-bit little-endian numbers
//   ...     the program segment, from the paragraph the header's CS names
// N is the block size of viewer/content/table_layout.h. A pack's executable
// is the template with those N bytes replaced.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <span>
#include <string>
#include <vector>

namespace ship {

inline constexpr size_t kExeHeaderBytes = 32;
inline constexpr char kExeSignature[8] = {'I', 'V', 'T', 'A', 'B', 'L', 'E', '1'};

// Empty when exe is such a template, else why it is not (one line, without
// the file's name).
std::string CheckExeTemplate(std::span<const uint8_t> exe);

// The template with its table block replaced; exe must have passed the check.
std::vector<uint8_t> FillExeTemplate(std::span<const uint8_t> exe, std::span<const uint8_t> block);

}  // namespace ship
