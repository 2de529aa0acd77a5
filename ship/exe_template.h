// The viewer's DOS executable as a template for a pack's executable.
//
// The build lays INFOVIEW.EXE out as (dos/dos_exe.ld, dos/tables.S):
//   0       the 32-byte MZ header, no relocations
//   32      the tables, in the order and sizes of the table segment
//   32 + N  the signature: "IVTABLE1", then the tables' file offset (32) and
//           their size N as 32-bit little-endian numbers
//   ...     the program segment, from the paragraph the header's CS names
// A pack's executable is the template with those N bytes replaced.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <span>
#include <string>
#include <vector>

#include "pack/tables.h"

namespace ship {

inline constexpr size_t kExeHeaderBytes = 32;
inline constexpr char kExeSignature[8] = {'I', 'V', 'T', 'A', 'B', 'L', 'E', '1'};

// The tables as the table segment holds them (host/run/table_block.h,
// the order of dos/tables.S).
std::vector<uint8_t> TableSegment(const pack::Tables& tables);

// Empty when exe is such a template for tables of tables_bytes bytes, else
// why it is not (one line, without the file's name).
std::string CheckExeTemplate(std::span<const uint8_t> exe, size_t tables_bytes);

// The template with its tables replaced; exe must have passed the check.
std::vector<uint8_t> FillExeTemplate(std::span<const uint8_t> exe, std::span<const uint8_t> tables);

}  // namespace ship
