// The viewer's display mode, set up as its start-up sets it up, for tests and
// benchmarks that call its drawing operations directly on a bound PC.
#pragma once

#include "viewer/display/mode_setup.h"
#include "viewer/display/row_table.h"
#include "viewer/display/vbe.h"

namespace viewer_test {

// The row table built, the VBE information read, 640x480 at 8 bits set.
inline void SetViewerMode() {
  viewer::BuildRowTable();
  viewer::GetVbeInfo(viewer::VbeInfoBlock);
  viewer::SetupMode(viewer::FindMode(viewer::kScreenWidth, viewer::kScreenHeight, 8));
}

}  // namespace viewer_test
