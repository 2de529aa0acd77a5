// The tables, reached only through these accessors so that another
// build can place them in a memory segment of their own. Their shapes and
// sizes are in table_layout.h.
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
