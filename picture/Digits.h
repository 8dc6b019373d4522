// SPDX-License-Identifier: GPL-3.0-or-later
// The printed-digit classifier: a few small neural networks (OpenCV's multi-layer perceptron),
// trained by tools/train-digits.sh on the same samples in different orders and built into the
// program; their outputs are averaged, so that one network's slip is outvoted.
#pragma once

#include <opencv2/core.hpp>
#include <opencv2/ml.hpp>

#include <array>
#include <string>
#include <vector>

namespace picture {

// Scores for "not a printed digit" (0) and the digits 1 to 9, summing to 1.
using Scores = std::array<float, 10>;

class Digits {
public:
    explicit Digits(std::vector<cv::Ptr<cv::ml::ANN_MLP>> Networks);
    // The model as the training tool writes it (OpenCV's YAML, one node for each network, the
    // weights in base64 or as decimals).
    static Digits FromText(const std::string& Text);
    // The model built into the program, and its text.
    static const Digits& Builtin();
    static std::string BuiltinText();

    // One cut digit (see CutDigit).
    Scores Classify(const cv::Mat& Digit) const;

private:
    std::vector<cv::Ptr<cv::ml::ANN_MLP>> Networks;
};

} // namespace picture
