// The shipped content sources, loaded for tests, and small edits to break them.
#pragma once

#include <string>
#include <vector>

#include "pack/compile.h"

namespace pack {

Sources ShippedSources();

// Every problem CompileContent finds in the sources, in order.
std::vector<Problem> Compile(const Sources& sources);

// Every line of the file with its number (1-based), without line ends.
std::vector<SourceLine> AllLines(const SourceFile& file);

// The lines that are neither empty nor comments.
std::vector<SourceLine> ContentLines(const SourceFile& file);

// The number of the first line of `file` that starts with `prefix`.
int LineStarting(const SourceFile& file, const std::string& prefix);

// Replaces line `number` (1-based) of the file with `text`.
void SetLine(SourceFile& file, int number, const std::string& text);

// Replaces the first line starting with `prefix`; returns its number.
int ReplaceLine(SourceFile& file, const std::string& prefix, const std::string& text);

// The line number of row `row` (0-15) of glyph `code` in the font source.
int GlyphRowLine(const SourceFile& font, int code, int row);

}  // namespace pack
