// SPDX-License-Identifier: GPL-3.0-or-later
#include "Digits.h"
#include "Grid.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace picture {

Digits::Digits(cv::Ptr<cv::ml::ANN_MLP> Model)
    : Model(std::move(Model)) {}

Digits Digits::FromText(const std::string& Text) {
    cv::FileStorage Storage(Text, cv::FileStorage::READ | cv::FileStorage::MEMORY);
    auto Model = cv::ml::ANN_MLP::create();
    Model->read(Storage.getFirstTopLevelNode());
    if (!Model->isTrained())
        throw std::runtime_error("the digit model could not be read");
    return Digits(Model);
}

Scores Digits::Classify(const cv::Mat& Digit) const {
    cv::Mat Output;
    Model->predict(Features(Digit), Output);
    // The network's outputs, made into shares that sum to 1.
    Scores Result{};
    float Sum = 0;
    for (int Class = 0; Class < 10; ++Class) {
        Result[Class] = std::exp(4.0f * Output.at<float>(0, Class));
        Sum += Result[Class];
    }
    for (float& Score : Result)
        Score /= Sum;
    return Result;
}

} // namespace picture
