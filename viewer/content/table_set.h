// Where the table accessors read from. The host and web builds start on the
// built-in tables and may be handed another set (a pack compiled at run time)
// before the viewer starts; the DOS build keeps its tables in a segment of
// their own and has no such choice.
#pragma once

#include <stdint.h>

// One array per table, each of the size table_layout.h gives.
struct TableSet {
  const uint8_t* page_store;
  const uint8_t* background_screen;
  const uint8_t* credits_screen;
  const uint8_t* font_data;
  const uint8_t* logo_image;
  const uint8_t* logo_palette;
};

// The tables compiled into the program.
TableSet BuiltInTables();

// The accessors read these from now on. Called only while no viewer runs; the
// arrays stay in place until the next call.
void UseTables(const TableSet& tables);
