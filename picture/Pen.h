// SPDX-License-Identifier: GPL-3.0-or-later
// Ink of a pen's colour told from the print: what a person wrote in the grid is not a given.
#pragma once

#include <opencv2/core.hpp>

#include <array>
#include <optional>

namespace picture {

struct PenMarks {
    cv::Mat Print;             // the straightened grid (grey) with the pen's ink taken out
    std::array<bool, 81> In{}; // squares (reading order) that held ink of the pen's colour
};

// Ink whose colour differs from the colour of the grid's lines, in a straightened grid and the
// same grid in colour (four channels, blue, green, red, unused), or nothing when there is none
// (or when every mark has that colour: then it is the print's).
std::optional<PenMarks> TakeOutPen(const cv::Mat& StraightGrey, const cv::Mat& StraightColour);

} // namespace picture
