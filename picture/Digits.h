// SPDX-License-Identifier: GPL-3.0-or-later
// The printed-digit classifier: a small neural network (OpenCV's multi-layer perceptron) trained
// by tools/train-digits.sh and built into the program.
#pragma once

#include <opencv2/core.hpp>
#include <opencv2/ml.hpp>

#include <array>
#include <string>

namespace picture {

// Scores for "not a printed digit" (0) and the digits 1 to 9, summing to 1.
using Scores = std::array<float, 10>;

class Digits {
public:
    explicit Digits(cv::Ptr<cv::ml::ANN_MLP> Model);
    // The model as the training tool writes it (OpenCV's YAML).
    static Digits FromText(const std::string& Text);
    // The model built into the program.
    static const Digits& Builtin();

    // One cut digit (see CutDigit).
    Scores Classify(const cv::Mat& Digit) const;

private:
    cv::Ptr<cv::ml::ANN_MLP> Model;
};

} // namespace picture
