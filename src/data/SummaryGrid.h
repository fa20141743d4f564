#pragma once
// The analysis windows' summary grids: labels and names as the grid writes them, numbers right-aligned as
// the frequency tables show theirs, so their digits line up by place.
namespace platform {
class StringGrid;
}

void alignSummaryNumbers(platform::StringGrid &grid);
