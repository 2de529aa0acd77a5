// The table arrays, generated at build time by contentc from the sources in
// this folder. Only the accessors in tables.cpp read them.
#pragma once

#include <stdint.h>

extern const uint8_t PageStoreTable[26880];
extern const uint8_t BackgroundScreenTable[4800];
extern const uint8_t CreditsScreenTable[752];
extern const uint8_t FontDataTable[4096];
extern const uint8_t LogoImageTable[17864];
extern const uint8_t LogoPaletteTable[768];
