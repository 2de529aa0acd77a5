// The tables, reached only through these accessors so that another
// build can place them in a memory segment of their own.
//
//   PageStore         12 page records of 80x14 cells          26880 bytes
//   BackgroundScreen  80x30 cells                              4800 bytes
//   CreditsScreen     47x8 cells                                752 bytes
//   FontData          256 glyphs of 16 row bytes, bit 7 left   4096 bytes
//   LogoImage         88 rows of 203 palette indices          17864 bytes
//   LogoPalette       256 x (red, green, blue), 6-bit           768 bytes
//
// A cell is a character byte followed by an attribute byte.
#pragma once

#include <stdint.h>

uint8_t PageStoreByte(uint16_t index);
uint8_t BackgroundScreenByte(uint16_t index);
uint8_t CreditsScreenByte(uint16_t index);
uint8_t FontDataByte(uint16_t index);
uint8_t LogoImageByte(uint16_t index);
uint8_t LogoPaletteByte(uint16_t index);

// Bytes index to index + count - 1 of a table copied into bytes, the same as
// count calls of its byte accessor: the drawing and loading paths take whole
// rows at a time, which a build with its tables in another segment copies in
// one string move.
void PageStoreBytes(uint16_t index, uint8_t* bytes, uint16_t count);
void BackgroundScreenBytes(uint16_t index, uint8_t* bytes, uint16_t count);
void CreditsScreenBytes(uint16_t index, uint8_t* bytes, uint16_t count);
void FontDataBytes(uint16_t index, uint8_t* bytes, uint16_t count);
void LogoImageBytes(uint16_t index, uint8_t* bytes, uint16_t count);

// Row copier of a CellScreen, for DrawCellScreen.
typedef void (*CellScreenCopier)(uint16_t index, uint8_t* bytes, uint16_t count);
